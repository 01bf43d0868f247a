#include "engine/host/FramePacer.h"

#include <thread>

namespace engine {

FrameClock::Clock::time_point FrameClock::Now() { return Clock::now(); }

void FrameClock::SleepUntil(Clock::time_point t) { std::this_thread::sleep_until(t); }

FrameClock& FrameClock::Real() {
    static FrameClock real;
    return real;
}

FramePacer::FramePacer(Clock::time_point start) : clock_(&FrameClock::Real()), deadline_(start), lastBegin_(start) {}

FramePacer::FramePacer(FrameClock& clock) : clock_(&clock), deadline_(clock.Now()), lastBegin_(deadline_) {}

FramePacer::Clock::duration FramePacer::PeriodOf(float seconds) {
    // Rounded, not cut: 1/100 as a float is a hair under 10 ms, and a cut would run every frame
    // a nanosecond early.
    return std::chrono::round<Clock::duration>(std::chrono::duration<double>(seconds));
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::duration period, Clock::time_point now) {
    deadline_ += period;
    // A few late frames are caught up; a longer stall (a pause, a load) is not worth a burst.
    if (now - deadline_ > kCatchUpFrames * period) deadline_ = now;
    return deadline_;
}

float FramePacer::Wait(Clock::duration period) {
    clock_->SleepUntil(NextDeadline(period, clock_->Now()));
    return Mark(clock_->Now());
}

float FramePacer::Begin(Clock::time_point now) {
    // A display-paced frame is the schedule's new reference, so a later switch to sleeping
    // carries on from it.
    deadline_ = now;
    return Mark(now);
}

float FramePacer::Mark(Clock::time_point now) {
    const float dt = std::chrono::duration<float>(now - lastBegin_).count();
    lastBegin_ = now;
    return dt;
}

}  // namespace engine
