/*
 * Checks how a hole wires itself to its track and how a course draws enemy types. The first test
 * builds a small track hierarchy by hand, attaches the hole script, and expects it to find the cup
 * and ball spawn by itself, then to switch the floor collider and hardcore object it was given.
 * One step has to pass before the cup's settled position is read. The second test draws from a
 * weight table under a fixed seed and compares the counts with the weights.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/MeshCollider.h"
#include "game/core/RandomNumber.h"
#include "game/courses/Courses.h"
#include "game/golf/HolePlacementAdjustment.h"
#include "game/golf/HoleScript.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;

namespace {

class HoleParts : public testing_support::EngineTest {};

}  // namespace

TEST_F(HoleParts, HoleFindsItsCupSpawnAndSwitchesItsTrackAndHardcoreObjects) {
    GameObject* container = GameObject::Create("Hole 1 Track");
    GameObject* holeObj = GameObject::Create("Hole", GameObject::Create("Holder", container));
    GameObject* spawn = GameObject::Create("BallSpawn", holeObj);
    // The spares push Track Set to child index 4 of the container, after Holder and the three of
    // them.
    for (int i = 0; i < 3; ++i) GameObject::Create("Spare", container);
    GameObject* cup = GameObject::Create("Cup", GameObject::Create("Group", GameObject::Create("Track Set", container)));
    cup->transform()->SetPosition({2, 1, 3});
    cup->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 10));
    cup->AddComponent<HolePlacementAdjustment>();
    GameObject* hardcore = GameObject::Create("Hardcore", container);
    GameObject* floorObj = GameObject::Create("Floor");
    auto* floor = floorObj->AddComponent<engine::MeshCollider>();
    floor->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});

    // The script is attached after the cup and spawn exist, since it is expected to find both
    // without being told.
    auto* hole = holeObj->AddComponent<HoleScript>();
    hole->hardcoreObjs = hardcore;
    // Only the floor is supplied, so switching the track has to cope with the two null entries.
    hole->AssignMeshColliders(floorObj, nullptr, nullptr);
    EXPECT_EQ(hole->GetHoleCenter(), cup->transform());
    EXPECT_EQ(hole->ballSpawn.get(), spawn->transform());
    EXPECT_EQ(hole->holeIndex, -1);
    EXPECT_EQ(hole->holeParStatusFlag, -1);

    Step();  // the cup turns upright and sinks at its first frame
    // The cup was placed at height 1, so it sinks by 0.4.
    EXPECT_NEAR(hole->GetHolePosition().y, 0.6f, 1e-4);
    EXPECT_NEAR(cup->transform()->up().y, 1.0f, 1e-4);

    hole->SetTrackInteractability(false);
    EXPECT_FALSE(floor->enabled());
    hole->SetTrackInteractability(true);
    EXPECT_TRUE(floor->enabled());
    hole->InitHardModeObstacles(false);
    EXPECT_FALSE(hardcore->activeSelf());
    hole->InitHardModeObstacles(true);
    EXPECT_TRUE(hardcore->activeSelf());
}

TEST_F(HoleParts, EnemyTypeDrawUsesTheCoursesStreamAndFollowsTheWeights) {
    // A fixed seed makes the 3000 draws repeat on each run.
    RandomNumber::SetSeedSource([](const std::string&) { return 7u; });
    Courses course;
    course.id = "test";
    EnemyTypeHolder table;
    table.EnemyData = {{10, EnemyTypes::TANK}, {30, EnemyTypes::FLYING}, {60, EnemyTypes::RANGED}};
    // Set by hand to match 10 + 30 + 60; 3000 draws should then give about 300, 900 and 1800.
    table.totalWeight = 100;
    course.CourseEnemySpawnPlacements = {table};
    std::map<EnemyTypes, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[course.GetRandomWeightedEnemyTypeAtPosition(0)];
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[EnemyTypes::TANK], 300, 90);
    EXPECT_NEAR(counts[EnemyTypes::RANGED], 1800, 150);
    EXPECT_TRUE(RandomNumber::Instance()->RandomNumberGenerators.count("Courses"));
    // A position without a table is a designer mistake, logged and answered safely.
    EXPECT_EQ(course.GetRandomWeightedEnemyTypeAtPosition(3), EnemyTypes::GROUND);
    EXPECT_TRUE(log().Contains("Course test: no enemy table for battle position 3"));
    // The seed source is shared state, so it is cleared to keep the fixed seed out of later tests.
    RandomNumber::SetSeedSource({});
}
