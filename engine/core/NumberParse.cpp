#include "engine/core/NumberParse.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
        // A second sign ("+-1") is not a number.
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) return false;
    }
    if (s.empty()) return false;
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars wants a digit before the point; ".5" is a fair way to write a half.
        std::string padded;
        if (s[0] == '.') {
            padded = "0" + std::string(s);
            s = padded;
        }
        auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
        // No stored setting or version is ever NaN or infinite; such a text is a bad value.
        if (!std::isfinite(value)) return false;
        out = negative ? -value : value;
        return true;
    } else {
        // Parse the magnitude with its sign so the most negative value still fits.
        std::string signedText = negative ? "-" + std::string(s) : std::string(s);
        auto r = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
        if (r.ec != std::errc() || r.ptr != signedText.data() + signedText.size()) return false;
        out = value;
        return true;
    }
}
}  // namespace

bool NumberParse::TryParseFloat(std::string_view text, float& out) { return ParseNumber(text, out); }
bool NumberParse::TryParseDouble(std::string_view text, double& out) { return ParseNumber(text, out); }
bool NumberParse::TryParseInt(std::string_view text, int& out) { return ParseNumber(text, out); }
bool NumberParse::TryParseLong(std::string_view text, int64_t& out) { return ParseNumber(text, out); }

}  // namespace engine
