// Consumables used in the town's changing room as a player would: stat points placed through the
// panel leave the inventory one per point and grow the stats, a look reset restyles the player in
// the character creator and dresses every figure of the room, and all of it survives a save and a
// new town.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/character/ChangingRoomManager.h"
#include "game/character/CharacterCreator.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/character/PlayerStatsSetting.h"
#include "game/items/Consumable.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/progression/PlayerStatManager.h"
#include "game/town/TownManagerScript.h"
#include "game/town/TownStatAllocationManager.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

using testing_support::UiDriver;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

// Saves an inventory with three kinds of consumable, then uses them from the room's grid. Each
// kind is used up differently: points one by one as they are placed, tokens as a whole stack, and
// the look reset as a single item.
class ConsumablesFlow : public town_test::TownFlowTest {
protected:
    void SetUp() override {
        TownFlowTest::SetUp();
        ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
        catalogue->EnsureContent();
        // The consumables are picked by type, so the tests don't depend on their names or their
        // order in the catalogue. If a type occurs more than once, the last one is kept.
        for (Item* c : catalogue->AllGameConsumables)
            if (auto* k = dynamic_cast<Consumable*>(c)) {
                if (k->consumableType == ConsumableType::STAT_POINT) points = k;
                if (k->consumableType == ConsumableType::RESET_CHARACTER_COSMETIC) look = k;
                if (k->consumableType == ConsumableType::BALL_ABILITY_TOKEN) tokens = k;
            }
        // Each of the three has to exist, as its definition is dereferenced below to build a row.
        ASSERT_TRUE(points && look && tokens);
        ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(PlayerInventoryManager::NewPlayerRecord(), Folder::PERSISTENT_DATA_FOLDER,
                                                   File::PLAYER_SAVE_DATA));
        PlayerInventoySaveLoad inventory;
        ItemSaveData row = ItemSaveData::FromDefinition(*points);
        // Five points, so that placing two leaves three and a partly used stack can be told from
        // an emptied one.
        row.itemCount = 5;
        ItemSaveData lookRow = ItemSaveData::FromDefinition(*look);
        lookRow.itemCount = 1;
        ItemSaveData tokenRow = ItemSaveData::FromDefinition(*tokens);
        tokenRow.itemCount = 3;
        inventory.PlayerInventory = {row, lookRow, tokenRow};
        ASSERT_TRUE(SaveLoad<PlayerInventoySaveLoad>::Save(inventory, Folder::PERSISTENT_DATA_FOLDER, File::INVENTORY_SAVE_DATA));
    }
    // Goes from the title to the changing room by clicks, waiting each time until the panel is up
    // and input is no longer blocked. Called again after a save, it gives the room of a new town,
    // and the returned pointer replaces the earlier one.
    ChangingRoomManager* OpenRoom() {
        OpenTown();
        auto* hub = engine::Object::FindObjectOfType<TownManagerScript>();
        EXPECT_TRUE(hub);
        // ASSERT can't be used in a function that returns a value, so this return protects the
        // lines below after the recorded failure.
        if (!hub) return nullptr;
        UiDriver ui(world());
        EXPECT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
        EXPECT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
        EXPECT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Changing")->gameObject()));
        EXPECT_TRUE(RunUntil([&] { return hub->ChangingRoomUI->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
        world().StepFrames(3);
        return engine::Object::FindObjectOfType<ChangingRoomManager>();
    }
    // Matches the definition by pointer and takes only a cell that is visible, with an alpha above
    // 0.5. Null means the item isn't shown in the grid.
    InventoryUIHolderDynamicScroll* CellShowing(const Item* item) {
        for (auto* cell : engine::Object::FindObjectsOfType<InventoryUIHolderDynamicScroll>())
            if (cell->GetItemRef().GetItem() == item && cell->cg && cell->cg->alpha > 0.5f) return cell;
        return nullptr;
    }
    // The count of the first stack of this item, or zero when there is none, so a used-up stack
    // and a removed row read the same. Without an argument it means the stat points; a default
    // argument can't name a member, so null stands in for them.
    int64_t Owned(const Item* item = nullptr) {
        for (const ItemDataHolder& s : PlayerInventoryManager::Instance()->PlayerInventory)
            if (s.GetItem() == (item ? item : points)) return s.GetCount();
        return 0;
    }
    // Selects the item in the grid and presses Use, with a frame after each click. A failed ASSERT
    // ends only this helper, so the tests check the result themselves.
    void UseFromGrid(const Item* item) {
        UiDriver ui(world());
        InventoryUIHolderDynamicScroll* cell = CellShowing(item);
        ASSERT_TRUE(cell) << item->ItemName << " is in the grid";
        ASSERT_TRUE(ui.Click(cell->gameObject()));
        world().StepFrames(1);
        ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Use")));
        world().StepFrames(1);
    }
    Consumable* points = nullptr;
    Consumable* look = nullptr;
    Consumable* tokens = nullptr;
};

// Places fewer points than are owned, which shows that only the placed ones are taken from the
// stack and the rest stay.
TEST_F(ConsumablesFlow, TwoOfFiveStatPointsPlacedAndConfirmedAreUsedAndKept) {
    ChangingRoomManager* room = OpenRoom();
    ASSERT_TRUE(room);
    UiDriver ui(world());
    // The starting values are read, not assumed, so the checks below are about the change alone.
    const int health = PlayerStatManager::Instance()->GetHealthStat();
    const int mana = PlayerStatManager::Instance()->GetManaStat();
    const std::string healthBefore = room->pss->HealthText->text();
    UseFromGrid(points);

    auto* panel = engine::Object::FindObjectOfType<TownStatAllocationManager>();
    ASSERT_TRUE(panel) << "the stat panel opened";
    // The panel offers the whole stack of five. The cast turns its counter into a plain integer
    // for the comparison.
    EXPECT_EQ(static_cast<int64_t>(panel->maxStatsToAllocate), 5);
    ASSERT_TRUE(ui.Click(panel->HealthPanal->AddStat->gameObject()));
    ASSERT_TRUE(ui.Click(panel->ManaPanel->AddStat->gameObject()));
    // Each press of an add button takes one from what is left: 5 - 2 = 3.
    EXPECT_EQ(static_cast<int64_t>(panel->maxStatsToAllocate), 3);
    ASSERT_TRUE(ui.Click(panel->ConfirmButton->gameObject()));
    world().StepFrames(1);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    // The inventory agrees with the panel's last figure: two points were used and three remain.
    EXPECT_EQ(Owned(), 3);
    EXPECT_EQ(PlayerStatManager::Instance()->GetHealthStat(), health + 1);
    EXPECT_EQ(PlayerStatManager::Instance()->GetManaStat(), mana + 1);
    const std::string shownHealth = room->pss->HealthText->text();
    // One point in health raises the shown figure by exactly one, so the label has to be redrawn
    // from the new stat after Confirm.
    EXPECT_EQ(std::stoi(shownHealth), std::stoi(healthBefore) + 1) << "the room's stat panel is redrawn";

    ASSERT_TRUE(engine::Object::FindObjectOfType<SaveLoadManager>()->SaveAllGameData());
    // The room is opened in a new town after the save, so the count, the stats and the label now
    // come from the records.
    room = OpenRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(Owned(), 3);
    EXPECT_EQ(PlayerStatManager::Instance()->GetHealthStat(), health + 1);
    EXPECT_EQ(PlayerStatManager::Instance()->GetManaStat(), mana + 1);
    EXPECT_EQ(room->pss->HealthText->text(), shownHealth);
}

// Tokens leave the host shown with nothing in it; the room must still answer.
TEST_F(ConsumablesFlow, TokensGoInAsAStackAndTheRoomStillAnswersAfterwards) {
    ChangingRoomManager* room = OpenRoom();
    ASSERT_TRUE(room);
    // Compared as a difference, so it doesn't matter how many tokens a new player starts with.
    const int64_t before = PlayerInventoryManager::Instance()->GetAbilityTokens();
    UseFromGrid(tokens);
    EXPECT_EQ(Owned(tokens), 0);
    // All three tokens of the stack go in with a single use, unlike stat points, which are placed
    // one at a time.
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetAbilityTokens(), before + 3);
    UiDriver ui(world());
    InventoryUIHolderDynamicScroll* cell = CellShowing(points);
    ASSERT_TRUE(cell);
    // The click goes through the pointer, so anything left lying over the cell would take it.
    EXPECT_TRUE(ui.Click(cell->gameObject())) << "nothing covers the grid";
    world().StepFrames(1);
    // Selecting an item shows that the room handled the click, not merely that the cell received
    // it.
    EXPECT_TRUE(room->currentLookedAtItem.has_value());
}

// Chooses a skin preset that differs from the saved one, so an unchanged figure can't pass, then
// looks for its colour on two figures and again after a reload.
TEST_F(ConsumablesFlow, ALookResetRestylesThePlayerOnEveryFigureOfTheRoomAndIsKept) {
    ChangingRoomManager* room = OpenRoom();
    ASSERT_TRUE(room);
    UiDriver ui(world());
    UseFromGrid(look);
    auto* creator = engine::Object::FindObjectOfType<CharacterCreator>();
    ASSERT_TRUE(creator) << "the creator opened over the room";
    world().StepFrames(2);
    // The pick is preset 1 or 2, so at least three entries are needed before it is used as an
    // index.
    ASSERT_GE(creator->ColorPresetUI.size(), 3u);
    // A skin preset other than the saved one, then Confirm.
    const int pick = PlayerInventoryManager::Instance()->PlayerCosmeticData.cosmeticData[0].colorPresetIdx == 2 ? 1 : 2;
    // If the saved preset is 2 the pick is 1; for any other, such as 0, it is 2. Either way it
    // differs from the saved one.
    ASSERT_TRUE(ui.Click(creator->ColorPresetUI[static_cast<size_t>(pick)]->btn->gameObject()));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Confirm")));
    world().StepFrames(1);
    EXPECT_FALSE(creator->gameObject()->activeInHierarchy());
    EXPECT_EQ(Owned(look), 0);
    // Held as a copy, so the expected colour taken from it stays the same when the town is opened
    // again below.
    const CharacterCosmeticAssets skin = PlayerInventoryManager::Instance()->PlayerCosmeticData.cosmeticData[0];
    EXPECT_EQ(skin.colorPresetIdx, pick);
    const engine::Color shown = skin.GetCosmeticColor();
    // Compares red, green and blue with a tolerance of 0.01, so 0.500 and 0.505 count as equal
    // while 0.50 and 0.52 don't. Alpha is left out, and a missing image counts as a mismatch.
    auto sameColour = [&](const engine::Image* image) {
        return image && std::abs(image->color().r - shown.r) < 0.01f && std::abs(image->color().g - shown.g) < 0.01f &&
               std::abs(image->color().b - shown.b) < 0.01f;
    };
    EXPECT_TRUE(sameColour(room->fsl->HeadImage)) << "the room's figure";
    // The cart draws its own figure of the player in seat 0, so it has to be restyled as well as
    // the room's.
    EXPECT_TRUE(sameColour(room->cartCosmetics->cartCaddieFsl[0]->HeadImage)) << "the player seated in the cart";

    ASSERT_TRUE(engine::Object::FindObjectOfType<SaveLoadManager>()->SaveAllGameData());
    room = OpenRoom();
    ASSERT_TRUE(room);
    // Checks the loaded record before the drawing, so a failure shows whether the look was lost in
    // saving or only not drawn.
    EXPECT_EQ(PlayerInventoryManager::Instance()->PlayerCosmeticData.cosmeticData[0].colorPresetIdx, pick);
    EXPECT_TRUE(sameColour(room->fsl->HeadImage)) << "the room draws the saved look when it first opens";
}

}  // namespace
