/*
 * Pins calendar arithmetic, conversions and texts of a date type that counts ticks of 100
 * nanoseconds from 1 January of year 1. The same instants are checked through ticks, Unix
 * milliseconds, file time and the binary form, so an error in one epoch shows up against the
 * others. Arithmetic saturates at the ends of the range. Tests that depend on the local zone set
 * it through a guard object first, because the zone is state of the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/DateTime.h"

using namespace engine;

namespace {

TEST(DateTime, TicksAndDayOfWeekOfKnownDates) {
    struct Case {
        int y, m, d;
        int64_t ticks;
        DayOfWeek day;
    };
    // The rows include both ends of the range, the epochs of file time (1601) and Unix time
    // (1970), and a leap day in a century year that has one. Each is converted in both directions.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday},
        {1601, 1, 1, 504911232000000000, DayOfWeek::Monday},
        {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday},
        {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday},
        {2024, 3, 10, 638456256000000000, DayOfWeek::Sunday},
        {2026, 12, 26, 639338400000000000, DayOfWeek::Saturday},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        DateTime t(c.y, c.m, c.d);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y;
        EXPECT_EQ(t.DayOfWeek(), c.day) << c.y;
        EXPECT_EQ(static_cast<int>(DateTime(c.ticks).DayOfWeek()), static_cast<int>(c.day));
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.m);
        EXPECT_EQ(back.Day(), c.d);
    }
    EXPECT_EQ(static_cast<int>(DayOfWeek::Sunday), 0);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(1900, 3, 1).DayOfYear(), 60);  // 1900 is no leap year
}

TEST(DateTime, UnixFileTimeAndBinaryForms) {
    DateTime t(2021, 5, 6, 12, 34, 56, 789, DateTimeKind::Utc);
    EXPECT_EQ(t.ToUnixTimeMilliseconds(), 1620304496789);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1620304496789), t);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0), DateTime(1970, 1, 1));
    // File time counts the same ticks from 1601: 1620304496789 ms * 10000 + 116444736000000000,
    // the ticks between 1601 and 1970.
    EXPECT_EQ(t.ToFileTimeUtc(), 132647780967890000);
    DateTime f;
    ASSERT_TRUE(DateTime::TryFromFileTimeUtc(132647780967890000, f));
    EXPECT_EQ(f, t);
    EXPECT_EQ(f.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(1601, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToFileTimeUtc(), 0);
    EXPECT_EQ(DateTime(1600, 12, 31, 0, 0, 0, 0, DateTimeKind::Utc).ToFileTimeUtc(), -1);
    DateTime untouched(2000, 1, 1);
    // ToFileTimeUtc can go below zero, but the way back refuses negative input. The next value
    // lies one tick past the largest date, and neither failure may alter the output.
    EXPECT_FALSE(DateTime::TryFromFileTimeUtc(-1, untouched));
    EXPECT_FALSE(DateTime::TryFromFileTimeUtc(DateTime::MaxTicks - DateTime::FileTimeEpochTicks + 1, untouched));
    EXPECT_EQ(untouched, DateTime(2000, 1, 1));

    // The kind sits above the ticks, with bit 62 marking UTC. A date built without a kind adds no
    // bits, so its binary form equals its ticks.
    EXPECT_EQ(t.ToBinary(), t.Ticks() | (int64_t{1} << 62));
    EXPECT_EQ(DateTime(2000, 1, 1).ToBinary(), DateTime(2000, 1, 1).Ticks());
    DateTime b = DateTime::FromBinary(t.ToBinary());
    EXPECT_EQ(b.Ticks(), t.Ticks());
    EXPECT_EQ(b.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, ArithmeticAndComparison) {
    EXPECT_EQ(DateTime(1999, 12, 31).AddDays(1), DateTime(2000, 1, 1));
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 0, 0).AddHours(2), DateTime(2024, 2, 29, 1, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(-1), DateTime(2023, 12, 31, 23, 59, 0));
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    // 1e300 days does not fit a 64-bit tick count, so the range check has to come before the
    // conversion to an integer.
    EXPECT_EQ(DateTime(2000, 1, 1).AddDays(-1e300), DateTime::MinValue());
    TimeSpan gap = DateTime(2024, 1, 2, 3, 4, 5) - DateTime(2024, 1, 1);
    EXPECT_EQ(gap.Days(), 1);
    EXPECT_EQ(gap.Hours(), 3);
    EXPECT_EQ(gap.Minutes(), 4);
    EXPECT_EQ(gap.Seconds(), 5);
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime::Compare(DateTime(2024, 1, 2), DateTime(2024, 1, 1)), 1);
    DateTime kept = DateTime(2024, 5, 5, 10, 0, 0, 0, DateTimeKind::Utc).AddDays(1);
    EXPECT_EQ(kept.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 5, 5, 10, 30, 0).Date(), DateTime(2024, 5, 5));
    EXPECT_EQ(DateTime(2023, 2, 31), DateTime(2023, 2, 28));  // out-of-range day clamps
}

TEST(DateTime, Texts) {
    DateTime t(2024, 3, 10, 15, 4, 5, 60);
    EXPECT_EQ(t.ToString("MMMM d"), "March 10");
    EXPECT_EQ(t.ToString("dddd, MMM dd yyyy"), "Sunday, Mar 10 2024");
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-03-10 15:04:05.060");
    // The default text uses a 12-hour clock without leading zeros in month, day and hour, so 15
    // becomes 3 PM and midnight becomes 12 AM.
    EXPECT_EQ(t.ToString(), "3/10/2024 3:04:05 PM");
    EXPECT_EQ(DateTime(2024, 3, 10).ToString(), "3/10/2024 12:00:00 AM");
    // Quoted text is copied as it stands, and a backslash makes the next character literal: the
    // first h is the hour, the second a plain letter.
    EXPECT_EQ(t.ToString("'at' h\\h"), "at 3h");
}

// Runs with a fixed zone (three hours east of UTC, no daylight saving) and restores the old one.
class FixedZone {
public:
    FixedZone() {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        // Copied into a string because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (had_) old_ = old;
        // POSIX zone texts count hours west of UTC as positive, so -3 means three hours east.
        setenv("TZ", "XST-3", 1);
        // Makes the C library read the changed variable again; the destructor needs the same call
        // after restoring it.
        tzset();
    }
    ~FixedZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Tells an unset variable from one set to an empty text, as the two are restored differently.
    bool had_ = false;
    std::string old_;
};

TEST(DateTime, LocalTimeAndNow) {
    // Must live until the end of the test, since the local conversions below read the zone when
    // they run.
    FixedZone zone;
    DateTime utc(2024, 1, 1, 22, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 1, 2, 1, 0, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // The local value is taken back to UTC before counting, so both describe one instant despite
    // clock readings three hours apart.
    EXPECT_EQ(local.ToUnixTimeMilliseconds(), utc.ToUnixTimeMilliseconds());

    DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    int64_t systemMs = static_cast<int64_t>(std::time(nullptr)) * 1000;
    // std::time drops the fraction of the second, so a gap of up to about a second is normal.
    EXPECT_NEAR(static_cast<double>(now.ToUnixTimeMilliseconds()), static_cast<double>(systemMs), 2000.0);
    // Subtraction compares the raw clock readings without converting kinds, so the zone offset
    // itself remains. The tolerance of 0.01 hours is 36 seconds.
    EXPECT_NEAR(static_cast<double>((DateTime::Now() - now).TotalHours()), 3.0, 0.01);
}

}  // namespace
