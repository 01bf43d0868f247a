/*
 * Builds owned stacks from a definition, a found item or a saved row, and caches each stack's
 * total of stat points. Both row forms get their definition from ItemReferenceManager, which also
 * supplies the gains table behind an equipment total. The total is a snapshot: after a plain
 * setter changes the item, level or prestiges, CalculateTotalStats has to run again.
 */
#include "game/items/ItemDataHolder.h"

#include <algorithm>

#include "game/core/AllGameConstants.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/ItemSaveData.h"

namespace game {

ItemDataHolder::ItemDataHolder(Item* definition, int64_t count, bool equipped, int level, ItemBuildPaths path,
                               int prestiges, bool computeTotals)
    : itemReference(definition), itemCount(count), itemLevel(level), itemPath(path), isEquipped(equipped),
      NumberOfReforgePrestiges(prestiges) {
    if (computeTotals) CalculateTotalStats();
}

ItemDataHolder::ItemDataHolder(const ItemDataSaveLoad& row)
    // Found materials and consumables name their list index, like stored rows, so they resolve the
    // same way rather than as equipment that does not exist.
    : itemReference(ItemReferenceManager::Instance()->FindStoredItem(row.itemRarity, row.itemType, row.hiddenItemId)),
      itemCount(row.itemCount), itemLevel(0) {
    CalculateTotalStats();
}

ItemDataHolder::ItemDataHolder(const ItemSaveData& row, bool equipped)
    : itemCount(row.itemCount), itemLevel(row.itemLevel), itemPath(static_cast<ItemBuildPaths>(row.itemPath)),
      isEquipped(equipped), isLocked(row.isLocked), NumberOfReforgePrestiges(row.itemPresitges) {
    // A location of 0 or NO_DEFINITION marks a row without an item, so the reference stays null
    // and no lookup warning is logged.
    if (row.itemCourseLocation != 0 && row.itemCourseLocation != ItemSaveData::NO_DEFINITION)
        itemReference = ItemReferenceManager::Instance()->FindStoredItem(row.itemRarity, row.itemType, row.itemHiddenIndex);
}

// The scrap mark is not carried over: a copy-constructed stack starts unmarked, whereas copy
// assignment takes the mark along.
ItemDataHolder::ItemDataHolder(const ItemDataHolder& other)
    : itemReference(other.itemReference), itemCount(other.GetCount()), itemLevel(other.GetLevel()),
      itemPath(other.itemPath), isEquipped(other.isEquipped), isLocked(other.isLocked),
      NumberOfReforgePrestiges(other.GetPrestiges()) {
    CalculateTotalStats();
}

void ItemDataHolder::CalculateTotalStats() {
    // With no definition the earlier total is kept, not reset to zero.
    if (!itemReference) return;
    switch (itemReference->TypeOfItem) {
        case ItemType::GOLFCART: TotalItemStats = AllGameConstants::GOLF_CART_STAT_NUMBER; return;
        case ItemType::BALL: TotalItemStats = AllGameConstants::GOLF_BALL_STAT_NUMBER; return;
        case ItemType::MATERIAL: TotalItemStats = AllGameConstants::MATERIAL_STAT_NUMBER; return;
        case ItemType::CONSUMABLE: TotalItemStats = AllGameConstants::CONSUMABLE_STAT_NUMBER; return;
        default: break;
    }
    if (!IsEquipmentType(itemReference->TypeOfItem)) return;
    if (itemReference->Rarity == Rarities::COSMETIC) {
        TotalItemStats = 1;
        return;
    }
    // Tier, rarity and level all feed this total, so they must be set first. A tier or rarity
    // outside the tables gives 0.
    const LevelUpStatGains* gains = ItemReferenceManager::Instance()->GainsOf(*this);
    TotalItemStats = gains ? gains->GetTotalStats(GetLevel()) : 0;
}

// Location 2 with 1 prestige gives tier 3. The sum is not clamped; GainsOf checks it against the
// tier list.
int ItemDataHolder::CourseIndex() const {
    const int location = itemReference ? static_cast<int>(itemReference->CourseDropLocation) : 0;
    return location + GetPrestiges();
}

int ItemDataHolder::MaxLevel() const {
    const int rarity = itemReference ? static_cast<int>(itemReference->Rarity) : 0;
    return std::clamp(rarity, 0, AllGameConstants::MAX_ITEM_LEVEL);
}

void ItemDataHolder::LevelUp(ItemBuildPaths newPath) {
    itemPath = newPath;
    // The level goes up before the total is recomputed, since the total reads it. MaxLevel is not
    // consulted here, so callers must check it themselves.
    itemLevel = GetLevel() + 1;
    CalculateTotalStats();
}

std::string ItemDataHolder::PrintAllData() const {
    const std::string name = itemReference ? itemReference->ItemName : "";
    const int index = itemReference ? itemReference->hiddenIndex : -1;
    return "Name: " + name + "\nIndex: " + std::to_string(index) + "\nRarity: " +
           (itemReference ? RarityName(itemReference->Rarity) : "") + "\nType: " +
           (itemReference ? ItemTypeName(itemReference->TypeOfItem) : "") + "\nCount: " + std::to_string(GetCount()) +
           "\nTotal Stats: " + std::to_string(GetTotalStats()) + "\nPath: " + BuildPathName(itemPath) + "\n";
}

}  // namespace game
