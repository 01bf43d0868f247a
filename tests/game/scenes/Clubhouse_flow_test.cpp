// The clubhouse in the real town: its records load in order, a caddie is hired and put in a room
// through the screens as a player would, and what changed reaches the next visit and the party
// file the golf scene reads.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/caddies/CaddieManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieShackCaddies.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/CaddieStats.h"
#include "game/town/TownManagerScript.h"
#include "game/town/TownUpgradeSaveLoad.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using game::SaveLoad;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

class ClubhouseFlow : public town_test::TownFlowTest {
protected:
    game::CaddieShackScript* Shack() { return engine::Object::FindObjectOfType<game::CaddieShackScript>(); }
    void OpenClubhouse() {
        OpenTown();
        game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
        engine::Object::FindObjectOfType<game::TownManagerScript>()->ToggleClubHouse(true);
        Step();
    }
    /// Every row of the town written, as before a scene change.
    void SaveTown() {
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SCENE_LOADING);
        Step();
    }
};

TEST_F(ClubhouseFlow, AHiredCaddiePlacedInARoomIsThereOnTheNextVisitAndInThePartyFile) {
    // A contracted caddie, and a first room bought with one star.
    game::AllCaddieSaveLoad caddies;
    caddies.AllCaddieSaveLoadData.emplace_back(0, true, false, 4, 1, 1, 6);
    ASSERT_TRUE(SaveLoad<game::AllCaddieSaveLoad>::Save(caddies, Folder::PERSISTENT_DATA_FOLDER, File::CADDIE_SAVE_DATA));
    game::UpgradeSaveLoad upgrades;
    upgrades.starsOfRooms[0] = 1;
    ASSERT_TRUE(SaveLoad<game::UpgradeSaveLoad>::Save(upgrades, Folder::PERSISTENT_DATA_FOLDER, File::TOWN_UPGRADE_SAVE_DATA));
    OpenClubhouse();
    game::PlayerInventoryManager::Instance()->SetGold(100000);
    game::CaddieShackScript* shack = Shack();
    ASSERT_NE(shack, nullptr);
    ASSERT_EQ(shack->CaddiesToSpawn.size(), 3u) << "a first visit draws a roll";
    UiDriver ui(world());

    // Tap a wandering caddie, then hire it from its panel.
    // Figures walk; one crossing another under the finger takes the tap, so try the next.
    game::CaddieObject* picked = nullptr;
    engine::GameObject* figure = nullptr;
    for (auto& [caddie, f] : shack->CaddiesInClubHouse) {
        if (!f || !f->gameObject()->activeInHierarchy() || !ui.Reaches(f->gameObject())) continue;
        ui.Click(f->gameObject());
        if (!shack->cmiUI->gameObject()->activeInHierarchy()) continue;
        picked = caddie;
        figure = f->gameObject();
        break;
    }
    ASSERT_NE(figure, nullptr) << "some figure of the roll can be tapped";
    ASSERT_TRUE(ui.FindByText(picked->EntityName));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Hire Caddie")));
    EXPECT_EQ(shack->FriendlyParty[1], picked);
    EXPECT_FALSE(figure->activeSelf()) << "its figure left the clubhouse";

    // The contracted caddie: open it from its card, sign nothing, move it into the room.
    game::CaddieObject* lodger = game::CaddieManager::Instance()->FindCaddie(4, 1);
    shack->DisplayCaddieInfoUI(nullptr, lodger);
    Step();
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Add Caddie to Room")));
    EXPECT_TRUE(lodger->isInRoom);
    EXPECT_EQ(lodger->CaddieRoomLevel, 3);
    SaveTown();

    auto party = SaveLoad<game::CaddiePartySaveLoad>::Load(Folder::TEMP_DATA_FOLDER, File::PLAYER_PARTY);
    ASSERT_TRUE(party);
    EXPECT_EQ(party->CaddieParty[1].courseIndex, static_cast<int>(picked->CourseUnlockLocation));
    EXPECT_EQ(party->CaddieParty[1].hiddenId, picked->caddieIndex);
    auto roomRecord = SaveLoad<game::CaddieRoomSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::CADDIE_ROOM_DATA);
    ASSERT_TRUE(roomRecord);
    ASSERT_EQ(roomRecord->CaddiesInRoomAndBoard.size(), 9u);
    EXPECT_EQ(roomRecord->CaddiesInRoomAndBoard[0].hiddenId, 1);

    const std::string pickedName = picked->EntityName;
    OpenClubhouse();
    shack = Shack();
    ASSERT_NE(shack->FriendlyParty[1], nullptr);
    EXPECT_EQ(shack->FriendlyParty[1]->EntityName, pickedName);
    EXPECT_EQ(shack->caddiesInRoom[0], lodger);
    EXPECT_TRUE(lodger->isInRoom);
    EXPECT_EQ(lodger->CaddieRoomLevel, 3);
    EXPECT_EQ(ui.TextOf(shack->teamCountText->gameObject()), "2/4");
}

TEST_F(ClubhouseFlow, ARollCaddieStandsAboutLevelWithANewPlayer) {
    OpenClubhouse();
    game::CaddieShackScript* shack = Shack();
    ASSERT_NE(shack, nullptr);
    ASSERT_FALSE(shack->CaddiesToSpawn.empty());
    const game::Stats player = game::PlayerShownStats(*game::CaddieManager::Instance()->PlayerSOReference);
    for (game::CaddieObject* caddie : shack->CaddiesToSpawn) {
        SCOPED_TRACE(caddie->EntityName);
        const game::Stats shown = game::CaddieShownStats(*caddie);
        // A hire is a companion, not a party of its own: within twice the player either way.
        for (auto [mine, theirs] : {std::pair{shown.mMaxHealth, player.mMaxHealth}, std::pair{shown.mDamage, player.mDamage},
                                    std::pair{shown.mMaxMana, player.mMaxMana}}) {
            EXPECT_GT(mine, theirs / 2);
            EXPECT_LT(mine, theirs * 2);
        }
    }
}

}  // namespace
