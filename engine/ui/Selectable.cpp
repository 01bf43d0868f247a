/*
 * Pointer and selection handlers record flags, currentSelectionState ranks them into one state,
 * and ApplyTransition aims a tint fade at that state's colour. Update then advances the fade frame
 * by frame from tintFrom_ to tintTo_. The state is worked out afresh when asked for, so a handler
 * must set its flag before it calls ApplyTransition. Button adds a click event that passes through
 * the same interactable test.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // The selection is given up only while the event system still points here, so another object's
    // selection is left alone.
    if (!on && hasSelection_)
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    ApplyTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the priority. A selected widget held down shows Pressed; with the
// pointer dragged off it shows Selected, and Highlighted appears only without selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(true); }

// Flags are dropped because a pointer may leave or lift while the component is off. White leaves
// the graphic's own colour unchanged.
void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    if (Graphic* g = targetGraphic.get()) g->transitionTint = Color{1, 1, 1, 1};
}

void Selectable::ApplyTransition(bool instant) {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    c = c * colors.colorMultiplier;
    // Starting from the tint now showing lets a new state interrupt a fade without a jump.
    tintFrom_ = g->transitionTint;
    tintTo_ = c;
    tintElapsed_ = 0.0f;
    if (instant || colors.fadeDuration <= 0.0f) g->transitionTint = c;
}

void Selectable::Update() {
    bool inter = IsInteractable();
    // Group changes are found by comparing with the last frame's answer.
    if (inter != lastInteractable_) {
        // A canvas group changed under us.
        lastInteractable_ = inter;
        ApplyTransition(false);
    }
    Graphic* g = targetGraphic.get();
    if (!g || g->transitionTint == tintTo_) return;
    tintElapsed_ += Time::unscaledDeltaTime();
    float t = colors.fadeDuration > 0.0f ? tintElapsed_ / colors.fadeDuration : 1.0f;
    g->transitionTint = Color::Lerp(tintFrom_, tintTo_, t);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; the Disabled test outranks it.
    pointerDown_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    pointerDown_ = false;
    ApplyTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyTransition(false);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

}  // namespace engine
