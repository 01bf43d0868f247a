/*
 * Converts fractional counts of a unit to spans and prints spans as text. The From functions share
 * one conversion that rounds to whole milliseconds. Since the parts of a negative span are
 * themselves negative, both ToString forms strip each part's sign before padding; the plain form
 * puts one minus in front, the pattern form none.
 */
#include "engine/core/TimeSpan.h"

#include "engine/core/FormatPattern.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
TimeSpan FromUnit(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) return TimeSpan::zero();
    // The bracket is milliseconds per unit: 0.0625 seconds gives 62.5, rounded to 63 ms, or
    // 630,000 ticks.
    double ms = std::round(value * (static_cast<double>(ticksPerUnit) / TimeSpan::TicksPerMillisecond));
    // Spans beyond the tick range saturate instead of wrapping round.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
    // Must come before the cast, because converting an out-of-range double to int64_t is
    // undefined; infinities end here too.
    if (ms >= kLimit) return TimeSpan::MaxValue();
    if (ms <= -kLimit) return TimeSpan::MinValue();
    return TimeSpan(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return s;
}
}  // namespace

TimeSpan TimeSpan::FromDays(double v) { return FromUnit(v, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double v) { return FromUnit(v, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double v) { return FromUnit(v, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double v) { return FromUnit(v, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double v) { return FromUnit(v, TicksPerMillisecond); }

std::string TimeSpan::ToString() const {
    std::string out = ticks_ < 0 ? "-" : "";
    int d = std::abs(Days());
    if (d) out += std::to_string(d) + ".";
    out += Pad(std::abs(Hours()), 2) + ":" + Pad(std::abs(Minutes()), 2) + ":" + Pad(std::abs(Seconds()), 2);
    // Ticks beyond the last whole second: 1.5 s leaves 5,000,000, printed as .5000000.
    int64_t frac = std::llabs(ticks_ % TicksPerSecond);
    if (frac) out += "." + Pad(frac, 7);
    return out;
}

std::string TimeSpan::ToString(std::string_view f) const {
    return FormatPattern(f, [&](char c, int run, std::string& out) {
        switch (c) {
            case 'd': out += Pad(std::abs(Days()), run); break;
            case 'h': out += Pad(std::abs(Hours()), run >= 2 ? 2 : 1); break;
            case 'm': out += Pad(std::abs(Minutes()), run >= 2 ? 2 : 1); break;
            case 's': out += Pad(std::abs(Seconds()), run >= 2 ? 2 : 1); break;
            case 'f': {
                int digits = static_cast<int>(run > 7 ? 7 : run);
                int64_t frac = std::llabs(ticks_ % TicksPerSecond);
                // Cuts digits rather than rounding: 1,239,999 ticks under "fff" becomes 123.
                for (int k = digits; k < 7; ++k) frac /= 10;
                out += Pad(frac, digits);
                break;
            }
            default: return false;
        }
        return true;
    });
}

}  // namespace engine
