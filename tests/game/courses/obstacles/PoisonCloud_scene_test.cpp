/*
 * Steps the poison cloud obstacle through its stages on a hole and checks what each stage does to
 * the ball and the scene. The fixture shortens the cloud's timings, and the tests then wait for a
 * named stage before they look at anything. Pool entries are counted through the logged battle
 * ability events. The ball's golfStatusFlag has to be set before waiting, because a ball that is
 * being aimed under the cloud holds the drop. The last test takes a save through the hole's
 * manager and loads it back.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/core/AllGameEvents.h"
#include "game/courses/obstacles/PoisonCloudObstacle.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"
#include "tests/game/courses/obstacles/ObstacleRunFixture.h"

using namespace obstacle_test;
using game::PoisonCloudObstacle;
using Stage = PoisonCloudObstacle::Stage;

namespace {

class PoisonRun : public ObstacleRun {
protected:
    // The six times add up to 1.3 s, so a whole cycle fits well inside the 3 s that RunTo allows.
    // The result is null when no such obstacle was found, so callers assert on it first.
    PoisonCloudObstacle* StartOnCloud() {
        PoisonCloudObstacle* c = StartOnHoleOf<PoisonCloudObstacle>();
        if (c) {
            c->InitalTimeDelay = 0.1f;
            c->TimeToMoveToNextPoisonSpot = 0.2f;
            c->TimeBeforeDroppingPoison = 0.1f;
            c->TimeForPoisonToDrop = 0.2f;
            c->TimeForPoisonToRemain = 0.5f;
            c->TimeBetweenPoisons = 0.2f;
        }
        return c;
    }
    bool RunTo(PoisonCloudObstacle* c, int stage) { return RunUntil([&] { return c->currentStage == stage; }, 3.0f); }
    // The mesh index is read at the moment of the call, so ask for the pool only once the cloud
    // has reached the POOL stage.
    engine::GameObject* Pool(PoisonCloudObstacle* c) { return c->PoisonMeshes[static_cast<size_t>(c->currentUsedMeshIdx)]->gameObject(); }
};

}  // namespace

TEST_F(PoisonRun, APoolOnTheTrackPoisonsThePartyOncePerEntry) {
    PoisonCloudObstacle* c = StartOnCloud();
    ASSERT_NE(c, nullptr);
    EventLog* effects = Listen(game::AllGameEvents::BATTLE_ENHANCED_ABILITY);
    ball->golfStatusFlag = Status::MID_SHOT;  // not aiming, so the drop does not wait
    ASSERT_TRUE(RunTo(c, Stage::HOVERING));
    EXPECT_NEAR(c->transform()->position().x, c->randomXPos, 1e-3);
    ASSERT_TRUE(RunTo(c, Stage::POOL));
    engine::GameObject* pool = Pool(c);
    ASSERT_TRUE(pool->activeSelf());
    EXPECT_FALSE(c->poisonBall->activeSelf());
    // The pool lies on the track, inside the cloud's area.
    EXPECT_TRUE(c->maxBounds->bounds().Contains(pool->transform()->position()));
    engine::RaycastHit floor;
    ASSERT_TRUE(engine::Physics::Raycast(pool->transform()->position() + Vector3{0, 1, 0}, {0, -1, 0}, floor, 3.0f,
                                         1 << game::CourseLayers::TRACK, engine::QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(pool->transform()->position().y, floor.point.y + 0.05f, 0.02f);

    // The spot is copied so that the ball can go back to it later. Each pass first lifts the ball
    // 3 m clear and then lowers it to 0.2 m, which makes a new entry; two passes must give exactly
    // two events.
    const Vector3 at = pool->transform()->position();
    for (int entry = 0; entry < 2; ++entry) {
        PlaceBall(at + Vector3{0, 3.0f, 0});
        PlaceBall(at + Vector3{0, 0.2f, 0});
    }
    ASSERT_EQ(effects->payloads.size(), 2u);
    game::EnhancedBattleAbilityEvent e;
    ASSERT_TRUE(game::EnhancedBattleAbilityEvent::FromJson(effects->payloads[0], e));
    EXPECT_EQ(e.eat, game::BallAbility::EnhancedAbilityType::AILMENT);
    EXPECT_EQ(e.ailemntInfo.ailment, game::AilmentTypes::POISON);
    EXPECT_EQ(e.ailemntInfo.ailmentDamage, 10);
    EXPECT_EQ(e.ailemntInfo.turnsRemaining, 2);

    // The ball has to be out of the pool before it dries up, or the placement below would not be a
    // new entry.
    PlaceBall(at + Vector3{0, 3.0f, 0});
    ASSERT_TRUE(RunTo(c, Stage::WAITING));
    EXPECT_FALSE(pool->activeSelf());
    PlaceBall(at + Vector3{0, 0.2f, 0});  // a dried-up pool does nothing
    EXPECT_EQ(effects->payloads.size(), 2u);
}

TEST_F(PoisonRun, ABallAimedUnderTheCloudHoldsTheDropAndATimeCrunchFreezesEverything) {
    PoisonCloudObstacle* c = StartOnCloud();
    ASSERT_NE(c, nullptr);
    ball->golfStatusFlag = Status::MID_SHOT;
    ASSERT_TRUE(RunTo(c, Stage::DROPPING));
    // The cloud's height cancels out, which leaves a point straight below it, 0.3 m above the
    // hole's height. With the cloud at y 5 and the hole at y 1 this is 5 - (5 - 1 - 0.3) = 1.3.
    PlaceBall(c->transform()->position() - Vector3{0, c->transform()->position().y - HoleAt(hole)->GetHolePosition().y - 0.3f, 0});
    ball->golfStatusFlag = Status::PRE_SHOT;
    const float held = c->currentTime;
    const Vector3 drop = c->poisonBall->transform()->position();
    StepFrames(30);
    EXPECT_EQ(c->currentStage, Stage::DROPPING);
    EXPECT_FLOAT_EQ(c->currentTime, held);
    EXPECT_EQ(c->poisonBall->transform()->position(), drop);
    ball->golfStatusFlag = Status::MID_SHOT;  // the shot
    ASSERT_TRUE(RunTo(c, Stage::POOL));

    // Sixty frames are a full second, twice the 0.5 s set for the poison to remain, so the stage
    // would have changed by then if the clock were still running.
    cs->timeCrunchActive = true;
    const float t = c->currentTime;
    StepFrames(60);
    EXPECT_EQ(c->currentStage, Stage::POOL);
    EXPECT_FLOAT_EQ(c->currentTime, t);
}

TEST_F(PoisonRun, ARunSavedWithAPoolOnTheTrackResumesWithThePoolUnderTheCloud) {
    PoisonCloudObstacle* c = StartOnCloud();
    ASSERT_NE(c, nullptr);
    ball->golfStatusFlag = Status::MID_SHOT;
    ASSERT_TRUE(RunTo(c, Stage::POOL));
    const game::HoleObstacleSaveLoad saved = Manager()->GetObstacleSaveData(hole, false);
    const Vector3 pool = Pool(c)->transform()->position();
    const Vector3 cloud = c->transform()->position();

    // A fresh cloud, as the golf scene builds it again after a restart.
    Pool(c)->SetActive(false);
    // Stage, clock, position and pool are all put back by hand, so the values checked after the
    // load can only have come from the save.
    c->currentStage = Stage::INITIAL_DELAY;
    c->currentTime = 0.0f;
    c->transform()->SetPosition({0, 0, 0});
    Manager()->LoadObstacleSaveData(saved);
    EXPECT_EQ(c->currentStage, Stage::POOL);
    EXPECT_TRUE(Pool(c)->activeSelf());
    EXPECT_NEAR((Pool(c)->transform()->position() - pool).magnitude(), 0.0f, 1e-4);
    EXPECT_NEAR((c->transform()->position() - cloud).magnitude(), 0.0f, 1e-4);
    EXPECT_NEAR(c->transform()->position().x, pool.x, 1e-3);
}
