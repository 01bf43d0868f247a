#pragma once
// Reading numbers from stored and designer texts, independent of the machine's locale: "." is
// the decimal separator, no thousands separators. Each call reports failure by its result and
// leaves `out` untouched then; nothing throws.
#include <cstdint>
#include <string_view>

namespace engine {

class NumberParse {
public:
    /// Decimal or exponent form ("1.5", "-2", "3e4", "+.5"); surrounding white space is allowed.
    /// Fails on empty text, trailing characters, values out of the type's range and the texts
    /// of NaN and infinity.
    static bool TryParseFloat(std::string_view text, float& out);
    static bool TryParseDouble(std::string_view text, double& out);
    /// Whole decimal numbers with an optional sign; surrounding white space is allowed.
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseLong(std::string_view text, int64_t& out);
};

}  // namespace engine
