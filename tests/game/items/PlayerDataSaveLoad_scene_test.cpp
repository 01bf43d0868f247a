// The four player files written and read back through the save layer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/items/PlayerDataSaveLoad.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
using File = SaveLoadFileNames;

// Tests start with no player files unless they write some first, and they check results both
// through the inventory and by reading the stored records directly.
class PlayerFiles : public testing_support::GameTest {
protected:
    // The catalogue goes in before anything is loaded, because saved rows name items by their
    // place in its lists and have to be turned back into those same item objects.
    void SetUp() override {
        GameTest::SetUp();
        catalogue.Install();
        inventory = PlayerInventoryManager::Instance();
        component = testing_support::MakeObjectWith<PlayerDataSaveLoad>("Player data");
    }
    // Loads the four files in the scene's row order.
    void LoadAll() {
        for (File f : {File::PLAYER_SAVE_DATA, File::INVENTORY_SAVE_DATA, File::POTIONS_SAVE_DATA, File::COSMETIC_UNLOCK_DATA})
            component->Load(P, f);
    }
    void SaveAll() {
        for (File f : {File::PLAYER_SAVE_DATA, File::INVENTORY_SAVE_DATA, File::POTIONS_SAVE_DATA, File::COSMETIC_UNLOCK_DATA})
            component->Save(P, f, false);
    }
    // Also serves as a search key: GetItemCount(Stack(potion)) finds a stack of 3 although the
    // key's own count is 1, so the count plays no part in matching. The level does, and the fixed
    // arguments keep two keys for one item equal.
    ItemDataHolder Stack(Item* item, int64_t count = 1, int level = 0) {
        return ItemDataHolder(item, count, false, level, ItemBuildPaths::HEALTH_MAIN, 0, true);
    }
    itemtest::TestCatalogue catalogue;
    PlayerInventoryManager* inventory = nullptr;
    PlayerDataSaveLoad* component = nullptr;
};

// Loading with nothing on disk has to leave a usable player, not an error: level 1, no gold, and a
// weapon and armour already worn.
TEST_F(PlayerFiles, NoFilesStartANewPlayerWithTheStartingEquipment) {
    LoadAll();
    EXPECT_EQ(inventory->GetPlayerLevel(), 1);
    EXPECT_EQ(inventory->GetGold(), 0);
    EXPECT_EQ(inventory->PlayerEquipment[0].GetItem(), catalogue.sword);
    EXPECT_EQ(inventory->PlayerEquipment[2].GetItem(), catalogue.armour);
    EXPECT_TRUE(catalogue.sword->hasBeenDropped && catalogue.armour->hasBeenDropped);
    // Slots without starting equipment hold the catalogue's placeholder for that slot, never null,
    // so a caller can ask the slot for its item without a check.
    for (size_t slot : {1u, 3u, 4u, 5u, 6u, 7u}) EXPECT_EQ(inventory->PlayerEquipment[slot].GetItem(), catalogue.empty[slot]);
    // 36 is the length of a GUID written as text: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(inventory->GetDataGUID().size(), 36u);
    EXPECT_TRUE(inventory->PlayerInventory.empty());
}

// A full round trip: change the player, save, look at the stored records, wipe part of the live
// state and load again.
TEST_F(PlayerFiles, EverythingComesBackAndPotionsAreStoredApart) {
    LoadAll();
    inventory->SetGold(1234);
    inventory->IncreaseHardCurrency(7);
    inventory->SetPlayerLevel(5);
    inventory->PlayerEquipment[1] = ItemDataHolder(catalogue.helmet, 1, true, 2, ItemBuildPaths::MANA_MAIN, 0, true);
    inventory->PlayerCosmetics[0] = catalogue.legendarySword;
    inventory->AddNewItem(Stack(catalogue.sword2, 2, 0));
    inventory->AddNewItem(Stack(catalogue.materials[1], 9));
    inventory->AddNewItem(Stack(catalogue.potion, 3));
    inventory->AddNewItem(Stack(catalogue.token, 1));
    // Copied before saving, so that a load which made a new identifier would be noticed.
    const std::string guid = inventory->GetDataGUID();
    SaveAll();

    // Read through the save layer and not the component, which would put the potion back among the
    // other stacks and hide how they are split. Four stacks were added: three belong in this file
    // and the potion in the next.
    const auto stored = SaveLoad<PlayerInventoySaveLoad>::Load(P, File::INVENTORY_SAVE_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlayerInventory.size(), 3u);  // the potion is not among them
    const auto potions = SaveLoad<PotionSaveData>::Load(P, File::POTIONS_SAVE_DATA);
    ASSERT_TRUE(potions && potions->Potions.size() == 1u);
    EXPECT_EQ(potions->Potions[0].numberOfPotion, 3);

    // Without this wipe the gold, stack and seen-flag checks below would pass on values still in
    // memory.
    inventory->PlayerInventory.clear();
    inventory->SetGold(0);
    catalogue.sword2->hasBeenDropped = false;
    LoadAll();
    EXPECT_EQ(inventory->GetGold(), 1234);
    EXPECT_EQ(inventory->GetPlayerHardCurrency(), 7);
    EXPECT_EQ(inventory->GetPlayerLevel(), 5);
    EXPECT_EQ(inventory->GetDataGUID(), guid);
    EXPECT_EQ(inventory->PlayerEquipment[1].GetItem(), catalogue.helmet);
    EXPECT_EQ(inventory->PlayerEquipment[1].GetLevel(), 2);
    EXPECT_EQ(inventory->PlayerCosmetics[0], catalogue.legendarySword);
    // The three stacks of the inventory file and the one of the potion file are joined again in a
    // single list.
    EXPECT_EQ(inventory->PlayerInventory.size(), 4u);
    EXPECT_EQ(inventory->GetItemCount(Stack(catalogue.potion)), 3);
    // The stack list was cleared directly, so this lookup by item works only if loading also fills
    // the material map for the new stacks.
    EXPECT_EQ(inventory->FindMaterialStack(catalogue.materials[1])->GetCount(), 9);
    EXPECT_TRUE(catalogue.sword2->hasBeenDropped);  // from the seen-flag file
}

TEST_F(PlayerFiles, AnEmptiedPotionIsWrittenNowhere) {
    LoadAll();
    inventory->AddNewItem(Stack(catalogue.potion, 2));
    // The count is set by hand because RemoveItem would take the stack out of the list. This
    // leaves a stack of 0 for saving to deal with. Index 0 is the potion, since a new player's
    // inventory is empty.
    inventory->PlayerInventory[0].SetCount(0);
    SaveAll();
    // Both files must still be written, with no rows in them: the results are dereferenced without
    // a check, so a missing file would not pass as an empty one.
    EXPECT_TRUE(SaveLoad<PotionSaveData>::Load(P, File::POTIONS_SAVE_DATA)->Potions.empty());
    EXPECT_TRUE(SaveLoad<PlayerInventoySaveLoad>::Load(P, File::INVENTORY_SAVE_DATA)->PlayerInventory.empty());
}

// Three saved references point past the end of their catalogue lists: a sword, a material and a
// worn item. One bad row must not cost the player the rest of the file.
TEST_F(PlayerFiles, RowsNamingNoItemAreSkippedAndTheRestLoad) {
    PlayerInventoySaveLoad record;
    record.PlayerInventory.push_back(ItemSaveData::FromStack(Stack(catalogue.sword, 2)));
    ItemSaveData gone = ItemSaveData::FromStack(Stack(catalogue.sword));
    // The common swords take places 0 and 1, so 40 names nothing. The same goes for 12 among the
    // two materials.
    gone.itemHiddenIndex = 40;
    record.PlayerInventory.push_back(gone);
    ItemSaveData goneMaterial = ItemSaveData::FromStack(Stack(catalogue.materials[0]));
    goneMaterial.itemHiddenIndex = 12;
    record.PlayerInventory.push_back(goneMaterial);
    ASSERT_TRUE(SaveLoad<PlayerInventoySaveLoad>::Save(record, P, File::INVENTORY_SAVE_DATA));
    PlayerSaveLoad player = PlayerInventoryManager::NewPlayerRecord();
    // Slot 1 is the helmet slot and type 0 is the type its placeholder carries, so the row fits
    // its slot and fails on the index alone.
    player.PlayerEquips[1].itemCourseLocation = 4;
    player.PlayerEquips[1].itemType = 0;
    player.PlayerEquips[1].itemHiddenIndex = 77;
    ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, P, File::PLAYER_SAVE_DATA));
    LoadAll();
    // An assertion that stops the test, because the next line reads the first stack.
    ASSERT_EQ(inventory->PlayerInventory.size(), 1u);
    EXPECT_EQ(inventory->PlayerInventory[0].GetCount(), 2);
    EXPECT_EQ(inventory->PlayerEquipment[1].GetItem(), catalogue.empty[1]);  // an unknown slot item shows the slot empty
    // At least one warning for each of the three bad references.
    EXPECT_GE(log().Count(engine::LogType::Warning, "Warning: no item"), 3);
}

TEST_F(PlayerFiles, APotionMeetingAnEqualStackKeepsItsCount) {
    PotionSaveData potions;
    // Each row is a potion's index and its number. The first row makes a stack of 2, the second
    // meets that stack and brings it to 5 while logging the error, and the last adds nothing.
    potions.Potions = {{0, 2}, {0, 3}, {0, 0}};
    ASSERT_TRUE(SaveLoad<PotionSaveData>::Save(potions, P, File::POTIONS_SAVE_DATA));
    LoadAll();
    EXPECT_EQ(inventory->GetItemCount(Stack(catalogue.potion)), 5);
    EXPECT_TRUE(log().Contains("Error: Potion is found in inventory before it's insert. This should NEVER happen!"));
}

// A record can be shorter than the catalogue when items have been added since it was written.
// Items without an entry then read as unseen, except the starting sword and armour, which are
// marked seen regardless.
TEST_F(PlayerFiles, AShortSeenRecordReadsNewItemsAsUnseenAndTheStartingEquipmentAsSeen) {
    // Set beforehand so that the false below has to come from the load and not from the flag's
    // starting value.
    catalogue.helmet->hasBeenDropped = true;
    UnlockedItemSaveLoad seen;
    seen.ItemsUnlocked.resize(2);
    ASSERT_TRUE(SaveLoad<UnlockedItemSaveLoad>::Save(seen, P, File::COSMETIC_UNLOCK_DATA));
    component->Load(P, File::COSMETIC_UNLOCK_DATA);
    EXPECT_FALSE(catalogue.helmet->hasBeenDropped);
    EXPECT_TRUE(catalogue.sword->hasBeenDropped);
    EXPECT_TRUE(catalogue.armour->hasBeenDropped);
    // Saving writes a record of the catalogue's full size, 8 rarities, and not the 2 that were
    // read.
    const UnlockedItemSaveLoad back = ItemReferenceManager::Instance()->SavePlayerSeenItemData();
    EXPECT_EQ(back.ItemsUnlocked.size(), 8u);
    EXPECT_TRUE(back.ItemsUnlocked[0].ItemsUnlockedByRarity[static_cast<size_t>(ItemType::SWORD)].ItemsUnlockedByItemType[0]);
}

// The reset is judged by the record it returns. Identifiers carry over from the current player,
// and the gold is 900 where a new player has 0.
TEST_F(PlayerFiles, ASoftResetKeepsTheIdentifiersAndStartsWith900Gold) {
    LoadAll();
    inventory->SetUserID("someone");
    const PlayerSaveLoad reset = inventory->ResetPlayerDataForSoftReset();
    EXPECT_EQ(reset.playerGold, 900);
    EXPECT_EQ(reset.playerUserID, "someone");
    EXPECT_EQ(reset.saveGUID, inventory->GetDataGUID());
    EXPECT_EQ(reset.PlayerEquips[0].itemType, static_cast<int>(ItemType::SWORD));
}

}  // namespace
