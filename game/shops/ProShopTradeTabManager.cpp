/*
 * Builds one panel per trade, keeps the panels' prices in step with the town's discounts, and
 * turns a confirmed choice into a purchase event. A press on a panel stores its index in
 * AllGameTrades and opens the confirmation; PurchaseTrade later reads that index, so the panels
 * and the trade list must keep the same order. No currency or item is moved here: the event
 * carries the cost and the chosen reward.
 */
#include "game/shops/ProShopTradeTabManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/shops/ProShopPurchaseTradeEvent.h"
#include "game/shops/ProShopTradeObject.h"
#include "game/shops/ProShopTradeUpgradeReforgePanel.h"
#include "game/town/TownUpgradeManager.h"

namespace game {

void ProShopTradeTabManager::InitUI() {
    // Existing panels end the call, so no trade gets a second panel.
    if (!GameTradeUIObjects.empty() || !tradePanelFactory || !content) return;
    for (size_t i = 0; i < AllGameTrades.size(); ++i) {
        ProShopTradeUpgradeReforgePanel* panel = tradePanelFactory(content->gameObject());
        // The button can be wired before the panel has its index, because the panel reads the
        // index when pressed.
        panel->InitButtonCallback(ProShopTradeUpgradeReforgePanel::TRADE_MODE, [this](int index) { TradePurchaseCallback(index); });
        panel->SetNewTradePanel(*AllGameTrades[i], static_cast<int>(i));
        GameTradeUIObjects.emplace_back(panel);
    }
    RememberDiscounts();
}

void ProShopTradeTabManager::RememberDiscounts() {
    const TownUpgradeBonusManager* town = TownUpgradeBonusManager::Instance();
    materialBonus_ = town->GetTownUpgradeBonus(TownUpgradeTypes::MATERIAL_COST);
    goldBonus_ = town->GetTownUpgradeBonus(TownUpgradeTypes::GOLD_COST);
}

void ProShopTradeTabManager::OnEnable() {
    RefreshTradeValues();
    if (scrollView) scrollView->SetNormalizedPosition({0.0f, 1.0f});
}

void ProShopTradeTabManager::RefreshTradeValues() {
    const TownUpgradeBonusManager* town = TownUpgradeBonusManager::Instance();
    // A changed discount needs a full set-up, which ends by testing the balances itself; otherwise
    // re-testing the existing cells is enough.
    if (!GameTradeUIObjects.empty() && (town->GetTownUpgradeBonus(TownUpgradeTypes::MATERIAL_COST) != materialBonus_ ||
                                        town->GetTownUpgradeBonus(TownUpgradeTypes::GOLD_COST) != goldBonus_)) {
        UpdateTradeUIAfterTownUpgrade();
        return;
    }
    for (size_t i = 0; i < GameTradeUIObjects.size() && i < AllGameTrades.size(); ++i)
        if (GameTradeUIObjects[i]) GameTradeUIObjects[i]->UpdateMaterialCountTradePanel(AllGameTrades[i]->TradeCost);
}

void ProShopTradeTabManager::UpdateTradeUIAfterTownUpgrade() {
    for (size_t i = 0; i < GameTradeUIObjects.size() && i < AllGameTrades.size(); ++i)
        if (GameTradeUIObjects[i]) GameTradeUIObjects[i]->SetNewTradePanel(*AllGameTrades[i], static_cast<int>(i));
    RememberDiscounts();
}

void ProShopTradeTabManager::TradePurchaseCallback(int tradeIndex) {
    lastTradeAttemptedToPurchaseIndex = tradeIndex;
    if (ConfirmationUIPopUp) ConfirmationUIPopUp->SetActive(true);
}

void ProShopTradeTabManager::PurchaseTrade() {
    // The index is -1 until a trade is chosen, and this test rejects that.
    if (lastTradeAttemptedToPurchaseIndex < 0 || static_cast<size_t>(lastTradeAttemptedToPurchaseIndex) >= AllGameTrades.size()) {
        engine::Debug::LogError("Error: a trade was bought that is not in the trade list");
        CancelTrade();
        return;
    }
    const ProShopTradeObject& trade = *AllGameTrades[static_cast<size_t>(lastTradeAttemptedToPurchaseIndex)];
    ProShopPurchaseTradeEvent payload;
    payload.TradeCost = trade.TradeCost;
    const auto& rewards = trade.RewardList.MaterialCost;
    if (rewards.empty()) {
        engine::Debug::LogError("Error: the trade \"" + trade.id + "\" has no reward");
        CancelTrade();
        return;
    }
    // A trade without a random draw pays out entry 0 of its reward list.
    size_t r = 0;
    if (trade.SelectRandomReward) {
        r = static_cast<size_t>(RandomNumber::Instance()->GetRandomInt(RANDOM_KEY, 0, static_cast<int>(rewards.size())));
        // The flag is set on the definition the reward list points to, and only for equipment that
        // was drawn.
        if (auto* e = dynamic_cast<EquippableItems*>(rewards[r].mat)) e->hasBeenDropped = true;
    }
    payload.RewardItem = rewards[r].mat;
    payload.RewardAmount = rewards[r].amount;
    EventManager::TriggerEvent(AllGameEvents::PURCHASE_PRO_SHOP_TRADE, payload.ToJson());
    // Runs after the event so that balances changed by handlers during it show in the prices.
    RefreshTradeValues();
    CancelTrade();
}

void ProShopTradeTabManager::CancelTrade() {
    if (ConfirmationUIPopUp) ConfirmationUIPopUp->SetActive(false);
}

void ProShopTradeTabManager::AutoPurchaseTrade(const ProShopTradeObject* trade) {
    auto it = std::find(AllGameTrades.begin(), AllGameTrades.end(), trade);
    if (it == AllGameTrades.end()) {
        engine::Debug::LogError("Error: a trade was bought that is not in the trade list");
        return;
    }
    // PurchaseTrade works from the stored index, so the pointer is turned into one first: the
    // third trade in the list gives 2.
    lastTradeAttemptedToPurchaseIndex = static_cast<int>(it - AllGameTrades.begin());
    PurchaseTrade();
}

}  // namespace game
