// A whole course run as a player makes it: the town, the course-selection map with a difficulty
// and a play type, the first hole with its battles, Home, and the report applying the run.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleMangerSaveLoad.h"
#include "game/courses/AllCourseBestScores.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/golf/HoleScript.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "game/scenes/HomeTownScene.h"
#include "game/town/AfterActionReportScript.h"
#include "game/town/AfterActionReportUI.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

namespace {

using game::SaveLoad;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

// Plays one course run from the title screen to the after-action report, using clicks where the
// interface offers them and direct calls where it does not. Data passes between the scenes through
// save files: the map writes the chosen run, the golf scene reads it and writes a battle record on
// leaving, and the town applies both and removes the run. The test reads each file at the moment
// it exists, then compares the player, the map and the stored bests with it. Scene objects are
// looked up again after each scene change, because the earlier ones belong to the scene that was
// left.
class CourseRunFlow : public town_test::TownFlowTest {
protected:
    static constexpr float FIGHT_TIME_SCALE = 4.0f;
};

TEST_F(CourseRunFlow, TownMapFirstHoleHomeAndTheReportAppliesTheRun) {
    // The first course won on both difficulties, so every choice is open.
    game::AllCourseBestScores bests;
    bests.AllCourseInfo.resize(3);
    // Both difficulties of course 0 are marked, since each keeps its own flags; the other two
    // courses keep their defaults.
    for (auto& d : bests.AllCourseInfo[0].CourseDifficultyScores) {
        d.hasBeatenCourse = true;
        d.hasBeatenHole9 = true;
    }
    ASSERT_TRUE(SaveLoad<game::AllCourseBestScores>::Save(bests, Folder::PERSISTENT_DATA_FOLDER, File::COURSE_SAVE_DATA));

    engine().scenes().LoadSceneNow(game::HOME_TOWN_SCENE);
    Step();
    auto* time = game::TimeManager::Instance();
    // Both the time and the cloud data must have arrived before the title is tapped.
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime && time->cloudDataPulled; }));
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    // The panel can be visible while input is still blocked, so both conditions are awaited before
    // the golf cart is clicked.
    ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    ASSERT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Golf Cart")->gameObject()));
    auto* map = engine::Object::FindObjectOfType<game::CourseSelectionScript>(true);
    ASSERT_NE(map, nullptr);
    // The toggles depend on the saved wins, so the map has to finish loading them before a choice
    // is clicked.
    ASSERT_TRUE(RunUntil([&] { return map->initedSaveData; }));
    Step();

    // Taken before the run starts, as the baseline for the gold in the battle record.
    const int64_t goldBefore = game::PlayerInventoryManager::Instance()->GetGold();
    // Difficulty is chosen before play type, because changing the difficulty resets the play type
    // to golf and battle.
    ASSERT_TRUE(ui.Click(map->HardcoreToggle->gameObject()));
    ASSERT_TRUE(map->isHardcore);
    ASSERT_TRUE(ui.Click(map->JustBattleToggle->gameObject())) << "battles only: the holes play themselves through their fights";
    ASSERT_EQ(map->sessionType, game::TypeOfPlay::JUST_BATTLE);
    ASSERT_TRUE(ui.Click(map->PlayGolfButton->gameObject()));
    Step();
    // Pressing Play stores the choices. This record is how they reach the golf scene, where the
    // course script is checked for the same difficulty.
    auto run = SaveLoad<game::CourseTEMPData>::Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->isHardcore);
    EXPECT_EQ(run->sessionType, game::TypeOfPlay::JUST_BATTLE);

    // The scene name alone is not enough: the course script must exist too, as it is used on the
    // next line.
    ASSERT_TRUE(RunUntil([&] { return InScene(game::GOLF_SCENE) && engine::Object::FindObjectOfType<game::CourseScript>(); }, 20.0));
    auto* cs = engine::Object::FindObjectOfType<game::CourseScript>();
    EXPECT_TRUE(cs->isHardcore);
    // The fights are not this test's concern: the AI plays the party's side too.
    engine::Object::FindObjectOfType<game::BattleManager>(true)->playerControlsParty = false;
    UiDriver golf(world());
    // The age question may or may not appear. Its text is checked as well as the button, so that a
    // Yes belonging to another prompt is not pressed.
    if (engine::GameObject* yes = golf.FindButtonWithText("Yes"); yes && golf.FindByText("Are you 18 years of age or older?")) {
        ASSERT_TRUE(golf.Click(yes));
        Step();
    }
    // A seasoned player, so the hardcore fights are won; the party is built when the first fight opens.
    game::PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);
    // The fights play out in fewer frames; what they earn is the same.
    engine::Time::SetTimeScale(FIGHT_TIME_SCALE);
    // The fights get a far longer limit than the 20 used for scene changes, because all battles of
    // the hole must end first.
    ASSERT_TRUE(RunUntil([&] { return cs->holes[0]->completed; }, 900.0)) << "the first hole's battles are fought";
    // The time scale is global, so it goes back to normal before the remaining waits.
    engine::Time::SetTimeScale(1.0f);
    // Kept as a plain number now, since the hole belongs to the golf scene and the score is
    // compared after that scene is gone.
    const int holeOneScore = static_cast<int>(cs->holes[0]->actualScore);
    // Holes count from zero, so 1 means the second hole has begun.
    ASSERT_TRUE(RunUntil([&] { return static_cast<int>(cs->currentHole) == 1; }, 20.0)) << "the next hole follows";
    // Battles-only play shows no golf interface to press Home on; leave as its Yes does.
    auto* home = engine::Object::FindObjectOfType<game::ReturnHomeScript>(true);
    ASSERT_NE(home, nullptr);
    home->LoadTownScene();
    // What the golf scene wrote of the run as it left: the town applies it and then clears it.
    const auto battle = SaveLoad<game::BattleMangerSaveLoad>::Load(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA);
    ASSERT_TRUE(battle) << "the run's battle record is written";
    EXPECT_FALSE(battle->isBattleSceneOpen) << "no fight was in progress";
    EXPECT_GT(battle->totalPlayerGold, goldBefore) << "the fights earned gold";
    ASSERT_TRUE(RunUntil([&] { return InScene(game::HOME_TOWN_SCENE) && engine::Object::FindObjectOfType<game::TownManagerScript>(); }, 20.0));
    Step();

    auto* report = engine::Object::FindObjectOfType<game::AfterActionReportScript>(true);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->afterActionUI->gameObject()->activeSelf()) << "the report greets the player";
    const auto* player = game::PlayerInventoryManager::Instance();
    // The battle total is the player's whole purse, not just the winnings, so the old gold is not
    // added again. With a total of 500 and a bonus of 40 the player must own 540.
    EXPECT_EQ(player->GetGold(), battle->totalPlayerGold + report->golfGoldBonus) << "the run's gold, and the golf bonus on top";
    EXPECT_EQ(player->GetPlayerXP(), battle->totalPlayerXP);
    EXPECT_EQ(player->GetPlayerLevel(), battle->currentPlayerLevel);
    // Each found row is matched by rarity, type and hidden index together. Counts are summed
    // because one item may lie in several stacks, and empty stacks are skipped. More than the
    // found count is accepted, since the player may have owned some already.
    for (const game::ItemDataSaveLoad& row : battle->PlaySessionInventory) {
        int64_t owned = 0;
        for (const game::ItemDataHolder& stack : player->PlayerInventory)
            if (const game::Item* item = stack.GetItem(); item && static_cast<int>(item->Rarity) == row.itemRarity &&
                                                           static_cast<int>(item->TypeOfItem) == row.itemType && item->hiddenIndex == row.hiddenItemId)
                owned += stack.GetCount();
        EXPECT_GE(owned, row.itemCount) << "a found item of type " << row.itemType << " came home";
    }
    // This is the new town's map; the pointer used before the run belonged to the old one.
    map = engine::Object::FindObjectOfType<game::CourseSelectionScript>(true);
    // Difficulty 1 is hardcore and 0 is normal, and -1 means no score yet. Only the slot of the
    // difficulty played may change.
    EXPECT_EQ(map->ListOfAllCourses[0]->CourseDifficultyInfo[1].CourseHoles[0].bestScore, holeOneScore) << "hardcore's best";
    EXPECT_EQ(map->ListOfAllCourses[0]->CourseDifficultyInfo[0].CourseHoles[0].bestScore, -1) << "normal untouched";
    EXPECT_FALSE(SaveLoad<game::CourseTEMPData>::Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP)) << "the run is cleared";
    // The check above read the map in memory; this one proves that the same score was also written
    // to disk.
    auto stored = SaveLoad<game::AllCourseBestScores>::Load(Folder::PERSISTENT_DATA_FOLDER, File::COURSE_SAVE_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->AllCourseInfo[0].CourseDifficultyScores[1].HoleInfo[0].bestScore, holeOneScore);
}

}  // namespace
