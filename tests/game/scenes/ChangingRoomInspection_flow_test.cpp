// The changing room's inspection window and hidden-stat list played in the town: a ring with
// hidden stats opens on its stats tab with its special page, the list previews what it adds, and
// equipping it adds that to the list's totals.
#include <gtest/gtest.h>

#include "game/character/ChangingRoomManager.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/HiddenStatDescriptionManager.h"
#include "game/items/ui/HiddenStatDisplayListManager.h"
#include "game/items/ui/InspectionButtons.h"
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"
#include "game/items/ui/StatInspection.h"
#include "game/persistence/SaveLoad.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

using testing_support::UiDriver;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

// Prepares a saved player whose bag holds a single ring with hidden stats. The records are written
// in SetUp, before the test opens the town, so the town loads with them in place.
class ChangingRoomInspectionFlow : public town_test::TownFlowTest {
protected:
    void SetUp() override {
        TownFlowTest::SetUp();
        ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
        // The catalogue's lists are searched right below, so their content has to be loaded first.
        catalogue->EnsureContent();
        // A ring of a plain rarity whose first special entry holds a hidden stat.
        for (int rarity = 0; rarity < catalogue->GetRaritySize() && !ring; ++rarity) {
            if (rarity == static_cast<int>(Rarities::SET) || rarity == static_cast<int>(Rarities::MYTHIC)) continue;
            for (EquippableItems* item : catalogue->AllGameItemsByRarityThenType[static_cast<size_t>(rarity)].ItemTypes[static_cast<size_t>(ItemType::RING)].ItemList)
                if (item && !item->ItemSpecialStats.specialItemStats.empty() && !item->ItemSpecialStats.specialItemStats[0].stats.HiddenStats.empty()) {
                    ring = item;
                    // This leaves only the inner loop; the outer one ends through its own check
                    // that no ring has been found yet.
                    break;
                }
        }
        ASSERT_TRUE(ring) << "the content holds a ring with hidden stats";
        PlayerSaveLoad player = PlayerInventoryManager::NewPlayerRecord();
        ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));
        PlayerInventoySaveLoad inventory;
        // The saved row is made from the catalogue's definition with a count of one. As the only
        // row in the bag, it leaves no other item that could be mistaken for the ring.
        ItemSaveData row = ItemSaveData::FromDefinition(*ring);
        row.itemCount = 1;
        inventory.PlayerInventory = {row};
        ASSERT_TRUE(SaveLoad<PlayerInventoySaveLoad>::Save(inventory, Folder::PERSISTENT_DATA_FOLDER, File::INVENTORY_SAVE_DATA));
    }
    // Points at the catalogue's own definition and is not owned here. The test compares items by
    // this pointer.
    EquippableItems* ring = nullptr;
};

TEST_F(ChangingRoomInspectionFlow, ARingWithHiddenStatsIsInspectedPreviewedAndEquipped) {
    OpenTown();
    auto* hub = engine::Object::FindObjectOfType<TownManagerScript>();
    ASSERT_TRUE(hub);
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    // An open panel is not enough: the input blocker must be gone too, or the next tap would come
    // while input is still held back. The same wait follows the tap on the changing room.
    ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    ASSERT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Changing")->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return hub->ChangingRoomUI->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    world().StepFrames(3);
    auto* room = engine::Object::FindObjectOfType<ChangingRoomManager>();
    ASSERT_TRUE(room && room->hiddenStatManager && room->inspectionWindow.root);
    InventoryUIHolderDynamicScroll* cell = nullptr;
    // Finds the cell by the identity of its item rather than by its position, so the layout of the
    // scrolling list does not matter.
    for (auto* c : engine::Object::FindObjectsOfType<InventoryUIHolderDynamicScroll>())
        if (c->GetItemRef().GetItem() == ring) cell = c;
    ASSERT_TRUE(cell);
    ASSERT_TRUE(ui.Click(cell->gameObject()));
    world().StepFrames(1);

    // SetUp accepted only a ring whose first special entry has a hidden stat, so both [0] accesses
    // are valid.
    const HiddenStatData pair = ring->ItemSpecialStats.specialItemStats[0].stats.HiddenStats[0];
    // The list's rows are indexed by the stat's enum value, so the ring's stat leads straight to
    // the row that should change.
    HiddenStatDescriptions* row = room->hiddenStatManager->HiddenStatDescriptionScripts[static_cast<size_t>(pair.Stat)].get();
    // Read after the ring is picked but before it is equipped. The check at the end thus measures
    // what equipping adds: from 0.10, a ring worth 0.05 must give 0.15.
    const float before = row->currentValue;
    EXPECT_TRUE(room->inspectionWindow.stats->gameObject()->activeInHierarchy()) << "equipment opens on its stats";
    EXPECT_EQ(room->inspectionWindow.buttons->EquipText->text(), "Equip");
    StatInspectionPanels* picked = room->inspectionWindow.stats->NewItem.get();
    EXPECT_TRUE(picked->gameObject()->activeSelf());
    EXPECT_FALSE(room->inspectionWindow.stats->CurrentItem->gameObject()->activeSelf()) << "no ring is worn";
    EXPECT_GT(picked->HiddenStatData->ShownCount(), 0);
    // The preview is recognised by the colour tag in the row's text, whatever the colour. The same
    // search must find nothing after equipping.
    EXPECT_NE(row->HiddenStatPercent->text().find("<color=#"), std::string::npos) << "the list previews the ring";

    ASSERT_TRUE(ui.Click(room->inspectionWindow.buttons->EquipButton->gameObject()));
    world().StepFrames(1);
    // The worn item must be the very definition picked in SetUp, not just a ring of the same name.
    EXPECT_EQ(PlayerInventoryManager::Instance()->PlayerEquipment[AllGameConstants::RING].GetItem(), ring);
    EXPECT_FALSE(room->inspectionWindow.root->activeSelf());
    // The total is a float sum, so it is compared with a small tolerance instead of exactly.
    EXPECT_NEAR(row->currentValue, before + pair.HiddenStatValue, 1e-5f);
    EXPECT_EQ(row->HiddenStatPercent->text().find("<color=#"), std::string::npos) << "the preview is gone once equipped";
}

}  // namespace
