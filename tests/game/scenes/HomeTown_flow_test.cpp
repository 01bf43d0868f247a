// The town as a player meets it: the title, the Play entrance paying energy and leaving for a
// course run, and Home bringing the player back to the town.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/live/CalendarManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/QuestManager.h"
#include "game/live/QuestUIManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/live/WeeklyEventScheduleUI.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "game/scenes/HomeTownScene.h"
#include "game/settings/SettingsManager.h"
#include "game/town/TownManagerScript.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

namespace {

using game::SaveLoad;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

class HomeTownFlow : public town_test::TownFlowTest {
protected:
    /// Every day of the week halves the price of a run.
    std::map<std::string, std::string> RemoteValues() const override {
        game::WeeklyEvents week;
        // The same single event on each day makes the outcome independent of the day the test runs
        // on. The factor 0.5 turns a price of 10 into 5.
        for (auto& d : week.EventLists) d.Events = {{game::DailyEventTypes::ENERGY_COST_EVENT, 0.5f}};
        // The version given here is the one the session record is later expected to carry. The
        // week is turned into JSON and then encrypted, as the value is passed on in encrypted
        // form.
        return {{"VersionNumber", "1.030r"},
                {"WeeklyEventsDataEncrypted", game::AESEncryption::EncryptDataString(nlohmann::ordered_json(week).dump())}};
    }
    // Adds to the base class's opening a check that the hub exists, because the tests fetch it
    // again and use the pointer directly.
    void OpenTown() {
        TownFlowTest::OpenTown();
        ASSERT_NE(engine::Object::FindObjectOfType<game::TownManagerScript>(), nullptr);
    }
};

TEST_F(HomeTownFlow, PlayPaysEnergyStartsACourseRunAndHomeReturnsToTown) {
    OpenTown();
    auto* time = game::TimeManager::Instance();
    // Both flags are needed: the server time and the cloud data arrive separately, and the town is
    // not used before the two are in.
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime && time->cloudDataPulled; }));
    // The price checked further down depends on the day's events, so the bonuses have to be loaded
    // before the map is opened.
    ASSERT_TRUE(RunUntil([&] { return game::TownOverlayManager::Instance()->bonusesLoaded; }));
    UiDriver ui(world());
    ASSERT_TRUE(ui.FindByText("Tap anywhere to start"));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    // The quick panel must be showing and the input block must be gone, or the tap on the cart
    // could come too early.
    ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));

    // Looked up by its object name under the panel, not by a label as the other buttons are.
    ASSERT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Golf Cart")->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return ui.FindByText("Rolling Greens") != nullptr; }));
    Step();
    auto* map = engine::Object::FindObjectOfType<game::CourseSelectionScript>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->PlayEnergyPrice->text(), "5") << "the day's cost event halves the price";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Play")));
    Step();

    // One step after Play, the records are already expected to be written, so they are checked
    // before waiting for the golf scene.
    auto session = SaveLoad<game::GameManagerSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA);
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->hasActiveSession);
    EXPECT_EQ(session->applicationVersionNumber, "1.030r");
    auto timeRecord = SaveLoad<game::TimeSensitiveSaveData>::Load(Folder::PERSISTENT_DATA_FOLDER, File::TIME_SAVE_DATA);
    ASSERT_TRUE(timeRecord);
    // The run cost 5 after halving, so 100 becomes 95.
    EXPECT_EQ(timeRecord->energyData.energy, 95);
    auto run = SaveLoad<game::CourseTEMPData>::Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->activeCourse, 0);
    ASSERT_EQ(run->DailyBonuses.Events.size(), 1u) << "the run takes the day's events";

    // Being in the scene is not enough, since the GameManager must also be found; the wait gets a
    // larger limit of 20.0 for the load.
    ASSERT_TRUE(RunUntil([&] { return InScene(game::GOLF_SCENE) && engine::Object::FindObjectOfType<game::GameManager>(); }, 20.0));
    UiDriver golf(world());
    // The age question is answered only if it is up. Its text is checked as well as the button,
    // because the confirmation after Home also has a button reading "Yes".
    if (engine::GameObject* yes = golf.FindButtonWithText("Yes"); yes && golf.FindByText("Are you 18 years of age or older?")) {
        ASSERT_TRUE(golf.Click(yes));
        Step();
    }
    ASSERT_TRUE(RunUntil([&] { return golf.FindButtonWithText("Home") != nullptr; }));
    ASSERT_TRUE(golf.Click(golf.FindButtonWithText("Home")));
    // Home asks for confirmation first, and this answers it.
    ASSERT_TRUE(golf.Click(golf.FindButtonWithText("Yes")));
    ASSERT_TRUE(RunUntil([&] { return InScene(game::HOME_TOWN_SCENE) && engine::Object::FindObjectOfType<game::TownManagerScript>(); }, 20.0));
    Step();
    EXPECT_EQ(game::EnergyManager::Instance()->currentEstimatedEnergy, 95) << "the paid energy came back with the town";
    session = SaveLoad<game::GameManagerSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA);
    // The same record said true after Play, so going home must have cleared the flag in the saved
    // file.
    EXPECT_FALSE(session->hasActiveSession);
}

// Reads the file names in the order in which the manager's list holds them and compares their
// positions. Mostly the relative order matters, so new rows can be added between the files named
// here; only the best scores must directly follow the time record.
TEST_F(HomeTownFlow, ThePlayerFilesLoadBeforeThePotionsAndTheTimeRecordLast) {
    OpenTown();
    auto* saves = engine::Object::FindObjectOfType<game::SaveLoadManager>();
    ASSERT_NE(saves, nullptr);
    std::vector<File> order;
    for (const auto& row : saves->AllSceneSaveLoadData) order.push_back(row.FileName);
    // Gives the index of the file's first row. A file that is not in the list gives order.size(),
    // one past the last index.
    auto at = [&](File f) { return std::find(order.begin(), order.end(), f) - order.begin(); };
    EXPECT_LT(at(File::PLAYER_SAVE_DATA), at(File::POTIONS_SAVE_DATA));
    EXPECT_LT(at(File::INVENTORY_SAVE_DATA), at(File::POTIONS_SAVE_DATA));
    EXPECT_LT(at(File::IN_SESSIONS_DATA), at(File::TOWN_UPGRADE_SAVE_DATA));
    EXPECT_LT(at(File::TOWN_UPGRADE_SAVE_DATA), at(File::TIME_SAVE_DATA));
    EXPECT_EQ(at(File::COURSE_SAVE_DATA), at(File::TIME_SAVE_DATA) + 1) << "the best scores are the last record saved";
    // Starts at the row after the best scores and goes to the end, so if the scores are at index 9
    // of 12 rows, rows 10 and 11 must lie in the temporary folder.
    for (size_t i = static_cast<size_t>(at(File::COURSE_SAVE_DATA)) + 1; i < order.size(); ++i)
        EXPECT_EQ(saves->AllSceneSaveLoadData[i].FolderName, Folder::TEMP_DATA_FOLDER) << "only run files after them";
}

TEST_F(HomeTownFlow, TheClubhouseCarouselStepsThroughTheUpgrades) {
    OpenTown();
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    // Ends the title by its event, so that the clubhouse can be opened without waiting for the
    // time server or tapping the start text.
    game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
    hub->ToggleClubHouse(true);
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Town upgrades")));
    Step();
    EXPECT_TRUE(ui.FindByText("More Seats"));
    EXPECT_TRUE(ui.FindByText("Lv. 0/5"));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText(">")));
    // The carousel moves over several frames, so the next upgrade is looked for only after 40
    // steps.
    StepFrames(40);
    EXPECT_TRUE(ui.FindByText("More Tables"));
    // The log must stay free of this message, which shows that the snapping had an item to settle
    // on.
    EXPECT_FALSE(log().Contains("ScrollSnap: no item"));
}

// Opens the hub's screens one at a time and asks whether a tap could still get to three things of
// the town: a button, a widget and a building's sign. Checking before the loop that all three can
// be reached gives the later negative results their meaning.
TEST_F(HomeTownFlow, AnOpenScreenCoversTheTownsWidgetsAndSigns) {
    OpenTown();
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
    StepFrames(2);
    UiDriver ui(world());
    engine::GameObject* settings = ui.FindButtonWithText("Settings");
    engine::GameObject* energy = ui.Find("Town Canvas/Energy");
    engine::GameObject* clubhouse = hub->ClubHouseRect->gameObject();
    ASSERT_TRUE(settings && energy);
    // With no screen open the town's own widgets take the taps.
    ASSERT_TRUE(ui.Reaches(settings));
    ASSERT_TRUE(ui.Reaches(energy));
    ASSERT_TRUE(ui.Reaches(clubhouse));
    // The names serve the failure trace. The lambdas copy the hub pointer, which stays valid as
    // the test does not leave the town.
    const std::pair<const char*, std::function<void(bool)>> screens[] = {
        {"course selection", [hub](bool on) { hub->ToggleCourseSelectionUI(on); }},
        {"clubhouse", [hub](bool on) { hub->ToggleClubHouse(on); }},
        {"changing room", [hub](bool on) { hub->ToggleChangingRoomUI(on); }},
        {"pro shop", [hub](bool on) { hub->ToggleProShopUI(on); }},
        {"master shop", [hub](bool on) { hub->ToggleMasterShopUI(on); }},
        {"ball booth", [hub](bool on) { hub->ToggleBallBoothUI(on); }},
        {"town board", [hub](bool on) { hub->ToggleTownBoardUI(on); }},
        {"leaderboards", [hub](bool on) { hub->ToggleLeaderboardAchievementUI(on); }},
    };
    for (const auto& [name, toggle] : screens) {
        SCOPED_TRACE(name);
        toggle(true);
        StepFrames(2);
        // Hits follow the drawing order: what a tap cannot reach is drawn beneath the screen.
        EXPECT_FALSE(ui.Reaches(settings));
        EXPECT_FALSE(ui.Reaches(energy));
        EXPECT_FALSE(ui.Reaches(clubhouse));
        // Closed before the next one opens, so that each result belongs to the screen named in the
        // trace and not to one left open earlier.
        toggle(false);
        StepFrames(2);
    }
    // Closing the last screen must give the town its taps back; a cover left behind would show
    // here.
    EXPECT_TRUE(ui.Reaches(settings));
}

// The settings panel keeps its Tutorials button at its foot: a list scrolled to its end shows its
// last row clear of it, so every option can be tapped.
TEST_F(HomeTownFlow, TheSettingsListEndsClearOfTheTutorialsButton) {
    OpenTown();
    game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
    StepFrames(2);
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Settings")));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Battle")));
    auto* settings = engine::Object::FindObjectOfType<game::SettingsManager>();
    ASSERT_TRUE(settings && settings->SettingScroll);
    // Zero is the bottom end of the list. The steps that follow let the new position reach the
    // layout before taps are tried.
    settings->SettingScroll->SetVerticalNormalizedPosition(0.0f);
    StepFrames(2);
    for (const char* option : {"First", "Every", "Never"}) {
        engine::GameObject* button = ui.FindButtonWithText(option);
        ASSERT_NE(button, nullptr) << option;
        // Finding the button is not enough, since one lying under the Tutorials button would be
        // found too; Reaches asks whether a tap gets to it.
        EXPECT_TRUE(ui.Reaches(button)) << option;
    }
}

TEST_F(HomeTownFlow, TheBoardsTabsHoldTheCalendarTheQuestsAndTheWeek) {
    OpenTown();
    auto* time = game::TimeManager::Instance();
    // The board depends on the server time, so the time is awaited before the board is opened.
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime; }));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
    StepFrames(2);
    hub->ToggleTownBoardUI(true);
    UiDriver ui(world());
    ASSERT_TRUE(RunUntil([&] { return ui.Reaches(ui.FindButtonWithText("Quests")); })) << "the board waits for the server time";

    auto* calendar = engine::Object::FindObjectOfType<game::CalendarManager>();
    game::QuestUIManager* quests = game::QuestManager::Instance()->questUI.get();
    game::WeeklyEventScheduleUI* week = game::TownOverlayManager::Instance()->WeeklyEventsUI.get();
    ASSERT_TRUE(calendar && quests && week);
    EXPECT_TRUE(calendar->notificationIcon->activeInHierarchy()) << "the calendar's tab marks the day's reward";
    const engine::Rect board = game::scene_widgets::RectOf(hub->TownBoardUI->transform()->Find("Panel")->gameObject())->worldRect();
    // Tells whether a screen's panel lies within the board on all four sides, with half a unit of
    // slack for rounding. With a board from x 20 to 250, a panel starting at 19.6 passes and one
    // starting at 19.4 fails.
    auto inBoard = [&](engine::GameObject* screen) {
        const engine::Rect r = game::scene_widgets::RectOf(screen->transform()->Find("Panel")->gameObject())->worldRect();
        return r.x >= board.x - 0.5f && r.y >= board.y - 0.5f && r.x + r.width <= board.x + board.width + 0.5f &&
               r.y + r.height <= board.y + board.height + 0.5f;
    };
    // Pairs a tab's label with the screen it opens and with one control inside that screen, which
    // stands for the whole screen in the tap check.
    struct Tab {
        const char* name;
        engine::GameObject* screen;
        engine::GameObject* control;
    };
    const Tab tabs[] = {{"Calendar", calendar->gameObject(), calendar->CollectibleButton->gameObject()},
                        {"Quests", quests->gameObject(), quests->QuestUI[0]->gameObject()},
                        {"News", week->gameObject(), week->DailyEventUI[0]->gameObject()}};
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.name);
        ASSERT_TRUE(ui.Click(ui.FindButtonWithText(tab.name)));
        StepFrames(2);
        // Comparing addresses makes the expected value true only for the tab just pressed. After
        // Quests the three screens must read false, true, false, so the previous one has to close.
        for (const Tab& other : tabs) EXPECT_EQ(other.screen->activeInHierarchy(), &other == &tab);
        EXPECT_TRUE(ui.Reaches(tab.control)) << "the screen takes taps inside the board";
        EXPECT_TRUE(inBoard(tab.screen));
    }
    EXPECT_FALSE(week->DailyEventUI[0]->DayName->text().empty()) << "the week's events are filled in";

    hub->ToggleTownBoardUI(false);
    StepFrames(2);
    // Looks at the state through the parents, so the News screen, left open by the loop, must go
    // away together with the board.
    for (const Tab& tab : tabs) EXPECT_FALSE(tab.screen->activeInHierarchy());
}

// A screen or pop-up opened over the town is drawn on an opaque panel, so nothing of the town
// shows through it; the dim cover behind a pop-up stays see-through, showing the town dimmed.
TEST_F(HomeTownFlow, AnOpenScreensPanelHidesTheTownBehindIt) {
    OpenTown();
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
    StepFrames(2);
    UiDriver ui(world());
    // Stands for pop-ups that belong to no building, so the loop can call the function without
    // first testing for an empty one.
    const std::function<void(bool)> none = [](bool) {};
    const std::function<void(bool)> clubhouse = [hub](bool on) { hub->ToggleClubHouse(on); };
    const std::function<void(bool)> changingRoom = [hub](bool on) { hub->ToggleChangingRoomUI(on); };
    struct Case {
        std::function<void(bool)> building;  // opens the building the panel belongs to
        const char* panel;
        const char* dimCover;  // the cover the panel sits on, when it has one
    };
    const Case cases[] = {
        {[hub](bool on) { hub->ToggleCourseSelectionUI(on); }, "Course Info Page", nullptr},
        {clubhouse, "Bed Prompt/Box", nullptr},
        {clubhouse, "Special Caddie/Box", nullptr},
        {clubhouse, "Caddie Details/Box", nullptr},
        {clubhouse, "Rooms/Box", nullptr},
        {clubhouse, "Room Purchase/Box", nullptr},
        {clubhouse, "Caddie Tree/Box", nullptr},
        {clubhouse, "Party Panel/Box", nullptr},
        {[hub](bool on) { hub->ToggleProShopUI(on); }, "Action Panel", nullptr},
        {changingRoom, "Hidden Stat List", nullptr},
        {changingRoom, "Stat Points/Box", "Stat Points"},
        {none, "After Action Report/Panel", "After Action Report"},
        {none, "Item Description/Panel", nullptr},
        {none, "Items Gained Pop-Up/Item Holder", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        c.building(true);
        // The panel may still be inactive here, as may the objects above it; the walk below finds
        // out which ones.
        engine::GameObject* panel = ui.FindAnywhere(c.panel);
        ASSERT_NE(panel, nullptr);
        // Shown as the game shows it: the panel and every pop-up or page it hangs from.
        std::vector<engine::GameObject*> shown;
        // Goes from the panel up to the root and notes only what is switched off, so the same
        // objects, and no others, can be switched off again afterwards. If the pop-up is off but
        // its box is on, the list holds just the pop-up.
        for (engine::GameObject* g = panel; g; g = g->parent())
            if (!g->activeSelf()) shown.push_back(g);
        // The list runs from the inside out, so going through it backwards switches on the
        // outermost object first and the panel last.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->SetActive(true);
        StepFrames(2);
        EXPECT_TRUE(UiDriver::IsOpaque(panel));
        if (c.dimCover) {
            // Climbs from the panel to the named ancestor. For "Stat Points/Box" it stops at "Stat
            // Points"; if no ancestor had the name, it would end at null and the assertion would
            // report it.
            engine::GameObject* cover = panel;
            while (cover && cover->name() != c.dimCover) cover = cover->parent();
            ASSERT_NE(cover, nullptr);
            ASSERT_NE(cover->GetComponent<engine::Image>(), nullptr);
            EXPECT_LT(cover->GetComponent<engine::Image>()->color().a, 1.0f) << "the cover shows the town dimmed";
        }
        // Puts back what this case switched on before its building closes, so the next case starts
        // from the same state, even when it uses the same building.
        for (engine::GameObject* g : shown) g->SetActive(false);
        c.building(false);
        StepFrames(2);
    }
}

TEST_F(HomeTownFlow, OfflinePlayAnywayStillPaysEnergy) {
    // Stopped before the town opens, so that the very first request for the time already fails.
    services_->standIns().timeServer->Stop();
    OpenTown();
    // A refused connection fails at once; a slow machine may still take the request's time-out.
    // Information lines are filtered out of optimised builds, so the reconnect cycle tells.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looked up anew at each poll, with a null check, so the wait copes with a manager
            // that is not there yet.
            auto* time = engine::Object::FindObjectOfType<game::TimeManager>();
            return time && time->attemptReconnect.running();
        },
        30.0));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    // With no server time, asking for golf brings up the prompt that offers to play anyway.
    hub->GoToGolf();
    UiDriver ui(world());
    ASSERT_TRUE(ui.FindByText("Play anyway"));
    // The answer is given twice in a row, as a double tap would do; the reconnect must still be
    // running after the second.
    hub->NoInternetConnectionResponse(true);
    hub->NoInternetConnectionResponse(true);
    EXPECT_TRUE(hub->reconnectingToInternetUI.running());
    hub->CancelReconnect();
    EXPECT_FALSE(hub->ErrorCanvas->activeSelf());
    // Cancelling closed the prompt, so golf is asked for again to bring it back for the other
    // choice.
    hub->GoToGolf();
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Play anyway")));
    Step();
    auto timeRecord = SaveLoad<game::TimeSensitiveSaveData>::Load(Folder::PERSISTENT_DATA_FOLDER, File::TIME_SAVE_DATA);
    ASSERT_TRUE(timeRecord);
    // Here the full price of 10 is taken, not the halved 5 of the online run: 100 becomes 90.
    EXPECT_EQ(timeRecord->energyData.energy, 90) << "the run was paid for, and the payment is kept";
    EXPECT_EQ(timeRecord->lastLoggedTime.value, 0) << "the rest stays as loaded";
}

}  // namespace
