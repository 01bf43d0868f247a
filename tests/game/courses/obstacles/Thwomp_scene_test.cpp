/*
 * Exercises the block that drops on the ball, flattens it for a while and then pops it upwards.
 * The tests place the ball on the floor below the block or 6 m away, and choose by golfStatusFlag
 * whether it is in play. A ball in play is squished, while a ball waiting for its shot keeps the
 * block at the top. The save tests build a second copy of the hole and load the record into it, so
 * the restored block is a different object from the one that was saved.
 */
#include <gtest/gtest.h>

#include "game/courses/obstacles/ThwompObstacle.h"
#include "tests/game/courses/obstacles/ObstacleHoleFixture.h"

using namespace course_test;
using game::ThwompObstacle;

namespace {

constexpr int kThwompHole = 11;

class Thwomp : public ObstacleHole {
protected:
    ThwompObstacle* block = nullptr;
    void SetUpOn(Status phase) {
        block = ObstacleOn<ThwompObstacle>(kThwompHole);
        ASSERT_NE(block, nullptr);
        PlayOn(kThwompHole, phase);
    }
    // The block moves only in local height under its parent, so the parent's position serves as a
    // fixed floor point while Height reads how far up the block is.
    Vector3 Floor() const { return block->transform()->parent()->position(); }
    void BallUnderTheBlock() { PutBall(Floor() + Vector3{0, game::BallScript::BALL_RADIUS, 0}); }
    float Height() const { return block->transform()->localPosition().y; }
};

}  // namespace

TEST_F(Thwomp, FallsOnABallInPlaySquishesItAndPopsItUp) {
    SetUpOn(Status::MID_SHOT);
    EXPECT_NEAR(Height(), block->thwompMaxHeight, 1e-4);  // placed on top at the start
    BallUnderTheBlock();
    ASSERT_TRUE(RunUntil([&] { return block->IsSquishing(); }, 2.0f));
    EXPECT_FLOAT_EQ(ball->transform()->localScale().y, block->ballYScaleSquished);
    EXPECT_TRUE(HeldBy(block->gameObject()));
    EXPECT_FALSE(block->thwompCollider->enabled());
    const float flatY = ball->transform()->position().y;

    // Held flat for about the stay, while the block waits at the top once it is back there.
    StepGame(block->timeToStaySquished - 0.1f);
    // Checked 0.1 s before the stay runs out, so a squish that ends early is noticed.
    EXPECT_FLOAT_EQ(ball->transform()->localScale().y, block->ballYScaleSquished);
    ASSERT_TRUE(RunUntil([&] { return !block->IsSquishing(); }, 1.5f));
    EXPECT_FLOAT_EQ(ball->transform()->localScale().y, 1.0f);
    EXPECT_FALSE(HeldBy(block->gameObject()));
    // The pop is measured from the height of the flattened ball, with 0.3 m of slack below the
    // full bounce distance.
    EXPECT_GT(ball->transform()->position().y, flatY + block->bounceDistanceUpward - 0.3f);
}

// The pop sends the ball straight up, so it lands under the block again: the block waits at the
// top for it to roll out or rest, instead of squishing it on every landing and never letting the
// shot end.
TEST_F(Thwomp, APoppedBallThatLandsUnderTheBlockIsNotSquishedAgain) {
    SetUpOn(Status::MID_SHOT);
    BallUnderTheBlock();
    ASSERT_TRUE(RunUntil([&] { return block->IsSquishing(); }, 2.0f));
    ASSERT_TRUE(RunUntil([&] { return !block->IsSquishing(); }, 4.0f));
    bool squishedAgain = false;
    // These 300 frames are 5 s. A drop of 0.75 s and a rise of 1.5 s make a cycle of 2.25 s, so a
    // block that kept falling would have come down at least twice.
    for (int frame = 0; frame < 300 && !squishedAgain; ++frame) {
        StepGame(1.0f / 60.0f);
        squishedAgain = block->IsSquishing();
    }
    EXPECT_FALSE(squishedAgain);
    EXPECT_EQ(block->currentStage, ThwompObstacle::AT_TOP);
    EXPECT_TRUE(block->BallUnderThwompDetection->IsPlayerDetected()) << "the ball fell back under the block";

    // Once that ball is shot out from under it, the block falls again.
    PutBall(Floor() + Vector3{0, 0.2f, -6.0f});
    ASSERT_TRUE(RunUntil([&] { return block->currentStage == ThwompObstacle::AT_BOTTOM; }, 1.5f));
    EXPECT_FALSE(block->IsSquishing());
}

TEST_F(Thwomp, ABallWaitingUnderTheBlockHoldsItAtTheTopAndIsNotSquished) {
    SetUpOn(Status::PRE_SHOT);
    BallUnderTheBlock();
    // A drop takes 0.75 s, so after 2 s a block that was not being held would have left the top.
    StepGame(2.0f);
    EXPECT_EQ(block->currentStage, ThwompObstacle::AT_TOP);
    EXPECT_NEAR(Height(), block->thwompMaxHeight, 1e-4);
    ball->golfStatusFlag = Status::MID_SHOT;
    PutBall(Floor() + Vector3{0, 0.2f, -6.0f});
    ASSERT_TRUE(RunUntil([&] { return block->currentStage == ThwompObstacle::AT_BOTTOM; }, 1.5f));
    EXPECT_FALSE(block->IsSquishing());
    EXPECT_TRUE(block->thwompCollider->enabled());
}

TEST_F(Thwomp, CyclesStopsInMidAirForATimeCrunchAndResumesFromASave) {
    SetUpOn(Status::PRE_SHOT);
    // Top (no wait) -> drop 0.75 s -> bottom (no wait) -> rise 1.5 s.
    ASSERT_TRUE(RunUntil([&] { return block->currentStage == ThwompObstacle::RISING; }, 1.0f));
    // Half a second is a third of the 1.5 s rise, which puts the block at least 0.5 m from either
    // end. The freeze is then tested in the middle of a movement.
    StepGame(0.5f);
    const float midAir = Height();
    EXPECT_GT(midAir, block->startYPos + 0.5f);
    EXPECT_LT(midAir, block->thwompMaxHeight - 0.5f);
    cs->timeCrunchActive = true;
    StepGame(1.0f);
    EXPECT_FLOAT_EQ(Height(), midAir);
    cs->timeCrunchActive = false;

    const game::HoleObstacleSaveLoad saved = SaveHole(kThwompHole);
    const auto& row = saved.HoleObstacleData.at(0).ObstacleData.at(0);
    EXPECT_EQ(row.stateIdx, ThwompObstacle::RISING);
    // xPos is used as the squish flag: 0 here, and 1 in the record taken during a squish.
    EXPECT_EQ(row.xPos, 0.0f);
    game::HoleObstacleManager* fresh = FreshHole(kThwompHole);
    fresh->LoadObstacleSaveData(saved);
    // The cast relies on the block being the first normal obstacle on this hole.
    auto* again = static_cast<ThwompObstacle*>(fresh->NormalObstacles.at(0).get());
    EXPECT_NEAR(again->transform()->localPosition().y, midAir, 0.05f);
    Step();
    EXPECT_EQ(again->currentStage, ThwompObstacle::RISING);
    // About 1 s of the rise is left after the 0.5 s already played. The limit of 1.2 s would be
    // too short for a rise that began again from the bottom, which needs 1.5 s.
    ASSERT_TRUE(RunUntil([&] { return again->currentStage == ThwompObstacle::AT_TOP; }, 1.2f));
}

TEST_F(Thwomp, ARecordSavedDuringASquishSquishesTheBallAgainOnceBound) {
    SetUpOn(Status::MID_SHOT);
    BallUnderTheBlock();
    ASSERT_TRUE(RunUntil([&] { return block->IsSquishing(); }, 2.0f));
    const game::HoleObstacleSaveLoad saved = SaveHole(kThwompHole);
    EXPECT_EQ(saved.HoleObstacleData.at(0).ObstacleData.at(0).xPos, 1.0f);
    // The first block's squish, hold and scaling are removed by hand. Otherwise the flattened ball
    // could still be its work and not that of the restored block.
    block->SquishingBall.Stop();
    ball->RemoveBallStopPrevention(block->gameObject());
    ball->transform()->SetLocalScale({1, 1, 1});

    game::HoleObstacleManager* fresh = FreshHole(kThwompHole);
    fresh->LoadObstacleSaveData(saved);
    auto* again = static_cast<ThwompObstacle*>(fresh->NormalObstacles.at(0).get());
    EXPECT_FALSE(again->IsSquishing());  // not before its hole is known
    // Loading only remembers the squish; the block takes hold of the ball again on its first step.
    Step();
    EXPECT_TRUE(again->IsSquishing());
    EXPECT_FLOAT_EQ(ball->transform()->localScale().y, again->ballYScaleSquished);
    EXPECT_TRUE(HeldBy(again->gameObject()));
}
