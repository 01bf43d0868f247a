// Pro-shop prices: the town discount on every price, the affordability tests and the charge.
#include <gtest/gtest.h>

#include "game/shops/ProShopPrices.h"
#include "tests/game/shops/ProShopFixture.h"

using namespace game;

namespace {

// Checks the price functions on their own first, by setting town levels and balances and comparing
// the charged amounts, then makes one charge through the open shop. Discounts depend on the town
// levels set in the test, and affordability compares the discounted price with the gold and
// material stacks in the inventory. The last test reads the fixture's price tables, where a null
// result means that there is no price.
class Prices : public shoptest::Shop {};

TEST_F(Prices, TheTownDiscountTruncatesInSinglePrecisionAndNeverMakesAPriceFree) {
    struct Case {
        int level, amount, charged;
    };
    // The discount is truncated, not the price. Level 3 takes 15 %, so 25 gives 3.75, which
    // becomes 3, and 22 is charged. At level 19 the discount on a price of 1 is below one unit and
    // truncates to 0, so 1 is still charged.
    for (const Case c : {Case{3, 100, 85}, Case{3, 25, 22}, Case{3, 7, 6}, Case{1, 7, 7}, Case{0, 40, 40}, Case{19, 1, 1},
                         Case{19, 100, 5}}) {
        const float bonus = TownUpgradeManager::BonusAtLevel(TownUpgradeTypes::MATERIAL_COST, c.level);
        EXPECT_EQ(ProShopPrices::Discounted(c.amount, bonus), c.charged) << "level " << c.level << ", amount " << c.amount;
    }
}

TEST_F(Prices, MaterialsAndGoldTakeTheirOwnTownUpgrade) {
    // The two levels differ so that swapping the upgrades would show: 15 % off materials and 5 %
    // off gold.
    SetTownLevel(TownUpgradeTypes::MATERIAL_COST, 3);
    SetTownLevel(TownUpgradeTypes::GOLD_COST, 1);
    EXPECT_EQ(ProShopPrices::ChargedMaterial(100), 85);
    EXPECT_EQ(ProShopPrices::ChargedGold(100), 95);
}

TEST_F(Prices, AffordabilityIsInclusiveAndAMaterialNeverOwnedFails) {
    const PurchaseCost price = Price(100, {{0, 3}, {1, 2}});
    inventory->SetGold(100);
    OwnMaterial(0, 3);
    EXPECT_FALSE(ProShopPrices::CanAffordUpgrade(price)) << "material 1 was never owned";
    OwnMaterial(1, 2);
    EXPECT_TRUE(ProShopPrices::CanAffordUpgrade(price)) << "exact balances are affordable";
    inventory->SetGold(99);
    EXPECT_FALSE(ProShopPrices::CanAffordUpgrade(price));
    // With the discount the same balances cover a larger price.
    SetTownLevel(TownUpgradeTypes::GOLD_COST, 2);
    SetTownLevel(TownUpgradeTypes::MATERIAL_COST, 2);
    // Level 2 takes 10 %. Gold falls by 11 from 110 to 99, exactly the balance. On 3 and 2 units
    // the discount truncates to 0, so the materials still need their full amounts.
    EXPECT_TRUE(ProShopPrices::CanAffordUpgrade(Price(110, {{0, 3}, {1, 2}})));
}

TEST_F(Prices, AChargeThatEmptiesAStackRemovesItAndALaterGainMakesANewOne) {
    inventory->SetGold(500);
    OwnMaterial(0, 5);
    OwnMaterial(1, 4);
    Open();
    shop->RemoveMaterials(Price(120, {{0, 5}, {1, 1}}));
    EXPECT_EQ(inventory->GetGold(), 380);
    // Both lookups must agree that the stack is gone, since a map entry left behind would name a
    // stack that no longer exists.
    EXPECT_EQ(inventory->FindMaterialStack(catalogue.materials[0]), nullptr);
    EXPECT_EQ(Find(catalogue.materials[0]), nullptr);
    EXPECT_EQ(MaterialCount(1), 3);
    shop->InsertItemBackToInventory(Stack(catalogue.materials[0], 2), true);
    EXPECT_EQ(MaterialCount(0), 2);
    // The map follows the list: the stack it names is the material's.
    EXPECT_EQ(inventory->FindMaterialStack(catalogue.materials[1])->GetItem(), catalogue.materials[1]);
}

TEST_F(Prices, TheTablesAnswerByTierRarityAndLevelAndMissingEntriesAreNone) {
    ItemDataHolder helmet = Stack(catalogue.helmet, 1, 1);  // RARE, tier 4
    ASSERT_NE(ProShopPrices::UpgradePrice(helmet), nullptr);
    // The price is looked up by the level the item has now, here 1, and not by the level it would
    // reach.
    EXPECT_EQ(ProShopPrices::UpgradePrice(helmet)->GoldCost, 20 + 4);
    EXPECT_EQ(ProShopPrices::UpgradePrice(Stack(catalogue.helmet, 1, 2)), nullptr) << "at its maximum level";
    // Choice 4 is the rarity step and reads entry 1, at 54 gold. Choice 1 is a path change and
    // reads entry 0, at 9.
    EXPECT_EQ(ProShopPrices::ReforgePrice(helmet, 4)->GoldCost, 54);
    EXPECT_EQ(ProShopPrices::ReforgePrice(helmet, 1)->GoldCost, 9);
    EXPECT_EQ(ProShopPrices::ReforgePrice(Stack(catalogue.sword), 4)->GoldCost, 9) << "a common item's step costs entry 0";
    EXPECT_EQ(ProShopPrices::ScrapYield(9, 0, 0), nullptr);
}

}  // namespace
