/*
 * Polls the button each frame and writes the matching alpha to a canvas group, so a change of
 * state needs no event.
 */
#include "game/ui/ButtonDisabledLook.h"

namespace game {

ButtonDisabledLook* ButtonDisabledLook::AddTo(engine::Selectable* button) {
    engine::GameObject* go = button->gameObject();
    auto* look = go->AddComponent<ButtonDisabledLook>();
    look->button = button;
    look->fade = go->AddComponent<engine::CanvasGroup>();
    // Equal colours leave the fade as the one sign of being disabled.
    button->colors.disabledColor = button->colors.normalColor;
    look->Apply();
    return look;
}

void ButtonDisabledLook::OnEnable() { Apply(); }

void ButtonDisabledLook::Update() { Apply(); }

void ButtonDisabledLook::Apply() {
    engine::Selectable* b = button.get();
    engine::CanvasGroup* group = fade.get();
    // Covers an OnEnable that runs before AddTo has set both references.
    if (!b || !group) return;
    const float alpha = b->IsInteractable() ? 1.0f : DISABLED_ALPHA;
    if (group->alpha != alpha) group->alpha = alpha;
}

}  // namespace game
