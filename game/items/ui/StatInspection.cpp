/*
 * Fills the two sides of the item comparison. StatInspection decides which sides are visible and
 * hands each one its stack; the side then writes its header, base stats and special texts, and
 * last decides which page is open. The stack's total stats steer most of this: below 1 there is no
 * base page, otherwise the total is measured against what the player wears in the same slot.
 */
#include "game/items/ui/StatInspection.h"

#include <algorithm>

#include "game/core/AllGameConstants.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Item.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/HiddenStatDisplayListManager.h"
#include "game/items/ui/InventoryUIHolder.h"
#include "game/items/ui/SetDescriptionUI.h"

namespace game {

namespace {

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The cast drops the fraction: 12.9 is shown as 12.
std::string Whole(float v) { return HelperFunctions::FormatNumber(static_cast<int64_t>(v)); }

// A stack whose item has the drop location NONE counts as an empty slot, just like one without an
// item.
bool IsReal(const ItemDataHolder& stack) {
    return stack.GetItem() && stack.GetItem()->CourseDropLocation != CourseDropLocation::NONE;
}

/// The total stats of what the player wears in that item's slot.
int WornTotal(const Item& item) {
    const auto& slots = AllGameConstants::ENUM_TO_EQUIP_INDEX();
    // Keeps the type inside the table, so an out-of-range value reads the first or last entry
    // instead of past the end.
    const int type = std::clamp(static_cast<int>(item.TypeOfItem), 0, static_cast<int>(slots.size()) - 1);
    const auto slot = static_cast<size_t>(slots[static_cast<size_t>(type)]);
    const auto& worn = PlayerInventoryManager::Instance()->PlayerEquipment;
    // A slot beyond the equipment list counts as nothing worn. A negative table entry ends here
    // too, because the cast to size_t makes it huge.
    return slot < worn.size() ? worn[slot].GetTotalStats() : 0;
}

}  // namespace

// The panel is reused for one item after another, so each path sets both pages, the toggle button
// and the comparison mark anew; a skipped one would keep the previous item's state.
void StatInspectionPanels::SetNewItem(const ItemDataHolder& item) {
    gameObject()->SetActive(true);
    if (itemData) itemData->SetNewEquipment(item, false);
    const bool hasStats = item.GetTotalStats() >= 1;
    if (!hasStats) {
        Show(BaseStatWindow.get(), false);
        if (itemData) itemData->SetAtAGlanceSprite(-1, false);
    } else {
        const Stats s = ItemReferenceManager::Instance()->GetItemStats(item);
        const int a = item.GetTotalStats();
        const int b = item.GetItem() ? WornTotal(*item.GetItem()) : 0;
        if (itemData) {
            // With 120 on the item and 100 worn the mark is (0, true); with 80 against 100 it is
            // (1, false). Equal totals, as when the item is the worn one, give -1, the same call
            // as for an item without stats.
            if (b < a)
                itemData->SetAtAGlanceSprite(0, true);
            else if (a < b)
                itemData->SetAtAGlanceSprite(1, false);
            else
                itemData->SetAtAGlanceSprite(-1, false);
        }
        if (DamageText) DamageText->SetText(Whole(s.mDamage));
        if (HealthText) HealthText->SetText(Whole(s.mMaxHealth));
        if (ManaText) ManaText->SetText(Whole(s.mMaxMana));
        if (ManaRegenText) ManaRegenText->SetText(Whole(s.mRegenMana));
        Show(BaseStatWindow.get(), true);
    }
    bool mythic = false, set = false, hidden = false;
    // The cast gives null for a missing item and for anything that is not equipment; all three
    // flags then stay false and no special text is shown.
    if (const auto* equipment = dynamic_cast<const EquippableItems*>(item.GetItem())) {
        if (ShowsMythicText(*equipment)) {
            mythic = true;
            if (MythicStatData) MythicStatData->InitNewMythicItem(*equipment);
        } else if (equipment->Rarity == Rarities::SET) {
            set = true;
            if (SetStatData) SetStatData->InitNewSetItem(*equipment);
        }
        // Independent of the branch above: a mythic item can show its passive and its special
        // stats together, while a set item shows only its set texts.
        if (equipment->Rarity != Rarities::SET && !equipment->ItemSpecialStats.specialItemStats.empty()) {
            hidden = true;
            if (HiddenStatData) HiddenStatData->ShowNewDescriptions(*equipment, item.GetLevel());
        }
    }
    // An item without base stats opens on its special texts.
    Show(HiddenStatWindow.get(), !hasStats);
    // The button needs something on both pages; without base stats the special page is already
    // open and there is nothing to flip to.
    Show(ToggleStatWindowButton.get(), hasStats && (mythic || set || hidden));
    ToggleDisplayWindows(hidden, mythic, set);
    // The scroll position would otherwise carry over from the item shown before.
    if (scrlRect) scrlRect->SetVerticalNormalizedPosition(1.0f);
}

// Chooses the blocks inside the special page; whether that page itself is visible is decided by
// SetNewItem and ToggleStatWindows.
void StatInspectionPanels::ToggleDisplayWindows(bool displayHiddenStats, bool displayMythic, bool displaySet) {
    if (HiddenStatData) Show(HiddenStatData->gameObject(), displayHiddenStats);
    if (MythicStatData) Show(MythicStatData->gameObject(), displayMythic);
    if (SetStatData) Show(SetStatData->gameObject(), displaySet);
}

// Takes the current page from the base window's own active flag, so no separate state has to be
// kept in step with SetNewItem.
void StatInspectionPanels::ToggleStatWindows() {
    const bool base = BaseStatWindow && BaseStatWindow->activeSelf();
    Show(BaseStatWindow.get(), !base);
    Show(HiddenStatWindow.get(), base);
}

void StatInspectionPanels::Deactivate() { gameObject()->SetActive(false); }

void StatInspection::SetNewItem(const ItemDataHolder& currentItem, const ItemDataHolder& newItem, bool isEquipped) {
    if (CurrentItem) {
        if (IsReal(currentItem))
            CurrentItem->SetNewItem(currentItem);
        else
            CurrentItem->gameObject()->SetActive(false);
    }
    if (NewItem) {
        // A picked stack that is already worn would appear on both sides, so only the worn side
        // stays.
        if (isEquipped)
            NewItem->gameObject()->SetActive(false);
        else
            NewItem->SetNewItem(newItem);
    }
    gameObject()->SetActive(true);
}

void StatInspection::Deactivate() { gameObject()->SetActive(false); }

}  // namespace game
