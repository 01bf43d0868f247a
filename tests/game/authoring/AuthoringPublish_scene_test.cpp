// What the designer makes on the three screens reaches the game: each screen's output lands in
// the data folder's remote values, and the town's time service, fetching them, hands the calendar
// its month, the week's events to the town and the featured offers to the master shop.
#include "game/core/EventManager.h"
#include "game/live/CalendarManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/scenes/LoginCalendarBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "services/CurlHttpClient.h"
#include "services/ServiceSettings.h"
#include "services/LocalTimeServer.h"
#include "tests/game/authoring/AuthoringFixture.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;
using namespace game::authoring;

namespace {

// Stands in for the master shop and keeps only the offers text. The text stays empty until the
// time service delivers, which is what the wait in the first test looks for.
struct ShopFeed : MasterShopTimeFeed {
    void LoadSaleRow(const nlohmann::ordered_json&) override {}
    nlohmann::ordered_json SaveSaleRow() const override { return {}; }
    void SetNewSaleItem(engine::DateTime) override {}
    void SetLimitedTimeOffersFromServer(const std::string& offersJson) override { offers = offersJson; }
    void DisableFeatureUI() override {}
    std::string offers;
};

// Works across several tabs of one scene. The base fixture's screen name is private and stays on
// the tool first opened, so this class keeps its own, which each test sets after Open() and Tool()
// changes with the tab.
class AuthoringPublish : public authoring_test::AuthoringTest {
protected:
    void Tool(const std::string& tab, const std::string& screen) {
        ASSERT_TRUE(ui->Click(ui->Find("Authoring Canvas/Tabs/" + tab)));
        screen_ = screen;
    }
    bool TapIn(const std::string& path) { return ui->Click(ui->Find("Authoring Canvas/Screens/" + screen_ + "/" + path)); }
    std::string screen_;
};

TEST_F(AuthoringPublish, WhatTheScreensSaveTheTownReads) {
    Open(AuthoringTool::CALENDAR, "Calendar Tool");
    screen_ = "Calendar Tool";
    // Day 1 gets reward 1 with an amount of 12, read back at the end as CalendarRewards[0].
    ASSERT_TRUE(TapIn("Month/Day 1"));
    ASSERT_TRUE(TapIn("Reward Picker/Rewards/Reward Buttons/Reward 1"));
    Retype(ui->Find("Authoring Canvas/Screens/Calendar Tool/Reward Picker/Amount"), "12");
    ASSERT_TRUE(TapIn("Reward Picker/Confirm"));
    ASSERT_TRUE(TapIn("Generate JSON"));

    Tool("Week", "Week Tool");
    // 2026-12-07, the day the clock is set to, is a Monday.
    ASSERT_TRUE(TapIn("Events/Add Bonus/Add event"));
    ASSERT_TRUE(TapIn("Add Bonus List/Box/Kinds/Kind 1"));
    Retype(ui->Find("Authoring Canvas/Screens/Week Tool/Events/Event 1/Effectiveness"), "0.35");
    ASSERT_TRUE(TapIn("Generate JSON"));

    Tool("Master shop", "Master shop Tool");
    ASSERT_TRUE(TapIn("Chosen Chests/Add Chest/+ Add chest"));
    ASSERT_TRUE(TapIn("Chest Choices/Box/Choices/Chest 2"));
    ASSERT_TRUE(TapIn("Generate JSON"));
    ui.reset();

    testing_support::LocalServicesScope standIns(world().dataDir().string());
    services::LocalTimeServer server;
    // Port 0 lets the system pick a free one, so the address is taken from baseUrl() afterwards.
    ASSERT_TRUE(server.Start(0));
    // The town must be told the same day the screens were filled in for, so that it looks up the
    // month and week they saved.
    server.SetFixedTime(engine::DateTime(2026, 12, 7, 12, 0, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds());
    services::CurlHttpClient http;
    // Reads the very file the three screens saved to, which is the link between the tools and the
    // town.
    services::LocalRemoteConfig config(world().dataDir().string(), LiveValuesFile(world().dataDir().string()));
    ShopFeed shop;
    TimeManager* time = nullptr;
    CalendarManager* calendar = nullptr;
    TownOverlayManager* overlay = nullptr;
    world().AddScene("Town", [&](engine::Scene&) {
        testing_support::MakeObjectWith<EventManager>("Events");
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<EnergyManager>();
        managers->AddComponent<PotionBonusManager>();
        overlay = managers->AddComponent<TownOverlayManager>();
        engine::GameObject* timeObj = engine::GameObject::Create("Time");
        // Kept inactive until the services, the shop and the calendar are all connected, so that
        // TimeManager does not start up with them unset.
        timeObj->SetActive(false);
        time = timeObj->AddComponent<TimeManager>();
        time->http = &http;
        time->config = &config;
        time->timeUrl = server.baseUrl() + "/dev/time";
        time->masterShopManager = &shop;
        calendar = BuildLoginCalendar({scene_widgets::OverlayCanvas("Canvas"), nullptr, nullptr, time, nullptr});
        timeObj->SetActive(true);
    });
    engine().scenes().LoadSceneNow("Town");
    time->LoadTimeManagerData(TimeSensitiveSaveData{});

    // The fetch finishes over several steps, so the world is stepped until all three receivers
    // have their data. Asserting here also keeps the checks below from indexing an empty reward
    // list.
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return calendar->hasMonthRewards() && overlay->bonusesLoaded && !shop.offers.empty(); }));
    EXPECT_EQ(calendar->CalendarRewards[0].index, 1);
    EXPECT_FLOAT_EQ(calendar->CalendarRewards[0].amount, 12.0f);
    EXPECT_FLOAT_EQ(overlay->GetDailyEventAmount(DailyEventTypes::GOLD_EVENT), 0.35f);
    EXPECT_EQ(nlohmann::json::parse(shop.offers)["chestOffers"], nlohmann::json::parse("[2]"));
    // Leaves the town while http, config and shop still exist, because its TimeManager holds plain
    // pointers to these locals.
    engine().scenes().LoadSceneNow("Test");
    server.Stop();
}

TEST_F(AuthoringPublish, ADevelopersToolSavesForTheTestEnvironmentADevelopersGameReads) {
    engine::Application::SetDeveloperMode(true);
    Open(AuthoringTool::MASTER_SHOP, "Master shop Tool");
    screen_ = "Master shop Tool";
    // Expected rather than asserted, so a failed tap still reaches the line that turns developer
    // mode off again.
    EXPECT_TRUE(TapIn("Generate JSON"));
    engine::Application::SetDeveloperMode(false);
    // The saved text must match what the tool put on the clipboard, under the test environment
    // only; the second check uses the default, production, and must find nothing.
    EXPECT_EQ(Published(TimeManager::MASTER_SHOP_KEY, services::ServiceSettings{}.remoteConfigTestEnvironment), engine::Application::clipboard());
    EXPECT_EQ(Published(TimeManager::MASTER_SHOP_KEY), "");
}

}  // namespace
