#pragma once
// The pro shop's price and yield tables of one tier: upgrade prices, reforge prices and scrap
// yields, each indexed by rarity. Designer data, loaded with the item catalogue.
#include <string>
#include <vector>

#include "game/items/PurchaseCost.h"

namespace game {

class Item;

/// Upgrades: entry L is the price of level L to L + 1. Reforges: entry 0 changes the build path,
/// entry 1 is the rarity or prestige step (a COMMON item's step costs entry 0).
struct UpgradeItemPerLevelCost {
    std::vector<PurchaseCost> UpgradeCost;
};

struct ProShopUpgradeCost {
    std::vector<UpgradeItemPerLevelCost> ItemUpgradeCosts;
};

struct ProShopReforgeCost {
    std::vector<UpgradeItemPerLevelCost> ItemReforgeCost;
};

/// One material a scrapped unit gives back: a whole number drawn from both bounds inclusive.
struct ScrapAmounts {
    /// The material's content id; `MaterialToGiveBack` is resolved from it at load.
    std::string materialId;
    Item* MaterialToGiveBack = nullptr;
    int lowerBound = 0;
    int upperBound = 0;
};

/// What one level of one rarity gives back.
struct ScrapData {
    std::vector<ScrapAmounts> EachMaterialAmount;

    auto begin() const { return EachMaterialAmount.begin(); }
    auto end() const { return EachMaterialAmount.end(); }
};

/// Indexed by item level, 0 to the rarity's maximum level.
struct ScrapMaterialAmounts {
    std::vector<ScrapData> MatAmount;
};

struct ProShopScrapMaterial {
    std::vector<ScrapMaterialAmounts> ItemScrapAmounts;
};

}  // namespace game
