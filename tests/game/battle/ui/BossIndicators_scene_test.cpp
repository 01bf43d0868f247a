/*
 * Checks how a boss's ability is announced over his slot and how long the battle has to wait for
 * it. The fixture links one boss to an animator, a text and a shield picture, hands that link to
 * the shared manager and has it build its lookups before any ability is shown. SetNewAnimations
 * then returns the wait in seconds, while the pictures run on as the world is stepped. The last
 * test leaves the manager aside and asks which slots a moving boss may take.
 */
#include <gtest/gtest.h>

#include "game/battle/Enemy.h"
#include "game/battle/ui/BossIndicatorAnimationManager.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

class BossIndicators : public testing_support::EngineTest {
protected:
    BossIndicatorAnimationManager* manager = nullptr;
    Enemy* boss = nullptr;
    // The manager receives a copy, but its pointers lead to the same objects, so the tests can
    // watch the indicator through this one.
    AnimationLinkToEntity link;

    void SetUp() override {
        EngineTest::SetUp();
        boss = testing_support::MakeObjectWith<Enemy>("Boss");
        link.ety = boss;
        link.anim = engine::GameObject::Create("Indicator")->AddComponent<engine::Animator>();
        link.txt = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
        link.ShieldImage = engine::GameObject::Create("Shield")->AddComponent<engine::Image>();
        link.ShieldImage->gameObject()->SetActive(false);
        manager = BossIndicatorAnimationManager::Instance();
        manager->AnimationLinks = {link};
        // Comes after the links are assigned, so that the lookups cover the boss just linked.
        manager->BuildLookUps();
    }
};

TEST_F(BossIndicators, ChargeTextsAndAnEmptyTargetListThatWaitsNothing) {
    // With no targets there is nothing to watch, so the wait is zero.
    EXPECT_EQ(manager->SetNewAnimations(BossAbilityType::ENEMY_SUMMONING, {}, 0.0f, -1), 0.0f);
    EXPECT_EQ(BossIndicatorAnimationManager::ChargeText(1), "<color=red>CHARGED!</color>");
    EXPECT_EQ(BossIndicatorAnimationManager::ChargeText(3), "<color=#FA6464>Charged in\n</color>3 turns");
    manager->SetNewAnimations(BossAbilityType::CHARGE_UP, {boss}, 0.0f, 3);
    EXPECT_EQ(link.txt->text(), "<color=#FA6464>Charged in\n</color>3 turns");
    world().Step(0.1f);
    EXPECT_FALSE(link.anim->gameObject()->activeSelf());
}

TEST_F(BossIndicators, ABarrierWaitsHalfASecondWhileItsPictureStaysASecond) {
    EXPECT_FLOAT_EQ(manager->SetNewAnimations(BossAbilityType::BARRIER, {boss}, 120.0f, -1), 0.5f);
    EXPECT_TRUE(link.ShieldImage->gameObject()->activeSelf());
    // 0.7 s is past the returned wait of 0.5 s but short of the picture's second; the next 0.4 s
    // makes 1.1 s and passes it.
    world().StepSeconds(0.7f);
    EXPECT_TRUE(link.ShieldImage->gameObject()->activeSelf());
    world().StepSeconds(0.4f);
    EXPECT_FALSE(link.ShieldImage->gameObject()->activeSelf());
}

TEST_F(BossIndicators, AMovementGoesOnlyToAnEmptyOrFallenSlotNeverOverALivingEnemy) {
    EntityObject asset;
    asset.EntityStats = {100, 1, 0, 0};
    boss->Init(&asset, 1);
    auto* living = testing_support::MakeObjectWith<Enemy>("Living");
    living->Init(&asset, 1);
    auto* fallen = testing_support::MakeObjectWith<Enemy>("Fallen");
    fallen->Init(&asset, 1);
    fallen->KillOfEnemyDiscretly();
    auto* empty = testing_support::MakeObjectWith<Enemy>("Empty");
    // Initialising with a null asset is what makes a slot empty, unlike the fallen one, which had
    // an enemy.
    empty->Init(nullptr, 1);
    EXPECT_FALSE(MovementTargetIsFree(boss, living));
    EXPECT_FALSE(MovementTargetIsFree(boss, boss));
    EXPECT_FALSE(MovementTargetIsFree(boss, nullptr));
    EXPECT_TRUE(MovementTargetIsFree(boss, fallen));
    EXPECT_TRUE(MovementTargetIsFree(boss, empty));
}

}  // namespace
