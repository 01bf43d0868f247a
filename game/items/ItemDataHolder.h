#pragma once
// One owned stack: a count of one definition at one upgrade level, build path and number of reforge
// prestiges, with the equipped, locked and scrap-mark flags and the cached total of stat points.
#include <cstdint>
#include <string>

#include "game/core/HiddenInt.h"
#include "game/core/HiddenLong.h"
#include "game/core/ItemEnums.h"

namespace game {

class Item;
struct ItemSaveData;
struct ItemDataSaveLoad;

class ItemDataHolder {
public:
    ItemDataHolder() = default;
    ItemDataHolder(Item* definition, int64_t count, bool equipped, int level, ItemBuildPaths path, int prestiges,
                   bool computeTotals);
    /// A found item coming home: level 0, HEALTH_MAIN, no prestige, totals computed.
    explicit ItemDataHolder(const ItemDataSaveLoad& row);
    /// A stored row; totals not computed (the loading code does that).
    ItemDataHolder(const ItemSaveData& row, bool equipped);
    /// A copy with its totals computed.
    ItemDataHolder(const ItemDataHolder& other);
    ItemDataHolder& operator=(const ItemDataHolder& other) = default;
    ItemDataHolder(ItemDataHolder&&) noexcept = default;
    ItemDataHolder& operator=(ItemDataHolder&&) noexcept = default;

    void CalculateTotalStats();
    /// The tier: the definition's location plus the reforge prestiges.
    int CourseIndex() const;
    /// The rarity clamped to 0..MAX_ITEM_LEVEL.
    int MaxLevel() const;
    void LevelUp(ItemBuildPaths newPath);

    int GetTotalStats() const { return TotalItemStats; }
    int GetLevel() const { return itemLevel; }
    int GetPrestiges() const { return NumberOfReforgePrestiges; }
    int64_t GetCount() const { return itemCount; }
    Item* GetItem() const { return itemReference; }
    ItemBuildPaths GetPath() const { return itemPath; }
    bool GetEquipped() const { return isEquipped; }
    bool GetLocked() const { return isLocked; }
    bool ShouldDelete() const { return markForDeletion; }

    void SetCount(int64_t count) { itemCount = count; }
    void IncCount() { itemCount = HiddenLong::Increment(itemCount, 1); }
    void DecCount() { itemCount = HiddenLong::Increment(itemCount, -1); }
    void IncByAmount(int64_t amount) { itemCount = HiddenLong::Increment(itemCount, amount); }
    void DecByAmount(int64_t amount) { itemCount = HiddenLong::Increment(itemCount, -amount); }
    void SetLevel(int level) { itemLevel = level; }
    void SetPath(ItemBuildPaths path) { itemPath = path; }
    void SetItem(Item* item) { itemReference = item; }
    void SetEquipped(bool equipped) { isEquipped = equipped; }
    void SetMarkForDeletion(bool mark) { markForDeletion = mark; }
    void SetPrestigeAmount(int prestiges) { NumberOfReforgePrestiges = prestiges; }
    void IncPrestigeAmount() { NumberOfReforgePrestiges = NumberOfReforgePrestiges + 1; }
    void ToggleLocked() { isLocked = !isLocked; }
    void SetLockedWhenUnequip(bool locked) {
        if (locked) isLocked = true;
    }
    std::string PrintAllData() const;

    Item* itemReference = nullptr;
    HiddenLong itemCount;
    HiddenInt itemLevel;
    ItemBuildPaths itemPath = ItemBuildPaths::HEALTH_MAIN;
    bool isEquipped = false;
    bool isLocked = false;
    bool markForDeletion = false;
    HiddenInt TotalItemStats;
    HiddenInt NumberOfReforgePrestiges;
};

}  // namespace game
