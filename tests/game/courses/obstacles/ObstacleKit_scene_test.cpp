/*
 * Covers what obstacles share: binding to a hole, the window of holes in which they move, and
 * saving and restoring through the hole's manager. A fake runner supplies the current hole and the
 * time crunch, and a counting obstacle records how often the base class let it move. The manager
 * gathers the obstacles' data into one record by list position and deals it back the same way. The
 * runner counts holes from 0 while obstacles carry one-based numbers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/HoleObstacleManager.h"
#include "game/golf/HolePlacementAdjustment.h"
#include "game/golf/HoleScript.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;

namespace {

class FakeRunner : public CourseRunView {
public:
    int CurrentHole() const override { return current; }
    bool TimeCrunchActive() const override { return crunch; }
    int current = 0;
    bool crunch = false;
};

// Saves one row of its position and a counter; counts its moves.
class CountingObstacle : public BaseObstacleScript {
public:
    void Update() override {
        // The check sits in the caller and MovePieces counts without conditions, so `moves` tells
        // how often the window was open.
        if (ShouldMovePieces()) MovePieces();
    }
    void MovePieces() override { ++moves; }
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* data) override {
        // Null and empty data both leave the state alone, which is what an obstacle that saved
        // nothing needs on a restore.
        if (!data || data->ObstacleData.empty()) return;
        state = data->ObstacleData[0].stateIdx;
        time = data->ObstacleData[0].timeElapsed;
    }
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override {
        if (savesNothing) return std::nullopt;
        ObstacleAndChildrenSaveLoad d;
        d.ObstacleData.emplace_back(transform()->position(), state, time);
        return d;
    }
    int moves = 0;
    int state = 0;
    float time = 0.0f;
    bool savesNothing = false;
};

class ObstacleKit : public testing_support::EngineTest {
protected:
    // A hole container "Hole N Track" holding the hole object and one obstacle.
    CountingObstacle* ObstacleOnHole(int holeNumber) {
        // The hole number goes into the container's name and into holeIndex; the two must agree.
        GameObject* container = GameObject::Create("Hole " + std::to_string(holeNumber) + " Track");
        GameObject* holder = GameObject::Create("Holder", container);
        GameObject* holeObj = GameObject::Create("Hole", holder);
        // Child order matters here: Holder is child 0, the spares are 1 to 3 and Track Set is 4.
        // The obstacle goes under child 1, so a child added earlier would shift its place.
        for (int i = 0; i < 3; ++i) GameObject::Create("Spare", container);
        GameObject::Create("Cup", GameObject::Create("Track Set", container))->AddComponent<HolePlacementAdjustment>();
        holeObj->AddComponent<HoleScript>()->holeIndex = holeNumber;
        return GameObject::Create("Obstacle", container->GetChild(1))->AddComponent<CountingObstacle>();
    }
};

}  // namespace

TEST(ObstacleActivityWindow, CoversTheHoleBeingPlayedTheNextAndThreeBefore) {
    // Runner on zero-based hole 4 (hole number 5).
    struct Case { int hole; bool moves; };
    // Hole number 5 is being played, so the window runs from 5 - 3 = 2 to 5 + 1 = 6; 1 and 7 lie
    // just outside.
    for (Case k : {Case{1, false}, Case{2, true}, Case{5, true}, Case{6, true}, Case{7, false}})
        EXPECT_EQ(BaseObstacleScript::InActivityWindow(k.hole, 4), k.moves) << k.hole;
}

TEST_F(ObstacleKit, BindsToItsHoleAndMovesOnlyInTheWindowAndOutsideATimeCrunch) {
    auto* runner = testing_support::MakeObjectWith<FakeRunner>("Course");
    runner->current = 4;
    CountingObstacle* near = ObstacleOnHole(5);
    CountingObstacle* far = ObstacleOnHole(7);
    // The obstacles find their hole during this first step, so myHoleIndex is read after it.
    Step();
    EXPECT_EQ(near->myHoleIndex, 5);
    EXPECT_EQ(far->myHoleIndex, 7);
    EXPECT_TRUE(near->IsThisHole());
    EXPECT_FALSE(far->IsThisHole());
    StepFrames(3);
    EXPECT_GT(near->moves, 0);
    EXPECT_EQ(far->moves, 0);
    runner->crunch = true;
    // Taken after the crunch is switched on, so moves made earlier do not count against it.
    const int before = near->moves;
    StepFrames(3);
    EXPECT_EQ(near->moves, before);
}

TEST_F(ObstacleKit, WithoutARunnerAnObstacleStandsStill) {
    CountingObstacle* o = ObstacleOnHole(1);
    StepFrames(2);
    // Binding to the hole needs no runner; moving does.
    EXPECT_EQ(o->myHoleIndex, 1);
    EXPECT_EQ(o->moves, 0);
}

TEST_F(ObstacleKit, HoleStatesSaveAndRestoreByCount) {
    HoleObstacleManager* manager = testing_support::MakeObjectWith<HoleObstacleManager>("Manager");
    std::vector<CountingObstacle*> all;
    for (int i = 0; i < 5; ++i) {
        all.push_back(testing_support::MakeObjectWith<CountingObstacle>("O" + std::to_string(i)));
        all.back()->state = 10 + i;
        // O0 to O2 become normal and O3 and O4 hardcore, with states 10 to 14, so a state tells
        // which obstacle it came from.
        all.back()->transform()->SetPosition({static_cast<float>(i), 1, 2});
        (i < 3 ? manager->NormalObstacles : manager->HardcoreObstacles).emplace_back(all.back());
    }
    all[1]->savesNothing = true;

    HoleObstacleSaveLoad hard = manager->GetObstacleSaveData(6, true);
    ASSERT_EQ(hard.HoleObstacleData.size(), 5u);
    // An obstacle that saves nothing still takes up an entry. Without it the later ones would slip
    // a place, and entry 4 would no longer be O4 with state 14.
    EXPECT_TRUE(hard.HoleObstacleData[1].ObstacleData.empty());
    EXPECT_EQ(hard.HoleObstacleData[4].ObstacleData[0].stateIdx, 14);
    // A hardcore record lists the normal obstacles first and then the hardcore ones, 3 + 2 = 5; a
    // normal record stops after the first 3.
    HoleObstacleSaveLoad normal = manager->GetObstacleSaveData(6, false);
    ASSERT_EQ(normal.HoleObstacleData.size(), 3u);
    EXPECT_EQ(manager->GetNumberOfFrozenObstacles(true), 5);
    EXPECT_EQ(manager->GetNumberOfFrozenObstacles(false), 3);

    // Through the record's JSON, as the course run stores it.
    nlohmann::json j = hard;
    EXPECT_EQ(j["HoleObstacleData"][0]["ObstacleData"][0]["xPos"], 0.0f);
    EXPECT_EQ(j["currentHoleIdx"], 6);
    HoleObstacleSaveLoad restored = j.get<HoleObstacleSaveLoad>();

    // Clearing the states first means that a 10 or 14 seen afterwards can have come only from the
    // record.
    for (auto* o : all) o->state = 0;
    manager->LoadObstacleSaveData(restored);
    EXPECT_EQ(all[0]->state, 10);
    EXPECT_EQ(all[1]->state, 0);  // saved nothing, restored nothing
    EXPECT_EQ(all[4]->state, 14);

    for (auto* o : all) o->state = 0;
    manager->LoadObstacleSaveData(normal);  // 3 entries, not hardcore: the normal ones only
    EXPECT_EQ(all[2]->state, 12);
    EXPECT_EQ(all[3]->state, 0);

    for (auto* o : all) o->state = 0;
    manager->LoadObstacleSaveData(HoleObstacleSaveLoad{});  // a fresh run record
    HoleObstacleSaveLoad wrongCount = normal;
    // Claims hardcore with 3 entries where 5 are expected. The whole record is refused, even the
    // entries that would fit; otherwise O0 would return to 10.
    wrongCount.isHardcore = true;
    manager->LoadObstacleSaveData(wrongCount);
    for (auto* o : all) EXPECT_EQ(o->state, 0);
}
