#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/BossWormObstacle.h"
#include "tests/game/courses/obstacles/ObstacleRunFixture.h"

using namespace obstacle_test;
using game::BossWormObstacle;
using Stage = BossWormObstacle::Stage;

namespace {

class BossWormRun : public ObstacleRun {
protected:
    /// A ball in flight touching the head.
    void Hit(BossWormObstacle* w) {
        ball->golfStatusFlag = Status::MID_SHOT;
        w->PlayerHitWorm(true);
    }
    bool Landed(BossWormObstacle* w) {
        return RunUntil([&] { return w->currentStage == Stage::CRAWLING || w->currentStage == Stage::GONE; }, 4.0f);
    }
};

}  // namespace

TEST(BossWormPaths, HealthPicksThePathOfEachLeap) {
    struct Case { int health, current, drawn, path; };
    for (Case c : {Case{3, 0, 1, 1}, Case{3, 0, 2, 2}, Case{2, 1, 1, 2}, Case{2, 2, 1, 1}, Case{1, 2, 1, 3}, Case{0, 3, 1, 4}, Case{4, 0, 1, 4}})
        EXPECT_EQ(BossWormObstacle::PathForHealth(c.health, c.current, c.drawn), c.path) << c.health << " " << c.current;
}

TEST_F(BossWormRun, FourHitsLeapThroughThePathsAndTheLastLandingBreaksTheBlocker) {
    BossWormObstacle* w = StartOnHoleOf<BossWormObstacle>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentHealth, 4);
    EXPECT_GE(w->WormObstacles.size(), 2u);
    // A ball at rest or being aimed never touches the worm.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(game::CourseLayers::BALL, BossWormObstacle::WORM_LAYER));
    ball->golfStatusFlag = Status::PRE_SHOT;
    w->PlayerHitWorm(true);
    EXPECT_EQ(w->currentHealth, 4);

    std::vector<int> paths;
    for (int hit = 0; hit < 4; ++hit) {
        Hit(w);
        EXPECT_EQ(w->currentStage, Stage::HIT);
        StepFrames(2);
        EXPECT_EQ(w->currentStage, Stage::IN_AIR);
        EXPECT_TRUE(ball->StopPrevented());
        EXPECT_TRUE(cs->obstacleMoveCamera);
        Hit(w);  // a second touch during the leap does nothing
        paths.push_back(w->currentPathIdx);
        ASSERT_TRUE(Landed(w)) << "leap " << hit;
        EXPECT_FALSE(ball->StopPrevented());
        EXPECT_FALSE(cs->obstacleMoveCamera);
    }
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_TRUE(paths[0] == 1 || paths[0] == 2);
    EXPECT_EQ(paths[1], 3 - paths[0]);
    EXPECT_EQ(paths[2], 3);
    EXPECT_EQ(paths[3], 4);
    EXPECT_EQ(w->currentStage, Stage::GONE);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_TRUE(w->holeBlocker->exploded);
    EXPECT_FALSE(w->holeBlocker->wholeMeshReference->activeSelf());
}

TEST_F(BossWormRun, ACrawlingWormSavedAndRestoredKeepsItsPathHealthAndNode) {
    BossWormObstacle* w = StartOnHoleOf<BossWormObstacle>();
    ASSERT_NE(w, nullptr);
    Hit(w);
    StepFrames(2);
    // Saved in mid-leap it is stored crawling at the start of its new path.
    auto saved = Manager()->GetObstacleSaveData(hole, false);
    EXPECT_EQ(saved.HoleObstacleData[0].ObstacleData[0].stateIdx, Stage::CRAWLING);
    EXPECT_EQ(saved.HoleObstacleData[0].ObstacleData[0].timeElapsed, 3.0f);
    EXPECT_EQ(saved.HoleObstacleData[0].ObstacleData[1].stateIdx, 0);
    ASSERT_TRUE(Landed(w));
    StepFrames(30);
    EXPECT_EQ(w->currentStage, Stage::CRAWLING);
    // A time crunch holds a crawling worm still.
    cs->timeCrunchActive = true;
    const Vector3 at = w->mainObject->transform()->position();
    StepFrames(20);
    EXPECT_EQ(w->mainObject->transform()->position(), at);
    cs->timeCrunchActive = false;

    saved = Manager()->GetObstacleSaveData(hole, false);
    const int path = w->currentPathIdx;
    w->currentPathIdx = 0;
    w->currentHealth = 4;
    w->currentStage = Stage::RESTING;
    Manager()->LoadObstacleSaveData(saved);
    EXPECT_EQ(w->currentPathIdx, path);
    EXPECT_EQ(w->currentHealth, 3);
    EXPECT_EQ(w->currentStage, Stage::CRAWLING);
}

TEST_F(BossWormRun, TheMercyRuleRemovesWormAndBlockerAtOnce) {
    BossWormObstacle* w = StartOnHoleOf<BossWormObstacle>();
    ASSERT_NE(w, nullptr);
    game::EventManager::TriggerEvent(game::AllGameEvents::MAX_SHOT_COUNT);
    EXPECT_EQ(w->currentStage, Stage::GONE);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_FALSE(w->holeBlocker->gameObject()->activeSelf());
}
