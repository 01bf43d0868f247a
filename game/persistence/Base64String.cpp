/*
 * Converts bytes to Base64 and back, in the standard form and in a URL-safe form without padding.
 * Encrypt and Decrypt are plain encoding with no key: they wrap ToBase64 and FromBase64 and only
 * swap two characters and drop or restore the "=".
 */
#include "game/persistence/Base64String.h"

namespace game {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Returns the 6-bit value, the inverse of kAlphabet, or -1 for other characters. "=" gives -1 too,
// so FromBase64 must handle padding before calling this.
int DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64String::ToBase64(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills 8 of the 12 bits that two characters carry; the rest are zero. The byte
        // 0x4D gives 19 and 16, so "TQ==".
        uint32_t v = uint32_t(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64String::FromBase64(std::string_view text) {
    // Empty text passes and decodes to no bytes; "none" is kept for malformed input.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // A group needs two real characters to hold one byte, so "=" may stand only in the
            // third and fourth places. Each one counted in `pad` drops an output byte below:
            // "TQ==" gives back just 0x4D.
            if (c == '=') {
                // Padding only in the last group, only at its end.
                if (i + 4 != text.size() || k < 2) return std::nullopt;
                v[k] = 0;
                ++pad;
            } else {
                if (pad > 0) return std::nullopt;
                v[k] = DecodeChar(c);
                if (v[k] < 0) return std::nullopt;
            }
        }
        uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out.push_back(uint8_t(n >> 16));
        if (pad < 2) out.push_back(uint8_t(n >> 8));
        if (pad < 1) out.push_back(uint8_t(n));
    }
    return out;
}

std::string Base64String::Encrypt(std::string_view text) {
    std::string s = ToBase64(std::vector<uint8_t>(text.begin(), text.end()));
    while (!s.empty() && s.back() == '=') s.pop_back();
    for (char& c : s) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    return s;
}

std::optional<std::string> Base64String::Decrypt(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c == '_') c = '/';
        else if (c == '-') c = '+';
    }
    // The length tells how much padding was removed. A remainder of 1 cannot come from Encrypt; it
    // is left alone and FromBase64 refuses it.
    if (s.size() % 4 == 2) s += "==";
    else if (s.size() % 4 == 3) s += "=";
    auto bytes = FromBase64(s);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace game
