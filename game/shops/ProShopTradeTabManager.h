#pragma once
// The pro shop's trade tab: one action panel per fixed trade, kept affordable-current, a
// confirmation, and the purchase announced as "ProShopTradePurchased" for the shop to apply.
#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/town/TownUpgradeListener.h"

namespace game {

class ProShopTradeObject;
class ProShopTradeUpgradeReforgePanel;

class ProShopTradeTabManager : public engine::Component, public TownUpgradeListener {
public:
    static constexpr const char* RANDOM_KEY = "ProShopTradeTabManager";

    /// In display order.
    std::vector<ProShopTradeObject*> AllGameTrades;
    /// Makes one trade panel under the list's content.
    std::function<ProShopTradeUpgradeReforgePanel*(engine::GameObject* content)> tradePanelFactory;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::GameObject> ConfirmationUIPopUp;
    int lastTradeAttemptedToPurchaseIndex = -1;
    std::vector<engine::Ref<ProShopTradeUpgradeReforgePanel>> GameTradeUIObjects;

    /// Builds the panels, once.
    void InitUI();
    /// Re-tests every panel against the stocks; panels set up under other town discounts are set up
    /// again first, so a discount bought while the shop was closed shows when it opens.
    void RefreshTradeValues();
    /// Sets every panel up again so each price carries the town's current discounts.
    void UpdateTradeUIAfterTownUpgrade() override;
    void TradePurchaseCallback(int tradeIndex);
    void PurchaseTrade();
    void CancelTrade();
    /// Buys the given trade at once, with no confirmation and no affordability test: the caller
    /// must make sure the trade is in the list and affordable.
    void AutoPurchaseTrade(const ProShopTradeObject* trade);

protected:
    void OnEnable() override;

private:
    /// The town discounts the panels' prices were last set up with.
    float materialBonus_ = 0.0f;
    float goldBonus_ = 0.0f;
    void RememberDiscounts();
};

}  // namespace game
