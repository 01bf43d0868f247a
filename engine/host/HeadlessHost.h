#pragma once
// Runs the frame loop without a window: the real clock paces frames at the target frame rate, on
// a fixed schedule.
#include <cstdint>

namespace engine {

class Engine;
class FrameClock;

struct HostOptions {
    /// Stop after this many frames; negative runs until a quit is requested.
    int64_t frames = -1;
    /// Pace frames with the real clock; off, every frame advances by exactly 1 / target rate.
    bool realtime = true;
    /// The clock real-time frames are paced on; none is the real one. It must outlive the run.
    FrameClock* clock = nullptr;
};

class HeadlessHost {
public:
    /// Runs until the frame limit or a quit request, then sends the quit notice. Returns 0.
    int Run(Engine& engine, const HostOptions& options);
};

}  // namespace engine
