/*
 * Follows the small worm through warning, rise, peak, fall and wait, and through catching a ball
 * in flight. StartOnWorm stores the worm's position in base, and the tests place the ball relative
 * to it: 3 m back is clear of the worm, on base it blocks the next cycle. The second test is one
 * long sequence, so its steps depend on the stage reached by the step before.
 */
#include <gtest/gtest.h>

#include "game/courses/obstacles/SmallWormObstacle.h"
#include "tests/game/courses/obstacles/ObstacleRunFixture.h"

using namespace obstacle_test;
using game::SmallWormObstacle;
using Stage = SmallWormObstacle::Stage;

namespace {

class SmallWormRun : public ObstacleRun {
protected:
    SmallWormObstacle* StartOnWorm() {
        SmallWormObstacle* w = StartOnHoleOf<SmallWormObstacle>();
        if (w) base = w->transform()->position();
        return w;
    }
    bool RunTo(SmallWormObstacle* w, int stage, float seconds = 3.0f) { return RunUntil([&] { return w->currentStage == stage; }, seconds); }
    Vector3 base;
};

}  // namespace

TEST_F(SmallWormRun, OneCycleTakesWarningRiseTopFallAndWaitAndARestingBallHoldsIt) {
    SmallWormObstacle* w = StartOnWorm();
    ASSERT_NE(w, nullptr);
    w->TimeIndicatingMovement = 0.8f;
    w->TimeToOrFromPeak = 0.5f;
    w->TimeAtPeek = 1.0f;
    w->TimeBetweenMovement = 1.0f;
    PlaceBall(base + Vector3{0, 0.3f, -3.0f});  // off the spot
    ASSERT_TRUE(RunTo(w, Stage::WARNING));
    ASSERT_TRUE(RunTo(w, Stage::RISING));
    // The loop runs from the start of the rise to the next warning, which should take about 180
    // frames, give or take 6. The limit of 600 ends it if the worm gets stuck, and the time check
    // then fails.
    int frames = 0;
    while (w->currentStage != Stage::WARNING && frames < 600) {
        Step();
        ++frames;
    }
    // 0.5 + 1 + 0.5 + 1 s after the rise starts, plus a frame or so per change, then 0.8 s of warning.
    EXPECT_NEAR(frames / 60.0f, 3.0f, 0.1f);
    ASSERT_TRUE(RunTo(w, Stage::RISING));
    EXPECT_NEAR(w->transform()->localScale().y, w->WormMaxHeight * 0.0f, 0.05f);
    ASSERT_TRUE(RunTo(w, Stage::AT_PEAK));
    EXPECT_FLOAT_EQ(w->transform()->localScale().y, w->WormMaxHeight);
    EXPECT_TRUE(w->wormCollider->enabled());

    // A ball resting on the spot keeps the worm down.
    ASSERT_TRUE(RunTo(w, Stage::WAITING));
    PlaceBall(base + Vector3{0, 0.2f, 0});
    // These 150 frames are 2.5 s, well over the 1 s wait, so only the resting ball can be keeping
    // the worm down.
    StepFrames(150);
    EXPECT_EQ(w->currentStage, Stage::WAITING);
    PlaceBall(base + Vector3{0, 0.3f, -3.0f});
    ASSERT_TRUE(RunTo(w, Stage::WARNING));
}

TEST_F(SmallWormRun, ABallInFlightIsCaughtCarriedAndLetGoOnceTheWormHasWithdrawn) {
    SmallWormObstacle* w = StartOnWorm();
    ASSERT_NE(w, nullptr);
    PlaceBall(base + Vector3{0, 0.3f, -3.0f});
    ASSERT_TRUE(RunTo(w, Stage::RISING));
    // A rolling ball that is not in flight bounces off.
    PlaceBall(base + Vector3{0, 0.2f, -1.0f});
    ball->golfStatusFlag = Status::PRE_SHOT;
    // The constraints are lifted so that the body can move with the velocity set next. At 4 m/s,
    // 15 frames cover about the 1 m to the worm.
    ball->rb->SetConstraints(engine::RB_NONE);
    ball->rb->SetVelocity({0, 0, 4.0f});
    StepFrames(15);
    EXPECT_FALSE(w->isTouchingBall);

    PlaceBall(base + Vector3{0, 0.3f, -3.0f});
    // Waits for a new cycle, so that the next ball meets the worm early in its rise.
    ASSERT_TRUE(RunTo(w, Stage::WAITING));
    ASSERT_TRUE(RunTo(w, Stage::RISING));
    ASSERT_TRUE(Roll(base + Vector3{0, 0.25f, -1.0f}, base + Vector3{0, 0.25f, 0}, 5.0f, [&] { return w->isTouchingBall; }, 1.0f));
    EXPECT_TRUE(ball->StopPrevented());
    EXPECT_FALSE(ball->rb->useGravity());
    const float caughtAt = ball->transform()->position().y;
    ASSERT_TRUE(RunTo(w, Stage::AT_PEAK));
    EXPECT_GT(ball->transform()->position().y, caughtAt + 0.3f);  // carried up as the worm grew

    // Saved while holding the ball, restored holding it at the saved size.
    const auto saved = Manager()->GetObstacleSaveData(hole, false);
    // The row has no field of its own for a held ball: xPos carries it, with 1 for held.
    EXPECT_EQ(saved.HoleObstacleData[0].ObstacleData[0].xPos, 1.0f);
    EXPECT_EQ(saved.HoleObstacleData[0].ObstacleData[0].stateIdx, Stage::AT_PEAK);

    ASSERT_TRUE(RunTo(w, Stage::WAITING));
    EXPECT_FALSE(w->isTouchingBall);
    EXPECT_FALSE(ball->StopPrevented());
    EXPECT_TRUE(ball->rb->useGravity());

    // Size and hold are undone by hand so that the checks after the load show what the load itself
    // restores.
    w->transform()->SetLocalScale({1, 0.001f, 1});
    ball->RemoveBallStopPrevention(w->gameObject());
    Manager()->LoadObstacleSaveData(saved);
    EXPECT_TRUE(w->isTouchingBall);
    EXPECT_TRUE(ball->StopPrevented());
    EXPECT_FLOAT_EQ(w->transform()->localScale().y, w->WormMaxHeight);
    EXPECT_EQ(w->currentStage, Stage::AT_PEAK);
}
