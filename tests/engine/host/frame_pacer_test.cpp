// Frame pacing: deadlines follow a fixed schedule whatever the wake-ups do, a long stall starts
// the schedule afresh, and the headless host keeps to that schedule from the start of its run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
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

class HeadlessPacing : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Application::SetTargetFrameRate(-1);
        EngineTest::TearDown();
    }
};

// A clock the test owns: each sleep wakes when the test says, and a frame's work takes as long as
// the test says, so the schedule is checked exactly however busy the machine is.
struct ScriptedClock final : FrameClock {
    Clock::time_point now{};
    std::vector<Clock::duration> wakeDelays;
    size_t sleeps = 0;
    Clock::time_point Now() override { return now; }
    void SleepUntil(Clock::time_point t) override {
        if (t > now) now = t;
        if (sleeps < wakeDelays.size()) now += wakeDelays[sleeps];
        ++sleeps;
    }
};

TEST_F(HeadlessPacing, TheHostKeepsToItsScheduleFromTheStartThroughLateWakeUpsAndSlowFrames) {
    Application::SetTargetFrameRate(100);
    ScriptedClock clock;
    clock.now += 5s;
    const Clock::time_point start = clock.now;
    clock.wakeDelays = {3ms, 0ms, 0ms, 0ms, 0ms, 0ms, 0ms, 0ms};
    // Frame 3 works for 25 ms and frame 6 stalls for 100 ms.
    const std::vector<Clock::duration> work = {0ms, 0ms, 25ms, 0ms, 0ms, 100ms, 0ms, 0ms};
    std::vector<Clock::duration> began;
    std::vector<float> dts;
    struct Stamp final : EngineModule {
        std::function<void()> onBegin;
        void BeginFrame() override { onBegin(); }
    };
    engine().GetOrAddModule<Stamp>().onBegin = [&] {
        began.push_back(clock.now - start);
        dts.push_back(Time::unscaledDeltaTime());
        clock.now += work[began.size() - 1];
    };
    HostOptions o;
    o.frames = static_cast<int64_t>(work.size());
    o.clock = &clock;
    HeadlessHost().Run(engine(), o);
    const std::vector<Clock::duration> due = {
        13ms,   // the first is one period after the run starts; its wake-up is late
        20ms,   // the late wake-up does not push the schedule back
        30ms,   // the slow frame
        55ms,   // due at 40 and 50: both begin as soon as the slow frame ends
        55ms,
        60ms,   // on the schedule again; the stall
        160ms,  // more than a few frames behind: the schedule starts again from the stall's end
        170ms,
    };
    EXPECT_EQ(began, due);
    ASSERT_EQ(dts.size(), due.size());
    for (size_t i = 0; i < due.size(); ++i) {
        const Clock::duration before = i == 0 ? Clock::duration{} : due[i - 1];
        EXPECT_NEAR(dts[i], std::chrono::duration<float>(due[i] - before).count(), 1e-5f) << "frame " << i + 1;
    }
}

TEST_F(HeadlessPacing, TheRealClockHostSleepsToItsDeadlines) {
    Application::SetTargetFrameRate(100);
    std::vector<Clock::time_point> began;
    struct Stamp final : EngineModule {
        std::vector<Clock::time_point>* began;
        void BeginFrame() override { began->push_back(Clock::now()); }
    };
    engine().GetOrAddModule<Stamp>().began = &began;
    HostOptions o;
    o.frames = 30;
    const Clock::time_point start = Clock::now();
    HeadlessHost().Run(engine(), o);
    ASSERT_EQ(began.size(), 30u);
    // Never sooner than due, whatever the machine is doing; how late it runs is the machine's, and
    // the schedule itself is checked on the scripted clock. A typical gap of a period shows the
    // sleeps are the frame time, not some other unit.
    for (size_t n = 0; n < began.size(); ++n) EXPECT_GE(began[n] - start, (n + 1) * 10ms) << "frame " << n + 1;
    std::vector<Clock::duration> gaps;
    for (size_t n = 1; n < began.size(); ++n) gaps.push_back(began[n] - began[n - 1]);
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    EXPECT_LT(gaps[gaps.size() / 2], 15ms);
}

}  // namespace
