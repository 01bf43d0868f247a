#include "engine/host/HeadlessHost.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
float FrameSeconds() {
    int fps = Application::targetFrameRate();
    if (fps <= 0) fps = Application::screenRefreshRate();
    if (fps <= 0) fps = 60;
    return 1.0f / static_cast<float>(fps);
}
}  // namespace

int HeadlessHost::Run(Engine& engine, const HostOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (engine.quitRequested()) break;
        float dt = FrameSeconds();
        if (options.realtime) {
            auto target = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(dt));
            std::this_thread::sleep_until(target);
            auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.Tick(dt);
    }
    engine.SendApplicationQuit();
    return 0;
}

}  // namespace engine
