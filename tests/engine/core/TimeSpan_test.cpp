/*
 * Checks signed durations that are counted in ticks of 100 nanoseconds, from building and
 * splitting them to their texts. Three constructor arguments mean hours, minutes and seconds; a
 * fourth puts days in front, and a fifth adds milliseconds.
 */
#include <gtest/gtest.h>

#include "engine/core/TimeSpan.h"

using engine::TimeSpan;

namespace {

TEST(TimeSpan, SplitsIntoSignedParts) {
    TimeSpan s(2, 3, 4, 5, 678);
    EXPECT_EQ(s.Days(), 2);
    EXPECT_EQ(s.Hours(), 3);
    EXPECT_EQ(s.Minutes(), 4);
    EXPECT_EQ(s.Seconds(), 5);
    EXPECT_EQ(s.Milliseconds(), 678);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
    TimeSpan n = -TimeSpan(1, 2, 0, 0);
    // Minus 26 hours splits into -1 day and -2 hours: all parts carry the sign, and the days are
    // not rounded down to -2.
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(300000).TotalMinutes(), 5.0);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_LT(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(61));
    EXPECT_EQ(TimeSpan(0, 0, 59) + TimeSpan(0, 0, 2), TimeSpan(0, 1, 1));
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());  // saturates, no wrap-round
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
}

TEST(TimeSpan, Texts) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    };
    // Separators have to be escaped or quoted. A pattern prints just the parts it names, so larger
    // units vanish without carrying over into minutes.
    const Case cases[] = {
        {TimeSpan(0, 4, 7), "mm\\:ss", "04:07"},
        {TimeSpan(1, 4, 7), "mm\\:ss", "04:07"},  // hours dropped
        {TimeSpan(5, 0, 0), "hh\\:mm\\:ss", "05:00:00"},
        {TimeSpan(3, 1, 2, 3, 0), "d'd 'h'h'", "3d 1h"},
        {TimeSpan(0, 0, 0, 1, 250), "s\\.fff", "1.250"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
    // Days appear only when there are some and are set off by a dot; hours, minutes and seconds
    // take two digits each. A single minus leads the whole text.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
    EXPECT_EQ((-TimeSpan(0, 0, 30)).ToString(), "-00:00:30");
}

}  // namespace
