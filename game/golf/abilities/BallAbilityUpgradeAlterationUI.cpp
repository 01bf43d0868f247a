/*
 * Compares the current level of an equipped alteration with its next one and carries out the
 * upgrade after a confirmation. ViewAlterations stores the slot kind and fills the list; scrolling
 * changes currentUpgradeIndex, and each change fetches a new record. The record decides between
 * two displays: a maxed one without next values, or a preview with the differences. ConfirmUpgrade
 * fetches the record once more before it reports the upgrade.
 */
#include "game/golf/abilities/BallAbilityUpgradeAlterationUI.h"

#include "engine/core/NumberFormat.h"
#include "game/core/HelperFunctions.h"
#include "game/golf/abilities/BallAbilitySlotPreviewUI.h"

namespace game {

// The pattern keeps at most two decimals and drops trailing zeros, so 1.50 shows as 1.5.
std::string BallAbilityUpgradeAlterationUI::Cooldown(float v) { return engine::NumberFormat::Format(v, "0.##"); }

std::string BallAbilityUpgradeAlterationUI::Effectiveness(float v, bool isPercent) {
    return isPercent ? HelperFunctions::ConvertFloatToPercentInt(v) + "%" : engine::NumberFormat::Format(v, "");
}

void BallAbilityUpgradeAlterationUI::SetCallbacks(RetrieveUpgradeData retrieve, UpgradeAlterationCallback upgrade) {
    retrieveDataCallback = std::move(retrieve);
    upgradeAlterationCallback = std::move(upgrade);
}

void BallAbilityUpgradeAlterationUI::OnEnable() {
    if (upgradeAlterationButton) upgradeAlterationButton->SetInteractable(false);
}

void BallAbilityUpgradeAlterationUI::ViewAlterations(const std::vector<std::string>& icons, int slotKind, const std::string& mainIcon) {
    // The selection is stored before UpdateViewedUpgrade, which passes it to the callback. The
    // index goes back to 0 along with the scroll position, so the record matches the icon in view.
    currentUpgradeIndex = 0;
    currentAlterationType = slotKind;
    iconCount_ = static_cast<int>(icons.size());
    ShowAlterationIcon(alterationUpgradeBase.get(), mainIcon);
    // The pool only grows, to as many entries as the longest list shown.
    while (list.ScrollSnapImages.size() < icons.size() && list.entryTemplate) list.AddEntry();
    // Fill can only show icons that have a pooled entry, so it runs after the pool has grown.
    list.Fill(icons);
    UpdateViewedUpgrade();
    if (list.sp) {
        list.sp->ResetScrollPosition();
        list.sp->ToggleScroll(icons.size() > 1);
    }
}

void BallAbilityUpgradeAlterationUI::ScrollSnapStopScrolling() {
    if (!list.sp) return;
    const int at = list.sp->GetCurrentLookedAtButton();
    // Resting on the same upgrade, or outside the icons, leaves the shown record as it is.
    if (at < 0 || at >= iconCount_ || at == currentUpgradeIndex) return;
    currentUpgradeIndex = at;
    UpdateViewedUpgrade();
}

void BallAbilityUpgradeAlterationUI::UpdateViewedUpgrade() {
    if (!retrieveDataCallback) return;
    const RetrieveAlterationLevelData d = retrieveDataCallback(currentAlterationType, currentUpgradeIndex);
    const int L = d.GetLevel();
    const int M = d.GetMaxLvl();
    const AlterationLevel& c = d.GetCurrLevel();
    if (alterationUpgradeName) alterationUpgradeName->SetText(d.GetName());
    if (alterationUpgradeDesc) alterationUpgradeDesc->SetText(d.GetDesc());
    if (upgradeLevel) upgradeLevel->SetCurrentValue(std::to_string(L) + "/" + std::to_string(M));
    if (upgradeTokenCost) upgradeTokenCost->SetCurrentValue(std::to_string(c.GetTokenCost()));
    if (upgradeCooldownCost) upgradeCooldownCost->SetCurrentValue(Cooldown(c.GetShotCooldown()));
    if (upgradeEffectiveness)
        upgradeEffectiveness->SetCurrentValue(d.IsPercentage() ? CURRENT_PERCENT_PREFIX + Effectiveness(c.GetEffectiveness(), true)
                                                               : Effectiveness(c.GetEffectiveness(), false));
    const std::optional<AlterationLevel>& n = d.GetNewLevel();
    // A missing next level is treated like the maximum, since the comparison below needs both
    // levels.
    if (L == M || !n) {
        if (upgradeAlterationButton) upgradeAlterationButton->SetInteractable(false);
        if (upgradeCostButtonText) upgradeCostButtonText->SetCost(BallAbilityNewAlterationUI::NOT_AVAILABLE);
        if (canNotUpgradeReason) canNotUpgradeReason->SetText(MAXED_TEXT);
        for (auto* row : {upgradeLevel.get(), upgradeTokenCost.get(), upgradeCooldownCost.get(), upgradeEffectiveness.get()})
            if (row) row->DisableUI();
        // Returning here keeps the rows from being given new values after they were disabled.
        return;
    }
    // A level's token cost is a running total, so the price is the difference. Going from a total
    // of 3 to 5 shows "-2" on the button, and 5 with "+2" in the cost row.
    const int cost = n->GetTokenCost() - c.GetTokenCost();
    if (upgradeCostButtonText) upgradeCostButtonText->SetCost("-" + std::to_string(cost));
    if (upgradeLevel) {
        upgradeLevel->SetNewValue(std::to_string(L + 1));
        upgradeLevel->SetNewChangeInValue("+1");
        upgradeLevel->EnableUpArrow();
    }
    if (upgradeTokenCost) {
        upgradeTokenCost->SetNewValue(std::to_string(n->GetTokenCost()));
        upgradeTokenCost->SetNewChangeInValue("+" + std::to_string(cost));
        upgradeTokenCost->EnableUpArrow();
    }
    if (upgradeCooldownCost) {
        // A cooldown that stays the same shows its value without a "+0" or an arrow.
        if (n->GetShotCooldown() != c.GetShotCooldown()) {
            upgradeCooldownCost->SetNewChangeInValue("+" + Cooldown(n->GetShotCooldown() - c.GetShotCooldown()));
            upgradeCooldownCost->EnableUpArrow();
        } else {
            upgradeCooldownCost->ToggleChangeInValue(false);
            upgradeCooldownCost->SetAtAGlanceToggle(false);
        }
        upgradeCooldownCost->SetNewValue(Cooldown(n->GetShotCooldown()));
    }
    if (upgradeEffectiveness) {
        upgradeEffectiveness->SetNewValue(Effectiveness(n->GetEffectiveness(), d.IsPercentage()));
        upgradeEffectiveness->SetNewChangeInValue("+" + Effectiveness(n->GetEffectiveness() - c.GetEffectiveness(), d.IsPercentage()));
        upgradeEffectiveness->EnableUpArrow();
    }
    // The preview is filled in even when the tokens fall short; only the button and the reason
    // text depend on them.
    const bool enough = d.HasEnoughTokens();
    if (upgradeAlterationButton) upgradeAlterationButton->SetInteractable(enough);
    if (canNotUpgradeReason) canNotUpgradeReason->SetText(enough ? "" : NOT_ENOUGH_TOKENS_TEXT);
}

// Only opens the question; no tokens or levels change until ConfirmUpgrade.
void BallAbilityUpgradeAlterationUI::AttempAlterationUpgrade() {
    if (confirmUpgradeUI) confirmUpgradeUI->SetActive(true);
}

void BallAbilityUpgradeAlterationUI::ConfirmUpgrade(bool yes) {
    if (yes && retrieveDataCallback) {
        // Fetched again: the tokens may have changed since the record was shown.
        const RetrieveAlterationLevelData d = retrieveDataCallback(currentAlterationType, currentUpgradeIndex);
        // The same conditions that enable the button are tested on the fresh record. If they fail,
        // only the question closes and the view stays open.
        if (d.HasEnoughTokens() && d.GetLevel() != d.GetMaxLvl() && d.GetNewLevel()) {
            const int cost = d.GetNewLevel()->GetTokenCost() - d.GetCurrLevel().GetTokenCost();
            // The level passed on is the one before the upgrade: going from 2 to 3 reports 2.
            if (upgradeAlterationCallback) upgradeAlterationCallback(currentAlterationType, currentUpgradeIndex, cost, d.GetLevel());
            gameObject()->SetActive(false);
        }
    }
    if (confirmUpgradeUI) confirmUpgradeUI->SetActive(false);
}

}  // namespace game
