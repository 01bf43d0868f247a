// A fight drawn for real in the middle of the party's turn: both sides in their slots and the
// acting member's ability bar are on screen. The PNG is written beside the test program.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/battle/ui/AbilityUIManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/UiDriver.h"
#include "tests/support/gl/GlTest.h"

namespace {

using engine::Color;
using namespace game;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class BattleScreenGl : public testing_support::GlTest {
protected:
    BattleScreenGl() : GlTest(kWidth, kHeight) {}
    battle_screen_test::Sides sides;
};

bool Near(Color a, Color b) { return std::abs(a.r - b.r) < 0.12f && std::abs(a.g - b.g) < 0.12f && std::abs(a.b - b.b) < 0.12f; }

TEST_F(BattleScreenGl, AFightMidTurnShowsBothSidesAndTheAbilityBar) {
    SettingsManager::Instance()->singleClickAbilities = true;
    NormalAbility* jab = sides.Ability("Jab", EffectType::FIRST);
    static_cast<PlayerAbility*>(jab)->AbilitySprite = "ability_punch";
    sides.Build(2, 3, {jab, sides.Ability("Mend", EffectType::SELF, 0, true)});
    sides.half->SetActive(true);
    testing_support::UiDriver ui(world());
    Step();
    // The first member has struck; the second is picked and its bar is open.
    ASSERT_TRUE(ui.Click(sides.parts.party[0]->GetEntityButton()->gameObject()));
    ASSERT_TRUE(ui.Click(sides.parts.bar->AbilityHolders[0]->gameObject()));
    ASSERT_TRUE(ui.Click(sides.parts.bar->AbilityHolders[0]->gameObject()));
    world().StepSeconds(1.5f);
    ASSERT_TRUE(ui.Click(sides.parts.party[1]->GetEntityButton()->gameObject()));
    StepFrames(5);
    ASSERT_TRUE(engine::Renderer::Instance().CaptureScreenshot("battle_screen.png"));

    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
    // Sample beside the centred name label, inside the figure.
    auto body = [&](Entity* e) {
        const engine::GameObject* go = e->GetEntityButton()->gameObject();
        auto* rt = static_cast<const engine::RectTransform*>(go->transform());
        const engine::Vector3 c = rt->worldCenter();
        const engine::Rect r = rt->worldRect();
        return px.GetPixel(static_cast<int>(c.x), static_cast<int>(r.yMin() + r.height * 0.15f));
    };
    const Color enemy = body(sides.parts.enemies[2]);
    EXPECT_GT(enemy.r, 0.6f) << "an enemy figure in its slot";
    EXPECT_LT(enemy.b, 0.45f);
    const engine::Vector3 centre =
        static_cast<const engine::RectTransform*>(sides.parts.party[1]->GetEntityButton()->transform())->worldCenter();
    const Color member = px.GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(member.r + member.g + member.b, 2.1f) << "the acting member's drawn body (light skin) over its dark plate";
    EXPECT_FALSE(sides.parts.enemies[3]->gameObject()->activeSelf()) << "an empty enemy slot is not drawn";
    auto* fill = static_cast<const engine::RectTransform*>(sides.parts.enemies[0]->HealthFillImage->transform());
    const engine::Rect bar = fill->worldRect();
    const Color health = px.GetPixel(static_cast<int>(bar.xMin() + bar.width * 0.1f), static_cast<int>(bar.yMin() + bar.height * 0.5f));
    EXPECT_GT(health.r, 0.6f) << "the struck enemy's health bar";
    EXPECT_LT(health.g, 0.4f);

    // The jab's button wears its painted picture: a disc rimmed in a strike's orange, not a flat
    // square of one colour.
    auto* icon = static_cast<const engine::RectTransform*>(sides.parts.bar->AbilityHolders[0]->AbilityImage->transform());
    const engine::Rect r = icon->worldRect();
    const int y = static_cast<int>(r.yMin() + r.height * 0.5f);
    bool rim = false;
    for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMin() + r.width * 0.25f); ++x) {
        const Color c = px.GetPixel(x, y);
        rim = rim || (c.r > 0.6f && c.r > c.g + 0.2f && c.g > c.b + 0.15f);
    }
    EXPECT_TRUE(rim) << "the strike's orange rim at the picture's left edge";
    const Color middle = px.GetPixel(static_cast<int>(r.xMin() + r.width * 0.5f), y);
    EXPECT_FALSE(Near(middle, px.GetPixel(static_cast<int>(r.xMin() + 1), y))) << "the disc's inside differs from its corner";
}

}  // namespace
