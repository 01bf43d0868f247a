/*
 * Parses numbers from text under strict rules that do not depend on the locale. White space around
 * the number is allowed, but the whole remainder must be a number that fits the type. A failed
 * parse reports false and leaves the output as it was, so callers can preset a default.
 */
#include <gtest/gtest.h>

#include "engine/core/NumberParse.h"

using engine::NumberParse;

namespace {

TEST(NumberParse, FloatsInTheInvariantForm) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // The refused rows include a decimal comma, doubled signs, a gap after the sign, hex, and the
    // words for NaN and infinity. "1e999" is well formed but overflows, which counts as failure
    // and does not become infinity.
    const Case cases[] = {
        {"1.5", true, 1.5f},  {" 2 ", true, 2.0f},  {"+3", true, 3.0f},   {"-0.25", true, -0.25f},
        {".5", true, 0.5f},   {"-.5", true, -0.5f}, {"1e3", true, 1000.0f}, {"1.030", true, 1.03f},
        {"", false, 0},       {"   ", false, 0},    {"abc", false, 0},    {"1.5x", false, 0},
        {"1,5", false, 0},    {"--1", false, 0},    {"+-1", false, 0},    {"-", false, 0},
        {"- 1", false, 0},    {"1e999", false, 0},  {"1.2.3", false, 0},  {"0x10", false, 0},
        {"nan", false, 0},    {"-inf", false, 0},   {"Infinity", false, 0},
    };
    for (const auto& c : cases) {
        // A preset that no row contains, so a write on failure cannot pass for a result.
        float out = 42.0f;
        EXPECT_EQ(NumberParse::TryParseFloat(c.text, out), c.ok) << c.text;
        EXPECT_FLOAT_EQ(out, c.ok ? c.value : 42.0f) << c.text;  // untouched on failure
    }
    double d = 0;
    EXPECT_TRUE(NumberParse::TryParseDouble("0.1", d));
    // Exact equality shows that the text is not read through a float, which would give about
    // 0.100000001. The next value is far beyond the range of a float.
    EXPECT_EQ(d, 0.1);
    EXPECT_TRUE(NumberParse::TryParseDouble("1e300", d));
}

TEST(NumberParse, IntegersWholeAndInRange) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Both limits of 32 bits are accepted, and 2147483648, one past the top, fails without
    // wrapping. "1.0" is refused even though its value is whole.
    const Case cases[] = {
        {"42", true, 42},          {"-7", true, -7},          {" 12\n", true, 12},
        {"+5", true, 5},           {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},  {"1.0", false, 0},         {"", false, 0},
        {"0x10", false, 0},        {"12a", false, 0},         {"- 3", false, 0},
    };
    for (const auto& c : cases) {
        int out = 99;
        EXPECT_EQ(NumberParse::TryParseInt(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 99) << c.text;
    }
    int64_t l = 0;
    EXPECT_TRUE(NumberParse::TryParseLong("9223372036854775807", l));
    EXPECT_EQ(l, INT64_MAX);
    EXPECT_TRUE(NumberParse::TryParseLong("-9223372036854775808", l));
    EXPECT_EQ(l, INT64_MIN);
    // One more than the largest 64-bit value must be refused, neither clamped nor wrapped.
    EXPECT_FALSE(NumberParse::TryParseLong("9223372036854775808", l));
}

}  // namespace
