#pragma once
// What an action panel's more-information view shows: the stat comparison of an upgrade or
// reforge, or a trade's reward list.
#include <string>

#include "game/items/ItemDataHolder.h"
#include "game/items/PurchaseCost.h"
#include "game/progression/Stats.h"

#include "engine/core/Core.h"

namespace game {

class EquippableItems;
class ProShopUpgradeComparisionUI;
class ProShopTradeRewardListUI;

class ProShopTradeUpgradeReforgeMoreInfoPanel : public engine::Component {
public:
    engine::Ref<ProShopUpgradeComparisionUI> comparisionUI;
    engine::Ref<ProShopTradeRewardListUI> tradeUI;

    void DisplayUpgradeComparision(const Stats& newStats, const Stats& currentStats);
    void DisplayHiddenStatUpgradeComparision(const EquippableItems& currentStats, int currentLevel);
    void DisplayTradeItemRewardList(const PurchaseCost& RewardList, const std::string& description, bool isMulitReward);
    /// The rarity or prestige step: the item against what it becomes (its next rarity, or itself
    /// with one prestige more at level 4), at level 0 on HEALTH_MAIN.
    void DisplayReforgeItemUpgradeCase(const ItemDataHolder& currentItem);
    /// What a rarity or prestige step turns a stack into.
    static ItemDataHolder StepResult(const ItemDataHolder& currentItem);

private:
    void ShowComparison(bool on);
};

}  // namespace game
