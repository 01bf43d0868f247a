/*
 * Ticks the engine until the frame limit or a quit request, then sends the quit notice. Real-time
 * runs pass the measured time between frames; otherwise the nominal frame time is passed without
 * sleeping.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/host/FramePacer.h"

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
    FramePacer pacer(options.clock ? *options.clock : FrameClock::Real());
    for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        // Tested before the tick, so a limit of 0 runs none.
        if (engine.quitRequested()) break;
        float dt = FrameSeconds();
        if (options.realtime) dt = pacer.Wait(FramePacer::PeriodOf(dt));
        engine.Tick(dt);
    }
    engine.SendApplicationQuit();
    return 0;
}

}  // namespace engine
