/*
 * Runs nests of eggs through growing, shaking, hatching, flight and the wait for new eggs, and
 * follows a standalone swarm around its nodes. The group's stateIdx drives its eggs, and each egg
 * owns a swarm that starts to move at the hatch. Tests reach a state with RunTo and break the
 * cycle with Explode, which goes through the event manager as in the game. The save tests change
 * the live state before loading, so that the saved rows have to bring it back.
 */
#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/EggManagerObstacle.h"
#include "tests/game/courses/obstacles/ObstacleRunFixture.h"

using namespace obstacle_test;
using game::EggManagerObstacle;
using State = EggManagerObstacle::State;

namespace {

class EggRun : public ObstacleRun {
protected:
    // Steps until the group reports the state, and returns false if the time runs out first. A
    // state is caught on the frame it begins, so checks that follow see its starting values.
    bool RunTo(EggManagerObstacle* g, int state, float seconds = 4.0f) { return RunUntil([&] { return g->stateIdx == state; }, seconds); }
    void Explode() { game::EventManager::TriggerEvent(game::AllGameEvents::C2_FRONT9_BOSS_INSECT_SPLODE); }
};

}  // namespace

TEST_F(EggRun, EggsGrowShakeThriceAndHatchSwarmsAfterTwoAndThreeQuarterSeconds) {
    EggManagerObstacle* g = StartOnHoleOf<EggManagerObstacle>();
    ASSERT_NE(g, nullptr);
    ASSERT_FALSE(g->Eggs.empty());
    game::EggInsectObstacle* egg = g->Eggs[0].get();
    game::EggInsectSwarmObstacle* swarm = egg->insects.get();
    EXPECT_FALSE(swarm->shouldMove);
    int frames = 0;
    // The cap of 400 frames, about 6.7 seconds, ends the loop if no swarm ever hatches; the time
    // check below then fails instead of the test hanging.
    while (!swarm->shouldMove && frames < 400) {
        Step();
        ++frames;
    }
    // 1.5 + 0.5 + 3 x 0.25 s, and a frame for each of the five changes.
    EXPECT_NEAR(frames / 60.0f, 2.75f, 0.1f);
    EXPECT_EQ(g->stateIdx, State::FLIGHT);
    EXPECT_FALSE(egg->mr->enabled());
    EXPECT_TRUE(swarm->sc->enabled());
    EXPECT_EQ(swarm->currentNodeIdx, 1);  // from node 0 toward node 1
    const Vector3 before = swarm->transform()->position();
    StepFrames(10);
    EXPECT_GT((swarm->transform()->position() - before).magnitude(), 0.1f);

    // The swarm pushes a ball in flight along its heading, also during a time crunch, when its
    // flight stands still; a ball not in flight is not pushed.
    cs->timeCrunchActive = true;
    const Vector3 frozen = swarm->transform()->position();
    // The ball waits 2 units above the swarm while its status changes, so that the next PlaceBall
    // brings it in as a ball already in flight.
    PlaceBall(frozen + Vector3{0, 2.0f, 0});
    ball->rb->SetConstraints(engine::RB_NONE);
    ball->golfStatusFlag = Status::MID_SHOT;
    PlaceBall(frozen);
    StepFrames(2);
    EXPECT_GT(engine::Vector3::Dot(ball->rb->velocity(), swarm->transform()->forward()), 5.0f);
    // Exact equality is meant: during a time crunch the swarm doesn't drift at all, although it
    // still pushes the ball.
    EXPECT_EQ(swarm->transform()->position(), frozen);
    const float t = g->elapsedTime;
    StepFrames(5);
    EXPECT_FLOAT_EQ(g->elapsedTime, t);
    cs->timeCrunchActive = false;

    ball->golfStatusFlag = Status::PRE_SHOT;
    // Lifting the ball 3 units out and putting it back makes a new entry into the swarm, this time
    // with a status that must not be pushed.
    PlaceBall(swarm->transform()->position() + Vector3{0, 3.0f, 0});
    PlaceBall(swarm->transform()->position());
    EXPECT_LT(ball->rb->velocity().magnitude(), 1.0f);

    // The explosion clears the swarm and fresh eggs come back after the wait.
    Explode();
    EXPECT_EQ(g->stateIdx, State::WAIT);
    // Clears the swarm directly, so the collider check doesn't depend on when the running game
    // would do it.
    swarm->ClearAndHideInsects();
    EXPECT_FALSE(swarm->sc->enabled());
    ASSERT_TRUE(RunTo(g, State::GROW, 1.0f));
    EXPECT_TRUE(egg->mr->enabled());
    // RunTo stops as GROW begins, so the new egg is still near its smallest scale of 0.1.
    EXPECT_NEAR(egg->egg->transform()->localScale().x, 0.1f, 0.02f);
}

TEST_F(EggRun, ANestsSwarmsLeaveTheFarSideOfTheLaneOpen) {
    EggManagerObstacle* g = StartOnHoleOf<EggManagerObstacle>();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(RunTo(g, State::FLIGHT));
    engine::Transform* nest = g->transform();
    // The eggs sit on the lane's +x side; a putt up the other half, clear of the beetle, gets
    // past the nest whatever the swarms' place in their loops.
    const Vector3 from = nest->TransformPoint({-0.5f, 0.3f, -2.5f});
    const Vector3 to = nest->TransformPoint({-0.5f, 0.3f, 2.5f});
    // Each round waits 22 frames more before its putt, which meets the swarms at different places
    // in their loops. One clear pass would prove little about the other phases.
    for (int phase = 0; phase < 8; ++phase) {
        StepFrames(22);
        EXPECT_TRUE(Roll(from, to, 6.0f, [&] { return nest->InverseTransformPoint(ball->transform()->position()).z > 2.0f; }))
            << "turned back at phase " << phase;
    }
}

TEST_F(EggRun, AnExplosionBeforeTheHatchGoesStraightToTheWaitAndIsIgnoredWhileGrowing) {
    EggManagerObstacle* g = StartOnHoleOf<EggManagerObstacle>();
    ASSERT_NE(g, nullptr);
    // The group is still growing here, so this first explosion must leave the state alone.
    Explode();
    EXPECT_EQ(g->stateIdx, State::GROW);
    ASSERT_TRUE(RunTo(g, State::SHAKE_2));
    Explode();
    EXPECT_EQ(g->stateIdx, State::WAIT);
    ASSERT_TRUE(RunTo(g, State::GROW, 1.0f));
    EXPECT_FALSE(g->Eggs[0]->insects->shouldMove);  // never hatched
    EXPECT_TRUE(g->Eggs[0]->mr->enabled());
    Explode();  // in the wait or growing: nothing
    EXPECT_EQ(g->stateIdx, State::GROW);
}

TEST_F(EggRun, AGroupSavedInFlightResumesItsSwarmsWhereTheyWere) {
    EggManagerObstacle* g = StartOnHoleOf<EggManagerObstacle>();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(RunTo(g, State::FLIGHT));
    StepFrames(20);
    const auto saved = Manager()->GetObstacleSaveData(hole, false);
    const auto& rows = saved.HoleObstacleData[0].ObstacleData;
    // Row 0 belongs to the group and the rows after it to the eggs in order, so egg i is found at
    // row i + 1.
    ASSERT_EQ(rows.size(), 1 + g->Eggs.size());
    EXPECT_EQ(rows[0].stateIdx, State::FLIGHT);
    game::EggInsectSwarmObstacle* swarm = g->Eggs[0]->insects.get();
    EXPECT_EQ(rows[1].position(), swarm->transform()->position());
    // A swarm's row uses stateIdx for its node index and has no running time to keep, which -1
    // marks.
    EXPECT_EQ(rows[1].timeElapsed, -1.0f);

    // Takes the group on to fresh, growing eggs, so the load has to switch the swarm on, hide the
    // egg and move the swarm back.
    Explode();
    swarm->ClearAndHideInsects();
    ASSERT_TRUE(RunTo(g, State::GROW, 1.0f));
    Manager()->LoadObstacleSaveData(saved);
    EXPECT_EQ(g->stateIdx, State::FLIGHT);
    EXPECT_TRUE(swarm->shouldMove);
    EXPECT_TRUE(swarm->sc->enabled());
    EXPECT_FALSE(g->Eggs[0]->mr->enabled());
    EXPECT_EQ(swarm->transform()->position(), rows[1].position());
    EXPECT_EQ(swarm->currentNodeIdx, rows[1].stateIdx);
}

TEST_F(EggRun, AStandaloneSwarmVisitsItsNodesInTurnAndResumesTowardItsSavedNode) {
    game::InsectSwarmObstacle* s = StartOnHoleOf<game::InsectSwarmObstacle>();
    ASSERT_NE(s, nullptr);
    std::vector<int> visited;
    for (int i = 0; i < 600 && visited.size() < 6; ++i) {
        Step();
        // Notes a node when it differs from the last one, so the many frames spent on the way to a
        // node add one entry. Six entries cover a full loop and the start of the next.
        if (visited.empty() || s->currentNodeIdx != visited.back()) visited.push_back(s->currentNodeIdx);
    }
    // It starts on node 0, so it heads on for node 1 at once.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    game::ObstacleAndChildrenSaveLoad row;
    const Vector3 somewhere = s->nodePositions[1].node->position();
    // The position is that of node 1 while the saved index is 2. The swarm must stand at the first
    // and head for the second, which shows that the two fields are restored separately.
    row.ObstacleData.emplace_back(somewhere, 2, -1.0f);
    s->LoadObstacleData(&row);
    EXPECT_EQ(s->transform()->position(), somewhere);
    EXPECT_EQ(s->currentTargetNodePos, s->nodePositions[2].node->position());
}
