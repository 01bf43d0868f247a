/*
 * Turns numbers into text by way of decimal digits, so rounding to the pattern works on characters
 * and not on binary fractions. The Format calls first deal with empty patterns and, for floating
 * types, with non-finite values, and then convert the value to a Decimal. FormatDecimal tries the
 * pattern as a standard one and falls back to a custom one. Both routes share Round for the digit
 * texts and Assemble for padding, grouping, point and sign.
 */
#include "engine/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultStandardDecimals = 2;

// A non-negative decimal number as digits with the decimal point after `point` digits
// (point may be negative or beyond the digits: implied zeros).
struct Decimal {
    std::string digits;  // no leading zeros except for zero itself
    // Digits "125" stand for 12.5 with point 2, for 0.125 with point 0 and for 0.00125 with point
    // -2.
    int point = 0;
    bool negative = false;
};

// Scientific form puts one digit before the point, so 12.5 at 7 digits is written 1.250000e+01 and
// becomes "1250000" with point 1 + 1 = 2. This first rounding affects the later one: the double
// 1.005 is stored as slightly less, but at 15 digits it is 1.00500000000000, and two decimals then
// give 1.01.
Decimal FromFloating(double v, int significant) {
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    d.point = exp + 1;
    if (v == 0.0) d.point = 1;
    return d;
}

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic also gives the magnitude of the most negative int64_t, which
    // has no positive int64_t counterpart.
    uint64_t m = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.digits = std::to_string(m);
    d.point = static_cast<int>(d.digits.size());
    return d;
}

char DigitAt(const Decimal& d, int index) {  // index 0 = first digit of `digits`
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
}

// Integer and fraction digit texts after rounding half away from zero to `decimals` places.
void Round(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart) {
    int keep = d.point + decimals;  // digits of `digits` that stay
    std::string kept;
    if (keep > 0)
        for (int i = 0; i < keep; ++i) kept += DigitAt(d, i);
    // At keep 0 no digit stays, yet the first one can still round up: 0.6 with no decimals gives
    // "1". Below 0 the value is less than a tenth of the last shown place, so it rounds to zero.
    bool up = keep >= 0 && DigitAt(d, keep) >= '5';
    if (keep < 0) up = false;
    if (up) {
        // The carry runs left through nines, and when it passes the front a new digit is needed:
        // 9.99 at one decimal goes from "99" to "00" to "100", which splits into 10 and 0.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        if (i >= 0)
            ++kept[static_cast<size_t>(i)];
        else
            kept.insert(kept.begin(), '1');
    }
    // kept holds (integer digits)(decimals digits), possibly with fewer integer digits.
    int total = static_cast<int>(kept.size());
    // Small values lack the zeros after the point: 0.05 at two decimals keeps just "5" and needs
    // "05" before the split.
    if (total < decimals) kept.insert(0, static_cast<size_t>(decimals - total), '0');
    total = static_cast<int>(kept.size());
    intPart = kept.substr(0, static_cast<size_t>(total - decimals));
    fracPart = kept.substr(static_cast<size_t>(total - decimals));
    // A whole part of zero becomes empty here; Assemble puts back as many zeros as the pattern
    // asks for.
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

std::string Group(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<size_t>(i)];
    }
    return out;
}

bool AllZero(const std::string& a, const std::string& b) {
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

std::string Assemble(bool negative, std::string intPart, const std::string& fracPart, int intMin, bool group) {
    // Padding comes before grouping so that added zeros are grouped too: 12 under "0,000" becomes
    // "0012" and then "0,012".
    if (static_cast<int>(intPart.size()) < intMin) intPart.insert(0, static_cast<size_t>(intMin) - intPart.size(), '0');
    if (group) intPart = Group(intPart);
    std::string out = negative && !AllZero(intPart, fracPart) ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "." + fracPart;
    return out;
}

bool Standard(const Decimal& d, std::string_view p, std::string& out) {
    if (p.empty()) return false;
    char kind = static_cast<char>(p[0] & ~0x20);
    if (kind != 'F' && kind != 'N' && kind != 'D') return false;
    int n = -1;
    if (p.size() > 1) {
        auto r = std::from_chars(p.data() + 1, p.data() + p.size(), n);
        // A false result is no error: FormatDecimal then reads the whole text, such as "F2x", as a
        // custom pattern.
        if (r.ec != std::errc() || r.ptr != p.data() + p.size() || n < 0 || n > 99) return false;
    }
    std::string ip, fp;
    if (kind == 'D') {
        Round(d, 0, ip, fp);
        out = Assemble(d.negative, ip, "", n < 0 ? 1 : n, false);
        return true;
    }
    Round(d, n < 0 ? kDefaultStandardDecimals : n, ip, fp);
    out = Assemble(d.negative, ip, fp, 1, kind == 'N');
    return true;
}

std::string Custom(Decimal d, std::string_view p) {
    // Split the pattern into the number's placeholders and the literal text around them.
    std::string prefix, suffix;
    int intMin = 0, fracMax = 0, fracMin = 0;
    bool seenDigit = false, seenPoint = false, group = false, percent = false, seenZeroInt = false;
    bool anyPlaceholder = false;
    // Commas take effect only once another integer placeholder follows, so "#,0" groups while the
    // trailing comma of "0," is dropped.
    int pendingComma = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        std::string* lit = seenDigit ? &suffix : &prefix;
        if (c == '\\' && i + 1 < p.size()) {
            *lit += p[++i];
        } else if (c == '\'' || c == '"') {
            size_t end = p.find(c, i + 1);
            if (end == std::string_view::npos) end = p.size();
            *lit += std::string(p.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '0' || c == '#') {
            if (!suffix.empty()) {  // digits after literal text: treat the text as suffix anyway
                suffix += c;
                continue;
            }
            seenDigit = true;
            anyPlaceholder = true;
            if (!seenPoint) {
                if (pendingComma) group = true;
                pendingComma = 0;
                if (c == '0') seenZeroInt = true;
                // Counts the placeholders from the first '0' on: "#,##0" needs one whole digit,
                // "0,000" needs four.
                if (seenZeroInt) ++intMin;
            } else {
                ++fracMax;
                // The last '0' sets the minimum, so "0.#0" shows two decimals and "0.0#" at least
                // one.
                if (c == '0') fracMin = fracMax;
            }
        } else if (c == '.' && !seenPoint && suffix.empty()) {
            seenPoint = true;
            seenDigit = true;
        } else if (c == ',' && seenDigit && !seenPoint && suffix.empty()) {
            ++pendingComma;
        } else if (c == '%') {
            percent = true;
            *lit += '%';
        } else {
            *lit += c;
        }
    }
    if (!anyPlaceholder) return prefix + suffix;  // all literal: no number shown
    // Moving the point multiplies by 100 exactly, without a new binary rounding.
    if (percent) d.point += 2;
    std::string ip, fp;
    Round(d, fracMax, ip, fp);
    while (static_cast<int>(fp.size()) > fracMin && !fp.empty() && fp.back() == '0') fp.pop_back();
    std::string body = Assemble(d.negative, ip, fp, intMin, group);
    // The sign leads the whole text, literal prefix included.
    if (!body.empty() && body[0] == '-') return "-" + prefix + body.substr(1) + suffix;
    return prefix + body + suffix;
}

std::string FormatDecimal(const Decimal& d, std::string_view pattern) {
    std::string out;
    if (Standard(d, pattern, out)) return out;
    return Custom(d, pattern);
}

std::string NonFinite(double v) {
    // NaN fails the comparison below and would otherwise come out as Infinity.
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string NumberFormat::Format(float value, std::string_view pattern) {
    // Must come first, since to_chars writes no exponent for infinity or NaN and FromFloating
    // looks for one.
    if (!std::isfinite(value)) return NonFinite(value);
    if (pattern.empty()) return ToString(value);
    return FormatDecimal(FromFloating(value, kFloatDigits), pattern);
}

std::string NumberFormat::Format(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (pattern.empty()) return ToString(value);
    return FormatDecimal(FromFloating(value, kDoubleDigits), pattern);
}

std::string NumberFormat::Format(int64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    return FormatDecimal(FromInteger(value), pattern);
}

std::string NumberFormat::ToString(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string NumberFormat::ToString(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace engine
