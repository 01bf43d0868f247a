/*
 * Builds the speed button, links it to UpdateBattleSpeed and passes its CanvasGroup to the run's
 * boost manager.
 */
#include "game/scenes/BattleSpeedBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/progression/UpdateBattleSpeed.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/ui/SceneWidgets.h"

namespace game::battle_speed {

namespace {
using namespace scene_widgets;
constexpr engine::Vector2 SIZE{170, BUTTON_H};
// Left of the potions' button, which holds the corner.
constexpr engine::Vector2 AT{-2 * GAP - BUTTON_W - GAP, -2 * GAP};
}  // namespace

UpdateBattleSpeed* Build(engine::GameObject* canvas) {
    // The click handler is empty because the component it needs can only be added once the button
    // exists; the real one follows below.
    engine::Button* button = ButtonAt("1x", canvas, {1.0f, 1.0f}, AT, [] {}, SIZE);
    engine::GameObject* go = button->gameObject();
    go->SetName("Battle Speed");
    auto* speed = go->AddComponent<UpdateBattleSpeed>();
    speed->BattleSpeedText = go->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    button->onClick.AddPersistent([speed] { speed->ChangeBattleSpeed(); });
    // The boost manager's instance must exist before this runs, as the pointer is used unchecked.
    XPGoldDropBoostManager::Instance()->battleCg = go->AddComponent<engine::CanvasGroup>();
    return speed;
}

}  // namespace game::battle_speed
