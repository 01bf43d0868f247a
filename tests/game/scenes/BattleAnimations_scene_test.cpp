// A fight on the battle screen as it plays out on the canvas: a staff's shot leaves and lands on
// its weapon's moments, a heal's orbs spin before the heal lands, hits float their numbers and
// reach the battle log; switching battle animations off removes the motion, never the timing.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/battle/ui/BattleEntityLook.h"
#include "game/battle/ui/BattleLog.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "game/battle/ui/ProjectileManager.h"
#include "game/battle/ui/RotationOrbs.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace game;

// Orders one move at a time on a small battle and looks at health, shots, orbs and texts at chosen
// moments. Each test builds its sides, switches the battle half on, steps once, calls
// PerformAbility and then advances simulated time to just before and just after a moment of the
// weapon's timeline or of the orbs' total time. SetUp fixes the battle speed at 1, so the
// timeline's seconds can be stepped as they stand.
class BattleAnimations : public testing_support::EngineTest {
protected:
    battle_screen_test::Sides sides;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(540, 960, 60);
        XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
    }
    // Shots in the air are found by subtraction: all projectiles of the manager less those waiting
    // in its pool, so 4 in all with 3 waiting gives 1. The entity must already have its look,
    // because the cast and the lookups after it are unchecked.
    static int Flying(Entity* e) {
        auto* look = static_cast<BattleEntityLook*>(e->look);
        return look->projectiles->ProjectileCount() - static_cast<int>(look->projectiles->ProjectilePool.size());
    }
};

TEST_F(BattleAnimations, AStaffShotLeavesAndLandsOnItsMomentsWithOrWithoutAnimations) {
    const AttackTimeline staff = Friendly::TimelineFor(BattleWeaponType::STAFF);
    for (bool animations : {true, false}) {
        SCOPED_TRACE(animations ? "animations on" : "animations off");
        SettingsManager::Instance()->enableBattleAnimations = animations;
        // Each round starts from fresh sides, so the second does not inherit the first one's
        // damaged slime.
        sides = {};
        sides.weapon.SetWeaponType(static_cast<int>(BattleWeaponType::STAFF));
        sides.Build(1, 1, {sides.Ability("Bolt", EffectType::FIRST)});
        sides.half->SetActive(true);
        Step();
        Friendly* hero = sides.parts.party[0];
        Enemy* slime = sides.parts.enemies[0];
        ASSERT_NE(hero->look, nullptr);
        ASSERT_TRUE(sides.bm->PerformAbility(hero, 0, slime));
        // The strides stay 0.05 s clear of each moment, so frame rounding cannot decide a check.
        // The clock stands at launch - 0.05, launch + 0.05, impact - 0.05, impact + 0.05 and
        // finally end + 0.05.
        world().StepSeconds(staff.launch - 0.05f);
        EXPECT_EQ(Flying(hero), 0);
        world().StepSeconds(0.1f);
        EXPECT_EQ(Flying(hero), animations ? 1 : 0) << "one shot per target, only with animations";
        world().StepSeconds(staff.impact - staff.launch - 0.1f);
        EXPECT_EQ(slime->GetCurrentHealth(), 100) << "nothing lands before the shot arrives";
        world().StepSeconds(0.1f);
        EXPECT_EQ(slime->GetCurrentHealth(), 80);
        EXPECT_EQ(Flying(hero), 0) << "the landed shot is back in the pool";
        EXPECT_TRUE(hero->GetIsAttacking()) << "the action closes at its end, not at the hit";
        world().StepSeconds(staff.end - staff.impact);
        EXPECT_FALSE(hero->GetIsAttacking());
        sides.half->SetActive(false);
        engine::Object::Destroy(sides.half);
        Step();
    }
}

TEST_F(BattleAnimations, AHealsOrbsSpinForTheirWholeEffectBeforeTheHealLands) {
    SettingsManager::Instance()->enableBattleAnimations = true;
    sides.Build(2, 1, {sides.Ability("Mend", EffectType::SELF, 0, true)});
    sides.half->SetActive(true);
    Step();
    Friendly* hero = sides.parts.party[0];
    // Wounded first, so the heal has health to give back and a reading of exactly 50 means it has
    // not landed yet.
    hero->mCurrentHealth = 50;
    auto* look = static_cast<BattleEntityLook*>(hero->look);
    const float total = look->orbs->GetTotalTimers();
    ASSERT_TRUE(sides.bm->PerformAbility(hero, 0, hero));
    world().StepSeconds(0.1f);
    ASSERT_TRUE(look->orbs->orbParents[0]->activeSelf()) << "an orb for the one target";
    EXPECT_FALSE(look->orbs->orbParents[1]->activeSelf());
    // The clock now stands at the orbs' total less 0.1 s, and the next stride takes it to 0.1 s
    // past the total.
    world().StepSeconds(total - 0.2f);
    EXPECT_EQ(hero->GetCurrentHealth(), 50);
    world().StepSeconds(0.2f);
    EXPECT_GT(hero->GetCurrentHealth(), 50);
    EXPECT_FALSE(look->orbs->gameObject()->activeSelf()) << "switched off, so the next heal starts it again";
}

TEST_F(BattleAnimations, AHitFloatsItsNumberOverTheTargetAndReachesTheBattleLog) {
    sides.Build(1, 1, {sides.Ability("Jab", EffectType::FIRST)});
    sides.half->SetActive(true);
    Step();
    Enemy* slime = sides.parts.enemies[0];
    engine::GameObject* canvas = sides.parts.canvas;
    // The canvas already has children, so only those added from this index on can be the hit's
    // text.
    const int before = canvas->transform()->childCount();
    ASSERT_TRUE(sides.bm->PerformAbility(sides.parts.party[0], 0, slime));
    world().StepSeconds(Friendly::TimelineFor(BattleWeaponType::SWORD).impact + 0.05f);
    ASSERT_EQ(slime->GetCurrentHealth(), 80);
    bool shown = false;
    for (int i = before; i < canvas->transform()->childCount(); ++i) {
        auto* text = canvas->transform()->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>();
        // The slime went from 100 to 80, so the text must read 20. GetParsedText is compared, not
        // the raw text, which may carry markup.
        shown = shown || (text && text->GetParsedText() == "20");
    }
    EXPECT_TRUE(shown) << "the damage number floats on the canvas";

    auto* writer = dynamic_cast<InDepthBattleUIEntitySelection*>(slime->BattleLog);
    ASSERT_NE(writer, nullptr);
    writer->battleLog->gameObject()->SetActive(true);
    Step();
    ASSERT_FALSE(writer->battleLog->Entries.empty());
    EXPECT_NE(writer->battleLog->Entries[0]->GetEntry().find("took"), std::string::npos) << "the newest line, on top";
}

}  // namespace
