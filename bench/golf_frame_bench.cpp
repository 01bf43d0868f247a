// One frame of the golf scene with the ball rolling, in the headless engine (no window, no
// drawing). Reports the median and 99th percentile CPU time per rolling frame and the median's
// share of a 60 Hz frame (goal: under 1 ms). With FAIRLUNE_BASELINE_MEDIAN_MS set to an earlier
// build's median, also the ratio of this median to it.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/GolfSceneHarness.h"

namespace {

using namespace bench_support;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_GolfFrameBallRolling(benchmark::State& state) {
    engine::Application::SetHeadless(true);
    GolfSceneHarness h;
    if (!h.Build()) {
        state.SkipWithError("the golf scene could not be built from content/");
        return;
    }
    std::vector<double> rollingMs;
    for (auto _ : state) {
        h.KeepRolling();
        const double start = ThreadCpuSeconds();
        h.engine->Tick(kFrame);
        const double spent = ThreadCpuSeconds() - start;
        if (h.rolling()) rollingMs.push_back(spent * 1e3);
    }
    if (rollingMs.empty()) return;
    const double median = Quantile(rollingMs, 0.5);
    const double p99 = Quantile(rollingMs, 0.99);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["frame_share"] = median / kFrameBudgetMs;
    state.counters["rolling_frames"] = static_cast<double>(rollingMs.size());
    std::printf("golf scene frame, ball rolling: median %.4f ms CPU, p99 %.4f ms, %.4f of a %.1f ms frame\n", median, p99,
                median / kFrameBudgetMs, kFrameBudgetMs);
    if (const char* base = std::getenv("FAIRLUNE_BASELINE_MEDIAN_MS"); base && std::atof(base) > 0)
        std::printf("  ratio to the baseline median of %.4f ms: %.3f\n", std::atof(base), median / std::atof(base));
}

}  // namespace

BENCHMARK(BM_GolfFrameBallRolling)->Iterations(3000);
