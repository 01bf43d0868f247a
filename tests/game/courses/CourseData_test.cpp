/*
 * Checks course data as designers supply it: the weighted draw over enemy types, the sorting and
 * summing of those weights, the grouping of placed enemies by nine and type, and the JSON readers
 * that refuse malformed courses and holes. The draw and sorting tests build their tables by hand,
 * so a stored total can disagree with the weights. The load tests start from one document that
 * must be accepted and break a single thing in each copy, so a throw can be put down to that
 * change.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/battle/EnemyObject.h"
#include "game/courses/Courses.h"
#include "game/courses/HoleLayout.h"

using namespace game;

namespace {

// The total is passed in, not summed, so that a caller can store one that disagrees with the
// weights.
EnemyTypeHolder Table(std::vector<std::pair<int, EnemyTypes>> entries, int total) {
    EnemyTypeHolder h;
    for (auto [w, t] : entries) h.EnemyData.push_back({w, t});
    h.totalWeight = total;
    return h;
}

}  // namespace

TEST(EnemyTypeHolder, WeightedDrawWalksTheEntriesInOrder) {
    EnemyTypeHolder h = Table({{10, EnemyTypes::TANK}, {30, EnemyTypes::FLYING}, {60, EnemyTypes::RANGED}}, 100);
    for (int r = 0; r < 100; ++r) {
        // The running sums are 10, 40 and 100, and a draw equal to a sum belongs to the next
        // entry: 9 gives TANK, 10 and 39 give FLYING, 40 gives RANGED.
        EnemyTypes want = r < 10 ? EnemyTypes::TANK : r < 40 ? EnemyTypes::FLYING : EnemyTypes::RANGED;
        ASSERT_EQ(h.TypeForDraw(r), want) << r;
    }
}

TEST(EnemyTypeHolder, StoredTotalBelowOrAboveTheSum) {
    // Total 30: the third entry (running sum starts at 40) can never be drawn.
    EnemyTypeHolder low = Table({{10, EnemyTypes::TANK}, {30, EnemyTypes::FLYING}, {60, EnemyTypes::RANGED}}, 30);
    for (int r = 0; r < 30; ++r) EXPECT_NE(low.TypeForDraw(r), EnemyTypes::RANGED);
    // Total 150: draws beyond the sum fall to the last entry.
    EnemyTypeHolder high = Table({{10, EnemyTypes::TANK}, {30, EnemyTypes::FLYING}, {60, EnemyTypes::GROUND}}, 150);
    EXPECT_EQ(high.TypeForDraw(120), EnemyTypes::GROUND);
}

TEST(Courses, SortEnemyTypeWeightsSortsTheFirstFourPositionsAndStoresTheirSums) {
    Courses c;
    // Weights start in descending order with a total of 0, so both the sort and the sum leave a
    // mark: 10 moves to the front and the total becomes 70.
    for (int p = 0; p < 5; ++p) c.CourseEnemySpawnPlacements.push_back(Table({{60, EnemyTypes::RANGED}, {10, EnemyTypes::TANK}}, 0));
    c.SortEnemyTypeWeights();
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(c.CourseEnemySpawnPlacements[p].EnemyData[0].enemySpawnWeight, 10);
        EXPECT_EQ(c.CourseEnemySpawnPlacements[p].totalWeight, 70);
    }
    // The fifth placement must come through untouched, in its old order and with its total still
    // 0.
    EXPECT_EQ(c.CourseEnemySpawnPlacements[4].totalWeight, 0);
    EXPECT_EQ(c.CourseEnemySpawnPlacements[4].EnemyData[0].enemySpawnWeight, 60);
}

TEST(Courses, ValidateIndexesGroupsEachNineByTypeAndNumbersTheEnemies) {
    EnemyObject a, b, c, d;
    a.enemyType = EnemyTypes::FLYING;
    b.enemyType = EnemyTypes::FLYING;
    c.enemyType = EnemyTypes::BOSS;
    d.enemyType = EnemyTypes::FLYING;
    Courses course;
    for (EnemyObject* e : {&a, &b, &c}) {
        course.Front9Entities.emplace_back("x");
        course.Front9Entities.back().Bind(e);
    }
    course.Back9Entities.emplace_back("y");
    course.Back9Entities.back().Bind(&d);
    course.ValidateIndexes();
    const auto& front = course.CourseEnemies[0].EnemiesByType;
    // Seven groups come back though only two types are present, so a type without enemies keeps
    // its slot. FLYING sits at index 2 and BOSS at 6.
    ASSERT_EQ(front.size(), 7u);
    EXPECT_EQ(front[2].enemies, (std::vector<EnemyObject*>{&a, &b}));
    EXPECT_EQ(front[6].enemies, (std::vector<EnemyObject*>{&c}));
    // Numbering runs within one nine's group: b is the second flying enemy of the front, and d
    // starts again from 0 in the back.
    EXPECT_EQ(b.HiddenIndex, 1);
    EXPECT_EQ(d.HiddenIndex, 0);
    // A front-nine enemy is not among the back nine's.
    EXPECT_EQ(course.CourseEnemies[1].EnemiesByType[2].enemies, (std::vector<EnemyObject*>{&d}));
}

TEST(Courses, DesignerMistakesFailTheLoad) {
    auto holes = [](int n) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < n; ++i) list.push_back({{"holePar", 3}});
        return list;
    };
    nlohmann::json good = {{"id", "c"},
                           {"CourseEnemySpawnPlacements", {{{"EnemyData", {{{"enemySpawnWeight", 1}, {"enemyType", 0}}}}, {"totalWeight", 1}}}},
                           {"CourseDifficultyInfo", {{{"CourseHoles", holes(18)}}, {{"CourseHoles", holes(18)}}}}};
    Courses ok;
    // Without this the throws below would prove nothing, as the base document itself might be at
    // fault.
    EXPECT_NO_THROW(from_json(good, ok));
    EXPECT_EQ(ok.CourseDifficultyInfo[1].CourseHoles[17].holePar, 3);
    EXPECT_EQ(ok.CourseDifficultyInfo[0].bestPar, NO_BEST_SCORE);

    struct Case { const char* what; nlohmann::json doc; };
    std::vector<Case> bad;
    // A json value is copied deeply, so editing one case leaves the good document whole for the
    // next.
    bad.push_back({"17 holes", good});
    bad.back().doc["CourseDifficultyInfo"][1]["CourseHoles"] = holes(17);
    bad.push_back({"zero total weight", good});
    bad.back().doc["CourseEnemySpawnPlacements"][0]["totalWeight"] = 0;
    bad.push_back({"unknown enemy type", good});
    bad.back().doc["CourseEnemySpawnPlacements"][0]["EnemyData"][0]["enemyType"] = 7;
    bad.push_back({"one difficulty", good});
    bad.back().doc["CourseDifficultyInfo"].erase(1);
    for (const Case& k : bad) {
        Courses c;
        EXPECT_ANY_THROW(from_json(k.doc, c)) << k.what;
    }
}

TEST(HoleLayout, UnknownPieceOrObstacleKindsFailTheLoad) {
    nlohmann::json hole = {{"groups", {{{"pieces", {{{"kind", "straight"}, {"size", 4}}}}}}},
                           {"obstacles", {{{"kind", "CannonObstacle"}}}}};
    HoleLayout ok;
    EXPECT_NO_THROW(from_json(hole, ok));
    nlohmann::json badPiece = hole;
    badPiece["groups"][0]["pieces"][0]["kind"] = "loop";
    nlohmann::json badObstacle = hole;
    badObstacle["obstacles"][0]["kind"] = "Dragon";
    // An empty list of groups is refused as well, not only an unknown kind.
    nlohmann::json noGroups = hole;
    noGroups["groups"] = nlohmann::json::array();
    for (const auto& doc : {badPiece, badObstacle, noGroups}) {
        HoleLayout h;
        EXPECT_ANY_THROW(from_json(doc, h));
    }
}
