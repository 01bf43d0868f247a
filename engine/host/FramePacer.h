#pragma once
// Paces a frame loop to a fixed schedule: each deadline is the one before plus the frame time, so
// late wake-ups and slow frames do not add up and the frame rate is met on average. After a stall
// of more than a few frames the schedule starts again from then, rather than rushing frames out
// to catch up.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start = Clock::now());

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
    Clock::time_point deadline_;
    Clock::time_point lastBegin_;
};

}  // namespace engine
