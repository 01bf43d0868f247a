#pragma once
// The pro shop's prices: the tier tables of the item catalogue, the town discount that every shown,
// tested and charged price carries, and the affordability tests.
#include <cstdint>

#include "game/items/PurchaseCost.h"
#include "game/items/ProShopTables.h"

namespace game {

class Item;
class ItemDataHolder;
struct ProShopItemData;

struct ProShopPrices {
    /// A material amount after the town's MATERIAL_COST discount: c - (int)(bonus x c), in single precision.
    static int ChargedMaterial(int amount);
    /// The gold part after the town's GOLD_COST discount.
    static int ChargedGold(int amount);
    /// c - (int)(bonus x c); a bonus below 1 never makes a non-zero price free.
    static int Discounted(int amount, float bonus);

    /// True when the player has a stack of `itm` with at least `amt`; a material never owned fails.
    static bool HasEnoughResource(const Item* itm, int64_t amt);
    /// The discounted gold part and every discounted material entry are affordable.
    static bool CanAffordUpgrade(const PurchaseCost& price);

    /// The record of a tier; none (logged) past the tables.
    static const ProShopItemData* TierRecord(int tier);
    /// The price of the stack's next level; none at its maximum level or where the tables lack it.
    static const PurchaseCost* UpgradePrice(const ItemDataHolder& stack);
    /// The price of raising the stack from `level` to `level + 1` in its tier.
    static const PurchaseCost* UpgradePriceAt(const ItemDataHolder& stack, int level);
    /// The reforge price: entry 1 for the rarity or prestige step (`pathIndex` 4) of a non-COMMON
    /// stack, else entry 0.
    static const PurchaseCost* ReforgePrice(const ItemDataHolder& stack, int pathIndex);
    /// The scrap yields of one level of a rarity in a tier; none where the tables lack them.
    static const ScrapData* ScrapYield(int tier, int rarity, int level);
};

}  // namespace game
