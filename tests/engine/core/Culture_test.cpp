/*
 * Checks the fixed English calendar names and the ordering used for names. Comparison first
 * ignores case and falls back on it only to separate otherwise equal texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Culture.h"

using namespace engine;

namespace {

TEST(Culture, EnglishMonthAndDayNames) {
    EXPECT_EQ(Culture::MonthName(1), "January");
    EXPECT_EQ(Culture::MonthName(9), "September");
    EXPECT_EQ(Culture::MonthName(12), "December");
    // Months count from 1, and a number outside 1 to 12 yields an empty text instead of an error.
    EXPECT_EQ(Culture::MonthName(0), "");
    EXPECT_EQ(Culture::MonthName(13), "");
    EXPECT_EQ(Culture::DayName(DayOfWeek::Sunday), "Sunday");
    EXPECT_EQ(Culture::DayName(DayOfWeek::Saturday), "Saturday");
    EXPECT_EQ(Culture::AbbreviatedDayName(DayOfWeek::Wednesday), "Wed");
    EXPECT_EQ(Culture::AbbreviatedDayName(DayOfWeek::Thursday), "Thu");
}

TEST(Culture, NameComparisonIgnoresCaseFirst) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Lower case comes first when only case differs. Length outranks case, so "Ann" precedes
    // "anne". Digits compare as characters, so "Bo 2" follows "Bo 10".
    const Case cases[] = {
        {"apple", "Banana", -1}, {"Banana", "apple", 1}, {"apple", "Apple", -1}, {"Zed", "zed", 1},
        {"abc", "abcd", -1},     {"same", "same", 0},    {"Ann", "anne", -1},    {"Bo 2", "Bo 10", 1},
    };
    for (const auto& c : cases) {
        int r = Culture::CompareNames(c.a, c.b);
        // Only the sign of the result is compared, as its size is not part of the contract.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    std::vector<std::string> names = {"mira", "Bram", "Ada", "bram", "Zoe"};
    std::sort(names.begin(), names.end(), [](auto& x, auto& y) { return Culture::CompareNames(x, y) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"Ada", "bram", "Bram", "mira", "Zoe"}));
}

}  // namespace
