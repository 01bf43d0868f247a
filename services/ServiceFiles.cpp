#include "services/ServiceFiles.h"

#include "engine/core/AtomicFile.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace services {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file still returns an empty string: inserting nothing sets the fail bit on ss, not
    // on in.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    std::string error;
    return engine::AtomicWriteFile(path, bytes.data(), bytes.size(), error);
}

std::string ServiceFolder(const std::string& dataFolder, const std::string& name) {
    return (fs::path(dataFolder) / "services" / name).string();
}

std::string SafeComponent(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // A leading dot is escaped, so ".." becomes "%2E." and cannot name the parent folder.
        // Separators are escaped as well: "a/b" becomes "a%2Fb".
        if (std::isalnum(c) || c == '-' || c == '_' || (c == '.' && !out.empty())) {
            out += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the terminator; c is unsigned, so it needs no more
            // than two digits.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out.empty() ? std::string("%00") : out;
}

std::string Base64Encode(const std::string& bytes) {
    // Four characters per started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. The NUL that
    // EVP_EncodeBlock appends lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Padding may be at most two '=' at the very end: "QQ==" passes, "Q===" has too many, and
    // "QQ=Q" has text after the padding.
    size_t firstPad = text.find('=');
    if (firstPad != std::string::npos &&
        (text.size() - firstPad > 2 || text.find_first_not_of('=', firstPad) != std::string::npos))
        return std::nullopt;
    // Without padding firstPad is npos, so min() makes the loop check the whole text.
    for (size_t i = 0; i < std::min(firstPad, text.size()); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!(std::isalnum(c) || c == '+' || c == '/')) return std::nullopt;
    }
    if (text.empty()) return std::string();
    std::string out(3 * text.size() / 4, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes. "QQ==" reports 3; taking off its two
    // pads leaves the one real byte.
    size_t pads = 0;
    if (text.back() == '=') ++pads;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pads;
    out.resize(static_cast<size_t>(n) - pads);
    return out;
}

long long UnixMillisNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string LocalDateTimeText() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace services
