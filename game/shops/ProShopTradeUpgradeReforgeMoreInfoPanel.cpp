/*
 * Switches between a stat comparison and a reward list, showing one at a time, and fills the
 * chosen one. For a rarity or prestige step it first works out the resulting stack with
 * StepResult, then picks visible or hidden stats by item type. Either view may be unassigned, in
 * which case its part is skipped.
 */
#include "game/shops/ProShopTradeUpgradeReforgeMoreInfoPanel.h"

#include "game/core/AllGameConstants.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/shops/ProShopTradeRewardUI.h"
#include "game/shops/ProShopUpgradeComparisionUI.h"

namespace game {

void ProShopTradeUpgradeReforgeMoreInfoPanel::ShowComparison(bool on) {
    if (comparisionUI) comparisionUI->gameObject()->SetActive(on);
    if (tradeUI) tradeUI->gameObject()->SetActive(!on);
}

void ProShopTradeUpgradeReforgeMoreInfoPanel::DisplayUpgradeComparision(const Stats& newStats, const Stats& currentStats) {
    ShowComparison(true);
    // The order swaps here: this method takes the new stats first, while ShowStats takes the
    // current ones first.
    if (comparisionUI) comparisionUI->ShowStats(currentStats, newStats);
}

void ProShopTradeUpgradeReforgeMoreInfoPanel::DisplayHiddenStatUpgradeComparision(const EquippableItems& currentStats, int currentLevel) {
    ShowComparison(true);
    if (comparisionUI) comparisionUI->ShowHiddenStats(currentStats, currentLevel);
}

void ProShopTradeUpgradeReforgeMoreInfoPanel::DisplayTradeItemRewardList(const PurchaseCost& RewardList, const std::string& description,
                                                                         bool isMulitReward) {
    ShowComparison(false);
    if (tradeUI) tradeUI->InitRewardItems(RewardList, description, isMulitReward);
}

// A level 4 item with 1 prestige and no next rarity becomes itself at level 0 with 2 prestiges;
// below the maximum level the prestiges carry over unchanged.
ItemDataHolder ProShopTradeUpgradeReforgeMoreInfoPanel::StepResult(const ItemDataHolder& currentItem) {
    auto* definition = dynamic_cast<EquippableItems*>(currentItem.GetItem());
    Item* result = definition && definition->NextRarityInLine ? definition->NextRarityInLine : currentItem.GetItem();
    const bool prestige = currentItem.GetLevel() == AllGameConstants::MAX_ITEM_LEVEL;
    return ItemDataHolder(result, 1, false, 0, ItemBuildPaths::HEALTH_MAIN, currentItem.GetPrestiges() + (prestige ? 1 : 0), true);
}

void ProShopTradeUpgradeReforgeMoreInfoPanel::DisplayReforgeItemUpgradeCase(const ItemDataHolder& currentItem) {
    const ItemDataHolder result = StepResult(currentItem);
    ShowComparison(true);
    // An empty stack still switches the view but leaves the comparison's contents as they were.
    if (!comparisionUI || !result.GetItem()) return;
    const ItemType type = result.GetItem()->TypeOfItem;
    if (type != ItemType::GOLFCART && type != ItemType::BALL) {
        const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
        comparisionUI->ShowStats(catalogue->GetItemStatUpgrade(currentItem, currentItem.GetPath(), currentItem.GetLevel()),
                                 catalogue->GetItemStatUpgrade(result, ItemBuildPaths::HEALTH_MAIN, 0));
    } else {
        // Golf carts and balls are compared by hidden stats, which needs both definitions to be
        // equipment.
        const auto* from = dynamic_cast<const EquippableItems*>(currentItem.GetItem());
        const auto* to = dynamic_cast<const EquippableItems*>(result.GetItem());
        if (from && to) comparisionUI->ShowHiddenStatItemChange(*from, currentItem.GetLevel(), *to, 0);
    }
}

}  // namespace game
