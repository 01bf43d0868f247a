// A moment of a fight drawn for real: a hit number floating over the enemy in its damage colours
// and a projectile on its way from the party member. Writes battle_canvas.png to the build folder.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/battle/ui/CombatTextManager.h"
#include "game/battle/ui/ProjectileManager.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/scenes/BattleEffectsBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/gl/GlTest.h"

using namespace game;

namespace {

constexpr int kWidth = 640, kHeight = 360;
const engine::Color kProjectile(1.0f, 0.9f, 0.1f, 1.0f);

class BattleCanvasGl : public testing_support::GlTest {
protected:
    BattleCanvasGl() : GlTest(kWidth, kHeight) {}
};

TEST_F(BattleCanvasGl, AHitNumberFloatsOverTheEnemyAndAProjectileIsInFlight) {
    XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = engine::Color(0.1f, 0.12f, 0.2f, 1);
    engine::GameObject* canvas = nullptr;
    engine::GameObject* enemy = nullptr;
    battle_effects::SlotEffects party, foe;
    engine::BuildObject([&] {
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* member = scene_widgets::Panel("Member", canvas, {0.5f, 0.5f}, {-200, -40}, {90, 140});
        member->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.6f, 0.3f, 1));
        enemy = scene_widgets::Panel("Enemy", canvas, {0.5f, 0.5f}, {200, -40}, {110, 110});
        enemy->AddComponent<engine::Image>()->SetColor(engine::Color(0.5f, 0.2f, 0.6f, 1));
        auto* memberTop = scene_widgets::Panel("Text Anchor", member, {0.5f, 1.0f}, {0, 10}, {10, 10});
        auto* enemyTop = scene_widgets::Panel("Text Anchor", enemy, {0.5f, 1.0f}, {0, 10}, {10, 10});
        party = battle_effects::AttachSlotEffects(member, memberTop, scene_widgets::RectOf(canvas));
        foe = battle_effects::AttachSlotEffects(enemy, enemyTop, scene_widgets::RectOf(canvas));
        return canvas;
    });
    Step();
    foe.texts->SetCombatTextAnchorPosition();
    foe.texts->SpawnNewCombatText({"125", CombatTextTypes::DAMAGE});
    party.projectiles->InitNewProjectile(nullptr, kProjectile, enemy->transform()->position(), {}, 0.4f, true,
                                         ElementalTypes::PHYSICAL, ProjectileElementalAnimationOffset::MIDDLE_MIDDLE,
                                         engine::Ease::InOutCubic, false);
    // An arc closes on its goal faster each frame: a quarter of a 0.4 s flight is about halfway.
    world().StepSeconds(0.1f);
    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
    EXPECT_TRUE(engine::Renderer::Instance().CaptureScreenshot("battle_canvas.png"));

    // The projectile is between the two, lifted by its arc above their line.
    int projectile = 0, projectileX = 0, projectileY = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = kWidth / 2 - 150; x < kWidth / 2 + 150; ++x) {
            const engine::Color c = px.GetPixel(x, y);
            if (std::fabs(c.r - kProjectile.r) < 0.08f && std::fabs(c.g - kProjectile.g) < 0.08f && c.b < 0.3f) {
                ++projectile;
                projectileX += x;
                projectileY += y;
            }
        }
    ASSERT_GT(projectile, 20);
    EXPECT_GT(projectileY / projectile, kHeight / 2 - 40 + 30);
    EXPECT_NEAR(projectileX / projectile, kWidth / 2, 110);

    // The hit number is drawn above the enemy in the damage gradient's reds.
    int red = 0;
    for (int y = kHeight / 2 + 15; y < kHeight; ++y)
        for (int x = kWidth / 2 + 120; x < kWidth / 2 + 280; ++x) {
            const engine::Color c = px.GetPixel(x, y);
            red += c.r > 0.7f && c.g < 0.65f && c.b < 0.6f ? 1 : 0;
        }
    EXPECT_GT(red, 30);
}

}  // namespace
