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
    /// Landed by its links touching down, well before the time-out would land it.
    bool Landed(BossWormObstacle* w) {
        return RunUntil([&] { return w->currentStage == Stage::CRAWLING || w->currentStage == Stage::GONE; }, BossWormObstacle::LANDING_TIME_OUT * 0.5f);
    }
    Vector3 Head(BossWormObstacle* w) const { return w->mainObject->transform()->position(); }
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

TEST_F(BossWormRun, ABallRollingIntoTheWormHitsItOnlyDuringAShot) {
    BossWormObstacle* w = StartOnHoleOf<BossWormObstacle>();
    ASSERT_NE(w, nullptr);
    const Vector3 head = Head(w);
    const Vector3 forward = w->transform()->forward();
    const Vector3 from = Vector3{head.x, ball->transform()->position().y, head.z} - forward * 1.2f;
    const Vector3 to = from + forward * 1.2f;
    // Rolled while being aimed: the worm's layer lets the ball through.
    PlaceBall(from);
    ball->golfStatusFlag = Status::PRE_SHOT;
    ball->rb->SetConstraints(engine::RB_NONE);
    ball->rb->SetVelocity((to - from).normalized() * 3.0f);
    StepFrames(40);
    EXPECT_EQ(w->currentHealth, 4);
    EXPECT_EQ(w->currentStage, Stage::RESTING);

    // The shot makes the worm solid; the touch deals 1 damage, stops the ball and starts the leap.
    w->BallShot({});
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(game::CourseLayers::BALL, BossWormObstacle::WORM_LAYER));
    ASSERT_TRUE(Roll(from, to, 3.0f, [&] { return w->currentHealth < 4; }, 1.0f));
    EXPECT_EQ(w->currentHealth, 3);
    StepFrames(2);
    EXPECT_EQ(w->currentStage, Stage::IN_AIR);
    EXPECT_LT(ball->rb->velocity().magnitude(), 0.5f);
    EXPECT_TRUE(ball->StopPrevented());
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(game::CourseLayers::BALL, BossWormObstacle::WORM_LAYER));
}

TEST_F(BossWormRun, TheLeapArcsAt45DegreesOntoTheNewPathWhileTheCameraTurnsToIt) {
    BossWormObstacle* w = StartOnHoleOf<BossWormObstacle>();
    ASSERT_NE(w, nullptr);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vector3 start = Head(w);
    Hit(w);
    StepFrames(1);
    ASSERT_EQ(w->currentStage, Stage::IN_AIR);
    // A time crunch freezes a crawling worm, not a leap already under way.
    cs->timeCrunchActive = true;
    const Vector3 goal = w->WormPaths.at(static_cast<size_t>(w->currentPathIdx)).Path.at(0)->position();
    const float range = (Vector3{goal.x - start.x, 0, goal.z - start.z}).magnitude();
    float apex = start.y;
    int frames = 0;
    while (w->currentStage == Stage::IN_AIR && frames < 120) {
        apex = std::max(apex, Head(w).y);
        if (frames == static_cast<int>(w->cameraRotationTime * 60.0f) + 2) {
            // The camera has turned to face the new path's first node.
            Vector3 look = goal - cam->transform()->position();
            look.y = 0;
            Vector3 f = cam->transform()->forward();
            f.y = 0;
            EXPECT_GT(Vector3::Dot(look.normalized(), f.normalized()), 0.99f);
        }
        Step();
        ++frames;
    }
    ASSERT_EQ(w->currentStage, Stage::CRAWLING);
    // A 45-degree throw over `range` peaks a quarter of the range above its start.
    EXPECT_NEAR(apex - start.y, range * 0.25f, range * 0.25f * 0.3f + 0.02f);
    EXPECT_LT((Head(w) - goal).magnitude(), 0.05f);
    // Landed, it stays still until the crunch ends, then crawls on from the first node.
    StepFrames(2);
    EXPECT_EQ(w->currentPathNodeIdx, 0);
    cs->timeCrunchActive = false;
    StepFrames(2);
    EXPECT_EQ(w->currentPathNodeIdx, 1);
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
    EXPECT_LT((Head(w) - w->WormPaths.at(static_cast<size_t>(path)).Path.at(static_cast<size_t>(w->currentPathNodeIdx))->position()).magnitude(), 0.05f);

    // A dead worm restores gone, its blocker with it.
    auto& rows = saved.HoleObstacleData[0].ObstacleData;
    rows[0].stateIdx = Stage::GONE;
    rows[0].timeElapsed = 0.0f;
    Manager()->LoadObstacleSaveData(saved);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_FALSE(w->holeBlocker->gameObject()->activeSelf());
}

TEST_F(BossWormRun, ARunResumedOnTheWormsHoleBuildsItOnItsSavedPathOrLeavesItGone) {
    // Crawling on path 2 towards node 3 with 2 health; then dead.
    for (int stage : {static_cast<int>(Stage::CRAWLING), static_cast<int>(Stage::GONE)}) {
        SCOPED_TRACE(stage);
        if (stage == Stage::GONE) {
            TearDown();
            SetUp();
        }
        bool builtBeforeRestore = true;
        BossWormObstacle* w = nullptr;
        w = StartOnHoleOf<BossWormObstacle>(Status::PRE_SHOT, false, [&] {
            w = Find<BossWormObstacle>(hole);
            builtBeforeRestore = !w->WormObstacles.empty();
            game::HoleObstacleSaveLoad saved(hole, false);
            game::ObstacleAndChildrenSaveLoad rows;
            rows.ObstacleData.emplace_back(Vector3{}, stage, stage == Stage::GONE ? 0.0f : 2.0f);
            rows.ObstacleData.emplace_back(Vector3{}, 3, 2.0f);
            saved.HoleObstacleData.push_back(rows);
            Manager()->LoadObstacleSaveData(saved);
        });
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(builtBeforeRestore) << "restored before its start step, as the game restores a run";
        if (stage == Stage::GONE) {
            EXPECT_FALSE(w->gameObject()->activeSelf());
            EXPECT_FALSE(w->holeBlocker->gameObject()->activeSelf());
            EXPECT_FALSE(w->healthUI->gameObject()->activeSelf());
            continue;
        }
        EXPECT_EQ(w->currentHealth, 2);
        EXPECT_EQ(w->currentPathIdx, 2);
        EXPECT_EQ(w->healthUI->CurrentHealth->text(), "2/4");
        EXPECT_GE(w->WormObstacles.size(), 2u);
        // The head was laid on the saved node and crawls on from it.
        const Vector3 node = w->WormPaths.at(2).Path.at(3)->position();
        EXPECT_LT((Head(w) - node).magnitude(), 0.6f);
        StepFrames(30);
        EXPECT_NE(w->currentPathNodeIdx, 3);
    }
}

TEST_F(BossWormRun, ARestAtParPlusFourRemovesWormAndBlockerAtOnce) {
    BossWormObstacle* w = StartOnHoleOf<BossWormObstacle>();
    ASSERT_NE(w, nullptr);
    EventLog* cap = Listen(game::AllGameEvents::MAX_SHOT_COUNT);
    ball->shotCount = Par(hole) + 4;
    // A short shot from the tee that comes to rest outside the cup.
    ball->golfStatusFlag = Status::MID_SHOT;
    game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SHOT);
    ball->rb->SetConstraints(engine::RB_NONE);
    ball->rb->SetVelocity(w->transform()->forward() * 0.5f);
    ASSERT_TRUE(w->healthUI->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return cap->Count(game::AllGameEvents::MAX_SHOT_COUNT) > 0; }, 10.0f));
    EXPECT_EQ(w->currentStage, Stage::GONE);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_FALSE(w->holeBlocker->gameObject()->activeSelf());
    EXPECT_FALSE(w->healthUI->gameObject()->activeSelf()) << "no bar is left over the worm that is gone";
}
