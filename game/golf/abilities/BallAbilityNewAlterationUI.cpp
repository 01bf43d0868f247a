/*
 * Shows the candidates for a slot one at a time and equips the chosen one after a confirmation.
 * SetCallbacks and InitScrollSnapObjects prepare the view; ViewAlterations then stores the slot
 * kind and icon count, fills the list and loads candidate 0. Each settled scroll changes
 * currentAlterationIndex and fetches that candidate's record. The slot kind and index together are
 * the key passed to both callbacks.
 */
#include "game/golf/abilities/BallAbilityNewAlterationUI.h"

#include "game/golf/abilities/BallAbilitySlotPreviewUI.h"
#include "game/progression/AilmentTypes.h"
#include "game/progression/HiddenStat.h"

namespace game {

// The image's position in ScrollSnapImages is the icon index it will show, so entries are only
// appended.
void SnapListParts::AddEntry() {
    if (!entryTemplate || !contentParent) return;
    engine::GameObject* entry = entryTemplate(contentParent.get());
    engine::Image* image = entry->GetComponentInChildren<engine::Image>(true);
    ScrollSnapImages.emplace_back(image);
    entry->SetActive(false);
    // The closing spacer stays last.
    if (backBuffer) backBuffer->transform()->SetAsLastSibling();
}

// Icons beyond the pool are not shown. With five pooled entries and three icons, entries 0 to 2
// appear and 3 and 4 are hidden.
void SnapListParts::Fill(const std::vector<std::string>& icons) {
    if (!sp) return;
    // The list is rebuilt in screen order, front spacer, entries, back spacer, and Init runs once
    // all of them are registered.
    sp->ClearAllButtons();
    if (frontBuffer) sp->AddNewButton(frontBuffer.get());
    for (size_t i = 0; i < ScrollSnapImages.size(); ++i) {
        engine::Image* image = ScrollSnapImages[i].get();
        if (!image) continue;
        // The pooled entry is the image's object or the one holding it.
        engine::GameObject* entry = image->gameObject();
        while (entry->parent() && entry->parent() != contentParent.get()) entry = entry->parent();
        if (i < icons.size()) {
            entry->SetActive(true);
            ShowAlterationIcon(image, icons[i]);
            sp->AddNewButton(entry);
        } else {
            entry->SetActive(false);
        }
    }
    if (backBuffer) sp->AddNewButton(backBuffer.get());
    sp->Init();
}

void BallAbilityNewAlterationUI::SetCallbacks(RetrieveAlterationData retrieve, EquipAlterationCallback equip) {
    retrieveAlterationCallback = std::move(retrieve);
    equipAlterationCallback = std::move(equip);
}

void BallAbilityNewAlterationUI::InitScrollSnapObjects(int skippedHiddenStats) {
    // If there were 5 ailments and 10 hidden stats with 2 skipped, this would make 5 + 8 * 2 + 2 =
    // 23 entries. A second call would add as many again.
    const int count = AILMENT_TYPE_COUNT + (HIDDEN_STAT_COUNT - skippedHiddenStats) * 2 + 2;
    for (int i = 0; i < count; ++i) list.AddEntry();
}

void BallAbilityNewAlterationUI::OnEnable() {
    if (equipButton) equipButton->SetInteractable(false);
}

void BallAbilityNewAlterationUI::ViewAlterations(const std::vector<std::string>& icons, int slotKind) {
    // The index, kind and count are set before the record is fetched, because
    // UpdateViewedAlteration reads the first two. An empty icon list still asks the callback for
    // index 0.
    currentAlterationIndex = 0;
    currentAlterationType = slotKind;
    iconCount_ = static_cast<int>(icons.size());
    if (slotKind >= 0 && slotKind < static_cast<int>(AlterationTypeSprites.size()))
        ShowAlterationIcon(AlterationIcon.get(), AlterationTypeSprites[static_cast<size_t>(slotKind)]);
    list.Fill(icons);
    UpdateViewedAlteration();
    if (list.sp) {
        list.sp->ResetScrollPosition();
        list.sp->ToggleScroll(icons.size() > 1);
    }
}

void BallAbilityNewAlterationUI::ScrollSnapStopScrolling() {
    if (!list.sp) return;
    const int at = list.sp->GetCurrentLookedAtButton();
    // Positions outside the icons are ignored, and resting on the same candidate does not fetch
    // its record again.
    if (at < 0 || at >= iconCount_ || at == currentAlterationIndex) return;
    currentAlterationIndex = at;
    UpdateViewedAlteration();
}

void BallAbilityNewAlterationUI::UpdateViewedAlteration() {
    if (!retrieveAlterationCallback) return;
    const RetrieveUpgradeDataCallback r = retrieveAlterationCallback(currentAlterationType, currentAlterationIndex);
    if (equipButton) equipButton->SetInteractable(r.GetEquip());
    // An equippable candidate costing 5 shows "-5"; a free one shows the same "N/A" as one that
    // cannot be equipped.
    if (equipTokenText) equipTokenText->SetCost(r.GetEquip() && r.GetCost() != 0 ? "-" + r.GetCostStr() : NOT_AVAILABLE);
    if (AbilityName) AbilityName->SetText(r.GetName());
    if (AbilityDescription) AbilityDescription->SetText(r.GetDesc());
    if (AbilityShotCooldown) AbilityShotCooldown->SetText(r.GetCooldown());
    if (AbilityTokenCost) AbilityTokenCost->SetText(r.GetCostStr());
    if (ReasonToNotEquip) ReasonToNotEquip->SetText(r.GetEquip() ? "" : r.GetReason());
    const auto& upgrades = r.GetAllUpgrades();
    if (EmptyUpgradeObject) EmptyUpgradeObject->SetActive(upgrades.empty());
    // Rows left over from a candidate with more upgrades are switched off; upgrades beyond the
    // last row are not listed.
    for (size_t i = 0; i < UpgradeListObjects.size(); ++i) {
        if (!UpgradeListObjects[i]) continue;
        if (i < upgrades.size())
            UpgradeListObjects[i]->SetUpgradeData(upgrades[i]);
        else
            UpgradeListObjects[i]->ToggleEnabled(false);
    }
    if (upgradeRect) upgradeRect->SetVerticalNormalizedPosition(1.0f);
}

// Only opens the question; the equip itself happens in ConfirmEquip.
void BallAbilityNewAlterationUI::AttempAlterationEquip() {
    if (ConfirmEquipUI) ConfirmEquipUI->SetActive(true);
}

void BallAbilityNewAlterationUI::ConfirmEquip(bool yes) {
    if (yes && retrieveAlterationCallback) {
        // Fetched again: the tokens may have changed since the record was shown.
        const RetrieveUpgradeDataCallback r = retrieveAlterationCallback(currentAlterationType, currentAlterationIndex);
        // If the fresh record refuses the equip, only the question closes and the view stays open,
        // just as for a "no".
        if (r.GetEquip()) {
            if (equipAlterationCallback)
                equipAlterationCallback(currentAlterationType, currentAlterationIndex, r.GetCost(), static_cast<int>(r.GetAllUpgrades().size()));
            gameObject()->SetActive(false);
        }
    }
    if (ConfirmEquipUI) ConfirmEquipUI->SetActive(false);
}

}  // namespace game
