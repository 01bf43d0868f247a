#include "engine/host/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(Clock::time_point start) : deadline_(start), lastBegin_(start) {}

FramePacer::Clock::duration FramePacer::PeriodOf(float seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::duration period, Clock::time_point now) {
    deadline_ += period;
    // A few late frames are caught up; a longer stall (a pause, a load) is not worth a burst.
    if (now - deadline_ > kCatchUpFrames * period) deadline_ = now;
    return deadline_;
}

float FramePacer::Wait(Clock::duration period) {
    std::this_thread::sleep_until(NextDeadline(period, Clock::now()));
    return Mark(Clock::now());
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
