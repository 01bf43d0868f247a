// The daily quests as a player meets them in the town: the first time check draws four quests,
// the board's quests tab shows them, a completed quest is collected once, and a reset after a
// rewarded advert spends the last charge and draws new quests; and a course run's progress.
#include <gtest/gtest.h>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/SceneNames.h"
#include "game/courses/CourseRunRecords.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/live/QuestManager.h"
#include "game/live/QuestProgressUI.h"
#include "game/live/QuestUIManager.h"
#include "game/live/TimeManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GolfScene.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using testing_support::UiDriver;

// Runs the daily quests in two settings, the town and a golf course, always moving them through
// the progress counters rather than by editing the quests. In the town, one quest is completed,
// collected and then replaced by way of the reset advert, with manager and screen compared after
// each step. On the course, quests come from a save file, kills are counted, and the scene-change
// event writes them back. The counters feed the quest manager, which in turn drives the
// notification mark, the board screen and the tracker.
class DailyQuestsFlow : public town_test::TownFlowTest {
protected:
    /// The reset's advert is watched to its end: a short one keeps the wait short.
    services::ServiceSettings Settings() const override {
        services::ServiceSettings s;
        s.advertSeconds = 1.0;
        return s;
    }
};

TEST_F(DailyQuestsFlow, TheBoardOpensTheQuestsACompletedOneIsCollectedAndAChargeResetsThem) {
    OpenTown();
    auto* time = game::TimeManager::Instance();
    // The quests are drawn by the first time check, so nothing about them can be read until the
    // time has arrived.
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime; }));
    game::QuestManager* quests = game::QuestManager::Instance();
    ASSERT_NE(quests->CurrentQuestData[0].questType, game::QuestTypes::NONE) << "the first time check draws the quests";
    EXPECT_EQ(quests->GetChargeCount(), 1);
    const game::QuestDataObject* first = quests->GetQuestObjectByIndex(0);
    ASSERT_NE(first, nullptr);
    // The player does what the first quest asks.
    game::PlayerProgressData::Instance()->UpdateIndividualValue(first->progressType, quests->CurrentQuestData[0].questGoal, true);
    ASSERT_TRUE(quests->CurrentQuestData[0].isCompleted);
    EXPECT_TRUE(quests->notificationIcon->activeSelf()) << "the board's button marks the reward";

    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    // The board cannot be clicked while the input blocker is still up, even when the panel is
    // already showing.
    ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    ASSERT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Board")->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return ui.Reaches(ui.FindButtonWithText("Quests")); })) << "the board waits for the server time";
    // Unlike the earlier check of the icon's own flag, this one also needs all its parents to be
    // active, so the mark is really on the open board.
    EXPECT_TRUE(quests->notificationIcon->activeInHierarchy()) << "the Quests tab carries the mark while the board opens on the calendar";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Quests")));
    game::QuestUIManager* screen = quests->questUI.get();
    ASSERT_TRUE(screen && screen->gameObject()->activeInHierarchy()) << "the tab holds the quests";
    Step();
    EXPECT_EQ(screen->QuestName->text(), first->QuestName);
    EXPECT_EQ(screen->QuestRemaining->text(), "Quest Completed!");
    EXPECT_EQ(screen->QuestResetCharges->text(), "Charges Left: 1");

    game::PlayerInventoryManager* wallet = game::PlayerInventoryManager::Instance();
    // Gold is compared with a value taken just before the click, because the reward depends on the
    // quest drawn.
    const int64_t gold = wallet->GetGold();
    ASSERT_TRUE(ui.Click(screen->CollectQuestReward->gameObject()));
    EXPECT_TRUE(quests->CurrentQuestData[0].isCollected);
    EXPECT_GT(wallet->GetGold(), gold) << "every quest pays gold";
    // The button closes once the reward is taken, which is what keeps a quest from being collected
    // twice.
    EXPECT_FALSE(screen->CollectQuestReward->interactable());
    EXPECT_FALSE(quests->notificationIcon->activeSelf());
    EXPECT_EQ(screen->QuestUI[0]->QuestPercent->text(), "Completed");
    game::MoreItemsPopUpScript* popUp = game::MoreItemsPopUpScript::Instance();
    EXPECT_TRUE(popUp->ItemHolder->activeSelf());
    // The reward pop-up is closed before the reset button is clicked.
    popUp->ExitUI();

    // A copy, not a reference, so the old quests stay available for comparison after the reset
    // overwrites them.
    const auto before = quests->CurrentQuestData;
    ASSERT_TRUE(ui.Click(screen->ResetQuestButton->gameObject()));
    ASSERT_TRUE(screen->ResetQuestPrompt->activeSelf());
    // The first advert of a new player asks the age question first.
    ASSERT_TRUE(RunUntil([&] { return ui.FindByText("Are you 18 years of age or older?") != nullptr; }));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Yes")));
    StepFrames(3);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Watch")));
    // The charge is spent only after the advert has run, so a count of zero is the sign that the
    // reset went through. The shortened advert keeps this wait to about a second.
    ASSERT_TRUE(RunUntil([&] { return quests->GetChargeCount() == 0; }));
    Step();
    EXPECT_FALSE(screen->ResetQuestPrompt->activeSelf());
    EXPECT_FALSE(screen->ResetQuestButton->interactable());
    EXPECT_EQ(screen->QuestResetCharges->text(), "Charges Left: 0");
    for (size_t i = 0; i < before.size(); ++i) {
        // Compared slot by slot: each slot must get another type than it had, though a type may
        // reappear in a different slot.
        EXPECT_NE(quests->CurrentQuestData[i].questType, before[i].questType);
        EXPECT_FALSE(quests->CurrentQuestData[i].isCollected);
    }
    // The screen must follow the new draw by itself and show the new first quest, with no click in
    // between.
    EXPECT_EQ(screen->QuestName->text(), quests->GetQuestObjectByIndex(0)->QuestName);
}

}  // namespace

namespace {

using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

// A course run with an open quest: what the run does counts, the tracker shows it, and the run's
// scene change stores it for the town.
class CourseRunQuests : public testing_support::GameTest {
protected:
    CourseRunQuests() : GameTest({.shippedContent = true, .freshDataStore = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        // The golf scene has to be registered before the test can load it by name.
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
    }
};

TEST_F(CourseRunQuests, ProgressDuringARunIsTrackedAndSavedWithTheSceneChange) {
    game::QuestSaveData quests;
    // The kill quest starts at progress 1 with a goal of 10, so the test can tell adding to saved
    // progress from starting again at zero.
    quests.questData[0] = {0, static_cast<int>(game::QuestTypes::KILL_ENEMIES), 1, 10, false, false};
    quests.questData[1] = {1, static_cast<int>(game::QuestTypes::COMPLETE_HOLES), 0, 6, false, false};
    ASSERT_TRUE(game::SaveLoad<game::QuestSaveData>::Save(quests, Folder::PERSISTENT_DATA_FOLDER, File::QUEST_DATA));
    game::CourseTEMPData run;
    run.activeCourse = 0;
    ASSERT_TRUE(game::SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(game::SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    // All the saves above must be in place by now, since the scene picks up the quests and the run
    // as it loads.
    engine().scenes().LoadSceneNow(game::GOLF_SCENE);
    Step();
    game::QuestManager* manager = game::QuestManager::Instance();
    ASSERT_EQ(manager->CurrentQuestData[0].questType, game::QuestTypes::KILL_ENEMIES);

    game::PlayerProgressData* counters = game::PlayerProgressData::Instance();
    counters->UpdateIndividualValue(game::PlayerProgressDataTypes::ENEMY_KILLS, 3, true);
    // The saved 1 plus 3 kills gives 4, so the stored progress was kept.
    EXPECT_EQ(static_cast<int64_t>(manager->CurrentQuestData[0].questProgress), 4);
    ASSERT_TRUE(manager->progressUI);
    EXPECT_FALSE(manager->progressUI->gameObject()->activeSelf()) << "a new player's tracker shows completions only";
    // 4 plus 8 would be 12, past the goal of 10. The quest completes, and the saved value checked
    // below shows the progress stopped at 10.
    counters->UpdateIndividualValue(game::PlayerProgressDataTypes::ENEMY_KILLS, 8, true);
    EXPECT_TRUE(manager->CurrentQuestData[0].isCompleted);
    EXPECT_TRUE(manager->progressUI->gameObject()->activeSelf()) << "the tracker slides in over the course";

    // The file is read right after the event with no frame stepped, so the quests must be written
    // while the event is being handled.
    game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SCENE_LOADING);
    auto saved = game::SaveLoad<game::QuestSaveData>::Load(Folder::PERSISTENT_DATA_FOLDER, File::QUEST_DATA);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->questData[0].questProgress, 10);
    EXPECT_TRUE(saved->questData[0].isCompleted);
    // The untouched quest is checked too, because saving one quest's progress must keep the others
    // in the file.
    EXPECT_EQ(saved->questData[1].questGoal, 6);
}

}  // namespace
