/*
 * Holds the player's currencies, equipment and owned stacks, and keeps the labels in step with the
 * balances. PlayerInventory is ordered by Compare(), whose order depends on isChangingRoomSort,
 * and Search() relies on that order to find equal stacks or the place for a new one.
 * MaterialDictionary stores positions in that list, so inserting, erasing and sorting each rebuild
 * it. A change of the order flag must be followed by a sort before the next search.
 */
#include "game/items/PlayerInventoryManager.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Consumable.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/ItemSorts.h"
#include "game/progression/AchievementManager.h"

namespace game {

namespace {

// Carts and balls count even when their total is 0; other items need a total above 0.
bool MarksSeen(const ItemDataHolder& stack) {
    const Item* item = stack.GetItem();
    if (!item) return false;
    return stack.GetTotalStats() > 0 || item->TypeOfItem == ItemType::GOLFCART || item->TypeOfItem == ItemType::BALL;
}

// Only equippable items carry the flag; for a null item or another kind the cast gives null and
// nothing happens.
void MarkSeen(Item* item) {
    if (auto* e = dynamic_cast<EquippableItems*>(item)) e->hasBeenDropped = true;
}

}  // namespace

std::string NewGuidText() {
    static std::random_device device;
    static std::mt19937_64 engine(device());
    const uint64_t hi = engine(), lo = engine();
    char text[37];
    // The digit groups of 8, 4, 4, 4 and 12 plus four hyphens make 36 characters, and the buffer's
    // 37th holds the terminator. The third group starts with a fixed 4. The fourth keeps 14 random
    // bits under 0x8000, so it runs from 8000 to bfff, as a version 4 UUID requires.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0x0FFF),
                  static_cast<unsigned>(0x8000 | ((lo >> 48) & 0x3FFF)),
                  static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFULL));
    return text;
}

void PlayerInventoryManager::Awake() {
    CompleteSlots();
    UpdateGoldUI();
    UpdateGemsUI();
    UpdateLevelUI();
}

// An empty slot takes the placeholder at its own index, so EmptyItems must follow the slot order.
// Past the end of that list the slot is left without a definition. Filled slots only have their
// totals recomputed.
void PlayerInventoryManager::CompleteSlots() {
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    for (size_t i = 0; i < PlayerEquipment.size(); ++i) {
        ItemDataHolder& slot = PlayerEquipment[i];
        slot.SetEquipped(true);
        if (!slot.GetItem()) {
            slot = ItemDataHolder(i < catalogue->EmptyItems.size() ? catalogue->EmptyItems[i] : nullptr, 1, true, 0,
                                  ItemBuildPaths::HEALTH_MAIN, 0, true);
        } else {
            slot.CalculateTotalStats();
        }
    }
}

void PlayerInventoryManager::SetGold(int64_t value) {
    PlayerGold = value;
    UpdateGoldUI();
}

void PlayerInventoryManager::IncreaseGold(int64_t amount) {
    PlayerGold = HiddenLong::Increment(PlayerGold, amount);
    UpdateGoldUI();
}

// Spending is an increment by the negated amount, with no check of the balance.
void PlayerInventoryManager::DecreaseGold(int64_t amount) {
    PlayerGold = HiddenLong::Increment(PlayerGold, -amount);
    UpdateGoldUI();
}

void PlayerInventoryManager::IncreaseHardCurrency(int64_t amount) {
    PlayerHardCurrency = HiddenLong::Increment(PlayerHardCurrency, amount);
    UpdateGemsUI();
}

void PlayerInventoryManager::DecreasedHardCurrency(int64_t amount) {
    PlayerHardCurrency = HiddenLong::Increment(PlayerHardCurrency, -amount);
    UpdateGemsUI();
}

void PlayerInventoryManager::IncreasePlayerAbilityTokens(int64_t amount) {
    PlayerBallAbilityTokens = HiddenLong::Increment(PlayerBallAbilityTokens, amount);
}

// Changes only the label; PlayerLevel keeps its value, so a screen can show another level for a
// while.
void PlayerInventoryManager::SetLevelUI(int level) {
    if (PlayerLevelText) PlayerLevelText->SetText(std::to_string(level));
}

// The label may be absent in a scene, and the balance still changes without it.
void PlayerInventoryManager::UpdateGoldUI() {
    if (GoldText) GoldText->SetText(HelperFunctions::FormatNumber(GetGold()));
}

void PlayerInventoryManager::UpdateGemsUI() {
    if (GemText) GemText->SetText(HelperFunctions::FormatNumber(GetPlayerHardCurrency()));
}

void PlayerInventoryManager::UpdateLevelUI() { SetLevelUI(GetPlayerLevel()); }

int PlayerInventoryManager::Compare(const ItemDataHolder& x, const ItemDataHolder& y) const {
    return isChangingRoomSort ? InventorySort::Compare(x, y) : ProShopSort::Compare(x, y);
}

// Binary search over the half-open range from low to high, valid only while the list is sorted in
// the current order. With four stacks and a new one that belongs between positions 1 and 2, mid is
// 2 (high becomes 2), then 1 (low becomes 2), and 2 is returned as the insert position. An empty
// list gives 0.
size_t PlayerInventoryManager::Search(const ItemDataHolder& stack, bool& found) const {
    size_t low = 0, high = PlayerInventory.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const int c = Compare(PlayerInventory[mid], stack);
        if (c == 0) {
            found = true;
            return mid;
        }
        if (c < 0)
            low = mid + 1;
        else
            high = mid;
    }
    found = false;
    return low;
}

void PlayerInventoryManager::ReindexMaterials() {
    MaterialDictionary.clear();
    for (size_t i = 0; i < PlayerInventory.size(); ++i) {
        const Item* item = PlayerInventory[i].GetItem();
        // emplace() keeps the first position when a material has several stacks.
        if (item && item->TypeOfItem == ItemType::MATERIAL) MaterialDictionary.emplace(item, i);
    }
}

void PlayerInventoryManager::InsertAt(size_t position, ItemDataHolder stack) {
    PlayerInventory.insert(PlayerInventory.begin() + static_cast<std::ptrdiff_t>(position), std::move(stack));
    // Positions after the insert moved; the map follows the list.
    ReindexMaterials();
}

// A position past the end is ignored. Unlike RemoveItem(), this does not raise
// addItemOutsideOfMainUI.
void PlayerInventoryManager::EraseStack(size_t position) {
    if (position >= PlayerInventory.size()) return;
    PlayerInventory.erase(PlayerInventory.begin() + static_cast<std::ptrdiff_t>(position));
    ReindexMaterials();
}

// Merging changes only a count, so positions hold and the material map needs no rebuild; a new
// stack goes through InsertAt(), which does rebuild it.
void PlayerInventoryManager::AddNewItem(const ItemDataHolder& stack) {
    if (MarksSeen(stack)) MarkSeen(stack.GetItem());
    addItemOutsideOfMainUI = true;
    bool found = false;
    const size_t at = Search(stack, found);
    if (found)
        PlayerInventory[at].IncByAmount(stack.GetCount());
    else
        InsertAt(at, stack);
}

void PlayerInventoryManager::RemoveItem(const ItemDataHolder& stack) {
    // Raised before the search, so even a removal that finds nothing makes the next asking screen
    // rebuild.
    addItemOutsideOfMainUI = true;
    bool found = false;
    const size_t at = Search(stack, found);
    if (!found) {
        engine::Debug::LogWarning("Error: Item attempting to remove is NOT found");
        return;
    }
    // Taking 3 from 5 leaves a stack of 2; taking 5 from 3 gives -2 and removes the stack, so the
    // excess is dropped.
    const int64_t left = PlayerInventory[at].GetCount() - stack.GetCount();
    if (left <= 0) {
        PlayerInventory.erase(PlayerInventory.begin() + static_cast<std::ptrdiff_t>(at));
        // A removed material stack must not stay reachable through the map.
        ReindexMaterials();
    } else {
        PlayerInventory[at].SetCount(left);
    }
}

int64_t PlayerInventoryManager::GetItemCount(const ItemDataHolder& stack) const {
    bool found = false;
    const size_t at = Search(stack, found);
    return found ? PlayerInventory[at].GetCount() : 0;
}

void PlayerInventoryManager::LoadInNewPlayerItems(const std::vector<ItemDataSaveLoad>& rows) {
    for (const ItemDataSaveLoad& row : rows) {
        ItemDataHolder stack(row);
        // A row naming an item the catalogue lacks is dropped (FindStoredItem warned); the rest come home.
        if (!stack.GetItem()) continue;
        // Found equipment is marked seen without the MarksSeen() test that AddNewItem() applies.
        MarkSeen(stack.GetItem());
        bool found = false;
        const size_t at = Search(stack, found);
        if (found)
            PlayerInventory[at].IncByAmount(stack.GetCount());
        else
            InsertAt(at, std::move(stack));
    }
}

// Answers false only when the same screen asks again and nothing was added or removed in between.
// A true answer may also switch the sort order, but the list itself is not sorted here.
bool PlayerInventoryManager::PlayerInventoryMarkedForResort(const void* screen, InventoryScreen kind) {
    if (screen == lastSingletonCall && !addItemOutsideOfMainUI) return false;
    if (addItemOutsideOfMainUI) {
        addItemOutsideOfMainUI = false;
        // After a change, a screen of kind OTHER rebuilds its view but leaves the remembered
        // screen and the sort order untouched.
        if (kind == InventoryScreen::OTHER) return true;
    }
    lastSingletonCall = screen;
    isChangingRoomSort = kind == InventoryScreen::CHANGING_ROOM;
    return true;
}

Stats PlayerInventoryManager::GetPlayerItemStats() const {
    Stats total;
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    for (const ItemDataHolder& slot : PlayerEquipment)
        if (slot.GetTotalStats() > 0) total = total + catalogue->GetItemStats(slot);
    return total;
}

EquipmentStatTotals PlayerInventoryManager::GetEquipmentStatTotals() {
    EquipmentStatTotals totals;
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    for (ItemDataHolder& slot : PlayerEquipment) {
        const Item* item = slot.GetItem();
        // The stored total decides whether the slot counts; it is recomputed only afterwards, just
        // before it is added.
        if (!item || item->CourseDropLocation == CourseDropLocation::NONE || slot.GetTotalStats() <= 0) continue;
        slot.CalculateTotalStats();
        totals.totalStats += slot.GetTotalStats();
        totals.stats = totals.stats + catalogue->GetItemStats(slot);
    }
    return totals;
}

// Every slot apart from carts and balls must hold a legendary, set or mythic item at the maximum
// level. The first slot that fails, or has no item, ends the check without progress.
void PlayerInventoryManager::CheckEquipmentAchievement() const {
    for (const ItemDataHolder& slot : PlayerEquipment) {
        const Item* item = slot.GetItem();
        if (item && (item->TypeOfItem == ItemType::GOLFCART || item->TypeOfItem == ItemType::BALL)) continue;
        if (!item || slot.GetLevel() != AllGameConstants::MAX_ITEM_LEVEL) return;
        if (item->Rarity != Rarities::LEGENDARY && item->Rarity != Rarities::SET && item->Rarity != Rarities::MYTHIC) return;
    }
    AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::BUILT_DIFFERENT, 0);
}

// The pointer leads into PlayerInventory, so it must not be kept across an insert, erase or sort.
ItemDataHolder* PlayerInventoryManager::FindMaterialStack(const Item* material) {
    auto it = MaterialDictionary.find(material);
    return it == MaterialDictionary.end() ? nullptr : &PlayerInventory[it->second];
}

// Removes only the map entry. If the stack is still in the list, the next ReindexMaterials()
// brings the entry back.
void PlayerInventoryManager::ForgetMaterial(const Item* material) { MaterialDictionary.erase(material); }

void PlayerInventoryManager::RemoveStackAt(size_t position) {
    if (position >= PlayerInventory.size()) return;
    PlayerInventory.erase(PlayerInventory.begin() + static_cast<std::ptrdiff_t>(position));
    ReindexMaterials();
}

void PlayerInventoryManager::SortInventory(bool changingRoomSort) {
    // Set before sorting because Compare() reads it to choose the order.
    isChangingRoomSort = changingRoomSort;
    std::stable_sort(PlayerInventory.begin(), PlayerInventory.end(),
                     [&](const ItemDataHolder& x, const ItemDataHolder& y) { return Compare(x, y) < 0; });
    // Sorting moves the stacks, so the stored material positions have to be rebuilt.
    ReindexMaterials();
}

}  // namespace game
