/*
 * Switches toggles on and off and holds a group to one active member. Taps and code calls both end
 * in Set, which may refuse, or else stores the value, lets the group switch the others off,
 * updates the graphic and fires the event last. The group calls back into Set on those others, so
 * their events come before the caller's.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    if (ToggleGroup* g = group_.get(); g && !value && !g->allowSwitchOff && isActiveAndEnabled()) {
        // The last one on in a strict group stays on unless another takes over.
        bool otherOn = false;
        for (auto* t : g->ActiveToggles())
            if (t != this) otherOn = true;
        if (!otherOn) return;
    }
    // Stored before the group is told: with A on and B tapped, A's own Set(false) then finds B
    // among the active toggles and may go off. Otherwise A would count as the last one on and
    // refuse.
    isOn_ = value;
    if (value)
        if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->transitionTint.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, Ref<Toggle>(t)); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    // A copy, because change handlers may add or remove members during the loop.
    auto list = toggles_;
    for (auto& t : list)
        if (t.get() != on && t->isOn()) {
            if (notify)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Lifted for the loop, or the last member on would refuse to go off.
    bool old = allowSwitchOff;
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& t : list)
        if (t) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = old;
}

}  // namespace engine
