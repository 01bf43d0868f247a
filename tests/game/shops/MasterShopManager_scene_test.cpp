// The master shop's offers: the daily sale against server time, gold prices scaled to the player's
// furthest course, purchases that charge the multiplied price and grant every entry or one draw per
// chest, wallet credits for drawn gold and gems, and the limited offers of the server's payload.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Canvas.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/progression/PlayerProgressData.h"
#include "game/shops/MasterShopManager.h"
#include "game/shops/MasterShopPrices.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::DateTime;

namespace {

// Sets up a shop with a small catalogue, a wallet and the reward pop-up. The shop's object stays
// inactive, so its startup does not run and each test calls the methods it needs.
class MasterShop : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Seeds depend on the key alone, so draws repeat from run to run and the checks on random
        // rewards do not fail by chance.
        RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 7u; });
        refs = catalogue.Install();
        gold = Currency(GOLD_ITEM_NAME);
        gem = Currency(GEM_ITEM_NAME);
        testing_support::MakeObjectWith<EventManager>("Events");
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::BuildObject([&] { return MoreItemsPopUpScript::Build(canvas)->gameObject(); });
        potions = Offer(CurrencyTypes::GOLD, 0.1f, {{catalogue.potion, 0, 5}});
        gemPotion = Offer(CurrencyTypes::GEMS, 10, {{catalogue.token, 0, 1}});
        // A reward is an item, its weight and its amount. The sword weighs 3 and the helmet 1, so
        // a draw gives the sword three times in four.
        chest = Offer(CurrencyTypes::GEMS, 20, {{catalogue.sword, 3, 1}, {catalogue.helmet, 1, 1}}, true);
        colossal = Offer(CurrencyTypes::GEMS, 30, {{catalogue.potion, 0, 25}});
        // The order sets the indexes the server payload refers to: 0 is the weighted chest and 1
        // is the ball chest.
        refs->AllGameItemChests = {chest, Offer(CurrencyTypes::GEMS, 5, {{catalogue.ball, 1, 1}}, true)};
        refs->AllGameColossalPotionsTrades = {colossal};
        engine::GameObject* go = engine::GameObject::Create("Master Shop");
        go->SetActive(false);
        shop = go->AddComponent<MasterShopManager>();
        shop->permanentShopItems[0].items = {chest};
        // The daily sale is drawn from this list. It holds one gold and one gem offer, which lets
        // a test tell the two kinds of sale apart by comparing pointers.
        shop->permanentShopItems[1].items = {potions, gemPotion};
        inventory = PlayerInventoryManager::Instance();
    }
    void TearDown() override {
        // The seed source is shared by the whole program, so an empty function is put back for the
        // tests that follow.
        RandomNumber::SetSeedSource({});
        EngineTest::TearDown();
    }
    Item* Currency(const char* name) {
        auto* item = catalogue.Own<Materials>();
        item->ItemName = name;
        item->hiddenIndex = -1;
        return item;
    }
    // The cost means different things by currency: a number of gems, or for gold a factor that is
    // scaled to the player's furthest course. The fixture owns the offer.
    MasterShopTradeItemSO* Offer(CurrencyTypes currency, float cost, std::vector<MasterShopChestWeighting> rewards, bool isChest = false) {
        auto offer = std::make_unique<MasterShopTradeItemSO>();
        offer->currencyType = currency;
        offer->ItemCost = cost;
        offer->RewardList = std::move(rewards);
        offer->SelectRandomReward = isChest;
        offers.push_back(std::move(offer));
        return offers.back().get();
    }
    /// Buys n units of an offer as the pop-up's Buy does.
    void Buy(MasterShopTradeItemSO* offer, int n) {
        // Selecting must come first, because the buy callback receives only the number of units
        // and works on the offer selected last.
        shop->SelectShopItemCallback(offer);
        shop->BuyItemCallback(n);
    }
    int64_t Owned(Item* item) const {
        return inventory->GetItemCount(ItemDataHolder(item, 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true));
    }
    // One entry per line of the pop-up, so its size tells whether repeated rewards were merged.
    std::vector<Item*> PopUpItems() const {
        std::vector<Item*> out;
        for (const ItemDataHolder& s : MoreItemsPopUpScript::Instance()->itemData) out.push_back(s.GetItem());
        return out;
    }

    itemtest::TestCatalogue catalogue;
    std::vector<std::unique_ptr<MasterShopTradeItemSO>> offers;
    ItemReferenceManager* refs = nullptr;
    PlayerInventoryManager* inventory = nullptr;
    MasterShopManager* shop = nullptr;
    Item* gold = nullptr;
    Item* gem = nullptr;
    MasterShopTradeItemSO *potions = nullptr, *gemPotion = nullptr, *chest = nullptr, *colossal = nullptr;
};

TEST_F(MasterShop, TheFirstFetchDrawsASaleUntilTheNextMidnightAndALaterDayChangesItOnce) {
    shop->LoadSaleData(MasterShopSaleSaveData());
    // At 18:45:30 on the 27th, the sale ends at midnight on the 28th, so lastTimeLoadedSale holds
    // the end of the sale and not the moment of the fetch.
    const DateTime first(2026, 12, 27, 18, 45, 30, 0, engine::DateTimeKind::Utc);
    shop->SetNewSaleItem(first);
    ASSERT_NE(shop->potionSaleIdx, -1);
    EXPECT_EQ(shop->lastTimeLoadedSale, DateTime(2026, 12, 28, 0, 0, 0, 0, engine::DateTimeKind::Utc));
    MasterShopTradeItemSO* onSale = shop->SaleOffer();
    // The discount is written onto the offer itself, so a sale that ends has to set it back to 0.
    EXPECT_EQ(onSale->percentOff, shop->saleAmount);
    EXPECT_GT(onSale->percentOff, 0.0f);

    // Fetches before that midnight change nothing.
    const MasterShopSaleSaveData drawn = shop->SaveSaleData();
    // Five hours on it is 23:45:30, still the same day.
    shop->SetNewSaleItem(first.AddHours(5));
    EXPECT_EQ(shop->SaveSaleData().potionIdx, drawn.potionIdx);
    EXPECT_EQ(shop->SaveSaleData().lastTimeGeneratedPotion.value, drawn.lastTimeGeneratedPotion.value);

    // Thirty hours on: one new draw, of the other offer; the old one is back at full price.
    shop->SetNewSaleItem(first.AddHours(30));
    // The clock now shows 00:45:30 on the 29th. Two midnights have passed but there is a single
    // draw, and the new sale ends on the 30th. With two offers in the list, a different index must
    // mean the other one.
    EXPECT_NE(shop->potionSaleIdx, drawn.potionIdx);
    EXPECT_EQ(onSale->percentOff, 0.0f);
    EXPECT_EQ(shop->lastTimeLoadedSale, DateTime(2026, 12, 30, 0, 0, 0, 0, engine::DateTimeKind::Utc));

    // The stored row brings the same sale back in a fresh scene.
    const MasterShopSaleSaveData stored = shop->SaveSaleData();
    // Clearing the discount imitates a fresh scene. The row is saved after that, so the amount has
    // to come from the shop's own field and be put back on the offer by the load.
    shop->SaleOffer()->percentOff = 0.0f;
    shop->LoadSaleRow(shop->SaveSaleRow());
    EXPECT_EQ(shop->potionSaleIdx, stored.potionIdx);
    EXPECT_EQ(shop->SaleOffer()->percentOff, stored.potionSale);
}

TEST_F(MasterShop, AGemSaleIsNeverThreeQuartersOffAndAGoldSaleNeverHalf) {
    shop->LoadSaleData(MasterShopSaleSaveData());
    std::set<float> gemSales, goldSales;
    DateTime day(2026, 1, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    // Each step is noon of the next day, past the end of the sale before it, so every pass draws
    // again.
    for (int i = 0; i < 120; ++i, day = day.AddDays(1)) {
        shop->SetNewSaleItem(day);
        (shop->SaleOffer() == gemPotion ? gemSales : goldSales).insert(shop->saleAmount);
    }
    // Whole sets are compared, so every allowed discount must turn up and no other. Quarters are
    // exact as floats, which makes plain equality work here.
    EXPECT_EQ(gemSales, (std::set<float>{0.25f, 0.5f}));
    EXPECT_EQ(goldSales, (std::set<float>{0.25f, 0.75f}));
}

TEST_F(MasterShop, GoldPricesFollowTheFurthestCourse) {
    struct Case {
        float cost;
        int course;
        float off;
        int64_t unit;
        std::string listed, sale;
    };
    // A cost of 0.25 is 800 gold at course 0. A quarter off charges 600, while the listed price
    // stays 800 and the sale text shows 600. Without a discount the sale text is empty. Larger
    // prices are shortened, so 7800 reads 7.8K.
    const Case cases[] = {
        {0.25f, 0, 0.0f, 800, "800", ""},
        {0.25f, 0, 0.25f, 600, "800", "600"},
        {0.25f, 1, 0.0f, 7800, "7.8K", ""},
        {0.25f, 2, 0.0f, 70800, "70.8K", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cost " << c.cost << " course " << c.course << " off " << c.off);
        potions->ItemCost = c.cost;
        potions->percentOff = c.off;
        EXPECT_EQ(MasterShopCharge(*potions, 1, c.course), c.unit);
        EXPECT_EQ(MasterShopListedPrice(*potions, c.course), c.listed);
        EXPECT_EQ(MasterShopSalePrice(*potions, c.course), c.sale);
    }
    gemPotion->ItemCost = 40;
    gemPotion->percentOff = 0.25f;
    // Gem prices ignore the course: 40 less a quarter is 30, times 5 units is 150.
    EXPECT_EQ(MasterShopCharge(*gemPotion, 5, 0), 150);
}

TEST_F(MasterShop, BuyingUnitsOfAFixedOfferChargesEachAndGrantsEveryEntryTimesTheUnits) {
    MasterShopTradeItemSO* bundle = Offer(CurrencyTypes::GOLD, 0.25f, {{catalogue.potion, 0, 2}, {gold, 0, 50}});
    inventory->IncreaseGold(3000);
    Buy(bundle, 3);
    // Three units cost 2400 and each brings back 50 gold, which leaves 750. Next to another
    // reward, the 50 counts as plain gold and is not scaled.
    EXPECT_EQ(inventory->GetGold(), 3000 - 3 * 800 + 150);
    EXPECT_EQ(Owned(catalogue.potion), 6);
    EXPECT_EQ(PopUpItems().size(), 2u);

    // A lone gold entry is scaled like a price: gold(0.5) per unit.
    MasterShopTradeItemSO* pack = Offer(CurrencyTypes::GEMS, 10, {{gold, 0, 0.5f}});
    // The purchase type marks the offer as a gold pack, whose 0.5 is turned into 1700 gold at the
    // starting course.
    pack->purchaseType = MasterShopPurchaseType::GOLD;
    inventory->IncreaseHardCurrency(10);
    const int64_t before = inventory->GetGold();
    Buy(pack, 1);
    EXPECT_EQ(inventory->GetGold() - before, 1700);
    EXPECT_EQ(inventory->GetPlayerHardCurrency(), 0);
}

TEST_F(MasterShop, APurchaseThePlayerCannotAffordChangesNothing) {
    // One gem short of the chest's price of 20. Neither the wallet nor the pop-up may change, so
    // the check comes before any charge.
    inventory->IncreaseHardCurrency(19);
    Buy(chest, 1);
    EXPECT_EQ(inventory->GetPlayerHardCurrency(), 19);
    EXPECT_TRUE(PopUpItems().empty());
    // The balance now equals the price exactly, which has to be enough.
    inventory->IncreaseHardCurrency(1);
    Buy(chest, 1);
    EXPECT_EQ(inventory->GetPlayerHardCurrency(), 0);
    EXPECT_EQ(PopUpItems().size(), 1u);
}

TEST_F(MasterShop, ChestsDrawOncePerUnitSummingRepeatsAndCreditCurrenciesToTheWallet) {
    MasterShopTradeItemSO* gems = Offer(CurrencyTypes::GOLD, 0.1f, {{gem, 1, 4}}, true);
    inventory->IncreaseGold(1000);
    Buy(gems, 2);
    // Two draws of the one entry: a single line of 8 gems, into the wallet and not the bag.
    ASSERT_EQ(PopUpItems(), std::vector<Item*>{gem});
    // Two draws of 4 gems are summed into one line.
    EXPECT_EQ(MoreItemsPopUpScript::Instance()->itemData[0].GetCount(), 8);
    EXPECT_EQ(inventory->GetPlayerHardCurrency(), 8);
    EXPECT_EQ(Owned(gem), 0);
    MoreItemsPopUpScript::Instance()->ExitUI();

    // Many units of a weighted chest: every unit draws, the heavier entry more often.
    inventory->IncreaseHardCurrency(20 * 40);
    const std::vector<std::pair<Item*, int64_t>> lines = [&] {
        shop->SelectShopItemCallback(chest);
        // The price is taken by hand and CalculateReward called directly, which gives the reward
        // lines without going through the buy callback.
        inventory->DecreasedHardCurrency(20 * 40);
        return shop->CalculateReward(40);
    }();
    int64_t drawn = 0, swords = 0;
    for (const auto& [item, count] : lines) {
        drawn += count;
        if (item == catalogue.sword) swords = count;
    }
    EXPECT_EQ(drawn, 40);
    // With weights of 3 to 1, about 30 of the 40 draws should be swords. The limit of 20 leaves
    // room for chance but still fails if the weights are ignored.
    EXPECT_GT(swords, 20);
    // Repeats are merged by item, so there can be no more lines than the chest has entries.
    EXPECT_LE(lines.size(), 2u);
}

TEST_F(MasterShop, BallsAndCartsCountTowardsTheirRarity) {
    MasterShopTradeItemSO* balls = Offer(CurrencyTypes::GEMS, 1, {{catalogue.ball, 0, 2}});
    inventory->IncreaseHardCurrency(3);
    // The counter may not start at 0, so the purchase is measured as a difference: 3 units of 2
    // balls add 6, one for each ball and not for each purchase.
    const int64_t before = PlayerProgressData::Instance()->GetIndividualProgrssData(PlayerProgressDataTypes::EPIC_ITEMS_OWNED);
    Buy(balls, 3);
    EXPECT_EQ(PlayerProgressData::Instance()->GetIndividualProgrssData(PlayerProgressDataTypes::EPIC_ITEMS_OWNED) - before, 6);
}

TEST_F(MasterShop, ThePayloadFillsTheLimitedOffersAndSkipsIndexesTheCatalogueLacks) {
    // The catalogue has chests 0 and 1, so 7 is dropped and the other two keep the payload's
    // order, 1 before 0. The third list receives nothing.
    shop->SetLimitedTimeOffersFromServer(std::string(R"({"colossalIdx":0,"chestOffers":[1,7,0]})"));
    EXPECT_EQ(shop->serverItems[0].items, (std::vector<MasterShopTradeItemSO*>{refs->AllGameItemChests[1], chest}));
    EXPECT_EQ(shop->serverItems[1].items, std::vector<MasterShopTradeItemSO*>{colossal});
    EXPECT_TRUE(shop->serverItems[2].items.empty());
    // A text that is not the record leaves the offers as they were.
    shop->SetLimitedTimeOffersFromServer(std::string("not json"));
    EXPECT_EQ(shop->serverItems[1].items.size(), 1u);
}

}  // namespace
