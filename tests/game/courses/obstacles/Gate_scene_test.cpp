/*
 * Follows a gate that glides between a top and a bottom height with a wait at both ends, and that
 * holds still while the ball is under it. SetUp starts each test with the ball in flight and the
 * gate at the top of its first glide down. Expected times are worked out from the gate's own
 * heights and moveSpeed, so they follow a change of those values. The save test loads into freshly
 * built holes, so no state carries over from the running gate.
 */
#include <gtest/gtest.h>

#include "game/courses/obstacles/GateObstacleScript.h"
#include "tests/game/courses/obstacles/ObstacleHoleFixture.h"

using namespace course_test;
using game::GateObstacleScript;

namespace {

constexpr int kGateHole = 12;

class Gate : public ObstacleHole {
protected:
    GateObstacleScript* gate = nullptr;
    void SetUp() override {
        ObstacleHole::SetUp();
        gate = ObstacleOn<GateObstacleScript>(kGateHole);
        ASSERT_NE(gate, nullptr);
        PlayOn(kGateHole, Status::MID_SHOT);
    }
    // Measured from the obstacle's root, so that it can be compared with the local heights from
    // Bottom and Top.
    float Height() const { return gate->gate->transform()->position().y - gate->transform()->position().y; }
    float Bottom() const { return gate->bottomTransform->transform()->localPosition().y; }
    float Top() const { return gate->topTransform->transform()->localPosition().y; }
    engine::Collider* Solid() const { return gate->gate->GetComponent<engine::Collider>(); }
};

}  // namespace

TEST_F(Gate, GlidesDownWaitsAndGlidesBack) {
    EXPECT_NEAR(Height(), Top(), 1e-4);
    const float glide = (Top() - Bottom()) / gate->moveSpeed;
    StepGame(glide * 0.5f);
    EXPECT_NEAR(Height(), (Top() + Bottom()) * 0.5f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return gate->state == GateObstacleScript::WAITING_AT_END; }, glide));
    EXPECT_NEAR(Height(), Bottom(), 0.02f);
    // The wait at the bottom must end within half a second. WAITING_AT_END serves both ends, so
    // the test needs to see GLIDING_UP before it waits for that state again.
    ASSERT_TRUE(RunUntil([&] { return gate->state == GateObstacleScript::GLIDING_UP; }, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return gate->state == GateObstacleScript::WAITING_AT_END; }, glide + 0.1f));
    EXPECT_NEAR(Height(), Top(), 0.02f);
}

TEST_F(Gate, NeverClosesOnTheBallAndFinishesItsGlideOnceTheBallLeaves) {
    PutBall(gate->transform()->position() + Vector3{0, game::BallScript::BALL_RADIUS, 0});
    // Four seconds give the gate ample time to come down, so a state still at GLIDING_DOWN shows
    // that it is being held by the ball.
    StepGame(4.0f);
    EXPECT_EQ(gate->state, GateObstacleScript::GLIDING_DOWN);
    EXPECT_GT(Height() - 0.5f, 2.0f * game::BallScript::BALL_RADIUS);  // the gate's edge stays above the ball
    EXPECT_FALSE(Solid()->enabled());

    const float held = Height();
    PutBall(gate->transform()->position() + Vector3{0, 0.2f, -6.0f});
    // The time left comes from the height where the gate stopped, not from a full glide, so a gate
    // that restarted at the top would miss the limit.
    const float rest = (held - Bottom()) / gate->moveSpeed;
    StepGame(rest * 0.5f);
    EXPECT_TRUE(Solid()->enabled());
    EXPECT_LT(Height(), held - 0.1f);  // it resumed from where it stood
    ASSERT_TRUE(RunUntil([&] { return gate->state == GateObstacleScript::WAITING_AT_END; }, rest));
}

TEST_F(Gate, RestoresMidGlideAndEndsOnTime) {
    const float glide = (Top() - Bottom()) / gate->moveSpeed;
    StepGame(glide * 0.25f);
    const float quarter = Height();
    const game::HoleObstacleSaveLoad saved = SaveHole(kGateHole);
    const auto& row = saved.HoleObstacleData.at(0).ObstacleData.at(0);
    EXPECT_EQ(row.stateIdx, GateObstacleScript::GLIDING_DOWN);
    // A glide is saved as a negative time: a quarter of a 2 s glide would be stored as -0.5. The
    // sign belongs to the saved format, so loading has to expect it.
    EXPECT_NEAR(row.timeElapsed, -glide * 0.25f, 0.05f);

    game::HoleObstacleManager* fresh = FreshHole(kGateHole);
    fresh->LoadObstacleSaveData(saved);
    auto* again = static_cast<GateObstacleScript*>(fresh->NormalObstacles.at(0).get());
    Step();
    EXPECT_NEAR(again->gate->transform()->position().y - again->transform()->position().y, quarter, 0.05f);
    // With the quarter already done, this reaches 0.95 of the glide, still moving. The next 0.15
    // passes the end at 1.0, so the saved quarter must have counted.
    StepGame(glide * 0.7f);
    EXPECT_EQ(again->state, GateObstacleScript::GLIDING_DOWN);
    ASSERT_TRUE(RunUntil([&] { return again->state == GateObstacleScript::WAITING_AT_END; }, glide * 0.15f));

    // A record without rows leaves a gate to be placed by its first frame.
    game::HoleObstacleSaveLoad empty(kGateHole - 1, false);
    // One obstacle entry with no rows in it: the loader meets the gate but finds nothing to apply.
    empty.HoleObstacleData.resize(1);
    game::HoleObstacleManager* third = FreshHole(kGateHole);
    third->LoadObstacleSaveData(empty);
    auto* placed = static_cast<GateObstacleScript*>(third->NormalObstacles.at(0).get());
    EXPECT_EQ(placed->state, GateObstacleScript::NOT_PLACED);
    Step();
    EXPECT_EQ(placed->state, GateObstacleScript::GLIDING_DOWN);
}
