/*
 * Runs two obstacles on the real course: a turning lollipop cylinder, and a sand pit that slows
 * the ball and throws it out at an exit point. The fixtures look the obstacle up first and then
 * start the run on its hole, after which the tests step the simulation and compare rotations,
 * positions, velocities, saved rows and materials. The run state `cs` and the engine's time
 * settings are shared between test and obstacle, so changing them is how a test reaches slow
 * motion, a time crunch or another hole.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameColors.h"
#include "game/courses/obstacles/LollipopObstacle.h"
#include "game/courses/obstacles/QuickSandObstacle.h"
#include "tests/game/courses/obstacles/ObstacleHoleFixture.h"

using namespace course_test;
using game::LollipopObstacle;
using game::QuickSandObstacle;

namespace {

constexpr int kLollipopHole = 7;
constexpr int kQuickSandHole = 9;
constexpr float kStep = game::BallScript::NORMAL_FIXED_STEP;

class Lollipop : public ObstacleHole {
protected:
    LollipopObstacle* lollipop = nullptr;
    // Called from the test body instead of SetUp so that a test can pick the phase; the hardcore
    // test skips it and calls PlayOn with its own flag.
    void SetUpOn(Status phase = Status::PRE_SHOT) {
        lollipop = ObstacleOn<LollipopObstacle>(kLollipopHole);
        ASSERT_NE(lollipop, nullptr);
        PlayOn(kLollipopHole, phase);
    }
    engine::Quaternion Turn() const { return lollipop->cylinderRotation->transform()->rotation(); }
    /// Degrees turned over `frames` frames of one physics step each.
    float TurnedOver(int frames) {
        // Angle compares the two end rotations, not the path between them, so a whole turn reads
        // as 0.
        const engine::Quaternion before = Turn();
        for (int i = 0; i < frames; ++i) Step(kStep);
        return engine::Quaternion::Angle(before, Turn());
    }
};

}  // namespace

TEST_F(Lollipop, WaitsItsDelayThenTurnsAFullTurnIn75StepsAndSlowsAtTheCup) {
    SetUpOn();
    // Despite the name this is degrees per physics step: 75 steps of 4.8 make 360.
    EXPECT_FLOAT_EQ(lollipop->rotationPerSecond, 4.8f);
    Step(kStep);  // the delay of 0 ends at the first step in the window
    EXPECT_EQ(lollipop->currentState, LollipopObstacle::TURNING);
    EXPECT_NEAR(TurnedOver(10), 48.0f, 0.1f);
    // A cylinder standing still would also give 0 here; the 48 degrees measured just before rule
    // that out.
    EXPECT_NEAR(TurnedOver(75), 0.0f, 0.1f);  // a full turn

    // Slow motion: a quarter of the time, each physics step 0.02 times as long.
    engine::Time::SetTimeScale(game::BallScript::SLOW_MOTION_TIME_SCALE);
    engine::Time::SetFixedDeltaTime(kStep * game::BallScript::SLOW_MOTION_STEP_FACTOR);
    // This step stays out of the measurement: the clock is read after it, so angle and elapsed
    // time cover the same ten steps.
    TurnedOver(1);
    const float start = engine::Time::time();
    const float slow = TurnedOver(10);
    // At its normal 240 degrees a second of game time, a quarter of it in real time.
    EXPECT_NEAR(slow, 240.0f * (engine::Time::time() - start), 0.3f);
    // Ten normal steps turn 48 degrees and a quarter of that is 12, so the limit of 14.4 leaves a
    // little room.
    EXPECT_LT(slow, 0.3f * 48.0f);
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(kStep);

    // Normal time is back by now, so ten steps would turn 48 degrees if the crunch did not hold
    // the cylinder.
    cs->timeCrunchActive = true;
    EXPECT_NEAR(TurnedOver(10), 0.0f, 1e-3f);
}

TEST_F(Lollipop, PutsABallAtTheTurningPostBackOnlyOnItsOwnHole) {
    SetUpOn(Status::MID_SHOT);
    const Vector3 post = lollipop->playerDetector->transform()->position();
    // currentHole is zero-based and the constant one-based, so 7 means the eighth hole; the
    // lollipop's own hole is 6, set further down.
    cs->currentHole = kLollipopHole;  // the next hole is being played
    PutBall(post);
    Step();
    EXPECT_LT((ball->transform()->position() - post).magnitude(), 0.5f);
    // Takes the ball away for a step before the hole changes, so that its second placement at the
    // post comes from outside.
    PutBall(post + Vector3{0, 0, -6});
    Step();
    cs->currentHole = kLollipopHole - 1;
    PutBall(post);
    Step(kStep);
    EXPECT_NEAR((ball->transform()->position() - lollipop->ballCorrectionLocation->transform()->position()).magnitude(), 0.0f, 0.1f);
}

TEST_F(Lollipop, ARestoredRunResumesTheCylinderAtItsSavedTurn) {
    SetUpOn();
    // Twenty steps of 4.8 degrees are at most 96, far enough from the start that a cylinder left
    // unturned would fail the angle check below.
    TurnedOver(20);
    const engine::Quaternion saved = Turn();
    const game::HoleObstacleSaveLoad record = SaveHole(kLollipopHole);
    const auto& rows = record.HoleObstacleData.at(0).ObstacleData;
    // Row 0 holds the state and row 1 the cylinder's rotation, with the quaternion's w stored in
    // xPos.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].stateIdx, LollipopObstacle::TURNING);
    EXPECT_FLOAT_EQ(rows[1].xPos, saved.w);
    game::HoleObstacleManager* fresh = FreshHole(kLollipopHole);
    // No step runs between this load and the checks, so the rotation and state seen there come
    // from the record alone.
    fresh->LoadObstacleSaveData(record);
    auto* again = static_cast<LollipopObstacle*>(fresh->NormalObstacles.at(0).get());
    EXPECT_NEAR(engine::Quaternion::Angle(again->cylinderRotation->transform()->rotation(), saved), 0.0f, 0.1f);
    EXPECT_EQ(again->currentState, LollipopObstacle::TURNING);
}

TEST_F(Lollipop, EachLollipopWearsItsOwnCourseColourShiftedInHardcore) {
    SetUpOn();
    const auto& colours = game::GameColors::C3_OBSTACLE_COLORS();
    for (const auto& one : lollipop->LollipopObjects) {
        const auto& mat = one->mr->sharedMaterial();
        EXPECT_NE(std::find(colours.begin(), colours.end(), mat->color()), colours.end());
        EXPECT_EQ(mat->GetFloat("_HsvShift"), 0.0f);
    }
    // Compares the material objects, not their colours: two lollipops may match in colour but must
    // not share one material.
    EXPECT_NE(lollipop->LollipopObjects[0]->mr->sharedMaterial(), lollipop->LollipopObjects[1]->mr->sharedMaterial());
}

TEST_F(Lollipop, InAHardcoreRunTheLollipopsAreHueShifted) {
    lollipop = ObstacleOn<LollipopObstacle>(kLollipopHole);
    // The obstacle comes from the normal list; PlayOn sets the hardcore flag before it begins the
    // run, so the flag is in place when the run starts.
    PlayOn(kLollipopHole, Status::PRE_SHOT, true);
    for (const auto& one : lollipop->LollipopObjects) EXPECT_EQ(one->mr->sharedMaterial()->GetFloat("_HsvShift"), 90.0f);
}

namespace {

class QuickSand : public ObstacleHole {
protected:
    QuickSandObstacle* sand = nullptr;
    void SetUp() override {
        ObstacleHole::SetUp();
        sand = ObstacleOn<QuickSandObstacle>(kQuickSandHole);
        ASSERT_NE(sand, nullptr);
        PlayOn(kQuickSandHole, Status::MID_SHOT);
    }
    Vector3 Pit() const { return sand->transform()->position(); }
    Vector3 Exit() const { return sand->quickSandExitPosition->transform()->position(); }
};

}  // namespace

TEST_F(QuickSand, ABallRollingInIsHalvedEachStepThenThrownOutAtTheExit) {
    // At 6 units a second the 1.4 units to the middle take about 0.23 seconds, well inside the 0.5
    // allowed below.
    PutBall(Pit() + Vector3{-1.4f, game::BallScript::BALL_RADIUS, 0.3f});
    ball->rb->SetVelocity({6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return sand->isBallInQuicksand; }, 0.5f));
    // Each step in the sand takes half of the speed along the ground.
    const float before = Vector3{ball->rb->velocity().x, 0, ball->rb->velocity().z}.magnitude();
    Step(kStep);
    // That step may already have thrown the ball out, and its speed then says nothing about the
    // halving.
    if (sand->isBallInQuicksand) {
        const float after = Vector3{ball->rb->velocity().x, 0, ball->rb->velocity().z}.magnitude();
        EXPECT_LT(after, before * 0.6f);
    }
    ASSERT_TRUE(RunUntil([&] { return ball->transform()->position().y > Exit().y + 1.0f; }, 1.0f));
    EXPECT_FALSE(sand->isBallInQuicksand);
    EXPECT_NEAR(ball->transform()->position().x, Exit().x, 0.2f);
    EXPECT_NEAR(ball->transform()->position().z, Exit().z, 0.2f);
    EXPECT_GT(ball->rb->velocity().y, 1.0f);
}

TEST_F(QuickSand, TheThrowWaitsForASlowBallNearTheMiddleAndWorksInATimeCrunch) {
    cs->timeCrunchActive = true;
    struct Case { Vector3 offset; Vector3 velocity; bool thrown; };
    // The third offset is about 2.26 from the middle, since 1.6 counts along both x and z.
    const Case cases[] = {{{0.3f, 0, 0}, {3.0f, 0, 0}, false},   // too fast at the middle
                          {{0.3f, 0, 0}, {1.0f, 0, 0}, true},    // slow at the middle
                          {{1.6f, 0, 1.6f}, {0.5f, 0, 0}, false}};  // slow but too far out
    for (const Case& c : cases) {
        PutBall(Pit() + c.offset + Vector3{0, game::BallScript::BALL_RADIUS, 0});
        // The flag and `vel` are set by hand and FixedUpdate is called directly, so no physics
        // step moves the ball or reports contacts in between.
        sand->isBallInQuicksand = true;
        ball->vel = c.velocity;
        sand->FixedUpdate();
        EXPECT_EQ(!sand->isBallInQuicksand, c.thrown) << c.offset.x << " " << c.velocity.x;
        if (c.thrown) {
            EXPECT_NEAR((ball->transform()->position() - (Exit() + Vector3{0, QuickSandObstacle::EJECT_LIFT, 0})).magnitude(), 0.0f, 1e-3f);
        }
    }
    // The pit has no state to restore, so it returns no data at all instead of an empty row.
    EXPECT_FALSE(sand->SaveObstacleData().has_value());
}
