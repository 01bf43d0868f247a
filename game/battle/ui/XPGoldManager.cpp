/*
 * Keeps the run's gold and XP, collects a battle's gains and drops from events, and fills the
 * earnings panel. While enabled it listens for gains, which raise both the totals and the battle's
 * own amounts; DisplayEarnings then starts the animation and lists the drops. The first
 * numberItemsShown entries of InventoryDropSlots are the ones in use, and OnDisable relies on that
 * to hide them. Disabling clears the battle's amounts and drops but leaves the totals, so anything
 * to be saved must be read before then.
 */
#include "game/battle/ui/XPGoldManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/core/AllGameEvents.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/NewDropsEvent.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"
#include "game/progression/CourseRunView.h"
#include "game/progression/PlayerProgressData.h"
#include "game/settings/SettingsManager.h"

namespace game {

namespace {

// Text that is empty, not a number or too large for 64 bits makes stoll throw and counts as 0.
int64_t ParseLong(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Rounds up, so any positive share of a positive amount brings at least 1: a share of 0.25 on 10
// gives 2.5, paid as 3. Without a course there is no bonus.
int64_t Bonus(const CourseRunView* course, MiscAlterationTypes type, int64_t amount) {
    const float share = course ? course->GetMiscBonus(type) : 0.0f;
    return static_cast<int64_t>(std::ceil(share * static_cast<float>(amount)));
}

}  // namespace

void XPGoldManager::Awake() {
    for (auto& slot : InventoryDropSlots)
        if (slot) slot->gameObject()->SetActive(false);
}

void XPGoldManager::OnEnable() {
    // These snapshots are where the earnings animation starts counting from, so they must be taken
    // before the battle adds to the totals.
    currentGold = Gold;
    currentXP = XP;
    Listen(true);
    if (auto* holder = XPGoldHolder.get()) holder->SetActive(false);
    // Drops restored by SetTempItemList before enabling keep their count this once. The flag is
    // then cleared, so the next enabling starts from 0 again.
    if (!loadedInData) totalActiveItems = 0;
    loadedInData = false;
}

void XPGoldManager::OnDisable() {
    // Closes an item description that may still be open, but only while an EventManager can be
    // found to carry the message.
    if (engine::Object::FindObjectOfType<EventManager>())
        EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, ShowItemDescriptionEvent::CloseJson());
    Listen(false);
    if (auto* holder = XPGoldHolder.get()) holder->SetActive(false);
    if (auto* text = LevelUpText.get()) text->gameObject()->SetActive(false);
    for (int i = 0; i < numberItemsShown && i < static_cast<int>(InventoryDropSlots.size()); ++i)
        if (auto* slot = InventoryDropSlots[i].get()) slot->gameObject()->SetActive(false);
    numberItemsShown = 0;
    totalActiveItems = 0;
    changedXP = 0;
    changedGold = 0;
    hiddenItemList.clear();
}

void XPGoldManager::Listen(bool on) {
    // Repeated calls with the same state do nothing, so a handler is not registered twice and a
    // gain is not added twice.
    if (on == listening_) return;
    listening_ = on;
    EventManager::Listen(on, this,
                         {{AllGameEvents::XP_GOLD_GAIN, &XPGoldManager::IncrementXPGold},
                          {AllGameEvents::ITEMS_GAINED, &XPGoldManager::DisplayGainedItems},
                          {AllGameEvents::DISPLAY_GOLD_XP, &XPGoldManager::OnDisplayEarnings},
                          {AllGameEvents::LEVEL_UP, &XPGoldManager::PlayerSelectedStats}});
}

// The payload is "xp|gold", and text without a bar is all XP. With a 0.25 bonus on both, "120|45"
// adds 120 + 30 XP and 45 + 12 gold. The labels show the battle's running sum, not this one gain.
void XPGoldManager::IncrementXPGold(const EventPayload& data) {
    const std::string text = data.value_or("");
    const size_t bar = text.find('|');
    const int64_t xp = ParseLong(text.substr(0, bar));
    const int64_t gold = bar == std::string::npos ? 0 : ParseLong(text.substr(bar + 1));
    const CourseRunView* course = cs.get();
    const int64_t xpBonus = Bonus(course, MiscAlterationTypes::XP, xp);
    const int64_t goldBonus = Bonus(course, MiscAlterationTypes::GOLD, gold);
    XP = XP + xp + xpBonus;
    Gold = Gold + gold + goldBonus;
    changedXP = changedXP + xp + xpBonus;
    changedGold = changedGold + gold + goldBonus;
    PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::GOLD_EARNED, gold + goldBonus, true);
    if (auto* t = XP_Gained_Text.get()) t->SetText("+" + HelperFunctions::FormatNumber(changedXP));
    if (auto* t = Gold_Gained_Text.get()) t->SetText("+" + HelperFunctions::FormatNumber(changedGold));
}

// Only queues the drops; ListDrops shows them later. Several events in one battle add up in
// totalActiveItems, while numberOfInvSlotsInUse holds the size of the latest one.
void XPGoldManager::DisplayGainedItems(const EventPayload& json) {
    const NewDropsEvent drops = NewDropsEvent::FromJson(json.value_or(""));
    for (const Item* item : drops.itemsDropped) hiddenItemList.push_back(item);
    numberOfInvSlotsInUse = static_cast<int>(drops.itemsDropped.size());
    totalActiveItems += numberOfInvSlotsInUse;
}

void XPGoldManager::SetTempItemList(const std::vector<TempItemDataSaveLoad>& rows) {
    // Returning before the flag is set lets OnEnable zero the count as for a fresh battle.
    if (rows.empty()) return;
    loadedInData = true;
    for (const auto& row : rows) {
        const Item* item = ItemReferenceManager::Instance()->GetItem(static_cast<int>(row.itemRarity), static_cast<int>(row.itemType),
                                                                     row.hiddenItemId);
        // A row the catalogue no longer holds is left out rather than shown as an empty slot.
        if (!item) continue;
        hiddenItemList.push_back(item);
        ++totalActiveItems;
    }
}

// Saves the rarity, type and index that SetTempItemList passes to GetItem. Duplicates stay
// separate rows, so their stacks can be rebuilt.
std::vector<TempItemDataSaveLoad> XPGoldManager::GetTempitemData() const {
    std::vector<TempItemDataSaveLoad> rows;
    for (const Item* item : hiddenItemList)
        if (item) rows.push_back({item->Rarity, item->TypeOfItem, item->GetIndex()});
    return rows;
}

void XPGoldManager::SetTotalGold(int64_t gold) {
    Gold = gold;
    if (auto* t = Gold_Text.get()) t->SetText(HelperFunctions::FormatNumber(gold));
}

void XPGoldManager::SetCurrentHoleText(int hole) {
    if (auto* t = CurrentHoleText.get()) t->SetText("Hole: " + std::to_string(hole));
}

void XPGoldManager::PlayerSelectedStats(const EventPayload&) {
    SetContinueInteractable(true);
    // Spent points are spent: without this the same free points came back after every battle.
    numberOfLevelsGained = 0;
}

void XPGoldManager::SetContinueInteractable(bool on) {
    if (auto* b = ContinueButton.get()) b->SetInteractable(on);
}

void XPGoldManager::DisplayEarnings() {
    // Both flags must be cleared before the work below starts, since the animation sets the first
    // and ListDrops the second, and CanSkipVictoryScreen reads them.
    hasLeveledUp = false;
    hasRareDrop = false;
    animation_.Stop();
    animation_ = StartCoroutine(EarningsAnimation());
    if (auto* scroll = inventoryScrollBar.get())
        if (auto* content = scroll->content.get()) content->SetOffsetMax({DROP_ROW_RIGHT, content->offsetMax().y});
    for (auto& b : BattleButtons)
        if (b) b->SetInteractable(false);
    ListDrops();
    if (auto* heading = Gained_Item_Image.get()) heading->SetActive(totalActiveItems > 0);
    StartCoroutine(ScrollDropRowBack());
}

// Fills one slot per distinct item, best rarity first. Drops A, B, A of equal rarity take two
// slots, with A counted twice.
void XPGoldManager::ListDrops() {
    // The stable sort keeps drops of equal rarity in the order they came. It reads through both
    // pointers, so the list must hold no null.
    std::stable_sort(hiddenItemList.begin(), hiddenItemList.end(), [](const Item* a, const Item* b) {
        return static_cast<int>(a->Rarity) > static_cast<int>(b->Rarity);
    });
    const bool stopForRare = SettingsManager::Instance()->StopAutoForRareItem();
    const int count = std::min<int>(totalActiveItems, static_cast<int>(hiddenItemList.size()));
    for (int i = 0; i < count; ++i) {
        const Item* item = hiddenItemList[i];
        // Checked before stacking, and only rarities above EPIC count. With the setting on, one
        // such drop keeps the victory screen from being skipped.
        if (static_cast<int>(item->Rarity) > static_cast<int>(Rarities::EPIC) && stopForRare) hasRareDrop = true;
        DisplayItemInfo* same = nullptr;
        // Items match by pointer, so two drops stack only when they are the same Item object.
        for (int s = 0; s < numberItemsShown && s < static_cast<int>(InventoryDropSlots.size()); ++s)
            if (auto* slot = InventoryDropSlots[s].get(); slot && slot->GetItem() == item) same = slot;
        if (same) {
            same->IncCount();
            continue;
        }
        DisplayItemInfo* slot = NextDropSlot();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        slot->SetNewItemInfo(item, 0, 1, false, 0);
        ++numberItemsShown;
    }
}

// Hands out the existing slots in order before making new ones. It does not advance
// numberItemsShown; the caller does that once the slot is filled.
DisplayItemInfo* XPGoldManager::NextDropSlot() {
    if (numberItemsShown < static_cast<int>(InventoryDropSlots.size())) return InventoryDropSlots[numberItemsShown].get();
    engine::GameObject* go = engine::Templates::Instantiate(ItemDisplayPrefab, ItemDisplayLocation.get());
    DisplayItemInfo* slot = go ? go->GetComponent<DisplayItemInfo>() : nullptr;
    if (!slot) {
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    // This point is reached only when every slot is in use, so the new one lands at index
    // numberItemsShown. It stays in the list for later battles to reuse.
    InventoryDropSlots.emplace_back(slot);
    return slot;
}

engine::Routine XPGoldManager::ScrollDropRowBack() {
    co_await engine::WaitForSeconds{DROP_ROW_SCROLL_DELAY};
    if (auto* scroll = inventoryScrollBar.get()) scroll->SetHorizontalNormalizedPosition(0.0f);
}

void XPGoldManager::ShowLevelUpText(const std::string& text) {
    if (auto* t = LevelUpText.get()) {
        t->gameObject()->SetActive(true);
        t->SetText(text);
    }
}

}  // namespace game
