/*
 * Covers the breakable pot from the roll that shatters it to its saved state and the rules for its
 * course data. The ball is rolled into the pot until its exploded flag is set, and the reward is
 * then read from the logged battle ability event. Saved rows use state 1 for a broken pot and 0
 * for a whole one. The last test needs no scene and only parses hole layouts from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/AllGameEvents.h"
#include "game/courses/HoleLayout.h"
#include "game/courses/obstacles/PotBoost.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"
#include "tests/game/courses/obstacles/ObstacleRunFixture.h"

using namespace obstacle_test;
using game::PotBoost;

namespace {
class PotRun : public ObstacleRun {};
}  // namespace
using Kind = game::BallAbility::EnhancedAbilityType;

TEST_F(PotRun, APotBreaksOnceIntoAHealForTheNextBattle) {
    PotBoost* pot = StartOnHoleOf<PotBoost>();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->boostType, Kind::HEAL);
    // With both bounds at 30 there is a single possible amount, so healInfo can be compared with
    // an exact number.
    pot->minHealingOrMana = pot->maxHealingOrMana = 30.0f;
    EventLog* effects = Listen(game::AllGameEvents::BATTLE_ENHANCED_ABILITY);
    const Vector3 at = pot->transform()->position();

    const bool broke = Roll(at + Vector3{0, 0.3f, -2.0f}, at + Vector3{0, 0.3f, 0}, 4.0f, [&] { return pot->exploded; });
    // Read only for the failure message, which shows how far from the pot the ball ended up.
    const Vector3 b = ball->transform()->position();
    ASSERT_TRUE(broke) << hole << " " << cs->currentHole << " pot " << at.x << "," << at.y << "," << at.z << " ball " << b.x << "," << b.y << "," << b.z;
    EXPECT_FALSE(pot->mr->enabled());
    EXPECT_FALSE(pot->potGlow->activeSelf());
    EXPECT_TRUE(pot->breakableParent->activeSelf());
    ASSERT_EQ(effects->payloads.size(), 1u);
    game::EnhancedBattleAbilityEvent e;
    ASSERT_TRUE(game::EnhancedBattleAbilityEvent::FromJson(effects->payloads[0], e));
    EXPECT_EQ(e.eat, Kind::HEAL);
    EXPECT_FLOAT_EQ(e.healInfo, 30.0f);
    // The shards fly away from the ball, which came from behind the pot.
    StepFrames(10);
    // The ball rolled in along positive z. A shard thrown back towards it would end up behind this
    // limit, half a metre short of the pot.
    EXPECT_GT(pot->BreakablePotPieces[0]->transform()->position().z, at.z - 0.5f);

    PlaceBall(at + Vector3{0, 2.0f, 0});
    PlaceBall(at + Vector3{0, 0.3f, 0});  // a second entry into the broken pot
    EXPECT_EQ(effects->payloads.size(), 1u);
    // At 60 frames a second this is about 2.7 s, enough for the shards' parent object to be gone
    // altogether and not merely inactive.
    StepFrames(160);
    EXPECT_FALSE(pot->breakableParent);  // the shards are cleared away

    // Saved broken; restored, the pot shows neither itself nor its glow and grants nothing.
    const game::HoleObstacleSaveLoad saved = Manager()->GetObstacleSaveData(hole, false);
    nlohmann::json j = saved;
    EXPECT_EQ(j["HoleObstacleData"][0]["ObstacleData"][0]["stateIdx"], 1);
    EXPECT_EQ(j["HoleObstacleData"][0]["ObstacleData"][0]["timeElapsed"], -1.0f);
}

TEST_F(PotRun, ARestoredBrokenPotStaysBrokenAndAnUnbrokenOneKeepsItsGlow) {
    int h = -1;
    PotBoost* pot = Find<PotBoost>(h);
    ASSERT_NE(pot, nullptr);
    game::ObstacleAndChildrenSaveLoad broken;
    broken.ObstacleData.emplace_back(Vector3{}, 1, -1.0f);
    pot->LoadObstacleData(&broken);
    EXPECT_TRUE(pot->exploded);
    EXPECT_FALSE(pot->mr->enabled());
    EXPECT_FALSE(pot->potGlow->activeSelf());
    // A live break shows the shards, but a load must not: the pot comes back already broken,
    // without playing the break again.
    EXPECT_FALSE(pot->breakableParent->activeSelf());
    // Loaded onto the pot that was just restored as broken, so the load has to undo that state as
    // well as set it.
    game::ObstacleAndChildrenSaveLoad whole;
    whole.ObstacleData.emplace_back(Vector3{}, 0, -1.0f);
    pot->LoadObstacleData(&whole);
    EXPECT_FALSE(pot->exploded);
    EXPECT_TRUE(pot->potGlow->activeSelf());
}

TEST(PotBoostData, APotMustGrantAHealOrAManaHealOfOrderedBounds) {
    struct Case { const char* parameters; bool ok; };
    // The second case leaves out both bounds and must still be accepted, while the empty object
    // fails because boostType has no default. The last one fails only because 9 is above 5.
    for (Case c : {Case{R"({"boostType":"HEAL","minHealingOrMana":5,"maxHealingOrMana":9})", true},
                   Case{R"({"boostType":"MANA_HEAL"})", true},
                   Case{R"({"boostType":"BUFF"})", false},
                   Case{R"({})", false},
                   Case{R"({"boostType":"HEAL","minHealingOrMana":9,"maxHealingOrMana":5})", false}}) {
        // The JSON library turns a braced list of string-first pairs into an object, so the
        // additional braces around one make an array with a single element. Dropping a pair would
        // change the layout's shape.
        nlohmann::json hole = {{"holeNumber", 1},
                               {"groups", {{{"pieces", {{{"kind", "straight"}, {"size", 4}, {"position", {0, 0, 0}}}}}}}},
                               {"obstacles", {{{"kind", "PotBoost"}, {"parameters", nlohmann::json::parse(c.parameters)}}}}};
        if (c.ok) {
            EXPECT_NO_THROW(hole.get<game::HoleLayout>()) << c.parameters;
        } else {
            // Caught by hand because the text matters too: the message must name the index and
            // kind of the obstacle at fault.
            try {
                (void)hole.get<game::HoleLayout>();
                ADD_FAILURE() << c.parameters << " was accepted";
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find("obstacle 0 (PotBoost)"), std::string::npos) << e.what();
            }
        }
    }
}
