// Frame pacing: deadlines follow a fixed schedule whatever the wake-ups do, a long stall starts
// the schedule afresh, and the headless host meets its frame rate on average.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/host/FramePacer.h"
#include "engine/host/HeadlessHost.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;

TEST(FramePacer, DeadlinesKeepAFixedScheduleThroughLateWakeUpsAndRestartAfterAStall) {
    const Clock::time_point t0{};
    FramePacer pacer(t0);
    struct Step {
        Clock::duration now, period, due;
        const char* what;
    } steps[] = {
        {1ms, 10ms, 10ms, "the first frame is one period after the start"},
        {12ms, 10ms, 20ms, "a late wake-up does not push the next deadline back"},
        {20ms, 10ms, 30ms, "on time"},
        {39ms, 10ms, 40ms, "late by most of a frame: still on the schedule"},
        {75ms, 10ms, 50ms, "three frames behind: caught up, due at once"},
        {76ms, 10ms, 60ms, "still catching up"},
        {150ms, 10ms, 150ms, "a long stall: due now, not a burst to catch up"},
        {151ms, 10ms, 160ms, "the schedule carries on from the stall"},
        {155ms, 20ms, 180ms, "a new frame time counts from the last deadline"},
    };
    for (const auto& s : steps) EXPECT_EQ(pacer.NextDeadline(s.period, t0 + s.now) - t0, s.due) << s.what;
}

TEST(FramePacer, ADisplayPacedFrameBecomesTheScheduleReference) {
    const Clock::time_point t0{};
    FramePacer pacer(t0);
    EXPECT_FLOAT_EQ(pacer.Begin(t0 + 16ms), 0.016f);
    EXPECT_FLOAT_EQ(pacer.Begin(t0 + 33ms), 0.017f);
    EXPECT_EQ(pacer.NextDeadline(10ms, t0 + 34ms) - t0, 43ms);
}

class HeadlessPacing : public testing_support::EngineTest {};

TEST_F(HeadlessPacing, TheRealClockHostKeepsToItsScheduleFromTheStart) {
    Application::SetTargetFrameRate(100);
    int frames = 0;
    Clock::time_point last;
    struct Stamp final : EngineModule {
        int* frames;
        Clock::time_point* last;
        void BeginFrame() override {
            *last = Clock::now();
            ++*frames;
        }
    };
    auto& stamp = engine().GetOrAddModule<Stamp>();
    stamp.frames = &frames;
    stamp.last = &last;
    HostOptions o;
    o.frames = 30;
    const Clock::time_point start = Clock::now();
    HeadlessHost().Run(engine(), o);
    Application::SetTargetFrameRate(-1);
    ASSERT_EQ(frames, 30);
    // Frame n is due n periods after the start: never sooner, and only the last wake-up's delay
    // (or stalls on a busy machine, hence the loose upper bound) adds to the whole.
    const double mean = std::chrono::duration<double, std::milli>(last - start).count() / 30.0;
    EXPECT_GE(mean, 9.99);
    EXPECT_LT(mean, 12.0);
}

}  // namespace
