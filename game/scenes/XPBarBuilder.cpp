/*
 * Assembles a level-and-XP bar out of scene panels and wires its parts into an XPLoadingBarUI.
 * Build hangs the grey track with its fill and the two captions on one root panel, then returns
 * the component, through whose fields the caller's side changes level, text and fill.
 */
#include "game/scenes/XPBarBuilder.h"

#include "engine/ui/Graphic.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/ui/SceneWidgets.h"

namespace game::xp_bar {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;

constexpr Color BAR_BACK{0.2f, 0.2f, 0.2f, 1.0f};
// Equals FILL_HEIGHT plus TEXT_HEIGHT (30 + 40), so the captions sit right on top of the fill.
constexpr float HEIGHT = 70.0f;
constexpr float FILL_HEIGHT = 30.0f;
constexpr float TEXT_HEIGHT = 40.0f;
/// The level takes this share of the width, the XP still needed the rest.
constexpr float LEVEL_SHARE = 200.0f / 440.0f;

engine::Text* Caption(GameObject* go, const std::string& text, float fontSize) {
    engine::Text* t = Label(go, text, fontSize);
    t->SetColor(GameColors::UI_TEXT_COLOR);
    return t;
}

}  // namespace

XPLoadingBarUI* Build(GameObject* parent, engine::Vector2 at, float width, float fontSize) {
    GameObject* root = Panel("XP Bar", parent, {0.5f, 1.0f}, at, {width, HEIGHT});
    auto* bar = root->AddComponent<XPLoadingBarUI>();
    GameObject* back = Panel("Back", root, {0.5f, 0.0f}, {0, 0}, {width, FILL_HEIGHT});
    back->AddComponent<engine::Image>()->SetColor(BAR_BACK);
    GameObject* fillObj = FullPanel("Fill", back);
    auto* fill = fillObj->AddComponent<engine::Image>();
    fill->SetColor(palette::BAR_FILL);
    // A Filled image draws only a fraction of itself, so progress shows without resizing the
    // panel.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    bar->XPBar = fill;
    // At a width of 440 the level gets 200 and the XP text the remaining 240.
    bar->CurrentLevel = Caption(Panel("Level", root, {0.0f, 1.0f}, {0, 0}, {width * LEVEL_SHARE, TEXT_HEIGHT}), "Lv. 1", fontSize);
    GameObject* left = Panel("XP Left", root, {1.0f, 1.0f}, {0, 0}, {width * (1.0f - LEVEL_SHARE), TEXT_HEIGHT});
    bar->XPText = Caption(left, "", fontSize);
    bar->XPLeftToLevelText = left;
    return bar;
}

}  // namespace game::xp_bar
