#pragma once
// The in-hole ability bar and its confirmation window, for whichever putt controller uses them
// (the golf scenes' and the putting test bench's): three entries, their state lamps, the name and
// shot-count lines, and "Use" / "Cancel".
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameColors.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/BallAbilityUIHolder.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/ScrollSnap.h"

namespace game::scene_widgets {

struct AbilityBarParts {
    BallAbilityManager* bar = nullptr;
    engine::GameObject* barObject = nullptr;
    engine::GameObject* confirmation = nullptr;
};

/// `user` takes ActivateAbility(i), UseBallAbilityButton() and CancelBallAbilityUse(); `labels`
/// names the entries (none when empty).
template <class User>
AbilityBarParts BuildAbilityBar(engine::GameObject* canvas, User* user, const std::vector<std::string>& labels = {}) {
    using engine::GameObject;
    // An entry's icon: as tall as the bar's lower half allows, square in the middle of the entry.
    constexpr float ICON = BUTTON_H * 1.3f;
    // Its bottom on the bar's lower edge, clear of the lamps above it.
    constexpr float ENTRY_Y = (ICON - 2 * BUTTON_H - GAP) / 2;
    AbilityBarParts parts;
    GameObject* barObj = Panel("Ability Bar", canvas, {0.5f, 0.0f}, {0, 240}, {3 * BUTTON_W + 2 * GAP, 2 * BUTTON_H + GAP});
    auto* bar = barObj->AddComponent<BallAbilityManager>();
    // A snapping row: the entry at the centre is the selected one, the others are dragged in.
    GameObject* view = Panel("Entries", barObj, {0.5f, 0.0f}, {0, 0}, {3 * BUTTON_W + 2 * GAP, 2 * BUTTON_H + GAP});
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    // The snap, not a fling, decides where the row comes to rest.
    scroll->inertia = false;
    GameObject* list = Panel("List", view, {0.5f, 0.5f}, {0, 0}, {0, 2 * BUTTON_H + GAP});
    scroll->content = RectOf(list);
    auto* snap = barObj->AddComponent<ScrollSnap>();
    snap->scrollPnl = RectOf(list);
    snap->centerPivot = RectOf(Panel("Centre", view, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    snap->centerOnImage = true;
    snap->hasNoPadding = true;
    // Every entry counts, however few are equipped.
    snap->baseCount = 0;
    snap->Init();
    bar->sp = snap;

    for (int i = 0; i < 3; ++i) {
        const float x = (BUTTON_W + GAP) * static_cast<float>(i);
        GameObject* entry = Panel("Ability " + std::to_string(i), list, {0.5f, 0.5f}, {x, ENTRY_Y}, {BUTTON_W, ICON});
        auto* holder = entry->AddComponent<BallAbilityUIHolder>();
        holder->BallAbilityReferenceImage = entry->AddComponent<engine::Image>();
        holder->BallAbilityButtonUI = entry->AddComponent<engine::Button>();
        // Over the icon, which keeps its square shape in the middle of the entry.
        GameObject* overlay = Panel("Unusable", entry, {0.5f, 0.5f}, {0, 0}, {ICON, ICON});
        overlay->AddComponent<engine::Image>()->SetColor(engine::Color{0, 0, 0, 0.5f});
        holder->VisualDisableAbilityUI = overlay;
        if (static_cast<size_t>(i) < labels.size()) Label(entry, labels[static_cast<size_t>(i)]);
        entry->SetActive(false);
        bar->BallAbilityUI.emplace_back(holder);
        GameObject* lamp = Panel("Lamp " + std::to_string(i), list, {0.5f, 0.5f}, {x, (BUTTON_H + GAP) / 2}, {BUTTON_H / 3, BUTTON_H / 3});
        bar->BallAbilityStates.emplace_back(lamp->AddComponent<engine::Image>());
    }
    scroll->onEndDrag.AddPersistent(bar, [bar](engine::PointerEventData&) { bar->StoppedScrolling(); });
    bar->BallAbilityName = Readable(Label(Panel("Name", barObj, {0.0f, 1.0f}, {0, BUTTON_H}, {BUTTON_W * 1.5f, BUTTON_H / 2}), ""));
    bar->BallAbilityShotCount = Readable(Label(Panel("Count", barObj, {1.0f, 1.0f}, {0, BUTTON_H}, {BUTTON_W * 1.5f, BUTTON_H / 2}), ""));
    // In the row, so it travels with the selected entry's lamp.
    bar->LookedAtBallAbility = RectOf(Panel("Looked At", list, {0.5f, 0.5f}, {0, (BUTTON_H + GAP) / 2}, {BUTTON_H / 2, 6}));
    barObj->SetActive(false);

    // The confirmation window, over the bar, named for the entry pressed.
    GameObject* cover = ModalCover("Confirm Ability", canvas);
    GameObject* confirm = Panel("Box", cover, {0.5f, 0.5f}, {0, 0}, {2 * BUTTON_W + 3 * GAP, 3 * BUTTON_H + 4 * GAP});
    confirm->AddComponent<engine::Image>()->SetColor(GameColors::BUTTON_UNSELECTED);
    engine::Text* heading = TextAt("Heading", confirm, {0.5f, 1.0f}, {0, -GAP}, {2 * BUTTON_W + GAP, BUTTON_H / 2}, "", FONT * 1.2f);
    engine::Text* about = TextAt("Description", confirm, {0.5f, 1.0f}, {0, -2 * GAP - BUTTON_H / 2}, {2 * BUTTON_W + GAP, BUTTON_H}, "");
    about->SetAutoSizing(true, FONT * 0.5f, FONT * 0.8f);
    for (int i = 0; i < 3; ++i) {
        BallAbilityUIHolder* holder = bar->BallAbilityUI[static_cast<size_t>(i)].get();
        holder->BallAbilityButtonUI->onClick.AddPersistent([user, i, bar, holder, heading, about] {
            bar->buttonIndex = i;
            heading->SetText("Use " + holder->GetBallAbilityName() + "?");
            about->SetText(holder->abilityRef ? holder->abilityRef->description : std::string());
            user->ActivateAbility(i);
        });
    }
    ButtonAt("Use", confirm, {0.0f, 0.0f}, {GAP, GAP}, [user] { user->UseBallAbilityButton(); });
    ButtonAt("Cancel", confirm, {1.0f, 0.0f}, {-GAP, GAP}, [user] { user->CancelBallAbilityUse(); });
    cover->SetActive(false);
    parts.bar = bar;
    parts.barObject = barObj;
    parts.confirmation = cover;
    return parts;
}

}  // namespace game::scene_widgets
