/*
 * Writes loadout data into the widgets of two kinds of row. Setting a new value or a change also
 * makes its text visible, while setting the current value leaves visibility alone. DisableUI hides
 * those optional parts again, so a reused row does not show values from its previous use.
 */
#include "game/golf/abilities/BallAbilityAlterationRows.h"

#include "game/golf/abilities/BallAbilityLoadoutRecords.h"
#include "game/golf/abilities/BallAbilitySlotPreviewUI.h"

namespace game {

namespace {

// Skips an unassigned text, so a row without that label can still be toggled.
void Show(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}

}  // namespace

void BallAbilityUpgradeUIObject::SetUpgradeData(const DisplayAlterationUpgradeData& data) {
    ShowAlterationIcon(UpgradeImg.get(), data.GetSprite());
    if (UpgradeDescription) UpgradeDescription->SetText(data.GetDesc());
    if (UpgradeName) UpgradeName->SetText(data.GetName());
    // Activated last, once icon and texts are filled in.
    ToggleEnabled(true);
}

void AlterationUpgradePanelUI::SetCurrentValue(const std::string& text) {
    if (currentValue) currentValue->SetText(text);
}

void AlterationUpgradePanelUI::SetNewValue(const std::string& text) {
    if (newValue) newValue->SetText(text);
    ToggleNewValue(true);
}

void AlterationUpgradePanelUI::SetNewChangeInValue(const std::string& text) {
    if (changeInValue) changeInValue->SetText(text);
    ToggleChangeInValue(true);
}

void AlterationUpgradePanelUI::ToggleNewValue(bool on) { Show(newValue, on); }
void AlterationUpgradePanelUI::ToggleChangeInValue(bool on) { Show(changeInValue, on); }

// Changes visibility only; EnableUpArrow also restarts the animation.
void AlterationUpgradePanelUI::SetAtAGlanceToggle(bool on) {
    if (upArrow) upArrow->gameObject()->SetActive(on);
}

void AlterationUpgradePanelUI::EnableUpArrow() {
    SetAtAGlanceToggle(true);
    if (upArrow) upArrow->SetAnimationParams(1.0f, true);
}

void AlterationUpgradePanelUI::DisableUI() {
    ToggleNewValue(false);
    ToggleChangeInValue(false);
    SetAtAGlanceToggle(false);
}

}  // namespace game
