// The golf scene drawn for real at 1280x720, with the ball rolling: a hidden OpenGL surface
// through SDL's offscreen driver (unless SDL_VIDEODRIVER says otherwise), the OpenGL renderer,
// and the drawing waited for each frame, so a software rasteriser's worker threads are counted.
// Reports the median and 99th percentile wall time per rolling frame and the median's ratio to
// a 60 Hz frame (goal: under half of one).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/GolfSceneHarness.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/Renderer.h"

namespace {

using namespace bench_support;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// All threads together: the rasteriser's workers too. Steadier than wall time on a busy machine.
double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_GolfDrawBallRolling(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Application::SetHeadless(false);
    GolfSceneHarness h;
    std::string err;
    engine::GlSurface::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.hidden = true;
    auto surface = engine::GlSurface::Create(o, err);
    if (!surface) {
        state.SkipWithError(("no OpenGL surface: " + err).c_str());
        return;
    }
    auto backend = std::make_unique<engine::GLRenderBackend>(surface.get());
    if (!backend->ok()) {
        state.SkipWithError(backend->error().c_str());
        return;
    }
    const std::string device = backend->deviceName();
    engine::Renderer::Instance().SetBackend(std::move(backend));
    engine::Application::SetScreen(kWidth, kHeight, 60);
    if (!h.Build()) {
        state.SkipWithError("the golf scene could not be built from content/");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> rollingMs, cpuMs;
    for (auto _ : state) {
        h.KeepRolling();
        const auto start = Clock::now();
        const double cpuStart = ProcessCpuSeconds();
        h.engine->Tick(kFrame);
        glFinish();
        const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (h.rolling()) {
            rollingMs.push_back(spent);
            cpuMs.push_back((ProcessCpuSeconds() - cpuStart) * 1e3);
        }
    }
    if (const char* shot = std::getenv("FAIRLUNE_BENCH_SCREENSHOT")) engine::Renderer::Instance().CaptureScreenshot(shot);
    h.engine->Tick(kFrame);
    engine::Renderer::Instance().SetBackend(nullptr);
    if (rollingMs.empty()) return;
    const double median = Quantile(rollingMs, 0.5);
    const double p99 = Quantile(rollingMs, 0.99);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["frame_ratio"] = median / kFrameBudgetMs;
    const double cpu = Quantile(cpuMs, 0.5);
    state.counters["cpu_ms"] = cpu;
    state.counters["rolling_frames"] = static_cast<double>(rollingMs.size());
    std::printf("golf scene drawn at %dx%d on %s (%s), ball rolling: median %.3f ms, p99 %.3f ms, %.3f of a %.1f ms frame; CPU of all threads %.3f ms\n",
                kWidth, kHeight, device.c_str(), engine::GlSurface::VideoDriver().c_str(), median, p99, median / kFrameBudgetMs,
                kFrameBudgetMs, cpu);
}

}  // namespace

BENCHMARK(BM_GolfDrawBallRolling)->Iterations(600)->Unit(benchmark::kMillisecond);
