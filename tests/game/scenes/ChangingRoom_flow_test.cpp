// The changing room played in the town: equip an item, see the stat panel change, and find it worn
// after a save and a new town; a look saved in the room dresses the player of the next course run.
#include <gtest/gtest.h>

#include <string>

#include "game/caddies/CaddieManager.h"
#include "game/character/ChangingRoomManager.h"
#include "game/character/CosmeticUIManager.h"
#include "game/character/PlayerStatsSetting.h"
#include "game/courses/CourseRunRecords.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerBattleEquipment.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scenes/GameManager.h"
#include "game/town/TownManagerScript.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

using testing_support::UiDriver;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

// Builds a save row from the item's catalogue definition and then sets how many the player owns,
// so a test states only the item and the count.
ItemSaveData RowOf(const EquippableItems& item, int count) {
    ItemSaveData row = ItemSaveData::FromDefinition(item);
    row.itemCount = count;
    return row;
}

// Writes the player and inventory records first and then enters the room by clicking through the
// town, so what the tests see has come through loading. The two helmets are pointers into the item
// catalogue, and the tests compare items by pointer, not by name.
class ChangingRoomFlow : public town_test::TownFlowTest {
protected:
    void SetUp() override {
        TownFlowTest::SetUp();
        ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
        // The catalogue has to be filled before GetItem can look the helmets up.
        catalogue->EnsureContent();
        // Two helmets of different rarity are used so that the worn item and the look laid over it
        // can't be mistaken for each other.
        helmet = catalogue->GetItem(static_cast<int>(Rarities::RARE), static_cast<int>(ItemType::HELMET), 0);
        lookHelmet = catalogue->GetItem(static_cast<int>(Rarities::EPIC), static_cast<int>(ItemType::HELMET), 0);
        ASSERT_TRUE(helmet && lookHelmet);
        PlayerSaveLoad player = PlayerInventoryManager::NewPlayerRecord();
        // Starts with cosmetics off, so the look test finds the button by its off text and its
        // click turns them on.
        player.showCosmetics = false;
        ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));
        PlayerInventoySaveLoad inventory;
        // One helmet and nothing else: once it is equipped the saved inventory has to come out
        // empty, which the first test checks.
        inventory.PlayerInventory = {RowOf(*helmet, 1)};
        ASSERT_TRUE(SaveLoad<PlayerInventoySaveLoad>::Save(inventory, Folder::PERSISTENT_DATA_FOLDER, File::INVENTORY_SAVE_DATA));
    }
    // Opens a town and goes to the changing room through its buttons. Call it after the records
    // are saved; calling it again gives the room of a new town, and the caller must use the
    // pointer it returns from then on.
    ChangingRoomManager* OpenRoom() {
        OpenTown();
        auto* hub = engine::Object::FindObjectOfType<TownManagerScript>();
        EXPECT_TRUE(hub);
        // ASSERT macros need a function returning void, so the failure is recorded with EXPECT and
        // this return keeps the null hub from being used.
        if (!hub) return nullptr;
        UiDriver ui(world());
        EXPECT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
        // The panel being active is not enough: the click below needs the input blocker gone too.
        // The same pair of conditions is awaited again after the room is chosen.
        EXPECT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
        EXPECT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Changing")->gameObject()));
        EXPECT_TRUE(RunUntil([&] { return hub->ChangingRoomUI->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
        StepFrames(3);
        return engine::Object::FindObjectOfType<ChangingRoomManager>();
    }
    void StepFrames(int n) { world().StepFrames(n); }
    // Finds the grid cell that holds this definition and is really shown. A cell can hold an item
    // while its canvas group is faded out, so an alpha of 0.5 or less, or no group at all, rules
    // it out. Gives null when no cell qualifies.
    InventoryUIHolderDynamicScroll* CellShowing(const EquippableItems* item) {
        for (auto* cell : engine::Object::FindObjectsOfType<InventoryUIHolderDynamicScroll>())
            if (cell->GetItemRef().GetItem() == item && cell->cg && cell->cg->alpha > 0.5f) return cell;
        return nullptr;
    }
    EquippableItems* helmet = nullptr;
    EquippableItems* lookHelmet = nullptr;
};

TEST_F(ChangingRoomFlow, EquippingShowsTheChangeThenTheNewStatsAndSurvivesASaveAndANewTown) {
    ChangingRoomManager* room = OpenRoom();
    ASSERT_TRUE(room);
    UiDriver ui(world());
    // Copied as a string now, because the label's text is replaced when the helmet is put on.
    const std::string healthBefore = room->pss->HealthText->text();
    InventoryUIHolderDynamicScroll* cell = CellShowing(helmet);
    ASSERT_TRUE(cell) << "the helmet is in the grid";
    ASSERT_TRUE(ui.Click(cell->gameObject()));
    StepFrames(1);
    ASSERT_TRUE(room->inspection.panel->activeSelf());
    EXPECT_EQ(room->inspection.mainButtonText->text(), "Equip");
    // The slot is empty, so the change shown is the helmet's own.
    EXPECT_TRUE(room->pss->HealthChangeText->gameObject()->activeSelf());
    // Only the sign is checked, so the test doesn't depend on how much health the helmet gives.
    EXPECT_EQ(room->pss->HealthChangeText->text().substr(0, 1), "+");
    // Nothing lies over the change column.
    const engine::Rect hidden = scene_widgets::RectOf(ui.FindButtonWithText("Hidden stats"))->worldRect();
    // Each label is paired with its stat's name, so a failure says which row is covered.
    const std::pair<const char*, engine::Text*> changes[] = {{"Attack", room->pss->AttackChangeText.get()},
                                                             {"Health", room->pss->HealthChangeText.get()},
                                                             {"Mana", room->pss->ManaChangeText.get()},
                                                             {"Mana Regen", room->pss->ManaRegenChangeText.get()}};
    for (const auto& [stat, change] : changes) {
        const engine::Rect r = scene_widgets::RectOf(change->gameObject())->worldRect();
        // Two rectangles are apart when one ends before the other starts on either axis, and
        // touching edges count as apart. A label from x 0 with width 50 passes against a button
        // starting at x 50; with width 60 it fails unless the two are apart vertically.
        EXPECT_TRUE(r.x + r.width <= hidden.x || hidden.x + hidden.width <= r.x || r.y + r.height <= hidden.y ||
                    hidden.y + hidden.height <= r.y)
            << stat << "'s change is under the Hidden stats button";
    }

    ASSERT_TRUE(ui.Click(room->inspection.mainButton->gameObject()));
    StepFrames(1);
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    EXPECT_EQ(inventory->PlayerEquipment[AllGameConstants::HELMET].GetItem(), helmet);
    // The only row had a count of one, so moving it to the slot leaves no row behind, not a row
    // with count zero.
    EXPECT_TRUE(inventory->PlayerInventory.empty());
    EXPECT_FALSE(room->inspection.panel->activeSelf());
    const std::string healthAfter = room->pss->HealthText->text();
    // The labels are compared as numbers, since as text "95" would sort after "105".
    EXPECT_GT(std::stoi(healthAfter), std::stoi(healthBefore));
    // The shared player asset is held by a base type, so it is cast to reach the Helmet field. It
    // has to follow the equipment, because the next test reads it in the golf scene.
    auto* asset = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Helmet, helmet);

    // Must come before the room is opened again, as the new town can only show what was written.
    ASSERT_TRUE(engine::Object::FindObjectOfType<SaveLoadManager>()->SaveAllGameData());
    room = OpenRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(PlayerInventoryManager::Instance()->PlayerEquipment[AllGameConstants::HELMET].GetItem(), helmet);
    // Entry 1 of the room's slot list is the helmet slot. It is checked besides the inventory, so
    // a loaded item that is never drawn would fail here.
    EXPECT_EQ(room->equipmentUIList[1]->itemRef.GetItem(), helmet);
    EXPECT_EQ(room->pss->HealthText->text(), healthAfter);
}

// Follows two separate things into the golf scene: the helmet that is worn and the look laid over
// it. The helmet is equipped first, so both are set when the game is saved.
TEST_F(ChangingRoomFlow, ASavedLookAndTheWornItemDressTheNextCourseRun) {
    ChangingRoomManager* room = OpenRoom();
    ASSERT_TRUE(room);
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(CellShowing(helmet)->gameObject()));
    ASSERT_TRUE(ui.Click(room->inspection.mainButton->gameObject()));
    StepFrames(1);

    // Cosmetics on, then the epic helmet's look picked from the helmet slot's grid and saved.
    lookHelmet->hasBeenDropped = true;
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText(ChangingRoomManager::COSMETICS_OFF_TEXT)));
    EXPECT_TRUE(PlayerInventoryManager::Instance()->GetShowCosmetics());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Customise")));
    StepFrames(1);
    // Opens the grid of looks for the helmet slot, which needs the customise view opened by the
    // click above.
    ASSERT_TRUE(ui.Click(room->equipmentUIList[1]->cosmeticInspectionCallback->gameObject()));
    StepFrames(2);
    // The look is found among the holders that exist now, so it has to be in the rows the grid has
    // already made.
    CosmeticUIHolder* pick = nullptr;
    for (auto* c : engine::Object::FindObjectsOfType<CosmeticUIHolder>())
        if (c->itemRef == lookHelmet) pick = c;
    ASSERT_TRUE(pick) << "the epic helmet is in the first rows of the grid";
    ASSERT_TRUE(ui.Click(pick->gameObject()));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Save Looks")));
    StepFrames(1);
    EXPECT_TRUE(room->equipmentUIList[1]->isCosmetic) << "the slot is marked as showing a look";
    ASSERT_TRUE(engine::Object::FindObjectOfType<SaveLoadManager>()->SaveAllGameData());

    // The run is set up by writing records, not by starting it from the town. They have to be
    // saved before the golf scene is loaded.
    CourseTEMPData run;
    run.activeCourse = 0;
    ASSERT_TRUE(SaveLoad<CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    engine().scenes().LoadSceneNow(GOLF_SCENE);
    Step();
    ASSERT_TRUE(engine::Object::FindObjectOfType<GameManager>());
    auto* asset = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference);
    ASSERT_TRUE(asset);
    // What the fight draws and what it counts.
    EXPECT_EQ(asset->Helmet, helmet);
    // The look has its own field: it must not replace the worn helmet, whose stats still count.
    EXPECT_EQ(asset->HelmetCosmetic, lookHelmet);
    EXPECT_TRUE(PlayerInventoryManager::Instance()->GetShowCosmetics());
    const PlayerEquipmentBonus bonus = PlayerBattleEquipment(PlayerInventoryManager::Instance()->PlayerEquipment);
    const Stats helmetStats = ItemReferenceManager::Instance()->GetItemStats(
        PlayerInventoryManager::Instance()->PlayerEquipment[AllGameConstants::HELMET]);
    // Without this, a helmet with no health would let the comparison below pass with zero on both
    // sides.
    EXPECT_GT(helmetStats.mMaxHealth, 0.0f);
    // The total may hold more than the helmet's share, so the helmet's health is a lower bound and
    // not the exact value.
    EXPECT_GE(bonus.equipmentStats.mMaxHealth, helmetStats.mMaxHealth);
}

}  // namespace
