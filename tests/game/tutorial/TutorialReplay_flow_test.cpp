// Replays of the tutorial from the town's settings, as a player with a game of their own makes
// them: nothing a replay plays reaches the player's records, the town shows no report for it, and
// each tutorial scene starts from the tutorial's own party whatever an earlier scene did to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "game/caddies/CaddieObject.h"
#include "game/town/CaddieStats.h"
#include "game/progression/PlayerStatManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadFiles.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/town/AfterActionReportScript.h"
#include "game/tutorial/TutorialEnums.h"
#include "game/tutorial/TutorialFixerScript.h"
#include "game/tutorial/TutorialLoadSection.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "tests/game/tutorial/TutorialFlowTest.h"
#include "tests/game/tutorial/TutorialScreenChecks.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

using testing_support::UiDriver;
using tutorial_test::FileBytes;
constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto T = SaveLoadFolderNames::TEMP_DATA_FOLDER;

/// Every file of both save folders by path, with its bytes.
std::map<std::string, std::string> SavedFiles() {
    std::map<std::string, std::string> files;
    for (auto folder : {P, T}) {
        const std::filesystem::path dir = SaveLoadFiles::GetFolderPath(folder);
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file()) files[entry.path().string()] = FileBytes(entry.path().string());
    }
    return files;
}

class TutorialReplayFlow : public tutorial_test::TutorialFlowTest {
protected:
    std::string Scene() { return engine().scenes().activeSceneName(); }

    /// A player of some standing in the town, the tutorial long finished.
    void SaveAPlayersGame() {
        PlayerSaveLoad player = PlayerInventoryManager::NewPlayerRecord();
        player.playerGold = 4321;
        player.playerLevel = 3;
        player.playerXP = 250;
        ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, P, SaveLoadFileNames::PLAYER_SAVE_DATA));
        ASSERT_TRUE(SaveLoad<TutorialSaveData>::Save(TutorialSaveData{0, true, ""}, P, SaveLoadFileNames::TUTORIAL_PROGRESS_DATA));
    }

    /// Opens the town and confirms the replay of `section` there, which saves the town; returns
    /// the tutorial scene's manager once its first step shows.
    TutorialManagerScript* ReplayFromTheTown(TutorialSections section, TutorialSceneNames scene) {
        engine().scenes().LoadSceneNow("HomeTownScene");
        TutorialLoadSection* replay = nullptr;
        if (!RunUntil([&] { return (replay = engine::Object::FindObjectOfType<TutorialLoadSection>(true)) != nullptr; }, 60.0)) return nullptr;
        StepFrames(5);
        replay->BringUpConfirmationPrompt(section, static_cast<int>(scene));
        replay->ConfirmLoading(true);
        return ReachTutorial(scene == TutorialSceneNames::GOLF_TUTORIAL ? "GolfTutorialScene" : "HomeTownTutorial");
    }

    TutorialManagerScript* ReachTutorial(const std::string& name) {
        TutorialManagerScript* manager = nullptr;
        const bool reached = RunUntil([&] {
            manager = Scene() == name ? engine::Object::FindObjectOfType<TutorialManagerScript>() : nullptr;
            return manager != nullptr;
        }, 60.0);
        if (reached) StepFrames(3);
        return reached ? manager : nullptr;
    }

    AfterActionReportScript* ReachTheTown() {
        AfterActionReportScript* report = nullptr;
        const bool reached = RunUntil([&] {
            report = Scene() == "HomeTownScene" ? engine::Object::FindObjectOfType<AfterActionReportScript>(true) : nullptr;
            return report != nullptr;
        }, 60.0);
        if (reached) StepFrames(5);
        return reached ? report : nullptr;
    }
};

enum class Leave { PLAYED_TO_ITS_END, BY_EXIT, BY_QUIT_AND_NEXT_START };
struct LeaveCase {
    const char* name;
    Leave how;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class ReplayLeavesTheRecords : public TutorialReplayFlow, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ReplayLeavesTheRecords, AGolfReplayEndsInTheTownWithTheRecordsAsTheyWereAndNoReport) {
    ASSERT_NO_FATAL_FAILURE(SaveAPlayersGame());
    TutorialManagerScript* golf = ReplayFromTheTown(TutorialSections::CADDIE_INFO, TutorialSceneNames::GOLF_TUTORIAL);
    ASSERT_TRUE(golf) << Scene();
    // What the town saved as it opened the replay.
    std::map<std::string, std::string> before = SavedFiles();
    ASSERT_FALSE(before.empty());

    UiDriver ui(world());
    switch (GetParam().how) {
        case Leave::PLAYED_TO_ITS_END: ui.Tap({540.0f, 960.0f}); break;
        case Leave::BY_EXIT: golf->ExitTutorial(); break;
        case Leave::BY_QUIT_AND_NEXT_START:
            // A quit saves the scene; the next start must open the town, not resume a run.
            engine().SendApplicationQuit();
            engine().scenes().LoadSceneNow("SplashScreen");
            break;
    }
    AfterActionReportScript* report = ReachTheTown();
    ASSERT_TRUE(report) << Scene();
    EXPECT_FALSE(report->hasTempData) << "no run to report";
    EXPECT_FALSE(ui.Find("Town Canvas/After Action Report")->activeInHierarchy()) << "no report is shown";
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetGold(), 4321);

    std::map<std::string, std::string> after = SavedFiles();
    // The tutorial's record says where it stands and the settings are saved as ever; nothing
    // else was written.
    for (auto own : {SaveLoadFileNames::TUTORIAL_PROGRESS_DATA, SaveLoadFileNames::SETTINGS_SAVE_DATA}) {
        before.erase(SaveLoadFiles::GetFilePath(P, own));
        after.erase(SaveLoadFiles::GetFilePath(P, own));
    }
    for (const auto& [path, bytes] : before) {
        auto it = after.find(path);
        EXPECT_TRUE(it != after.end() && it->second == bytes) << SaveLoadFiles::GetFileName(path) << " changed or went";
    }
    for (const auto& [path, bytes] : after) EXPECT_TRUE(before.count(path)) << SaveLoadFiles::GetFileName(path) << " was left by the replay";
}

INSTANTIATE_TEST_SUITE_P(Leaving, ReplayLeavesTheRecords,
                         ::testing::Values(LeaveCase{"PlayedToItsEnd", Leave::PLAYED_TO_ITS_END}, LeaveCase{"LeftByExit", Leave::BY_EXIT},
                                           LeaveCase{"QuitAndStartedAgain", Leave::BY_QUIT_AND_NEXT_START}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

class TownLessonReplay : public TutorialReplayFlow, public ::testing::WithParamInterface<TutorialSections> {};

TEST_P(TownLessonReplay, EachStepHidesNothingItPointsAtOrNamesAndTheLessonEndsInTheTown) {
    ASSERT_NO_FATAL_FAILURE(SaveAPlayersGame());
    TutorialSaveData record{static_cast<int>(GetParam()), true, "HomeTownTutorial"};
    ASSERT_TRUE(SaveLoad<TutorialSaveData>::Save(record, P, SaveLoadFileNames::TUTORIAL_PROGRESS_DATA));
    engine().scenes().LoadSceneNow("HomeTownTutorial");
    TutorialManagerScript* lesson = ReachTutorial("HomeTownTutorial");
    ASSERT_TRUE(lesson && lesson->CurrentSection());
    UiDriver ui(world());
    const int steps = lesson->CurrentSection()->GetTutorialStepCount();
    for (int i = 0; i < steps; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(lesson->currenTutorialSectionIndex, i);
        StepFrames(2);
        tutorial_test::ExpectStepClearOfLabels(ui, *lesson);
        ui.Tap({540.0f, 960.0f});
    }
    EXPECT_TRUE(ReachTheTown()) << Scene();
}

// The town's lessons of one screen that point at a building's shortcut.
INSTANTIATE_TEST_SUITE_P(Lessons, TownLessonReplay,
                         ::testing::Values(TutorialSections::CADDIE_CONTRACT, TutorialSections::CADDIE_ROOM, TutorialSections::COURSE_BONUSES,
                                           TutorialSections::LOCKERS, TutorialSections::COSMETICS, TutorialSections::SETS_AND_MYTHICS,
                                           TutorialSections::ITEM_PRESTIGING, TutorialSections::SCRAPING_UPGRADING_TRADING,
                                           TutorialSections::UNLOCK_NEW_GAME_MODES),
                         [](const ::testing::TestParamInfo<TutorialSections>& info) {
                             return "Section" + std::to_string(static_cast<int>(info.param));
                         });

TEST_F(TutorialReplayFlow, EachGolfLessonFightsWithTheTutorialsOwnPartyAndLevelWhateverCameBefore) {
    ASSERT_NO_FATAL_FAILURE(SaveAPlayersGame());
    // A player who has spent many stat points: the clubhouse shows caddies built on them.
    PlayerStatSaveData points;
    points.PlayerAttack = 60;
    points.PlayerHealth = 80;
    ASSERT_TRUE(SaveLoad<PlayerStatSaveData>::Save(points, P, SaveLoadFileNames::PLAYER_STAT_DATA));

    const int newGame = PlayerStatManager{}.GetCurrentTotalStats();
    const PlayerSaveLoad fresh = PlayerInventoryManager::FreshPlayerRecord();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first lesson" : "after the town");
        TutorialManagerScript* golf = ReplayFromTheTown(TutorialSections::CADDIE_INFO, TutorialSceneNames::GOLF_TUTORIAL);
        ASSERT_TRUE(golf) << Scene();
        auto* fixer = engine::Object::FindObjectOfType<TutorialFixerScript>();
        ASSERT_TRUE(fixer && fixer->cath);
        // The party's fights are built on this total: Cath's health is her share of it.
        EXPECT_EQ(PlayerStatManager::Instance()->GetCurrentTotalStats(), newGame);
        // and at a new game's level, so its fights level the player as a first run's did.
        PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
        EXPECT_EQ(inventory->GetPlayerLevel(), fresh.playerLevel);
        EXPECT_EQ(inventory->GetPlayerXP(), fresh.playerXP);
        EXPECT_EQ(fixer->cath->caddieLevel, CaddieObject::MIN_LEVEL);
        EXPECT_EQ(fixer->cath->numberOfBattlesSurvived, 0);
        // What a run's report does to her, which the next lesson must not inherit.
        fixer->cath->caddieLevel = 5;
        fixer->cath->numberOfBattlesSurvived = 12;
        golf->ExitTutorial();
        ASSERT_TRUE(ReachTheTown());
        // The town works out the player's own total for its screens.
        EXPECT_GT(PlayerTotalStatCount(), newGame);
        EXPECT_EQ(PlayerInventoryManager::Instance()->GetPlayerLevel(), 3) << "the player's own level is back";
        EXPECT_EQ(PlayerInventoryManager::Instance()->GetPlayerXP(), 250);
    }
}

}  // namespace
