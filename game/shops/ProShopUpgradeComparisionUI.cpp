/*
 * Shows what an upgrade or reforge changes, in two independent components. The first passes either
 * base stats or hidden stats to a single StatNumberUI and then makes the matching group of rows
 * visible. The second fills a current and a new item holder, and runs one endless coroutine per
 * side that swaps the item's picture with its numbers.
 */
#include "game/shops/ProShopUpgradeComparisionUI.h"

#include "game/shops/ProShopTradeRewardUI.h"

namespace game {

void ProShopUpgradeComparisionUI::ToggleBaseStats(bool on) {
    if (baseStatsObj) baseStatsObj->SetActive(on);
    if (hiddenStatsObj) hiddenStatsObj->SetActive(!on);
}

void ProShopUpgradeComparisionUI::ShowStats(const Stats& current, const Stats& newStats) {
    if (statChangeUI) statChangeUI->SetNewBaseStats(current, newStats);
    ToggleBaseStats(true);
}

void ProShopUpgradeComparisionUI::ShowHiddenStats(const EquippableItems& currentItem, int currentLevel) {
    ShowHiddenStatItemChange(currentItem, currentLevel, currentItem, currentLevel + 1);
}

void ProShopUpgradeComparisionUI::ShowHiddenStatItemChange(const EquippableItems& currentItem, int currentLevel,
                                                           const EquippableItems& newItem, int newLevel) {
    if (statChangeUI) statChangeUI->SetNewHiddenStats(currentItem, currentLevel, newItem, newLevel);
    ToggleBaseStats(false);
}

void ProShopReforgeItemComparision::OnEnable() {
    // The Alternate loops never end by themselves, so leftovers from an earlier enable would
    // toggle the same objects out of step with the new pair.
    StopAllCoroutines();
    StartCoroutine(Alternate(engine::Ref<engine::Component>(currentItem.get()), engine::Ref<engine::Component>(currentUI.get())));
    StartCoroutine(Alternate(engine::Ref<engine::Component>(newItem.get()), engine::Ref<engine::Component>(newUI.get())));
}

engine::Routine ProShopReforgeItemComparision::Alternate(engine::Ref<engine::Component> picture, engine::Ref<engine::Component> numbers) {
    // Each side shows its numbers, then its picture, turn about.
    while (true) {
        if (picture) picture->gameObject()->SetActive(false);
        if (numbers) numbers->gameObject()->SetActive(true);
        co_await engine::WaitForSeconds{timeBeforeSwap};
        // Exchanges the coroutine's own parameters, so the next pass hides what was just shown.
        // With the default 2 seconds, a full cycle takes 4.
        std::swap(picture, numbers);
    }
}

void ProShopReforgeItemComparision::ShowStats(const ItemDataHolder& currentItemHolder, const ItemDataHolder& newItemHolder) {
    gameObject()->SetActive(true);
    if (currentItem) currentItem->SetNewProShopTransactionItem(currentItemHolder);
    if (newItem) newItem->SetNewProShopTransactionItem(newItemHolder);
}

}  // namespace game
