#pragma once
// Calendar dates and times: 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian)
// with a kind saying whether the ticks are UTC, local time or unmarked. Comparisons and
// differences use the ticks only, whatever the kinds.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// Sunday counts 0.
enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01

    /// 0001-01-01 00:00, unmarked.
    constexpr DateTime() = default;
    /// Ticks are clamped to [0, MaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Month 1..12, day 1..days in month, hour 0..23; out-of-range parts are clamped.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    /// The device clock, as UTC.
    static DateTime UtcNow();
    /// The device clock in its local time zone.
    static DateTime Now();
    /// 1970-01-01 UTC plus `ms` milliseconds.
    static DateTime FromUnixTimeMilliseconds(int64_t ms);
    /// 1601-01-01 UTC plus `fileTime` ticks. Returns false for a negative value or one past
    /// MaxValue, leaving `out` untouched.
    static bool TryFromFileTimeUtc(int64_t fileTime, DateTime& out);
    /// Unpacks ToBinary().
    static DateTime FromBinary(int64_t data);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    /// The kind is kept; results are clamped to [MinValue, MaxValue].
    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    static int Compare(const DateTime& a, const DateTime& b) { return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0); }

    /// Local times are converted with the device's time zone; unmarked ones count as UTC for
    /// ToUniversalTime and as local for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    /// Milliseconds since 1970-01-01 UTC (a local time is converted to UTC first).
    int64_t ToUnixTimeMilliseconds() const;
    /// Ticks since 1601-01-01 UTC (a local time is converted first); -1 for a date before
    /// 1601, which has no file time.
    int64_t ToFileTimeUtc() const;
    /// Ticks in the low 62 bits, the kind's number in the top two.
    int64_t ToBinary() const;

    /// Custom format: "yyyy", "yy", "MMMM" (full English month name), "MMM", "MM", "M", "dddd"
    /// (English day name), "ddd", "dd", "d", "HH", "H", "hh", "h", "mm", "m", "ss", "s", "fff",
    /// "tt" (AM/PM); '\'-escaped characters and quoted text are copied.
    std::string ToString(std::string_view format) const;
    /// "M/d/yyyy h:mm:ss tt" (the way an English-speaking player reads a date and time).
    std::string ToString() const;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    void Civil(int& year, int& month, int& day) const;
};

}  // namespace engine
