// The town board as the town builds it: its tabs, its loading blocker, and the badge that follows
// the login calendar and the daily quests.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/live/CalendarManager.h"
#include "game/live/QuestManager.h"
#include "game/scenes/TownBoardBuilder.h"
#include "game/town/TownBoardManager.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiDriver.h"

using namespace game;
using testing_support::UiDriver;

namespace {

// Builds the town board into a hidden object and works it as a player would: Open and Close switch
// the object and step a frame, clicks go through the UI driver, and Shown and TabColor read back
// the result. In both helpers position 0 is the calendar, 1 the quests and 2 the news. The badge
// is built apart, on a button of its own, and follows the calendar and quest managers through an
// event.
class TownBoard : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(1080, 1920, 60);
        testing_support::MakeObjectWith<EventManager>("Events");
        canvas = scene_widgets::OverlayCanvas("Canvas");
        board = scene_widgets::FullPanel("Town Board", canvas);
        // Hidden during the build so that no tab is selected before Open. The first test relies on
        // this when it expects an index of -1.
        board->SetActive(false);
        engine::GameObject* panel = scene_widgets::Panel("Panel", board, {0.5f, 0.5f}, {0, 0}, BOARD_PANEL_SIZE);
        tabs = BuildTownBoard(board, panel);
    }
    void Open() {
        board->SetActive(true);
        Step();
    }
    void Close() {
        board->SetActive(false);
        Step();
    }
    engine::Color TabColor(int i) const { return tabs.manager->TabButtonImages[static_cast<size_t>(i)]->color(); }
    std::vector<bool> Shown() const { return {tabs.calendar->activeSelf(), tabs.quests->activeSelf(), tabs.news->activeSelf()}; }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* board = nullptr;
    TownBoardTabs tabs;
};

TEST_F(TownBoard, OpeningSelectsTheCalendarTabAndTheTabButtonsSwitchContents) {
    EXPECT_EQ(tabs.manager->lastIndexSelected, -1);
    Open();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TabColor(0), GameColors::SELECTED_TAB_GRAY);
    EXPECT_EQ(TabColor(1), GameColors::UNSELECTED_TAB_GRAY) << "untouched";
    EXPECT_EQ(TabColor(2), GameColors::UNSELECTED_TAB_GRAY);

    UiDriver ui(world());
    // A blocker left up would keep the clicks below from reaching the tabs.
    tabs.manager->SetLoading(false, "");
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Quests")));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(TabColor(0), GameColors::UNSELECTED_TAB_GRAY);
    EXPECT_EQ(TabColor(1), GameColors::SELECTED_TAB_GRAY);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Quests")));  // the selected tab again: nothing changes
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));

    // Closed on the quests, the board opens on the calendar again.
    Close();
    EXPECT_TRUE(tabs.quests->activeSelf()) << "the board keeps its tab while hidden";
    Open();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TabColor(1), GameColors::UNSELECTED_TAB_GRAY);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("News")));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(TownBoard, TheBlockerShowsItsReasonOrLoadingAndCoversTheTabs) {
    Open();
    UiDriver ui(world());
    // An empty reason stands for the default text, both here and when the blocker is taken down
    // below.
    tabs.manager->SetLoading(true, "");
    EXPECT_TRUE(tabs.blocker->activeSelf());
    EXPECT_EQ(tabs.manager->LoadingText->text(), "Loading...");
    EXPECT_FALSE(ui.Reaches(ui.FindButtonWithText("Quests"))) << "the tabs wait for the server time";

    tabs.manager->SetLoading(true, "Server Is Down...");
    EXPECT_EQ(tabs.manager->LoadingText->text(), "Server Is Down...");
    tabs.manager->SetLoading(false, "");
    EXPECT_FALSE(tabs.blocker->activeSelf());
    EXPECT_EQ(tabs.manager->LoadingText->text(), "Loading...") << "reset for the next time it shows";
    EXPECT_TRUE(ui.Reaches(ui.FindButtonWithText("Quests")));
}

TEST_F(TownBoard, TheBadgeShowsWhileTheDaysRewardOrACompletedQuestWaits) {
    auto* calendar = testing_support::MakeObjectWith<CalendarManager>("Calendar");
    auto* quests = testing_support::MakeObjectWith<QuestManager>("Quests");
    engine::GameObject* button = scene_widgets::ButtonAt("Board", canvas, {0.5f, 0.0f}, {0, 0}, [] {})->gameObject();
    // Hidden while the badge is attached, so it takes its first state when the button is shown,
    // with both managers already in the world.
    button->SetActive(false);
    BuildTownBoardBadge(button, calendar);
    button->SetActive(true);
    Step();
    engine::GameObject* badge = button->transform()->Find("Board Badge")->gameObject();

    struct Case {
        bool calendarCollected, questWaiting, shown;
    };
    // The badge shows when the calendar is not collected, or when a quest is completed but not
    // collected. {true, false} is the one case with nothing waiting. It comes second, so the badge
    // has to go down and then come up again.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.calendarCollected << c.questWaiting);
        calendar->hasCollected = c.calendarCollected;
        quests->CurrentQuestData[2].isCompleted = c.questWaiting;
        quests->CurrentQuestData[2].isCollected = false;
        // The fields above are written directly, so the badge learns of the change only from this
        // event.
        EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
        EXPECT_EQ(badge->activeSelf(), c.shown);
    }
    // A collected quest waits no more.
    calendar->hasCollected = true;
    // Quest 2 is still completed from the last case, so isCollected alone is what clears it.
    quests->CurrentQuestData[2].isCollected = true;
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
    EXPECT_FALSE(badge->activeSelf());

    // Without server time the calendar counts as collected: the badge follows the quests alone.
    calendar->hasCollected = false;
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
    // Quest 2 is collected, so the calendar alone holds the badge up. Unless it is up here,
    // finding it down after DisableFunctionality would prove nothing.
    ASSERT_TRUE(badge->activeSelf());
    calendar->DisableFunctionality();
    EXPECT_FALSE(badge->activeSelf()) << "the calendar tells the badge as it goes offline";
    calendar->hasCollected = false;  // a server time arriving while the remote values are still missing
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
    EXPECT_FALSE(badge->activeSelf()) << "nothing can be collected while the calendar is offline";

    // Hidden, it hears nothing; shown again, it catches up.
    button->SetActive(false);
    // With the calendar offline, quest 0 is the only thing that can raise the badge from here on.
    quests->CurrentQuestData[0].isCompleted = true;
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
    // Read on the badge's own flag, since activeInHierarchy would be false under a hidden button
    // in any case and would not show that the event went unheard.
    EXPECT_FALSE(badge->activeSelf());
    button->SetActive(true);
    EXPECT_TRUE(badge->activeSelf());
}

}  // namespace
