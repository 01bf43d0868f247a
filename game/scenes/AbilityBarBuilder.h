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
        GameObject* entry = Panel("Ability " + std::to_string(i), list, {0.5f, 0.5f}, {x, -(BUTTON_H + GAP) / 2}, {BUTTON_W, BUTTON_H});
        auto* holder = entry->AddComponent<BallAbilityUIHolder>();
        holder->BallAbilityReferenceImage = entry->AddComponent<engine::Image>();
        holder->BallAbilityButtonUI = entry->AddComponent<engine::Button>();
        holder->BallAbilityButtonUI->onClick.AddPersistent([user, i, bar] {
            bar->buttonIndex = i;
            user->ActivateAbility(i);
        });
        GameObject* overlay = Panel("Unusable", entry, {0.5f, 0.5f}, {0, 0}, {BUTTON_W, BUTTON_H});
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

    GameObject* cover = ModalCover("Confirm Ability", canvas);
    GameObject* confirm = Panel("Box", cover, {0.5f, 0.5f}, {0, 0}, {2 * BUTTON_W + 3 * GAP, 2 * BUTTON_H + 3 * GAP});
    confirm->AddComponent<engine::Image>()->SetColor(GameColors::BUTTON_UNSELECTED);
    ButtonAt("Use", confirm, {0.0f, 0.0f}, {GAP, GAP}, [user] { user->UseBallAbilityButton(); });
    ButtonAt("Cancel", confirm, {1.0f, 0.0f}, {-GAP, GAP}, [user] { user->CancelBallAbilityUse(); });
    cover->SetActive(false);
    parts.bar = bar;
    parts.barObject = barObj;
    parts.confirmation = cover;
    return parts;
}

}  // namespace game::scene_widgets
