// The town's leaderboard screen as a player meets it: the button under the settings opens it, a
// board shows the scores the screen just sent, and the achievement list shows the counters the
// town saved and read back.
#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/progression/LeaderboardAchievementManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/town/TownManagerScript.h"
#include "services/Services.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using testing_support::UiDriver;

class LeaderboardsFlow : public town_test::TownFlowTest {
protected:
    /// The town with its title gone and the account signed in.
    void OpenTownAndStart() {
        OpenTown();
        ASSERT_TRUE(RunUntil([] { return services::Services::Game().IsSignedIn(); }));
        UiDriver ui(world());
        ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
        auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
        ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    }
};

TEST_F(LeaderboardsFlow, ABoardShowsTheSentScoresAndTheAchievementsShowTheSavedCounters) {
    OpenTownAndStart();
    game::PlayerProgressData::Instance()->UpdateIndividualValue(game::PlayerProgressDataTypes::ENEMY_KILLS, 150, false);
    // The save every scene change makes, then the town afresh from its files.
    game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SCENE_LOADING);
    OpenTownAndStart();

    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Leaderboards")));
    Step();
    auto* screen = engine::Object::FindObjectOfType<game::LeaderboardAchievementManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Enemies Killed")));
    ASSERT_TRUE(RunUntil([&] { return screen->LeaderboardUI->activeSelf(); }));
    Step();
    EXPECT_EQ(screen->LeaderboardHeader->text(), "Enemies Killed");
    game::LeaderboardEntryUI& top = *screen->LeaderboardUIList[0];
    ASSERT_TRUE(top.gameObject()->activeInHierarchy());
    EXPECT_EQ(top.Rank->text(), "1");
    EXPECT_EQ(top.PlayerName->text(), services::Services::Game().LocalUserName());
    EXPECT_EQ(top.Score->text(), "150") << "the opening sent the counters";
    EXPECT_FALSE(screen->LeaderboardUIList[1]->gameObject()->activeSelf());
    EXPECT_TRUE(screen->LocalUserLeaderboardData->gameObject()->activeInHierarchy());

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Back")));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Achievements")));
    Step();
    ASSERT_TRUE(screen->AchievementUI->activeInHierarchy());
    game::AchievementEntryUI& monsters = *screen->AchievementUIList[2];
    EXPECT_EQ(monsters.AchievementTitle->text(), "Slay Monsters");
    EXPECT_EQ(monsters.TieredProgress->text(), "1/4") << "the first tier was reached while signed in";
    EXPECT_EQ(monsters.AchievementProgress->text(), "150/10000");
    // Nothing of the town or the board list covers the row.
    engine::GameObject* hit = ui.HitAt(UiDriver::ScreenCentre(monsters.gameObject()));
    while (hit && hit != screen->AchievementUI.get()) hit = hit->parent();
    EXPECT_NE(hit, nullptr);
}

}  // namespace
