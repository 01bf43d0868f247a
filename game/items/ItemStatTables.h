#pragma once
// How an item's stat points are counted and split: the tier gains, the stat template and the
// pro-shop record of each tier that holds the gains.
#include <array>
#include <string>
#include <vector>

#include "game/core/CourseDropLocation.h"
#include "game/core/ItemEnums.h"
#include "game/items/ProShopTables.h"
#include "game/progression/Stats.h"

namespace game {

class EquippableItems;

struct ItemStatData {
    StatType statType = StatType::HEALTH;
    float statAmount = 0.0f;
};

/// Position i gives the share of the level-up points that goes to the i-th largest stat share.
class EquippableItemTemplate {
public:
    std::string id;
    std::array<ItemStatData, 3> StatOrder{{{StatType::HEALTH, 1.0f}, {StatType::DAMAGE, 0.0f}, {StatType::MANA, 0.0f}}};

    /// The path split of a levelled item; `stats` holds the definition's shares on entry.
    void GetItemTotalStats(Stats& stats, ItemBuildPaths path, int totalStats, int levelUpStats, int baseStatTotal) const;
    /// The even split (ALL_EQUAL, or no level-up points).
    void HandleEqualPathItem(Stats& stats, int totalStats, int levelUpStats, int baseStatTotal) const;
};

/// The stat points of one rarity in one tier.
struct LevelUpStatGains {
    /// Points of a level-0 item.
    int BaseStats = 0;
    /// Points each level adds.
    int LevelUpStats = 0;

    Stats GetItemStats(const EquippableItems& definition, ItemBuildPaths path, int level) const;
    int GetTotalStats(int level) const { return BaseStats + level * LevelUpStats; }
    int GetBaseStats() const { return BaseStats; }
    int GetLevelIncrement() const { return LevelUpStats; }
};

struct ProShopLevelUpStats {
    /// Indexed by rarity.
    std::vector<LevelUpStatGains> ItemStatLevelGains;
};

/// The pro-shop record of one tier: prices, scrap yields and stat gains.
struct ProShopItemData {
    CourseDropLocation CourseLocation = CourseDropLocation::NONE;
    ProShopUpgradeCost ItemUpgradeData;
    ProShopScrapMaterial ItemScrapData;
    ProShopLevelUpStats ItemLevelUpStatsData;
    ProShopReforgeCost ItemReforgeCostData;
};

/// Round to nearest, an exact half to the even neighbour.
int RoundHalfEven(float x);

}  // namespace game
