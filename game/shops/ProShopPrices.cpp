/*
 * Looks up pro-shop costs and scrap yields by tier, rarity and level, and tests prices against the
 * player's gold and material stacks. The lookups walk nested tables through one bounds-checked
 * helper, so a missing row comes back as null with a log line instead of an out-of-range read. The
 * returned pointers refer to entries inside the shared tables and carry amounts before discount;
 * CanAffordUpgrade applies the discount itself, so it must be given the raw price.
 */
#include "game/shops/ProShopPrices.h"

#include <string>

#include "engine/core/Log.h"
#include "game/items/Item.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/town/TownUpgradeManager.h"

namespace game {

namespace {

constexpr int STEP_INDEX = static_cast<int>(ItemBuildPaths::NONE);

template <class T>
const T* Entry(const std::vector<T>& list, int index, const char* what, int tier) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return &list[static_cast<size_t>(index)];
    engine::Debug::LogError("Error: the pro-shop tables of tier " + std::to_string(tier) + " hold no " + what + " entry " +
                            std::to_string(index));
    return nullptr;
}

float Bonus(TownUpgradeTypes kind) { return TownUpgradeBonusManager::Instance()->GetTownUpgradeBonus(kind); }

}  // namespace

// The cast cuts the discount down to a whole number, so rounding never lowers the price further:
// 99 at a bonus of 0.1 gives 9.9, cut to 9, and a price of 90, while 5 at the same bonus gives
// 0.5, cut to 0, and stays 5.
int ProShopPrices::Discounted(int amount, float bonus) {
    return amount - static_cast<int>(bonus * static_cast<float>(amount));
}

int ProShopPrices::ChargedMaterial(int amount) { return Discounted(amount, Bonus(TownUpgradeTypes::MATERIAL_COST)); }

int ProShopPrices::ChargedGold(int amount) { return Discounted(amount, Bonus(TownUpgradeTypes::GOLD_COST)); }

bool ProShopPrices::HasEnoughResource(const Item* itm, int64_t amt) {
    const ItemDataHolder* stack = PlayerInventoryManager::Instance()->FindMaterialStack(itm);
    // Without a stack the test fails even for an amount of 0.
    return stack && stack->GetCount() >= amt;
}

bool ProShopPrices::CanAffordUpgrade(const PurchaseCost& price) {
    if (!PlayerInventoryManager::Instance()->HasEnoughGold(ChargedGold(price.GoldCost))) return false;
    for (const MaterialCostAmounts& entry : price)
        if (!HasEnoughResource(entry.mat, ChargedMaterial(entry.amount))) return false;
    return true;
}

const ProShopItemData* ProShopPrices::TierRecord(int tier) {
    return Entry(ItemReferenceManager::Instance()->ProShopData, tier, "tier", tier);
}

const PurchaseCost* ProShopPrices::UpgradePriceAt(const ItemDataHolder& stack, int level) {
    const Item* item = stack.GetItem();
    // A null item leaves the record null too, so the one test below covers both and item can be
    // read after it.
    const ProShopItemData* record = item ? TierRecord(stack.CourseIndex()) : nullptr;
    if (!record) return nullptr;
    const auto* rarity = Entry(record->ItemUpgradeData.ItemUpgradeCosts, static_cast<int>(item->Rarity), "upgrade rarity",
                               stack.CourseIndex());
    return rarity ? Entry(rarity->UpgradeCost, level, "upgrade level", stack.CourseIndex()) : nullptr;
}

const PurchaseCost* ProShopPrices::UpgradePrice(const ItemDataHolder& stack) {
    // Tested before the lookup so that a stack at its maximum gives a quiet null instead of a
    // logged table error.
    if (stack.GetLevel() >= stack.MaxLevel()) return nullptr;
    return UpgradePriceAt(stack, stack.GetLevel());
}

const PurchaseCost* ProShopPrices::ReforgePrice(const ItemDataHolder& stack, int pathIndex) {
    const Item* item = stack.GetItem();
    const ProShopItemData* record = item ? TierRecord(stack.CourseIndex()) : nullptr;
    if (!record) return nullptr;
    const auto* rarity = Entry(record->ItemReforgeCostData.ItemReforgeCost, static_cast<int>(item->Rarity),
                               "reforge rarity", stack.CourseIndex());
    // Entry 1 needs both conditions: a LEGENDARY stack with STEP_INDEX reads entry 1, but a COMMON
    // stack with STEP_INDEX, or a LEGENDARY one with path 2, reads entry 0.
    const int k = pathIndex == STEP_INDEX && item->Rarity != Rarities::COMMON ? 1 : 0;
    return rarity ? Entry(rarity->UpgradeCost, k, "reforge", stack.CourseIndex()) : nullptr;
}

const ScrapData* ProShopPrices::ScrapYield(int tier, int rarity, int level) {
    const ProShopItemData* record = TierRecord(tier);
    if (!record) return nullptr;
    const auto* levels = Entry(record->ItemScrapData.ItemScrapAmounts, rarity, "scrap rarity", tier);
    return levels ? Entry(levels->MatAmount, level, "scrap level", tier) : nullptr;
}

}  // namespace game
