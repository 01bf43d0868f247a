/*
 * Converts between a tick count and calendar fields, local time, Unix and file times, a packed
 * integer and text. Besides the kind, the tick count is all that is stored: Civil works out year,
 * month and day from it, and DaysFromCivil goes the other way. Ticks stay within 0..MaxTicks, and
 * the divisions in Civil rely on their not being negative. The Unix and file time results pass
 * through ToUniversalTime first.
 */
#include "engine/core/DateTime.h"

#include "engine/core/FormatPattern.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Culture.h"

namespace engine {

namespace {
// MaxTicks is below 2^62, so the ticks leave the top two bits free for the kind.
constexpr int64_t kKindShift = 62;
constexpr int64_t kTicksMask = (int64_t{1} << kKindShift) - 1;

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    // Days before each month in a common year; the leap day is added below for months after
    // February. The month indexes this table, so it must be 1..12. For 1970-01-01 the sum is
    // 718685 + 492 - 19 + 4 = 719162 days.
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t yy = y - 1;
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + kBefore[m - 1] + (d - 1);
    if (m > 2 && DateTime::IsLeapYear(y)) ++days;
    return days;
}

// Seconds east of UTC of the device's time zone at the given UTC second.
int64_t LocalOffsetSeconds(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

// Pads with zeros but never cuts: Pad(5, 2) is "05", Pad(2024, 3) is "2024".
std::string Pad(int v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return s;
}

// Rounds down where plain division rounds towards zero: -1 / 1000 gives 0, FloorDiv gives -1.
// Moments before 1970 need this.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(std::clamp<int64_t>(ticks, 0, MaxTicks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month are clamped first because the day's limit depends on them: 31 February 2023
    // becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    int64_t t = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
    t += std::clamp(hour, 0, 23) * TimeSpan::TicksPerHour + std::clamp(minute, 0, 59) * TimeSpan::TicksPerMinute +
         std::clamp(second, 0, 59) * TimeSpan::TicksPerSecond +
         std::clamp(millisecond, 0, 999) * TimeSpan::TicksPerMillisecond;
    ticks_ = t;
}

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::UtcNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixTimeMilliseconds(int64_t ms) {
    return DateTime(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

bool DateTime::TryFromFileTimeUtc(int64_t fileTime, DateTime& out) {
    // The limit is moved to the other side of the comparison, so a huge fileTime cannot overflow
    // an addition.
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeEpochTicks) return false;
    out = DateTime(FileTimeEpochTicks + fileTime, DateTimeKind::Utc);
    return true;
}

DateTime DateTime::FromBinary(int64_t data) {
    // Shifted as unsigned, since a Local value sets the top bit and makes data negative. The
    // unassigned pattern 3 falls back to Unspecified.
    auto kind = static_cast<DateTimeKind>((static_cast<uint64_t>(data) >> kKindShift) & 3);
    if (kind != DateTimeKind::Utc && kind != DateTimeKind::Local) kind = DateTimeKind::Unspecified;
    return DateTime(data & kTicksMask, kind);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    int64_t days = ticks_ / TimeSpan::TicksPerDay;
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    int64_t n400 = days / 146097;
    days %= 146097;
    // The last day of a 400-year cycle, 146096, divides to 4 centuries, though it belongs to the
    // fourth, number 3; the cap keeps it there.
    int64_t n100 = std::min<int64_t>(days / 36524, 3);
    days -= n100 * 36524;
    int64_t n4 = days / 1461;
    days %= 1461;
    // Same cap for the leap day's extra day: day 1460 would give year 4 of the cycle, but stays in
    // year 3 with 365 days left, which the month loop turns into 31 December.
    int64_t n1 = std::min<int64_t>(days / 365, 3);
    days -= n1 * 365;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int m = 1;
    while (days >= DaysInMonth(year, m)) days -= DaysInMonth(year, m++);
    month = m;
    day = static_cast<int>(days) + 1;
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

// Day 719162, which is 1970-01-01, gives 719163 % 7 = 4, a Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::Add(TimeSpan span) const {
    int64_t s = span.Ticks();
    int64_t t = ticks_;
    // Tested by subtraction, because t + s could overflow for a large span. The negative case can
    // add directly, as t is at least 0.
    if (s > 0 && t > MaxTicks - s) return DateTime(MaxTicks, kind_);
    if (s < 0 && t + s < 0) return DateTime(0, kind_);
    return DateTime(t + s, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ != DateTimeKind::Local) return DateTime(ticks_, DateTimeKind::Utc);
    // Guess the offset from the local reading, then refine it at the UTC moment it gives.
    int64_t localSeconds = FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
    // The first lookup reads the local time as if it were UTC and can land on the wrong side of a
    // clock change. If a zone goes from UTC-5 to UTC-4 at 07:00 UTC, a local 04:00 first finds -5;
    // the second lookup, at 09:00 UTC, finds -4 and gives the right 08:00.
    int64_t offset = LocalOffsetSeconds(localSeconds);
    offset = LocalOffsetSeconds(localSeconds - offset);
    return DateTime(ticks_ - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    int64_t unixSeconds = FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
    int64_t offset = LocalOffsetSeconds(unixSeconds);
    return DateTime(ticks_ + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Rounded down, so one tick before 1970 gives -1 and not 0.
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

int64_t DateTime::ToFileTimeUtc() const {
    int64_t t = ToUniversalTime().ticks_;
    // TryFromFileTimeUtc refuses negative values, so this -1 cannot be read back as a date.
    return t < FileTimeEpochTicks ? -1 : t - FileTimeEpochTicks;
}

int64_t DateTime::ToBinary() const {
    // Combined as unsigned because Local, 2, shifted by 62 lands in the sign bit; such a result is
    // negative.
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << kKindShift));
}

std::string DateTime::ToString() const { return ToString("M/d/yyyy h:mm:ss tt"); }

std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d;
    // Worked out once for the whole pattern; Year(), Month() and Day() would each repeat the
    // division.
    Civil(y, mo, d);
    return FormatPattern(f, [&](char c, int n, std::string& out) {
        switch (c) {
            // Up to two letters show the year within its century, so 2005 gives "05" for "yy";
            // longer runs pad the full year.
            case 'y': out += n <= 2 ? Pad(y % 100, n) : Pad(y, n); break;
            case 'M':
                if (n >= 4)
                    out += Culture::MonthName(mo);
                else if (n == 3)
                    out += Culture::AbbreviatedMonthName(mo);
                else
                    out += Pad(mo, n);
                break;
            case 'd':
                if (n >= 4)
                    out += Culture::DayName(DayOfWeek());
                else if (n == 3)
                    out += Culture::AbbreviatedDayName(DayOfWeek());
                else
                    out += Pad(d, n);
                break;
            case 'H': out += Pad(Hour(), std::min(n, 2)); break;
            // Hours 0 and 12 both read as 12 on a 12-hour clock.
            case 'h': out += Pad(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2)); break;
            case 'm': out += Pad(Minute(), std::min(n, 2)); break;
            case 's': out += Pad(Second(), std::min(n, 2)); break;
            case 'f': {
                int digits = std::min(n, 7);
                int64_t frac = ticks_ % TimeSpan::TicksPerSecond;
                // Drops digits without rounding: 1,239,999 ticks with "fff" is divided by 10 four
                // times and gives 123. Pad then restores leading zeros, so 500,000 ticks give
                // "050".
                for (int k = digits; k < 7; ++k) frac /= 10;
                out += Pad(static_cast<int>(frac), digits);
                break;
            }
            case 't': out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
            default: return false;
        }
        return true;
    });
}

}  // namespace engine
