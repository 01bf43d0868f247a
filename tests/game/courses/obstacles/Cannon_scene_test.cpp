/*
 * Rolls a ball into the cannon obstacle and checks the hold, the aiming bar, the shot and the
 * saved state. The tests begin with Catch, which leaves the ball in the cannon while the bar's
 * arrow sweeps. From there a test steps frames to time the sweep, places the arrow by hand and
 * fires, or saves and loads the run. The timings assume 60 frames a second and count from the
 * frame of the catch, so extra steps before a check shift the expected values.
 */
#include <gtest/gtest.h>

#include "game/courses/obstacles/CannonObstacle.h"
#include "tests/game/courses/obstacles/ObstacleRunFixture.h"

using namespace obstacle_test;
using game::CannonObstacle;

namespace {

class CannonRun : public ObstacleRun {
protected:
    // Returns null when the course has no cannon. A returned pointer doesn't mean that the ball
    // was caught, since the result of Roll is dropped, so tests that depend on the catch assert
    // currentStage themselves.
    CannonObstacle* Catch() {
        CannonObstacle* c = StartOnHoleOf<CannonObstacle>();
        if (!c) return nullptr;
        const Vector3 at = c->transform()->position();
        const Vector3 back = (at - c->worstMin->position());
        // The vector from worstMin to the cannon, flattened and scaled to 1.5, puts the start on
        // the side away from the landing zone. The ball then rolls toward the cannon in the
        // direction of fire.
        const Vector3 from = at + Vector3{back.x, 0, back.z}.normalized() * 1.5f + Vector3{0, 0.3f, 0};
        Roll(from, at + Vector3{0, 0.3f, 0}, 4.0f, [&] { return c->currentStage == CannonObstacle::BALL_IN_CANNON; }, 1.5f);
        return c;
    }
};

}  // namespace

TEST_F(CannonRun, ABallRunningIntoTheCannonIsHeldAtTheMuzzleWithTheBarSweeping) {
    CannonObstacle* c = Catch();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->currentStage, CannonObstacle::BALL_IN_CANNON);
    StepFrames(10);
    EXPECT_NEAR((ball->transform()->position() - c->cannonFirePoint->position()).magnitude(), 0.0f, 0.05f);
    EXPECT_TRUE(ball->StopPrevented());
    EXPECT_TRUE(cs->obstacleMoveCamera);
    EXPECT_NEAR((camera->transform()->position() - c->cameraAnchor->position()).magnitude(), 0.0f, 1e-3);
    ASSERT_TRUE(c->cannonUI->gameObject()->activeSelf());

    // With a one-second sweep the arrow crosses the bar in a second and comes back in the next.
    game::CannonObstacleUI* bar = c->cannonUI.get();
    EXPECT_TRUE(bar->GetIsMovingUp());
    // The 10 frames stepped above count too: 10 + 20 = 30 frames, so the arrow should be near the
    // middle of the bar.
    StepFrames(20);  // half a second since the catch
    EXPECT_NEAR(bar->movingArrow->anchoredPosition().x, (bar->minArrowPosition + bar->maxArrowPosition) * 0.5f, 25.0f);
    // The turns are bracketed: frame 55 is still going up and 65 is coming down, then 115 is still
    // coming down and 125 is going up again.
    StepFrames(25);
    EXPECT_TRUE(bar->GetIsMovingUp());
    StepFrames(10);
    EXPECT_FALSE(bar->GetIsMovingUp());
    StepFrames(50);
    EXPECT_FALSE(bar->GetIsMovingUp());
    StepFrames(10);
    EXPECT_TRUE(bar->GetIsMovingUp());
}

TEST_F(CannonRun, ThePressFiresTheBallToTheMatchingPointOfItsZone) {
    CannonObstacle* c = Catch();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->currentStage, CannonObstacle::BALL_IN_CANNON);
    // Both ends of the best region count as best; a press at 0.45 with best 0.4 + 0.15 lands a third of the way.
    const Vector3 bestMin = c->bestMin->position(), bestMax = c->bestMax->position();
    EXPECT_NEAR((c->CalculateGoalPosition(c->bestStartPercent, bestMin, bestMax, c->bestStartPercent, c->bestRangePercent) - bestMin).magnitude(), 0.0f, 1e-4);
    const float f = c->bestStartPercent + c->bestRangePercent / 3.0f;
    const Vector3 goal = c->CalculateGoalPosition(f, bestMin, bestMax, c->bestStartPercent, c->bestRangePercent);

    // The press, with the arrow stopped at `f` of the bar.
    game::CannonObstacleUI* bar = c->cannonUI.get();
    bar->stillFiring = false;
    // Solves the bar's position for a wanted fraction: (prevLocation + arrowOffset) / (arrowOffset
    // + maxArrowPosition) gives back f.
    bar->prevLocation = f * (bar->arrowOffset + bar->maxArrowPosition) - bar->arrowOffset;
    bar->FireCannon();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    ASSERT_EQ(c->currentStage, CannonObstacle::EMPTY);
    EXPECT_FALSE(cs->obstacleMoveCamera);
    EXPECT_FALSE(ball->StopPrevented());
    // The downward speed is part of the condition because the ball may also be below goal.y + 0.3
    // while it is still rising out of the muzzle.
    const bool landed = RunUntil([&] { return ball->rb->velocity().y < 0 && ball->transform()->position().y < goal.y + 0.3f; }, 3.0f);
    ASSERT_TRUE(landed);
    const Vector3 at = ball->transform()->position();
    EXPECT_NEAR(at.x, goal.x, 0.5f);
    EXPECT_NEAR(at.z, goal.z, 0.5f);
}

TEST_F(CannonRun, ARunSavedWithTheBallInTheCannonResumesTheSweepItWasIn) {
    CannonObstacle* c = Catch();
    ASSERT_NE(c, nullptr);
    StepFrames(80);  // into the way back
    const auto saved = Manager()->GetObstacleSaveData(hole, false);
    const game::ObstacleSaveData& row = saved.HoleObstacleData[0].ObstacleData[0];
    EXPECT_EQ(row.stateIdx, 1);
    EXPECT_EQ(row.xPos, 1.0f);  // the held ball keeps its drag
    EXPECT_EQ(row.yPos, 1.0f);  // sweeping down
    // 80 frames less the 60 of the way up leave 20 on the way down, so the saved time counts from
    // the last turn and not from the catch.
    EXPECT_NEAR(row.timeElapsed, 20.0f / 60.0f, 0.05f);

    // Firing empties the cannon and hides the bar, so the checks after the load can't pass on
    // leftover state.
    c->cannonUI->FireCannon();
    StepFrames(5);
    Manager()->LoadObstacleSaveData(saved);
    EXPECT_EQ(c->currentStage, 1);
    EXPECT_TRUE(c->cannonUI->gameObject()->activeSelf());
    EXPECT_FALSE(c->cannonUI->GetIsMovingUp());
    EXPECT_NEAR(c->cannonUI->GetCurrentTime(), row.timeElapsed, 1e-4);
    EXPECT_GT(ball->rb->drag(), 0.0f);
    StepFrames(2);
    EXPECT_NEAR((ball->transform()->position() - c->cannonFirePoint->position()).magnitude(), 0.0f, 0.05f);
}
