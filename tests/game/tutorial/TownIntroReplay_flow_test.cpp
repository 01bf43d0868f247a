// A replay of the town tutorial's tour from the settings, by a player whose own party is full or
// whose purse is empty: the tour's clubhouse offers Cath to the tutorial's own party, her panel
// lists her weapon's abilities, her hire goes through, and the player's party and gold are as they were once the scene has saved.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/caddies/CaddieObject.h"
#include "game/caddies/CaddiePartySaveLoad.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadFiles.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/scenes/SceneList.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieShackScript.h"
#include "game/tutorial/TutorialEnums.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "tests/game/tutorial/TutorialFlowTest.h"
#include "tests/game/tutorial/TutorialScreenChecks.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

using testing_support::UiDriver;
using tutorial_test::FileBytes;
constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto T = SaveLoadFolderNames::TEMP_DATA_FOLDER;

struct ReplayCase {
    const char* name;
    bool fullParty;
    int64_t gold;
};
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class TownIntroReplayFlow : public tutorial_test::TutorialFlowTest, public ::testing::WithParamInterface<ReplayCase> {
protected:
    static std::pair<int, int> Where(const TutorialManagerScript* m) { return {m->currentTutorialSection, m->currenTutorialSectionIndex}; }
};

TEST_P(TownIntroReplayFlow, TheHireOfCathGoesThroughAndThePlayersPartyAndGoldStay) {
    const ReplayCase& c = GetParam();
    PlayerSaveLoad player = PlayerInventoryManager::NewPlayerRecord();
    player.playerGold = c.gold;
    ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, P, SaveLoadFileNames::PLAYER_SAVE_DATA));
    CaddiePartySaveLoad party;
    // Three caddies of the first course's list beside the player.
    if (c.fullParty) party.CaddieParty = {{CaddiePartyList::PLAYER, CaddiePartyList::PLAYER_ID, -1}, {4, 0, 1}, {4, 1, 1}, {4, 2, 1}};
    ASSERT_TRUE(SaveLoad<CaddiePartySaveLoad>::Save(party, T, SaveLoadFileNames::PLAYER_PARTY));
    const std::string partyFile = SaveLoadFiles::GetFilePath(T, SaveLoadFileNames::PLAYER_PARTY, true);
    const std::string partyBefore = FileBytes(partyFile);
    ASSERT_FALSE(partyBefore.empty());
    TutorialSaveData record;
    record.lastSection = static_cast<int>(TutorialSections::TOWN_INTRO);
    record.tutorialIsCompleted = true;
    record.tutorialSceneName = "HomeTownTutorial";
    ASSERT_TRUE(SaveLoad<TutorialSaveData>::Save(record, P, SaveLoadFileNames::TUTORIAL_PROGRESS_DATA));

    engine().scenes().LoadSceneNow("HomeTownTutorial");
    TutorialManagerScript* tour = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (tour = engine::Object::FindObjectOfType<TutorialManagerScript>()) != nullptr; }));
    StepFrames(3);
    ASSERT_EQ(Where(tour), std::make_pair(2, 0));
    // A replay may be left at any time, from a button clear of the town's own.
    tutorial_test::ExpectExitClearOfControls(*tour);
    UiDriver ui(world());
    ui.Tap({540.0f, 960.0f});
    // No run has just ended, so there is no report to close: a tap passes its step.
    ui.Tap({540.0f, 960.0f});
    ASSERT_EQ(Where(tour), std::make_pair(2, 2));
    ui.Tap(UiDriver::ScreenCentre(ui.Find("Town Canvas/Town View/Town Content/Clubhouse")));
    ASSERT_TRUE(RunUntil([&] { return Where(tour) == std::make_pair(2, 4); })) << "the clubhouse opens";
    StepFrames(10);
    auto* shack = engine::Object::FindObjectOfType<CaddieShackScript>();
    ASSERT_TRUE(shack && shack->tutorialCaddieObject);
    ui.Tap(UiDriver::ScreenCentre(ui.Find("Town Canvas/Clubhouse/Panel/Floor/Pen/Tutorial Caddie")));
    ASSERT_EQ(Where(tour), std::make_pair(2, 5));
    StepFrames(2);
    // Her panel shows what the step says: her stats and her weapon's abilities.
    auto* details = engine::Object::FindObjectOfType<CaddieMoreInfoUI>();
    ASSERT_TRUE(details);
    EXPECT_GT(details->numberOfActiveAbilities, 0) << "her weapon's abilities are listed";
    ui.Tap(UiDriver::ScreenCentre(ui.Find("Town Canvas/Clubhouse/Panel/Caddie Details/Box/Hire Caddie")));
    ASSERT_EQ(Where(tour), std::make_pair(2, 6)) << "the hire step is passed";
    EXPECT_EQ(shack->FriendlyParty[1], static_cast<FriendlyObject*>(shack->tutorialCaddieObject)) << "Cath joins the tutorial's party";
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetGold(), c.gold) << "the lesson's hire costs the player nothing";

    // Every row saves as the scene is left; the player's party and purse are what they were.
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    EXPECT_EQ(FileBytes(partyFile), partyBefore);
    const std::optional<PlayerSaveLoad> kept = SaveLoad<PlayerSaveLoad>::Load(P, SaveLoadFileNames::PLAYER_SAVE_DATA);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->playerGold, c.gold);
}

INSTANTIATE_TEST_SUITE_P(Replays, TownIntroReplayFlow,
                         ::testing::Values(ReplayCase{"FullParty", true, 900}, ReplayCase{"NoGold", false, 0}),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

}  // namespace
