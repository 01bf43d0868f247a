#pragma once
// Number texts for players, independent of the machine's locale: "." is the decimal separator
// and "," the thousands separator. Rounding to the shown digits is half away from zero (0.125
// with "0.##" gives 0.13), unlike the half-to-even of Mathf::Round.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
public:
    /// Formats with a pattern:
    /// - custom patterns of '0' (a digit always shown), '#' (a digit shown when significant),
    ///   '.' (decimal point), ',' between integer placeholders (thousands grouping) and '%'
    ///   (multiply by 100 and show "%"); other characters, '\'-escaped characters and text in
    ///   quotes are copied as they stand. "0.#", "0.##", "#,0" and "0" are the common ones.
    ///   Sections for negative numbers (";") are not supported.
    /// - standard patterns "F<n>" (n decimals, default 2), "N<n>" (same with grouping) and
    ///   "D<n>" (at least n whole digits, fractions rounded away), letter in either case.
    /// - an empty pattern gives the shortest text that reads back as the same value.
    /// A float is first taken at 7 significant digits and a double at 15, so 0.3333f * 100
    /// reads as 33.33 before it is rounded. A result that rounds to zero has no minus sign.
    static std::string Format(float value, std::string_view pattern);
    static std::string Format(double value, std::string_view pattern);
    static std::string Format(int64_t value, std::string_view pattern);
    static std::string Format(int value, std::string_view pattern) { return Format(static_cast<int64_t>(value), pattern); }

    /// Shortest text that reads back as the same value: "10", "12.5"; very large or small
    /// values in exponent form ("1e+20").
    static std::string ToString(float value);
    static std::string ToString(double value);
};

}  // namespace engine
