/*
 * Drives whole engine frames of chosen length and checks the clocks in Time and the number of
 * fixed steps each frame runs. Timing adds a StepCounter component, whose FixedUpdate records the
 * step length it sees, and the tests compare those records with the game time that went in. Time
 * scale stretches game time before it is divided into steps.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct StepCounter : Component {
    int steps = 0;
    std::vector<float> stepLengths;
    float switchTo = 0.0f;  // fixed step to set during the first step, 0 for none
    float readAfterSwitch = 0.0f;
    void FixedUpdate() override {
        ++steps;
        stepLengths.push_back(Time::deltaTime());
        if (switchTo > 0.0f && steps == 1) {
            Time::SetFixedDeltaTime(switchTo);
            readAfterSwitch = Time::deltaTime();
        }
    }
};

class Timing : public EngineTest {
protected:
    StepCounter* Counter() {
        auto* c = GameObject::Create("steps")->AddComponent<StepCounter>();
        // A frame of no length adds no game time, so counting begins from zero.
        Step(0.0f);  // its Start
        return c;
    }
};

TEST_F(Timing, FrameTimeClockAndTimeScale) {
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    Time::SetTimeScale(0.25f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.025f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Game time is 0.1 + 0.1 * 0.25 = 0.125, while the unscaled clock gets both frames in full.
    EXPECT_NEAR(Time::time(), 0.125f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 2u);
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Step(5.0f);  // a stalled frame is clipped
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), engine().maximumDeltaTime);
    // Real time takes the stalled frame unclipped: 0.1 + 0.1 + 5.0.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.2f, 1e-5f);
}

TEST_F(Timing, FiftyPhysicsStepsPerSecondByDefaultAndTheStepIsTheFrameTimeInside) {
    auto* c = Counter();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    world().StepSeconds(1.0f);
    EXPECT_EQ(c->steps, 50);
    EXPECT_FLOAT_EQ(c->stepLengths.front(), 0.02f);
}

TEST_F(Timing, SlowMotionStepsAreCountedFromScaledTime) {
    auto* c = Counter();
    Time::SetTimeScale(0.25f);
    Time::SetFixedDeltaTime(0.02f * 0.02f);
    std::vector<int> perFrame;
    for (int i = 0; i < 60; ++i) {
        int before = c->steps;
        Step(1.0f / 60.0f);
        perFrame.push_back(c->steps - before);
    }
    for (int n : perFrame) {
        // A frame brings 0.25 / 60 s of game time, or 10.4 steps of 0.0004 s. The remainder
        // carries over, so some frames run 11.
        EXPECT_GE(n, 10);
        EXPECT_LE(n, 11);
    }
    EXPECT_NEAR(c->steps, 625, 1);  // 0.25 game seconds / 0.0004 s
    Time::SetFixedDeltaTime(0.02f);
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(Timing, StepChangedDuringAStepAppliesFromTheNextStep) {
    auto* c = Counter();
    c->switchTo = 0.01f;
    Step(0.04f);
    ASSERT_GE(c->stepLengths.size(), 3u);
    EXPECT_FLOAT_EQ(c->stepLengths[0], 0.02f);
    // The step already running keeps its length: deltaTime still reads 0.02 after the switch to
    // 0.01.
    EXPECT_FLOAT_EQ(c->readAfterSwitch, 0.02f);
    EXPECT_FLOAT_EQ(c->stepLengths[1], 0.01f);
    EXPECT_EQ(c->steps, 3);  // 0.02 + 0.01 + 0.01
}

TEST_F(Timing, ALongFrameCannotSpiral) {
    auto* c = Counter();
    Time::SetFixedDeltaTime(0.0004f);
    Step(1.0f);
    EXPECT_EQ(c->steps, engine().maxStepsPerFrame);
    Step(1.0f / 60.0f);
    // A frame of 1/60 s holds 41.7 steps of 0.0004 s, so more than 42 would mean time left from
    // the long frame was still being worked off.
    EXPECT_LE(c->steps - engine().maxStepsPerFrame, 42);  // the backlog was dropped
    Time::SetFixedDeltaTime(-1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0004f);  // a non-positive step is refused
}

}  // namespace
