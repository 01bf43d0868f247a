/*
 * Keeps a running stat total for the worn equipment and shows it beside the change an inspected
 * item would bring. SetNewPlayerStats builds the total from scratch; equipping and unequipping
 * then add to or subtract from it. Each of these stores the overall sum in PlayerStatManager,
 * refreshes the main labels and hides the change labels. The preview methods write to the change
 * labels alone and leave the total untouched.
 */
#include "game/character/PlayerStatsSetting.h"

#include <cmath>
#include <string>

#include "engine/ui/Layout.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/progression/PlayerStatManager.h"

namespace game {

namespace {

constexpr engine::Color GREEN{0, 1, 0, 1};
constexpr engine::Color RED{1, 0, 0, 1};
constexpr engine::Color CLEAR{0, 0, 0, 0};

// Drops the fraction towards zero: 12.9 shows as 12.
std::string Shown(float value) { return HelperFunctions::FormatNumber(static_cast<int64_t>(std::trunc(value))); }

}  // namespace

void PlayerStatsSetting::Start() {
    // Switching the object off and on runs OnEnable again, which starts another delayed relayout;
    // the direct call below lays the rows out at once as well.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    RelayoutText();
}

void PlayerStatsSetting::OnEnable() { StartCoroutine(RelayoutSoon()); }

engine::Routine PlayerStatsSetting::RelayoutSoon() {
    co_await engine::WaitForSeconds(RELAYOUT_DELAY);
    RelayoutText();
}

void PlayerStatsSetting::SetNewPlayerStats(const PlayerObject* player) {
    // A null player counts as zero stats, so the allocated points and worn items still show.
    Stats total = player ? player->GetStats(GrabStatType::ALL) : Stats{};
    total = total + PlayerStatManager::Instance()->GetStats();
    total = total + PlayerInventoryManager::Instance()->GetPlayerItemStats();
    BasePlayerStats = total;
    StoreTotal();
    UpdateMainStatText(BasePlayerStats);
    HideNewItemText();
}

void PlayerStatsSetting::StoreTotal() {
    // Regeneration is not part of the total the map and the level panel show.
    const float sum = BasePlayerStats.mMaxMana + (BasePlayerStats.mMaxHealth + BasePlayerStats.mDamage);
    PlayerStatManager::Instance()->SetPlayerTotalStats(static_cast<int>(std::trunc(sum)));
}

// Works on the running total instead of recounting the equipment, so an item must be taken off
// with the same stats it was put on with, or the difference stays in the total until
// SetNewPlayerStats runs.
void PlayerStatsSetting::Adjust(const ItemDataHolder& item, float sign) {
    if (!item.GetItem() || item.GetTotalStats() < 1) return;
    const Stats s = ItemReferenceManager::Instance()->GetItemStats(item);
    BasePlayerStats = BasePlayerStats + s * sign;
    StoreTotal();
    UpdateMainStatText(BasePlayerStats);
    HideNewItemText();
}

void PlayerStatsSetting::EquipItem(const ItemDataHolder& newItem) { Adjust(newItem, 1.0f); }

void PlayerStatsSetting::UnEquipItem(const ItemDataHolder& toUnequip) { Adjust(toUnequip, -1.0f); }

void PlayerStatsSetting::ShowEquipmentStatChanges(const ItemDataHolder& current, const ItemDataHolder& next) {
    if (!current.GetItem() || current.GetTotalStats() <= 0) {
        HideNewItemText();
        return;
    }
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    // An empty next item counts as zero, so the change is the loss of the current one: 12 damage
    // worn shows as -12.
    const Stats nextStats = next.GetItem() && next.GetTotalStats() > 0 ? catalogue->GetItemStats(next) : Stats{};
    ShowNewItemText(nextStats - catalogue->GetItemStats(current));
}

void PlayerStatsSetting::ShowEquipmentStats(const ItemDataHolder& itemToShow) {
    if (!itemToShow.GetItem() || itemToShow.GetTotalStats() <= 0) {
        HideNewItemText();
        return;
    }
    ShowNewItemText(ItemReferenceManager::Instance()->GetItemStats(itemToShow));
}

void PlayerStatsSetting::HideNewItemText() {
    for (engine::Text* label : {AttackChangeText.get(), HealthChangeText.get(), ManaChangeText.get(), ManaRegenChangeText.get()})
        if (label) label->gameObject()->SetActive(false);
}

void PlayerStatsSetting::UpdateMainStatText(const Stats& s) {
    if (AttackText) AttackText->SetText(Shown(s.mDamage));
    if (HealthText) HealthText->SetText(Shown(s.mMaxHealth));
    if (ManaText) ManaText->SetText(Shown(s.mMaxMana));
    if (ManaRegenText) ManaRegenText->SetText(Shown(s.mRegenMana));
    RelayoutText();
}

void PlayerStatsSetting::ShowNewItemText(const Stats& delta) {
    SetNewItemTextHelper(AttackChangeText.get(), delta.mDamage);
    SetNewItemTextHelper(HealthChangeText.get(), delta.mMaxHealth);
    SetNewItemTextHelper(ManaChangeText.get(), delta.mMaxMana);
    SetNewItemTextHelper(ManaRegenChangeText.get(), delta.mRegenMana);
    RelayoutText();
}

// The value is cut to a whole number before the zero test: 7.9 shows a green +7, -3.4 a red -3,
// and 0.6 counts as no change. In that last case the label stays active but transparent, so it
// still takes part in the layout.
void PlayerStatsSetting::SetNewItemTextHelper(engine::Text* label, float value) {
    if (!label) return;
    label->gameObject()->SetActive(true);
    const int a = static_cast<int>(std::trunc(value));
    if (a == 0) {
        label->SetColor(CLEAR);
        return;
    }
    label->SetColor(value > 0 ? GREEN : RED);
    // Only the plus sign is added by hand, as to_string already writes the minus.
    label->SetText(value > 0 ? "+" + std::to_string(a) : std::to_string(a));
}

void PlayerStatsSetting::RelayoutText() {
    for (engine::RectTransform* row : {AttackTransform.get(), HealthTransform.get(), ManaTransform.get(), ManaRegenTransform.get()})
        if (row) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        }
}

}  // namespace game
