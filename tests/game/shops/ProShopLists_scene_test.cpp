// The pro shop's tabs and grid lists: what each tab lists, the padding of the grid and the sorted
// insertion into the inventory.
#include <gtest/gtest.h>

#include "game/character/ChangingRoomItemFilters.h"
#include "game/core/AllGameEvents.h"
#include "tests/game/shops/ProShopFixture.h"

using namespace game;

namespace {

// Sets up inventory and worn items through the fixture, drives the shop manager by its tabs, taps
// and events, and compares the lists it builds. The selected tab decides which stacks pass the
// listing test, and the grid then shows equipped stacks ahead of inventory stacks. Marks for
// scrapping live on the stacks themselves while the shop keeps a running count, so several tests
// check the two together. Most tests place their stacks before opening the shop; the table of
// listing rules asks the manager directly without opening it.
class Lists : public shoptest::Shop {
protected:
    // Walks the grid from cell 0 and stops at the first null. Padding cells are null and follow
    // the items, so the result holds the items alone, in display order.
    std::vector<const Item*> Listed() const {
        std::vector<const Item*> out;
        for (int i = 0; shop->ListedAt(i); ++i) out.push_back(shop->ListedAt(i)->GetItem());
        return out;
    }
};

TEST_F(Lists, OpeningLandsOnTheScrapTabWithNoMarks) {
    Own(catalogue.sword, 2);
    Own(catalogue.helmet);
    // The mark is set before opening, so the check below proves that opening clears old marks.
    inventory->PlayerInventory[0].SetMarkForDeletion(true);
    Open();
    EXPECT_EQ(shop->lastIndexSelected, ProShopManager::SCRAP_TAB);
    EXPECT_EQ(shop->numberOfScrap, 0);
    for (const ItemDataHolder& s : inventory->PlayerInventory) EXPECT_FALSE(s.ShouldDelete());
    shop->SetUIScreenButton(ProShopManager::UPGRADE_TAB);
    // Closing while the upgrade tab is selected makes the second opening prove that the tab is
    // reset and not remembered.
    shop->gameObject()->SetActive(false);
    Open();
    EXPECT_EQ(shop->lastIndexSelected, ProShopManager::SCRAP_TAB);
}

TEST_F(Lists, EquippedItemsComeFirstOnTheUpgradeAndReforgeTabsOnly) {
    Wear(1, catalogue.helmet, 0);  // RARE helmet at level 0: upgradable
    Own(catalogue.legendarySword, 1, 2);
    Own(catalogue.sword);
    Open();
    // Scrap: no equipped items; the empty slots are never listed.
    EXPECT_EQ(shop->equipmentSubList.size(), 0u);
    EXPECT_EQ(Listed(), (std::vector<const Item*>{catalogue.legendarySword, catalogue.sword}));
    shop->SetUIScreenButton(ProShopManager::UPGRADE_TAB);
    EXPECT_EQ(Listed(), (std::vector<const Item*>{catalogue.helmet, catalogue.legendarySword})) << "a common item is never upgraded";
    // The order of the first two entries is unchanged from the scrap tab. The worn helmet drops
    // out because it is rare and at level 0, while the common sword is listed at that same level.
    shop->SetUIScreenButton(ProShopManager::REFORGE_TAB);
    EXPECT_EQ(Listed(), (std::vector<const Item*>{catalogue.legendarySword, catalogue.sword})) << "level 0 hides all but common";
}

TEST_F(Lists, EachTabHidesWhatItCannotWorkOn) {
    auto* cart = catalogue.Equipment<GolfCart>(ItemType::GOLFCART, Rarities::EPIC);
    auto* legendaryBall = catalogue.Equipment<Ball>(ItemType::BALL, Rarities::LEGENDARY);
    auto* locked = catalogue.Equipment<Ring>(ItemType::RING, Rarities::RARE);
    // This lock sits on the item definition. It takes the ring off the scrap tab but leaves it
    // open to upgrades and reforges.
    locked->isAlwaysLocked = true;
    struct Case {
        Item* item;
        int level;
        bool scrap, upgrade, reforge;
    };
    // The flags follow the tab order. A rare helmet tops out at level 2, so there it loses the
    // upgrade tab, and at level 0 it loses the reforge tab. The cart behaves differently: at level
    // 2 it can still be upgraded but not reforged, and at level 3 the reverse holds. The legendary
    // ball at level 4 can do neither.
    const std::vector<Case> cases{
        {catalogue.materials[0], 0, false, false, false}, {catalogue.potion, 0, false, false, false},
        {catalogue.helmet, 2, true, false, true},         {catalogue.helmet, 1, true, true, true},
        {catalogue.helmet, 0, true, true, false},         {cart, 3, true, false, true},
        {cart, 2, true, true, false},                     {legendaryBall, 4, true, false, false},
        {catalogue.ball, 3, true, false, true},           {locked, 1, false, true, true},
    };
    for (const Case& c : cases) {
        ItemDataHolder s = Stack(c.item, 1, c.level);
        for (int tab : {ProShopManager::SCRAP_TAB, ProShopManager::UPGRADE_TAB, ProShopManager::REFORGE_TAB}) {
            shop->lastIndexSelected = tab;
            // The column is picked by raw tab number, 0 for scrap and 1 for upgrade, so
            // renumbering the tab constants would break this mapping.
            const bool want = tab == 0 ? c.scrap : tab == 1 ? c.upgrade : c.reforge;
            EXPECT_EQ(shop->ShouldList(s, false), want) << c.item->ItemName << " level " << c.level << " tab " << tab;
        }
    }
    ItemDataHolder lockedStack = Stack(catalogue.helmet, 1, 1);
    // This lock belongs to the single stack, not to the definition, and hides it from scrapping in
    // the same way.
    lockedStack.ToggleLocked();
    shop->lastIndexSelected = ProShopManager::SCRAP_TAB;
    EXPECT_FALSE(shop->ShouldList(lockedStack, false));
}

TEST_F(Lists, TheGridIsPaddedToWholeRowsAndSwitchingTabsKeepsOrRebuildsTheLists) {
    // Level and prestige together make the seven stacks distinct: steps 0 to 4 give levels 0 to 4
    // without prestige, and steps 5 and 6 give levels 0 and 1 with one prestige.
    for (int level = 0; level < 7; ++level) Own(catalogue.legendarySword, 1, level % 5, level / 5);
    Open();
    ASSERT_EQ(shop->inventorySubList.size(), 7u);
    // Seven items in rows of four round up to eight cells, so index 7 is a blank cell.
    EXPECT_EQ(shop->GetItemCount(4), 8);
    EXPECT_EQ(shop->ListedAt(7), nullptr);
    // A copy of the stack pointers, so the later comparisons check both which stacks are listed
    // and their order.
    const auto before = shop->inventorySubList;
    shop->SetUIScreenButton(ProShopManager::SCRAP_TAB);
    EXPECT_EQ(shop->inventorySubList, before);
    shop->SetUIScreenButton(ProShopManager::TRADE_TAB);
    EXPECT_EQ(shop->inventorySubList, before) << "the trade tab keeps the grid's lists";
    shop->ItemButtonCallback(shop->inventorySubList[0]);
    EXPECT_EQ(shop->numberOfScrap, 0) << "a tap on the trade tab does nothing";
    shop->SetUIScreenButton(ProShopManager::UPGRADE_TAB);
    EXPECT_EQ(shop->inventorySubList.size(), 6u) << "the one at level 4 cannot be upgraded";
}

TEST_F(Lists, InsertionJoinsAnEqualStackOrKeepsTheInventorySorted) {
    Own(catalogue.sword, 2);
    Own(catalogue.legendarySword);
    Open();
    // The two swords and the three inserted ones share one stack of five, so the number of stacks
    // stays at two.
    shop->InsertItemBackToInventory(Stack(catalogue.sword, 3), false);
    EXPECT_EQ(inventory->PlayerInventory.size(), 2u);
    EXPECT_EQ(Find(catalogue.sword)->GetCount(), 5);
    shop->InsertItemBackToInventory(Stack(catalogue.helmet, 1), false);
    ASSERT_EQ(inventory->PlayerInventory.size(), 3u);
    EXPECT_EQ(inventory->PlayerInventory[1].GetItem(), catalogue.helmet) << "rare between legendary and common";
    EXPECT_EQ(shop->inventorySubList.size(), 3u) << "the new stack is listed on the scrap tab";
    // Starts as true so that the false seen below must have been written by the call.
    bool canStack = true;
    // The inventory now reads legendary sword, helmet, sword. The second common sword belongs at
    // index 2, which pushes the first one down.
    EXPECT_EQ(shop->FindInsertionIndex(Stack(catalogue.sword2), canStack), 2) << "the higher catalogue index first";
    EXPECT_FALSE(canStack);
}

TEST_F(Lists, NarrowingTheFiltersDropsTheMarksOfWhatLeavesTheList) {
    auto* filters = testing_support::MakeObjectWith<ChangingRoomItemFilters>("Filters");
    shop->itemFilter = filters;
    Own(catalogue.sword);
    Own(catalogue.helmet);
    Open();
    shop->ItemButtonCallback(Find(catalogue.sword));
    shop->ItemButtonCallback(Find(catalogue.helmet));
    ASSERT_EQ(shop->numberOfScrap, 2);
    // The filter value is written before the event is raised, so the shop's handler sees the new
    // value when it rebuilds the list.
    filters->CurrentItemTypeFilter = static_cast<int>(FilterItemTypes::HELMET);
    EventManager::TriggerEvent(AllGameEvents::ITEM_FILTER_CHANGED);
    EXPECT_EQ(Listed(), (std::vector<const Item*>{catalogue.helmet}));
    // The count has to fall together with the mark. A stack that stayed marked while out of sight
    // could be scrapped without the player seeing it.
    EXPECT_EQ(shop->numberOfScrap, 1);
    EXPECT_FALSE(Find(catalogue.sword)->ShouldDelete());
    EXPECT_TRUE(Find(catalogue.helmet)->ShouldDelete());
}

}  // namespace
