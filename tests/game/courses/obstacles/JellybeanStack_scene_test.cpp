/*
 * Rolls the ball into a stack of jellybeans and follows it from solid to passable to destroyed.
 * The stack starts with 2 health, and the stage, the collider, the health bar and the hit numbers
 * must all agree after a hit. Other tests raise the damage through the smash putt event, load
 * saved stages by hand and compare the beans' materials. RollInto relies on the position that
 * StartOnStack stores, so a stack has to be started first.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/HealthObstacleHitTextScript.h"
#include "game/courses/obstacles/JellybeanStackObstacle.h"
#include "tests/game/courses/obstacles/ObstacleRunFixture.h"

using namespace obstacle_test;
using game::JellybeanStackObstacle;

namespace {

class Jellybeans : public ObstacleRun {
protected:
    // Also records the stack's position in at, which RollInto needs. It returns null when no hole
    // has such a stack.
    JellybeanStackObstacle* StartOnStack(bool hardcore = false) {
        JellybeanStackObstacle* s = StartOnHoleOf<JellybeanStackObstacle>(Status::PRE_SHOT, hardcore);
        if (s) at = s->transform()->position();
        return s;
    }
    /// Rolls the ball at the stack from the tee side.
    bool RollInto(JellybeanStackObstacle* s, int untilHealth) {
        return Roll(at + Vector3{0, 0.3f, -2.0f}, at + Vector3{0, 0.3f, 0}, 5.0f, [&] { return s->currentHealth <= untilHealth; });
    }
    // Gives an empty text when no hit number exists, so a missed hit fails the comparison and
    // doesn't read from an empty list.
    std::string LastHitNumber() {
        auto numbers = engine::Object::FindObjectsOfType<game::HealthObstacleHitTextScript>();
        return numbers.empty() ? std::string() : numbers.back()->damageText->text();
    }
    Vector3 at;
};

}  // namespace

TEST_F(Jellybeans, TheFirstBumpBouncesTheBallAndTheNextPassBurstsTheBeans) {
    JellybeanStackObstacle* s = StartOnStack();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->currentHealth, 2);
    // myHoleIndex counts from one and hole from zero, hence the + 1.
    ASSERT_EQ(s->myHoleIndex, hole + 1) << cs->currentHole;
    EXPECT_TRUE(s->healthUI->gameObject()->activeSelf());

    ASSERT_TRUE(RollInto(s, 1));
    EXPECT_EQ(s->healthUI->CurrentHealth->text(), "1/2");
    EXPECT_EQ(LastHitNumber(), "-1");
    StepFrames(20);
    EXPECT_LT(ball->rb->velocity().z, 0.0f);  // it bounced off
    EXPECT_EQ(s->currentStage, JellybeanStackObstacle::PASSABLE);
    // A trigger no longer blocks the ball, so the next roll goes through the pile and can burst
    // it.
    EXPECT_TRUE(s->bCollider->isTrigger());

    ASSERT_TRUE(RollInto(s, 0));
    EXPECT_EQ(s->currentStage, JellybeanStackObstacle::DESTROYED);
    EXPECT_FALSE(s->bCollider->enabled());
    EXPECT_FALSE(s->healthUI->gameObject()->activeSelf());
    EXPECT_EQ(LastHitNumber(), "-1");
    // A burst bean has a rigidbody, so the physics can carry it away.
    ASSERT_NE(s->JellybeanObjects[0]->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_GT(ball->rb->velocity().z, 0.0f);  // passed through

    // Saved destroyed, a stack restores without beans or bar.
    const auto saved = Manager()->GetObstacleSaveData(hole, false);
    EXPECT_EQ(saved.HoleObstacleData[0].ObstacleData[0].stateIdx, 2);
}

TEST_F(Jellybeans, AnUpgradedSmashPassesThroughAtOnceAndItsEndLeavesABumpedPilePassable) {
    JellybeanStackObstacle* s = StartOnStack();
    ASSERT_NE(s, nullptr);
    // The payload is the extra damage: 1 for the normal hit and 1 more make 2, enough to finish a
    // full stack in one pass. The collider becomes a trigger before any contact, so the ball isn't
    // bounced back.
    game::EventManager::TriggerEvent(game::AllGameEvents::SMASH_PUTT_OBSTACLE_HEALTH, std::string("1"));
    EXPECT_TRUE(s->bCollider->isTrigger());
    ASSERT_TRUE(RollInto(s, 0));
    EXPECT_EQ(s->currentHealth, 0);
    EXPECT_EQ(LastHitNumber(), "-2");
    EXPECT_EQ(s->currentStage, JellybeanStackObstacle::DESTROYED);

    // Sets health and collider by hand to the values a bump leaves. Ending the smash with 0 must
    // not make the collider solid again, because a pile with 1 health stays passable without it.
    s->currentHealth = 1;  // as after a bump
    s->bCollider->SetIsTrigger(true);
    game::EventManager::TriggerEvent(game::AllGameEvents::SMASH_PUTT_OBSTACLE_HEALTH, std::string("0"));
    EXPECT_TRUE(s->bCollider->isTrigger());
}

TEST_F(Jellybeans, RestoredStagesKeepTheirHealthAndLooks) {
    int h = -1;
    JellybeanStackObstacle* s = Find<JellybeanStackObstacle>(h);
    ASSERT_NE(s, nullptr);
    game::ObstacleAndChildrenSaveLoad passable;
    passable.ObstacleData.emplace_back(1, 0.0f);
    // Loaded before the hole starts, so starting up must respect the restored stage and not refill
    // the stack.
    s->LoadObstacleData(&passable);
    StartOnHoleOf<JellybeanStackObstacle>();
    // The saved time was 0, so the health of 1 comes from the stage: 2 at the start, 1 once
    // passable and 0 when destroyed.
    EXPECT_EQ(s->currentHealth, 1);
    EXPECT_TRUE(s->bCollider->isTrigger());
    EXPECT_EQ(s->healthUI->CurrentHealth->text(), "1/2");

    game::ObstacleAndChildrenSaveLoad destroyed;
    destroyed.ObstacleData.emplace_back(2, 0.0f);
    s->LoadObstacleData(&destroyed);
    // The hole is already running this time, so the hole change handler is called directly to
    // bring the bar in line with the loaded stage.
    s->HoleNumberIncrease(std::nullopt);
    EXPECT_EQ(s->currentHealth, 0);
    EXPECT_FALSE(s->bCollider->enabled());
    EXPECT_FALSE(s->JellybeanObjects[0]->gameObject()->activeSelf());
    EXPECT_FALSE(s->healthUI->gameObject()->activeSelf());
}

TEST_F(Jellybeans, EachBeanTakesAColourOfItsOwnHueShiftedOnAHardcoreRun) {
    for (bool hardcore : {false, true}) {
        SCOPED_TRACE(hardcore);
        if (hardcore) {
            // The framework runs SetUp and TearDown once per test, so the loop calls them itself
            // to give the hardcore run a new scene.
            TearDown();
            SetUp();
        }
        JellybeanStackObstacle* s = StartOnStack(hardcore);
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->JellybeanObjects.empty());
        // A set of addresses: beans sharing a material would add one entry between them and leave
        // the set smaller than the number of beans.
        std::set<const engine::Material*> materials;
        for (const auto& bean : s->JellybeanObjects) {
            const auto& material = bean->mr->sharedMaterial();
            EXPECT_EQ(material->GetFloat("_HsvShift"), hardcore ? game::IndividualJellybean::HARDCORE_HSV_SHIFT : 0.0f);
            materials.insert(material.get());
        }
        // A copy of its own each, so one bean's colour leaves the others'.
        EXPECT_EQ(materials.size(), s->JellybeanObjects.size());
    }
}
