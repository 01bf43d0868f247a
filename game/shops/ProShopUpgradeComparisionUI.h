#pragma once
// The before/after comparison of an upgrade or reforge: base-stat rows for ordinary equipment,
// hidden-stat rows for golf carts and balls; and the alternating before/after picture.
#include "engine/core/Coroutine.h"
#include "game/items/ItemDataHolder.h"
#include "game/progression/Stats.h"
#include "game/shops/StatNumberUI.h"

namespace game {

class EquippableItems;
class ProShopTradeUpgradeReforgeItemHolder;

class ProShopUpgradeComparisionUI : public engine::Component {
public:
    engine::Ref<StatNumberUI> statChangeUI;
    engine::Ref<engine::GameObject> hiddenStatsObj;
    engine::Ref<engine::GameObject> baseStatsObj;

    void ShowStats(const Stats& current, const Stats& newStats);
    /// The item at `currentLevel` against the same item one level up.
    void ShowHiddenStats(const EquippableItems& currentItem, int currentLevel);
    void ShowHiddenStatItemChange(const EquippableItems& currentItem, int currentLevel, const EquippableItems& newItem, int newLevel);
    /// Base rows when on, hidden rows otherwise.
    void ToggleBaseStats(bool on);
};

class ProShopReforgeItemComparision : public engine::Component {
public:
    engine::Ref<StatNumberUI> currentUI;
    engine::Ref<StatNumberUI> newUI;
    engine::Ref<ProShopTradeUpgradeReforgeItemHolder> currentItem;
    engine::Ref<ProShopTradeUpgradeReforgeItemHolder> newItem;
    /// Seconds each side shows its numbers before its picture returns.
    float timeBeforeSwap = 2.0f;

    void ShowStats(const ItemDataHolder& currentItemHolder, const ItemDataHolder& newItemHolder);

protected:
    void OnEnable() override;

private:
    engine::Routine Alternate(engine::Ref<engine::Component> picture, engine::Ref<engine::Component> numbers);
};

}  // namespace game
