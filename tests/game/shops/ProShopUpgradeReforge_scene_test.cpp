// Upgrades, reforges and prestiges: what the pop-ups offer, how one unit leaves its stack, what an
// equipped item becomes, and which price entry is charged.
#include <gtest/gtest.h>

#include "game/shops/ProShopReforgeItemPopUp.h"
#include "game/shops/ProShopUpgradeItemPopUp.h"
#include "tests/game/shops/ProShopFixture.h"

using namespace game;

namespace {

// Buys upgrades and reforges the way the player does: pick the tab, tap the item, name a choice,
// confirm. Choices 0 to 3 are build paths, and choice 4 on the reforge tab is the step to the next
// rarity or prestige. The tests look at the changed stack, at what stays of the old one and at the
// gold and materials charged. Tests of the offered choices ask the pop-ups' functions directly and
// buy nothing.
class Forge : public shoptest::Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        // The balances are well above the prices used here, so each charge can be read as a
        // difference from a round number.
        inventory->SetGold(10000);
        OwnMaterial(0, 100);
        OwnMaterial(1, 100);
    }
    // The tab has to be set before the tap, because the same tap callback serves every tab and
    // acts by the selected one. The choice is passed as text and must come before the purchase,
    // which acts on the stored choice.
    void Buy(int tab, ItemDataHolder* item, int path) {
        shop->SetUIScreenButton(tab);
        shop->ItemButtonCallback(item);
        if (tab == ProShopManager::UPGRADE_TAB) {
            shop->UpgradeBeingPurchased(std::to_string(path));
            shop->PurchaseUpgrade();
        } else {
            shop->ReforgeAttemptPurchase(std::to_string(path));
            shop->PurchaseReforge();
        }
    }
};

TEST_F(Forge, UpgradingOneUnitOfAStackJoinsAnEqualStackAndPaysTheLevelItHad) {
    Own(catalogue.legendarySword, 3, 1);
    Own(catalogue.legendarySword, 1, 2);
    Open();
    Buy(ProShopManager::UPGRADE_TAB, Find(catalogue.legendarySword, 1), 0);
    // One unit leaves the stack of three and joins the single level 2 sword, so both stacks end
    // with two.
    EXPECT_EQ(Find(catalogue.legendarySword, 1)->GetCount(), 2);
    EXPECT_EQ(Find(catalogue.legendarySword, 2)->GetCount(), 2);
    // The charge follows level 1, the level before the upgrade, and comes to 24 gold.
    EXPECT_EQ(inventory->GetGold(), 10000 - (20 + 4)) << "entry 1 of tier 4";
    EXPECT_EQ(MaterialCount(0), 98);
    // The last unit of a stack with no equal stack becomes the new stack in place.
    Own(catalogue.helmet, 1, 0);
    // The helmet was added behind the open shop's back, so the lists must be rebuilt before it can
    // be tapped.
    shop->RefilterItems();
    Buy(ProShopManager::UPGRADE_TAB, Find(catalogue.helmet, 0), 2);
    EXPECT_EQ(Find(catalogue.helmet, 0), nullptr);
    // Choice 2 is the mana path, so the helmet must be looked up under that path as well as its
    // new level.
    ASSERT_NE(Find(catalogue.helmet, 1, 0, ItemBuildPaths::MANA_MAIN), nullptr);
    EXPECT_EQ(Find(catalogue.helmet, 1, 0, ItemBuildPaths::MANA_MAIN)->GetCount(), 1);
}

TEST_F(Forge, AnEquippedItemReachingItsMaximumLevelLeavesTheUpgradeList) {
    ItemDataHolder& worn = Wear(1, catalogue.helmet, 1);  // RARE: maximum level 2
    Open();
    shop->SetUIScreenButton(ProShopManager::UPGRADE_TAB);
    ASSERT_EQ(shop->equipmentSubList.size(), 1u);
    Buy(ProShopManager::UPGRADE_TAB, &worn, 1);
    // The reference still names the equipment slot, so these checks show that the worn item
    // changed in place and was not moved to the inventory.
    EXPECT_EQ(worn.GetLevel(), 2);
    EXPECT_EQ(worn.GetPath(), ItemBuildPaths::ATTACK_MAIN);
    EXPECT_TRUE(worn.GetEquipped());
    EXPECT_TRUE(shop->equipmentSubList.empty());
    const auto& queued = MoreItemsPopUpScript::Instance()->itemData;
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back().GetLevel(), 2) << "the gained pop-up shows the new level";
}

TEST_F(Forge, TheFirstUpgradeChoosesThePath) {
    // The flags are indexed by path number, so paths 0 and 1 are allowed here.
    catalogue.legendarySword->attackTypes = {true, true, false, false};
    ItemDataHolder fresh = Stack(catalogue.legendarySword);
    EXPECT_EQ(ProShopUpgradeItemPopUp::OfferedPaths(fresh), (std::vector<int>{0, 1}));
    fresh.LevelUp(ItemBuildPaths::ATTACK_MAIN);
    // Once the first upgrade has fixed the path, later upgrades offer that path alone.
    EXPECT_EQ(ProShopUpgradeItemPopUp::OfferedPaths(fresh), (std::vector<int>{1}));
    EXPECT_EQ(ProShopUpgradeItemPopUp::OfferedPaths(Stack(catalogue.ball)), (std::vector<int>{0}));
}

TEST_F(Forge, WhatTheReforgePopUpOffers) {
    auto* epic = catalogue.Equipment<Helmet>(ItemType::HELMET, Rarities::EPIC);
    auto* legendary = catalogue.Equipment<Helmet>(ItemType::HELMET, Rarities::LEGENDARY);
    epic->NextRarityInLine = legendary;
    // Path 1 is switched off, so it must be missing from every offer for this helmet.
    epic->attackTypes = {true, false, true, true};
    catalogue.sword->NextRarityInLine = epic;
    struct Case {
        ItemDataHolder stack;
        std::vector<int> offered;
    };
    // The current path, here 0, is left out of the offer. For the epic at its maximum level 3,
    // path 1 is not allowed, which leaves 2 and 3, and the next rarity adds 4. Two prestiges bring
    // the legendary sword from tier 4 to tier 6, where choice 4 disappears.
    const std::vector<Case> cases{
        {Stack(epic, 1, 3), {2, 3, 4}},                                   // other allowed paths and the rarity step
        {Stack(epic, 1, 2), {2, 3}},                                      // no step below the maximum level
        {Stack(catalogue.sword), {4}},                                    // a common item: only the step
        {Stack(catalogue.ball, 1, 3), {}},                                // no path changes; no next rarity here
        {Stack(catalogue.legendarySword, 1, 4), {1, 2, 3, 4}},            // tier 4: prestige to 5
        {Stack(catalogue.legendarySword, 1, 4, 2), {1, 2, 3}},            // tier 6: no step
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProShopReforgeItemPopUp::OfferedChoices(c.stack), c.offered) << c.stack.PrintAllData();
    // Giving the ball a next rarity adds the step, yet it still gets no path choices.
    catalogue.ball->NextRarityInLine = catalogue.Equipment<Ball>(ItemType::BALL, Rarities::LEGENDARY);
    EXPECT_EQ(ProShopReforgeItemPopUp::OfferedChoices(Stack(catalogue.ball, 1, 3)), (std::vector<int>{4}));
}

TEST_F(Forge, APrestigeRaisesTheTierAndResetsLevelAndPath) {
    Own(catalogue.legendarySword, 1, 4, 0, ItemBuildPaths::ATTACK_MAIN);
    Open();
    Buy(ProShopManager::REFORGE_TAB, Find(catalogue.legendarySword, 4, 0, ItemBuildPaths::ATTACK_MAIN), 4);
    // The result is found under level 0 and one prestige, so the old level 4 was not carried over.
    ItemDataHolder* result = Find(catalogue.legendarySword, 0, 1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->CourseIndex(), 5);
    EXPECT_EQ(inventory->GetGold(), 10000 - 54) << "entry 1 of tier 4's legendary reforge prices";
    EXPECT_EQ(MaterialCount(1), 97);
}

TEST_F(Forge, ARarityStepMovesToTheNextDefinitionAndMarksItSeen) {
    auto* epic = catalogue.Equipment<Helmet>(ItemType::HELMET, Rarities::EPIC);
    auto* legendary = catalogue.Equipment<Helmet>(ItemType::HELMET, Rarities::LEGENDARY);
    epic->NextRarityInLine = legendary;
    Own(epic, 2, 3, 0, ItemBuildPaths::MANA_MAIN);
    Open();
    // One of the two helmets takes the step, so a stack of the old definition must remain beside
    // the new item.
    Buy(ProShopManager::REFORGE_TAB, Find(epic, 3, 0, ItemBuildPaths::MANA_MAIN), 4);
    EXPECT_EQ(Find(epic, 3, 0, ItemBuildPaths::MANA_MAIN)->GetCount(), 1) << "the rest of the stack stays";
    ASSERT_NE(Find(legendary), nullptr);
    EXPECT_TRUE(legendary->hasBeenDropped);
    EXPECT_EQ(inventory->GetGold(), 10000 - 54);
    // A common item's step pays entry 0.
    catalogue.sword->NextRarityInLine = epic;
    Own(catalogue.sword);
    shop->RefilterItems();
    Buy(ProShopManager::REFORGE_TAB, Find(catalogue.sword), 4);
    EXPECT_NE(Find(epic), nullptr);
    // The common sword pays 9 on top of the earlier 54, which leaves 9937.
    EXPECT_EQ(inventory->GetGold(), 10000 - 54 - 9);
}

TEST_F(Forge, APathReforgeKeepsLevelAndTotalAndChangesAWornItemInPlace) {
    ItemDataHolder& worn = Wear(0, catalogue.legendarySword, 3);
    // Read before the reforge, because the worn item is changed in place. A path change may shift
    // the individual stats but must keep their sum.
    const int total = worn.GetTotalStats();
    Open();
    Buy(ProShopManager::REFORGE_TAB, &worn, 2);
    EXPECT_EQ(worn.GetPath(), ItemBuildPaths::MANA_MAIN);
    EXPECT_EQ(worn.GetLevel(), 3);
    EXPECT_EQ(worn.GetTotalStats(), total);
    EXPECT_EQ(inventory->GetGold(), 10000 - 9) << "entry 0: a path change";
}

TEST_F(Forge, APurchaseNamingNoPathIsIgnored) {
    Own(catalogue.helmet, 1, 1);
    Open();
    shop->SetUIScreenButton(ProShopManager::UPGRADE_TAB);
    shop->UpgradeBeingPurchased(std::string("seven"));
    // The first text is not a number, and 4 lies past the last upgrade path, 3, although the
    // reforge tab accepts it. Neither may change the stored path.
    shop->UpgradeBeingPurchased(std::string("4"));
    EXPECT_EQ(shop->lastUpgradePathIndex, 0);
}

}  // namespace
