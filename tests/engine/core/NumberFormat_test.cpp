/*
 * Formats numbers with custom and standard patterns and checks the exact text. Floating-point
 * values are first read at a limited decimal precision, 7 digits for float and 15 for double, and
 * then rounded half away from zero. Integers take an exact route that never passes through
 * floating point. Without a pattern the text is the shortest that reads back as the same value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/NumberFormat.h"

using engine::NumberFormat;

namespace {

TEST(NumberFormat, FloatPatternsRoundHalfAwayFromZero) {
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    };
    // A # prints a digit only where one is needed, while 0 always prints one, so 0.5 gives ".5"
    // with "#.##". A percent sign multiplies by 100 before rounding: 0.125 becomes 12.5 and then
    // 13. F without a number means two decimals.
    const Case cases[] = {
        {12.5f, "0.#", "12.5"},
        {0.125f * 100.0f, "0", "13"},
        {0.3333f * 100.0f, "0.#", "33.3"},
        {50.0f, "0.#", "50"},
        {1.5f, "0.#", "1.5"},
        {2.5f, "0", "3"},  // not the 2 of half-to-even
        {-2.5f, "0", "-3"},
        {0.5f, "0", "1"},
        {1.23f, "0.##", "1.23"},
        {40.0f, "0.##", "40"},
        {100.0f / 3.0f, "0.##", "33.33"},
        {1.005f, "0.##", "1.01"},  // the float's 7-digit reading 1.005000 is a true half
        {0.05f, "0.#", "0.1"},
        {99.95f, "0.#", "100"},
        {-0.04f, "0.#", "0"},  // rounds to zero: no "-0"
        {0.5f, "#.##", ".5"},
        {1234.5f, "#,0", "1,235"},
        {999.0f, "#,0", "999"},
        {0.0f, "#,0", "0"},
        {0.125f, "0%", "13%"},
        {0.125f, "0.#%", "12.5%"},
        {1.5f, "0.#x", "1.5x"},
        {2.25f, "F1", "2.3"},
        {1.0f, "F2", "1.00"},
        {1.0f, "F", "1.00"},
        {1234.5f, "N0", "1,235"},
        {1234.5f, "n2", "1,234.50"},
        {-0.001f, "F2", "0.00"},
        {-1.5f, "x0", "-x2"},  // the sign leads any literal prefix
        {3.0f, "'none'", "none"},
        {2.5f, "D2", "03"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumberFormat, DoublesUseFifteenDigitsAndIntegersAreExact) {
    // The stored double lies slightly below 2.675, yet its 15-digit reading is 2.67500000000000, a
    // true half that rounds up.
    EXPECT_EQ(NumberFormat::Format(2.675, "0.##"), "2.68");
    EXPECT_EQ(NumberFormat::Format(1.55, "0.##"), "1.55");
    // The sum is stored as about 0.30000000000000004, and the excess lies beyond the fifteenth
    // digit.
    EXPECT_EQ(NumberFormat::Format(0.1 + 0.2, "0.###############"), "0.3");
    struct Case {
        int64_t value;
        const char* pattern;
        const char* text;
    };
    // The two extremes have 19 digits, more than a double can hold. INT64_MIN also has no positive
    // counterpart in 64 bits, so a plain negation would overflow. With D3 the minus sign does not
    // count towards the three digits.
    const Case cases[] = {
        {1234567, "#,0", "1,234,567"},
        {-1234, "#,0", "-1,234"},
        {999, "#,0", "999"},
        {0, "0", "0"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {9223372036854775807LL, "#,0", "9,223,372,036,854,775,807"},
        {INT64_MIN, "0", "-9223372036854775808"},
        {42, "0.##", "42"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.text) << c.value;
}

TEST(NumberFormat, DefaultTextIsShortestRoundTrip) {
    EXPECT_EQ(NumberFormat::ToString(10.0f), "10");
    EXPECT_EQ(NumberFormat::ToString(0.1f * 100.0f), "10");
    EXPECT_EQ(NumberFormat::ToString(12.5f), "12.5");
    EXPECT_EQ(NumberFormat::ToString(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::Format(0.25f, ""), "0.25");
    // Values that are not finite ignore the pattern and print as words.
    EXPECT_EQ(NumberFormat::Format(NAN, "0.#"), "NaN");
    EXPECT_EQ(NumberFormat::Format(-INFINITY, "0"), "-Infinity");
}

}  // namespace
