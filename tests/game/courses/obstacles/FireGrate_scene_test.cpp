/*
 * Checks the cycle of a fire grate, from heating to burning and back, and the debuff it gives a
 * ball that is shot through its flames. SetUpOn finds the grate, starts listening for ability
 * events and then begins play, so the log covers the whole run. The tests move the ball in and out
 * of the burn volume by hand and count the logged events. The last test restores an edited save
 * into a fresh hole to check that the burn goes on from its saved time.
 */
#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/courses/obstacles/FireGrateObstacle.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"
#include "tests/game/courses/obstacles/ObstacleHoleFixture.h"

using namespace course_test;
using game::FireGrateObstacle;

namespace {

constexpr int kGrateHole = 15;

class FireGrate : public ObstacleHole {
protected:
    FireGrateObstacle* grate = nullptr;
    EventLog* burns = nullptr;
    // The phase decides whether the grate may burn the ball, and hardcore selects the second set
    // of colours. Call this before the other helpers, which read the grate pointer it sets.
    void SetUpOn(Status phase, bool hardcore = false) {
        grate = ObstacleOn<FireGrateObstacle>(kGrateHole);
        ASSERT_NE(grate, nullptr);
        burns = Listen(game::AllGameEvents::BATTLE_ENHANCED_ABILITY);
        PlayOn(kGrateHole, phase, hardcore);
    }
    // Raised by one radius, so the ball rests on the grate instead of being sunk into it.
    Vector3 OnTheGrate() const { return grate->transform()->position() + Vector3{0, game::BallScript::BALL_RADIUS, 0}; }
    Vector3 AwayFromIt() const { return grate->transform()->position() + Vector3{0, 0.3f, -6.0f}; }
    /// The grate shows the heating colour of the look's gradient (set before its clock moved on).
    void ExpectHeatColour(int look) const {
        const float shown = (grate->currentTransitionTimer - engine::Time::deltaTime()) / grate->igniteDuration;
        const engine::Color want = grate->GrateOnColors[look].Evaluate(shown), got = grate->igniteMat->color();
        EXPECT_NEAR(got.r, want.r, 1e-3f);
        EXPECT_NEAR(got.g, want.g, 1e-3f);
        EXPECT_NEAR(got.b, want.b, 1e-3f);
    }
    bool RunToBurning() {
        return RunUntil([&] { return grate->transitionStateIdx == FireGrateObstacle::BURNING; }, 3.0f);
    }
};

}  // namespace

TEST_F(FireGrate, HeatsBurnsAndCoolsWithItsVolumeOnlyWhileBurning) {
    SetUpOn(Status::PRE_SHOT);
    StepGame(grate->igniteDuration * 0.5f);
    EXPECT_EQ(grate->transitionStateIdx, FireGrateObstacle::HEATING);
    EXPECT_FALSE(grate->burnCollider->enabled());
    ExpectHeatColour(0);
    ASSERT_TRUE(RunToBurning());
    EXPECT_TRUE(grate->burnCollider->enabled());
    EXPECT_TRUE(grate->parentPS->isPlaying());
    EXPECT_EQ(grate->igniteMat->GetFloat(FireGrateObstacle::EMISSION), grate->onEmission);
    // Stops 0.1 s short of the end of the burn; the 0.2 s step further down ends 0.1 s past it.
    // The two checks pin the length without relying on an exact frame.
    StepGame(grate->burnTriggerDuration - 0.1f);
    EXPECT_EQ(grate->transitionStateIdx, FireGrateObstacle::BURNING);
    StepGame(0.2f);
    EXPECT_EQ(grate->transitionStateIdx, FireGrateObstacle::HEATING);
    EXPECT_FALSE(grate->burnCollider->enabled());
    EXPECT_FALSE(grate->parentPS->isPlaying());
    EXPECT_EQ(grate->igniteMat->GetFloat(FireGrateObstacle::EMISSION), grate->offEmission);
}

TEST_F(FireGrate, EachPassOfAShotThroughTheFlamesBurnsThePartyOnce) {
    SetUpOn(Status::MID_SHOT);
    PutBall(OnTheGrate());  // heating: the volume is off
    StepGame(0.5f);
    EXPECT_EQ(burns->Count(game::AllGameEvents::BATTLE_ENHANCED_ABILITY), 0);
    // Takes the ball out before the flames start, so that the burn counted below comes from one
    // clean entry into an active volume.
    PutBall(AwayFromIt());
    ASSERT_TRUE(RunToBurning());
    PutBall(OnTheGrate());
    // The ball stays inside for half a second, yet one event is expected: a pass burns once, not
    // once a frame.
    StepGame(0.5f);
    ASSERT_EQ(burns->Count(game::AllGameEvents::BATTLE_ENHANCED_ABILITY), 1);
    game::EnhancedBattleAbilityEvent burn;
    ASSERT_TRUE(game::EnhancedBattleAbilityEvent::FromJson(burns->payloads[0], burn));
    EXPECT_EQ(burn.eat, game::BallAbility::EnhancedAbilityType::BUFF);
    EXPECT_EQ(burn.buffDebuffInfo.TurnDuration, 3);
    EXPECT_EQ(burn.buffDebuffInfo.BuffOrDebuff.Stat, game::HiddenStat::FIRE_RESISTANCE);
    // The negative value makes this a debuff, although it travels as type BUFF: fire resistance
    // drops by 0.5 for three turns.
    EXPECT_FLOAT_EQ(burn.buffDebuffInfo.BuffOrDebuff.HiddenStatValue, -0.5f);
    // Out and back in within the same shot: a second burn.
    PutBall(AwayFromIt());
    // This step lets the exit be noticed. Without a frame between the two placements the ball
    // would seem to have stayed inside, and no second burn would be due.
    Step();
    PutBall(OnTheGrate());
    Step();
    Step();
    EXPECT_EQ(burns->Count(game::AllGameEvents::BATTLE_ENHANCED_ABILITY), 2);
}

TEST_F(FireGrate, ABallRestingInTheFlamesBurnsOnlyOnceShot) {
    SetUpOn(Status::PRE_SHOT);
    ASSERT_TRUE(RunToBurning());
    PutBall(OnTheGrate());
    StepGame(0.3f);
    EXPECT_EQ(burns->Count(game::AllGameEvents::BATTLE_ENHANCED_ABILITY), 0);
    // The ball is already inside when the shot begins, so the burn can't depend on a new entry
    // into the volume.
    InFlight();
    StepGame(0.3f);
    EXPECT_EQ(burns->Count(game::AllGameEvents::BATTLE_ENHANCED_ABILITY), 1);
}

TEST_F(FireGrate, HardcoreHeatsAndBurnsInItsSecondColours) {
    SetUpOn(Status::PRE_SHOT, true);
    StepGame(grate->igniteDuration * 0.5f);
    ExpectHeatColour(1);
    EXPECT_EQ(grate->parentPS->startColor, grate->FirePSColors[1]);
}

TEST_F(FireGrate, RestoredTwoSecondsIntoItsBurnItCoolsHalfASecondLater) {
    SetUpOn(Status::PRE_SHOT);
    game::HoleObstacleSaveLoad record = SaveHole(kGrateHole);
    auto& row = record.HoleObstacleData.at(0).ObstacleData.at(0);
    EXPECT_EQ(row.xPos, -1.0f);
    // The row is edited by hand, so the test needn't run the grate for two seconds of its burn.
    // Both fields matter: the state says which phase to resume and the time how far into it.
    row.stateIdx = FireGrateObstacle::BURNING;
    row.timeElapsed = 2.0f;
    game::HoleObstacleManager* fresh = FreshHole(kGrateHole);
    fresh->LoadObstacleSaveData(record);
    auto* again = static_cast<FireGrateObstacle*>(fresh->NormalObstacles.at(0).get());
    EXPECT_TRUE(again->burnCollider->enabled());
    EXPECT_EQ(again->igniteMat->GetFloat(FireGrateObstacle::EMISSION), again->onEmission);
    // 2.0 + 0.4 = 2.4 s is still burning and 2.6 s is heating again, so the burn ends at about 2.5
    // s in all. A clock restarted by the load would still be burning at the second check.
    StepGame(0.4f);
    EXPECT_EQ(again->transitionStateIdx, FireGrateObstacle::BURNING);
    StepGame(0.2f);
    EXPECT_EQ(again->transitionStateIdx, FireGrateObstacle::HEATING);
}
