// Trades: the reward granted, the price charged with the town's discounts and the panels' purchase
// buttons following the stocks.
#include <gtest/gtest.h>

#include <map>

#include "game/shops/ProShopTradeObject.h"
#include "game/shops/ProShopTradeTabManager.h"
#include "game/shops/ProShopTradeUpgradeReforgePanel.h"
#include "game/town/TownUpgradeListener.h"
#include "tests/game/shops/ProShopFixture.h"

using namespace game;

namespace {

// Fills the trade tab with trades made by each test, opens the shop and buys them by index. A
// purchase takes two calls: the panel's callback picks the trade and the second call carries it
// out. The tests then check the reward, the discounted charge and whether the panels' purchase
// buttons match what is left. Trades are added before opening, and each panel shares its index
// with its trade.
class Trades : public shoptest::Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        engine::GameObject* tab = engine::GameObject::Create("Trades", shop->gameObject());
        tab->SetActive(false);
        trades = tab->AddComponent<ProShopTradeTabManager>();
        trades->content = tab->AddComponent<engine::RectTransform>();
        // Builds a bare panel with just a purchase button, the one part that these tests read.
        trades->tradePanelFactory = [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("Trade Panel", parent);
            auto* panel = go->AddComponent<ProShopTradeUpgradeReforgePanel>();
            panel->PurchaseButton = engine::GameObject::Create("Buy", go)->AddComponent<engine::Button>();
            return panel;
        };
        shop->tradingManager = trades;
    }
    // The tab manager keeps raw pointers, so the fixture owns the trades for the length of the
    // test. Each one is allocated separately, which keeps its address valid when the vector of
    // owners grows.
    ProShopTradeObject& Trade(PurchaseCost cost, std::vector<std::pair<Item*, int>> rewards, bool random = false) {
        auto& t = owned.emplace_back(std::make_unique<ProShopTradeObject>());
        t->TradeCost = std::move(cost);
        for (auto [item, n] : rewards) t->RewardList.MaterialCost.push_back({"", item, n});
        t->SelectRandomReward = random;
        trades->AllGameTrades.push_back(t.get());
        return *t;
    }
    void BuyTrade(int index) {
        trades->TradePurchaseCallback(index);
        trades->PurchaseTrade();
    }
    bool Buyable(int index) const { return trades->GameTradeUIObjects[static_cast<size_t>(index)]->PurchaseButton->interactable(); }

    ProShopTradeTabManager* trades = nullptr;
    std::vector<std::unique_ptr<ProShopTradeObject>> owned;
};

TEST_F(Trades, AFixedTradeGrantsEntryZeroAndChargesTheDiscountedPrice) {
    // The second reward has a different material and amount, so granting the wrong entry, or both,
    // would show.
    Trade(Price(100, {{0, 10}}), {{catalogue.materials[1], 3}, {catalogue.materials[2], 9}});
    SetTownLevel(TownUpgradeTypes::MATERIAL_COST, 3);
    inventory->SetGold(200);
    OwnMaterial(0, 20);
    Open();
    BuyTrade(0);
    EXPECT_EQ(MaterialCount(1), 3);
    EXPECT_EQ(MaterialCount(2), 0);
    EXPECT_EQ(MaterialCount(0), 20 - 9) << "10 less 15 %, truncated";
    // The town level set above is for materials alone, so gold is charged in full.
    EXPECT_EQ(inventory->GetGold(), 100);
    // The new material stack is the one a second trade adds to.
    BuyTrade(0);
    EXPECT_EQ(MaterialCount(1), 6);
    // Two purchases at 9 each leave 2 of the 20.
    EXPECT_EQ(MaterialCount(0), 2);
}

TEST_F(Trades, ARandomTradeDrawsEachEquipmentEntryAboutEquallyAndMarksItSeen) {
    auto* bow = catalogue.Equipment<Weapons>(ItemType::BOW, Rarities::UNCOMMON);
    // The payload names items by their catalogue place, so the bow must be in the catalogue.
    ItemReferenceManager::Instance()->AllGameItemsByRarityThenType = catalogue.rarities;
    // The price is zero, so 300 purchases in a row cannot run out of funds.
    Trade(Price(0, {}), {{catalogue.sword, 1}, {catalogue.helmet, 2}, {bow, 1}}, true);
    Open();
    constexpr int DRAWS = 300;
    for (int i = 0; i < DRAWS; ++i) BuyTrade(0);
    const int64_t swords = Find(catalogue.sword)->GetCount();
    // The helmet entry grants two units per draw, so halving the count gives the number of draws.
    const int64_t helmets = Find(catalogue.helmet)->GetCount() / 2;
    const int64_t bows = Find(bow)->GetCount();
    EXPECT_EQ(swords + helmets + bows, DRAWS);
    for (int64_t n : {swords, helmets, bows}) {
        // About 100 draws per entry are expected. The standard deviation is roughly 8, so a margin
        // of 40 makes a chance failure very unlikely.
        EXPECT_GT(n, DRAWS / 3 - 40);
        EXPECT_LT(n, DRAWS / 3 + 40);
    }
    EXPECT_TRUE(catalogue.sword->hasBeenDropped && catalogue.helmet->hasBeenDropped && bow->hasBeenDropped);
}

TEST_F(Trades, PanelsFollowTheStocksAndTheTownDiscount) {
    Trade(Price(10, {{0, 4}}), {{catalogue.materials[1], 1}});
    Trade(Price(0, {{0, 5}}), {{catalogue.materials[2], 1}});
    OwnMaterial(0, 8);
    inventory->SetGold(100);
    Open();
    shop->SetUIScreenButton(ProShopManager::TRADE_TAB);
    ASSERT_EQ(trades->GameTradeUIObjects.size(), 2u);
    EXPECT_TRUE(Buyable(0));
    EXPECT_TRUE(Buyable(1));
    BuyTrade(0);
    EXPECT_EQ(MaterialCount(0), 4);
    EXPECT_TRUE(Buyable(0)) << "exactly enough left";
    EXPECT_FALSE(Buyable(1)) << "5 needed, 4 left";
    SetTownLevel(TownUpgradeTypes::MATERIAL_COST, 4);
    // The caddie shack reaches the trades through the town's listener when a cost upgrade is bought.
    auto* listener = engine::Object::FindObjectOfType<TownUpgradeListener>(true);
    // The trade tab is itself the listener, so the search must find that same object. The cast
    // compares both as pointers to the listener type.
    ASSERT_EQ(listener, static_cast<TownUpgradeListener*>(trades));
    listener->UpdateTradeUIAfterTownUpgrade();
    EXPECT_TRUE(Buyable(1)) << "5 less 20 % is 4";
    BuyTrade(1);
    EXPECT_EQ(MaterialCount(0), 0);
    // Nothing is left for either trade. The first still costs 4, because 20 % of 4 is 0.8 and
    // truncates to no discount.
    EXPECT_FALSE(Buyable(0));
    EXPECT_FALSE(Buyable(1));
}

TEST_F(Trades, AutoPurchaseBuysOnlyATradeOfTheList) {
    Trade(Price(0, {}), {{catalogue.materials[4], 2}});
    ProShopTradeObject stranger;
    Open();
    // This trade is not in the tab's list. The reward count must stay at 0, which shows that an
    // unknown trade does not fall back to the first one.
    trades->AutoPurchaseTrade(&stranger);
    EXPECT_EQ(MaterialCount(4), 0);
    trades->AutoPurchaseTrade(trades->AllGameTrades[0]);
    EXPECT_EQ(MaterialCount(4), 2);
}

}  // namespace
