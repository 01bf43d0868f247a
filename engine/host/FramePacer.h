#pragma once
// Paces a frame loop to a fixed schedule: each deadline is the one before plus the frame time, so
// late wake-ups and slow frames do not add up and the frame rate is met on average. After a stall
// of more than a few frames the schedule starts again from then, rather than rushing frames out
// to catch up.
#include <chrono>

namespace engine {

/// The time a pacer reads and sleeps on: the steady clock and a real sleep, unless a test drives
/// a clock of its own.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    virtual ~FrameClock() = default;
    virtual Clock::time_point Now();
    /// Returns at `t` or later (at once when `t` has passed).
    virtual void SleepUntil(Clock::time_point t);
    /// The real clock.
    static FrameClock& Real();
};

class FramePacer {
public:
    using Clock = FrameClock::Clock;

    /// A schedule starting at `start` on the real clock.
    explicit FramePacer(Clock::time_point start = Clock::now());
    /// A schedule starting now on `clock`, which must outlive the pacer.
    explicit FramePacer(FrameClock& clock);

    /// When the next frame is due, for a frame time of `period`, given the time now; advances
    /// the schedule.
    Clock::time_point NextDeadline(Clock::duration period, Clock::time_point now);
    /// Sleeps until the next frame is due, then begins it. Returns the seconds since the
    /// previous frame began.
    float Wait(Clock::duration period);
    /// Begins a frame at `now` without waiting (the display paced it), keeping the schedule on
    /// it. Returns the seconds since the previous frame began.
    float Begin(Clock::time_point now);

    /// A frame time in the clock's units.
    static Clock::duration PeriodOf(float seconds);

private:
    static constexpr int kCatchUpFrames = 4;
    float Mark(Clock::time_point now);
    FrameClock* clock_;
    Clock::time_point deadline_;
    Clock::time_point lastBegin_;
};

}  // namespace engine
