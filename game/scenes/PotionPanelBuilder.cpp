#include "game/scenes/PotionPanelBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ui/PotionBattleManager.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/ui/CustomButton.h"
#include "game/ui/ScrollSnap.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/SetAlphaHit.h"

namespace game::potion_panel {

namespace {

using engine::Color;
using engine::GameObject;
using namespace scene_widgets;

/// Over the battle screen, under the found items.
constexpr int CANVAS_ORDER = 10;
constexpr float PANEL_W = 940.0f;
constexpr float PANEL_H = 380.0f;
/// Between the Potions button and the party row.
constexpr float PANEL_Y = 140.0f;
constexpr float SLOT_GAP = 24.0f;
constexpr float LIST_W = PANEL_W - 60.0f;
/// The frame round the chosen slot.
constexpr float FRAME = 8.0f;
constexpr Color FRAME_COLOR{0.95f, 0.8f, 0.3f, 1.0f};
constexpr float DIALOG_W = 700.0f;
constexpr float DIALOG_H = 300.0f;
/// Invisible but hit by taps.

}  // namespace

engine::Button* Build(GameObject* battleCanvas, PotionBattleManager* potions, BattleManager* bm) {
    item_slot::Register();
    // Everything under the panel's own object: a tap that reaches one of its buttons through the
    // catcher presses it without closing the panel first.
    GameObject* canvas = OverlayCanvas("Potion Canvas", potions->gameObject(), CANVAS_ORDER);

    // While the panel is open every tap outside it comes here, and the panel decides: a party
    // member that may drink, another button pressed, or the panel closed.
    GameObject* catcher = FullPanel("Potion Tap Catcher", canvas);
    Fill(catcher, palette::TOUCH_CATCHER);
    catcher->SetTag(PotionBattleManager::EXIT_LAYER_TAG);
    catcher->AddComponent<engine::Button>()->onClick.AddPersistent([potions] { potions->ClickOnScreen(); });

    GameObject* container = Panel("Potion Panel", canvas, {0.5f, 0.0f}, {0, PANEL_Y}, {PANEL_W, PANEL_H});
    Fill(container, palette::PANEL);
    Label(Panel("Title", container, {0.5f, 1.0f}, {0, -GAP}, {PANEL_W, 60}), "Your potions");
    // A snapping list: the slot at its centre, framed, is the potion the next drink takes; a tap
    // on a slot brings it there, and so does dragging the list.
    GameObject* view = Panel("Potion Slots", container, {0.5f, 1.0f}, {0, -90}, {LIST_W, item_slot::SIZE + 2 * FRAME});
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    // The snap takes over on release; a coasting list would carry on past the slot it chose.
    scroll->inertia = false;
    GameObject* frame = Panel("Chosen", view, {0.5f, 0.5f}, {0, 0}, {item_slot::SIZE + 2 * FRAME, item_slot::SIZE + 2 * FRAME});
    Fill(frame, FRAME_COLOR)->raycastTarget = false;
    GameObject* row = Panel("Potions", view, {0.5f, 0.5f}, {0, 0}, {item_slot::SIZE, item_slot::SIZE});
    scroll->content = RectOf(row);
    GameObject* centre = Panel("Centre", view, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* snap = view->AddComponent<ScrollSnap>();
    snap->scrollPnl = RectOf(row);
    snap->centerPivot = RectOf(centre);
    snap->centerOnImage = true;
    snap->hasNoPadding = true;
    snap->baseCount = 0;
    potions->sp = snap;
    for (int i = 0; i < POTION_SLOTS; ++i) {
        const float x = static_cast<float>(i) * (item_slot::SIZE + SLOT_GAP);
        GameObject* slotObj = Panel("Potion " + std::to_string(i), row, {0.5f, 0.5f}, {x, 0}, {item_slot::SIZE, item_slot::SIZE});
        auto* slot = slotObj->AddComponent<PotionBattleDisplayUI>();
        item_slot::Fill(*slot);
        if (slot->callbackButton) slot->callbackButton->onClick.AddPersistent([potions, i] { potions->SelectPotion(i); });
        potions->PotionUIList.emplace_back(slot);
    }
    potions->PotionDescriptionText =
        Label(Panel("Description", container, {0.5f, 0.0f}, {0, 100}, {PANEL_W - 60, 90}), "", FONT - 6);
    potions->PotionDescriptionText->SetWordWrapping(true);
    ButtonAt("Close", container, {0.5f, 0.0f}, {0, GAP}, [potions] { potions->TogglePotionUI(); }, {200, 70});

    GameObject* dialog = Panel("Use Potion", canvas, {0.5f, 0.5f}, {0, 0}, {DIALOG_W, DIALOG_H});
    Fill(dialog, palette::PANEL);
    Label(Panel("Question", dialog, {0.5f, 1.0f}, {0, -30}, {DIALOG_W - 40, 100}), "Drink this potion?");
    ButtonAt("Drink", dialog, {0.5f, 0.0f}, {-130, 40}, [potions] { potions->UsePotion(); }, {220, 80});
    ButtonAt("Cancel", dialog, {0.5f, 0.0f}, {130, 40}, [potions] { potions->ToggleUsePotionUI(false); }, {220, 80});

    potions->PotionContainer = container;
    potions->TapCatcher = catcher;
    potions->UsePotionUI = dialog;
    potions->InteractableCanvases = {canvas->GetComponent<engine::Canvas>()};
    if (battleCanvas) potions->InteractableCanvases.emplace_back(battleCanvas->GetComponent<engine::Canvas>());
    container->SetActive(false);
    catcher->SetActive(false);
    dialog->SetActive(false);

    // The panel opens with the battle's other commands, while the player has the party's turn;
    // top right, facing the found items' button, since the bottom row holds the log and inspect.
    auto* button = ButtonAt("Potions", canvas, {1.0f, 1.0f}, {-GAP * 2, -GAP * 2}, [potions] { potions->TogglePotionUI(); });
    if (bm->BattleButtons) bm->BattleButtons->AlphaHitSet.emplace_back(button);
    bm->PotionManager = potions;
    return button;
}

}  // namespace game::potion_panel
