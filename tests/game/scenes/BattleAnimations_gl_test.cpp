// A fight drawn for real while a staff's shot is in the air and a number floats over a slot:
// both are found in the frame's pixels. The PNG is written beside the test program.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/battle/ui/BattleEntityLook.h"
#include "game/battle/ui/BattleProjectile.h"
#include "game/battle/ui/ProjectileManager.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/gl/GlTest.h"

namespace {

using engine::Color;
using namespace game;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class BattleAnimationsGl : public testing_support::GlTest {
protected:
    BattleAnimationsGl() : GlTest(kWidth, kHeight) {}
    battle_screen_test::Sides sides;
};

/// Whether any pixel of the rect passes `test`.
template <class Test>
bool AnyPixel(const engine::Texture2D& px, const engine::Rect& r, Test test) {
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
            if (x >= 0 && y >= 0 && x < kWidth && y < kHeight && test(px.GetPixel(x, y))) return true;
    return false;
}

TEST_F(BattleAnimationsGl, AShotInFlightAndAFloatingNumberAreDrawn) {
    SettingsManager::Instance()->enableBattleAnimations = true;
    SettingsManager::Instance()->combatTextEnabled = true;
    XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
    sides.weapon.SetWeaponType(static_cast<int>(BattleWeaponType::STAFF));
    sides.Build(1, 1, {sides.Ability("Bolt", EffectType::FIRST)});
    sides.half->SetActive(true);
    Step();
    Friendly* hero = sides.parts.party[0];
    Enemy* slime = sides.parts.enemies[0];
    ASSERT_TRUE(sides.bm->PerformAbility(hero, 0, slime));
    const AttackTimeline staff = Friendly::TimelineFor(BattleWeaponType::STAFF);
    // A quarter of the way in time: the shot eases out, so by half-time it is nearly there.
    world().StepSeconds(staff.launch + staff.flight * 0.25f);
    slime->DisplayCombatText(CombatTextTypes::HEAL, "15");
    StepFrames(6);
    ASSERT_TRUE(engine::Renderer::Instance().CaptureScreenshot("battle_animations.png"));
    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));

    BattleProjectile* shot = nullptr;
    engine::Transform* spawn = static_cast<BattleEntityLook*>(hero->look)->projectiles->ProjectileSpawnPosition->transform();
    for (int i = 0; i < spawn->childCount() && !shot; ++i)
        if (auto* p = spawn->GetChild(i)->gameObject()->GetComponent<BattleProjectile>(); p && p->IsFlying()) shot = p;
    ASSERT_NE(shot, nullptr) << "the staff's shot is in the air";
    const engine::Rect at = static_cast<const engine::RectTransform*>(shot->transform())->worldRect();
    const float home = static_cast<const engine::RectTransform*>(hero->GetEntityButton()->transform())->worldCenter().y;
    const float goal = static_cast<const engine::RectTransform*>(slime->GetEntityButton()->transform())->worldCenter().y;
    EXPECT_GT(at.center().y, home + 20.0f) << "it has left the caster";
    EXPECT_LT(at.center().y, goal - 20.0f) << "and not yet reached the target";
    EXPECT_TRUE(AnyPixel(px, at, [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; })) << "the white dart is drawn there";

    // The heal number floats over the red enemy in green.
    const engine::Rect body = static_cast<const engine::RectTransform*>(slime->GetEntityButton()->transform())->worldRect();
    const engine::Rect around(body.xMin(), body.yMin(), body.width, body.height + 120.0f);
    EXPECT_TRUE(AnyPixel(px, around, [](Color c) { return c.g > 0.6f && c.r < 0.5f && c.b < 0.5f; })) << "the floating heal number";
}

}  // namespace
