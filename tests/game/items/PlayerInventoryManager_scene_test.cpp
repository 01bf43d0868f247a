// The wallet, the sorted inventory with its merging, and the material map.
#include <gtest/gtest.h>

#include "game/items/PlayerInventoryManager.h"
#include "game/progression/AchievementManager.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Equipment here has a total of 10 points plus 5 per level, shared out by its stat weights. The
// sorting and stat tests rest on those numbers.
class Inventory : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.Install();
        inventory = PlayerInventoryManager::Instance();
    }
    // Two stacks made here for one item differ in identity only by their level: equal levels
    // merge, different ones stay apart.
    ItemDataHolder Stack(Item* item, int64_t count = 1, int level = 0) {
        return ItemDataHolder(item, count, false, level, ItemBuildPaths::HEALTH_MAIN, 0, true);
    }
    itemtest::TestCatalogue catalogue;
    PlayerInventoryManager* inventory = nullptr;
};

// Having enough means balance >= price, so 500 buys at 500 and not at 501. Spending makes no such
// check itself: 500 - 700 leaves -200 and 20 - 25 leaves -5, so a caller has to ask first.
TEST_F(Inventory, APriceEqualToTheBalanceIsAffordableAndCurrenciesHaveNoFloor) {
    inventory->SetGold(500);
    inventory->IncreaseHardCurrency(20);
    EXPECT_TRUE(inventory->HasEnoughGold(500));
    EXPECT_TRUE(inventory->HasEnoughGold(int64_t{500}));
    EXPECT_FALSE(inventory->HasEnoughGold(501));
    EXPECT_TRUE(inventory->HasEnoughHardCurrency(20));
    EXPECT_FALSE(inventory->HasEnoughHardCurrency(21));
    inventory->DecreaseGold(700);
    inventory->DecreasedHardCurrency(25);
    EXPECT_EQ(inventory->GetGold(), -200);
    EXPECT_EQ(inventory->GetPlayerHardCurrency(), -5);
}

// Four additions give three stacks: the helmet, the level 0 swords merged to 1 + 2 = 3, and the
// level 1 sword.
TEST_F(Inventory, EqualStacksMergeAndDifferentOnesStaySortedApart) {
    inventory->AddNewItem(Stack(catalogue.sword, 1));
    inventory->AddNewItem(Stack(catalogue.helmet, 1));
    inventory->AddNewItem(Stack(catalogue.sword, 2));
    inventory->AddNewItem(Stack(catalogue.sword, 1, 1));  // another level: its own stack
    ASSERT_EQ(inventory->PlayerInventory.size(), 3u);
    EXPECT_EQ(inventory->GetItemCount(Stack(catalogue.sword)), 3);
    EXPECT_EQ(inventory->PlayerInventory[0].GetItem(), catalogue.helmet);  // rarity first in the pro-shop order
    EXPECT_TRUE(catalogue.sword->hasBeenDropped);
    // The changing room's order puts the larger total first, whatever the rarity.
    inventory->SortInventory(true);
    // Level 1 gives 10 + 5 = 15 points against 10 for the helmet and the level 0 swords, so it
    // leads although the helmet is rarer.
    EXPECT_EQ(inventory->PlayerInventory[0].GetLevel(), 1);
    // Looking up a stack has to work in this order as well as in the pro-shop order it was added
    // under.
    EXPECT_EQ(inventory->GetItemCount(Stack(catalogue.sword)), 3);
}

// Taking 2 of 5 leaves 3. Taking 9 of those 3 removes the stack instead of leaving -6, and its
// entry in the material map must go with it.
TEST_F(Inventory, RemovingTheWholeCountRemovesTheStackAndItsMaterialEntry) {
    Item* ore = catalogue.materials[0];
    inventory->AddNewItem(Stack(ore, 5));
    inventory->AddNewItem(Stack(catalogue.materials[1], 2));
    ASSERT_NE(inventory->FindMaterialStack(ore), nullptr);
    inventory->RemoveItem(Stack(ore, 2));
    EXPECT_EQ(inventory->FindMaterialStack(ore)->GetCount(), 3);
    inventory->RemoveItem(Stack(ore, 9));
    EXPECT_EQ(inventory->GetItemCount(Stack(ore)), 0);
    EXPECT_EQ(inventory->FindMaterialStack(ore), nullptr);
    // Removing a stack can shift the ones after it, so the other material's entry is checked to
    // still lead to its own stack of 2.
    ASSERT_NE(inventory->FindMaterialStack(catalogue.materials[1]), nullptr);
    EXPECT_EQ(inventory->FindMaterialStack(catalogue.materials[1])->GetCount(), 2);
    // Removing something the player does not hold logs an error and otherwise lets the test carry
    // on.
    inventory->RemoveItem(Stack(catalogue.helmet));
    EXPECT_TRUE(log().Contains("Error: Item attempting to remove is NOT found"));
}

TEST_F(Inventory, AScreenIsToldToResortOnlyAfterAChange) {
    // Each screen keeps its own number, passed by address, which records the last inventory change
    // it has seen. One screen catching up therefore does not use up the notice for the other.
    int changingRoom = 0, proShop = 0;
    using S = PlayerInventoryManager::InventoryScreen;
    // The first question is answered with true even though nothing was added, since the screen has
    // not sorted yet.
    EXPECT_TRUE(inventory->PlayerInventoryMarkedForResort(&changingRoom, S::CHANGING_ROOM));
    EXPECT_TRUE(inventory->isChangingRoomSort);
    EXPECT_FALSE(inventory->PlayerInventoryMarkedForResort(&changingRoom, S::CHANGING_ROOM));
    inventory->AddNewItem(Stack(catalogue.sword));
    EXPECT_TRUE(inventory->PlayerInventoryMarkedForResort(&changingRoom, S::CHANGING_ROOM));
    EXPECT_TRUE(inventory->PlayerInventoryMarkedForResort(&proShop, S::PRO_SHOP));
    // The flag follows the screen that was last told to sort, here the pro shop.
    EXPECT_FALSE(inventory->isChangingRoomSort);
}

TEST_F(Inventory, FoundItemsComeHomeMergedAndUnknownOnesAreSkipped) {
    inventory->AddNewItem(Stack(catalogue.sword, 1));
    // The last two numbers of a row are the item's place in its list and the count. The first row
    // adds 2 to the sword already held, giving 3, place 42 does not exist and is skipped, and the
    // third makes a new stack of 3.
    inventory->LoadInNewPlayerItems({{4, 0, static_cast<int>(ItemType::SWORD), 0, 2},
                                     {4, 0, static_cast<int>(ItemType::SWORD), 42, 1},
                                     {1, 0, static_cast<int>(ItemType::MATERIAL), 1, 3}});
    EXPECT_EQ(inventory->GetItemCount(Stack(catalogue.sword)), 3);
    EXPECT_EQ(inventory->GetItemCount(Stack(catalogue.materials[1])), 3);
    EXPECT_EQ(inventory->PlayerInventory.size(), 2u);
}

TEST_F(Inventory, EquipmentStatsSkipCartsAndBallsAndTheAchievementNeedsSixTopPieces) {
    inventory->PlayerEquipment[0] = ItemDataHolder(catalogue.sword, 1, true, 2, ItemBuildPaths::ATTACK_MAIN, 0, true);
    inventory->PlayerEquipment[7] = ItemDataHolder(catalogue.ball, 1, true, 2, ItemBuildPaths::HEALTH_MAIN, 0, true);
    const Stats s = inventory->GetPlayerItemStats();
    // The level 2 sword gives 10 + 2 * 5 = 20 points, split by the weights 0.5, 0.3 and 0.2. The
    // ball in slot 7 is also level 2 and adds nothing.
    EXPECT_EQ(s.mMaxHealth + s.mDamage + s.mMaxMana, 20);
    inventory->CheckEquipmentAchievement();
    EXPECT_FALSE(AchievementManager::Instance()->IsComplete(PlayerAchievementTypes::BUILT_DIFFERENT));
    // Slots 0 to 5 are enough: slot 7 still holds the epic level 2 ball when the achievement is
    // granted. One sword fills the six, so the piece's type is not matched against the slot.
    for (int slot = 0; slot < 6; ++slot) inventory->PlayerEquipment[static_cast<size_t>(slot)] =
        ItemDataHolder(catalogue.legendarySword, 1, true, 4, ItemBuildPaths::HEALTH_MAIN, 0, true);
    inventory->CheckEquipmentAchievement();
    EXPECT_TRUE(AchievementManager::Instance()->IsComplete(PlayerAchievementTypes::BUILT_DIFFERENT));
}

}  // namespace
