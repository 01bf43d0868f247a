// The paced hosts over 600 frames at the 60 Hz frame-rate setting: an empty scene, each frame's
// start stamped by the real clock. Reports the mean frame period (first stamp to last over the
// frame count), its ratio to the target period, and the spread of single periods. The window
// host runs through SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/GolfSceneHarness.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/WindowHost.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;
constexpr int kRate = 60;

struct FrameStamps final : engine::EngineModule {
    std::vector<Clock::time_point> at;
    void BeginFrame() override { at.push_back(Clock::now()); }
};

template <class Host> void RunPaced(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        engine::Debug::SetEcho(false);
        engine::Application::SetTargetFrameRate(kRate);
        engine::Engine eng;
        eng.scenes().Register("Empty", [](engine::Scene&) {});
        eng.scenes().LoadSceneNow("Empty");
        auto& stamps = eng.GetOrAddModule<FrameStamps>();
        engine::HostOptions o;
        o.frames = kFrames + 1;
        if (Host().Run(eng, o) != 0 || stamps.at.size() < 2) {
            state.SkipWithError("the host did not run");
            return;
        }
        const double target = 1000.0 / kRate;
        const double mean = std::chrono::duration<double, std::milli>(stamps.at.back() - stamps.at.front()).count() /
                            static_cast<double>(stamps.at.size() - 1);
        std::vector<double> periods;
        for (size_t i = 1; i < stamps.at.size(); ++i)
            periods.push_back(std::chrono::duration<double, std::milli>(stamps.at[i] - stamps.at[i - 1]).count());
        const double p1 = bench_support::Quantile(periods, 0.01), p99 = bench_support::Quantile(periods, 0.99);
        state.counters["period_ms"] = mean;
        state.counters["ratio"] = mean / target;
        std::printf("%s host, %d frames at %d Hz: mean period %.4f ms, %.5f of the %.4f ms target (%.2f frames/s); "
                    "single periods p1 %.3f ms, p99 %.3f ms\n",
                    name, kFrames, kRate, mean, mean / target, target, 1000.0 / mean, p1, p99);
        engine::Debug::SetEcho(true);
    }
}

void BM_HeadlessHostPacing(benchmark::State& state) {
    engine::Application::SetHeadless(true);
    RunPaced<engine::HeadlessHost>(state, "headless");
}

void BM_WindowHostPacing(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Application::SetHeadless(false);
    RunPaced<engine::WindowHost>(state, "window");
}

}  // namespace

BENCHMARK(BM_HeadlessHostPacing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowHostPacing)->Iterations(1)->Unit(benchmark::kMillisecond);
