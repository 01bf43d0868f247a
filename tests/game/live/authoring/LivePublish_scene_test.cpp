// What the designer tools publish from the shipped content is what the town reads: the values file
// they write, served by the local remote configuration, gives the calendar its month, the reward
// codes their list and the town its week.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "game/core/EventManager.h"
#include "game/live/CalendarManager.h"
#include "game/live/CodeRewardManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/live/authoring/LivePublisher.h"
#include "game/scenes/LoginCalendarBuilder.h"
#include "game/scenes/RewardCodesBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "services/CurlHttpClient.h"
#include "services/LocalRemoteConfig.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;

namespace {

// Runs against the shipped content, with the local services rooted in this test's own data folder.
// The values file is written under that same folder, so publishing and reading stay within one
// test's files.
class LivePublish : public testing_support::GameTest {
protected:
    LivePublish() : GameTest({.shippedContent = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        standIns = std::make_unique<testing_support::LocalServicesScope>(world().dataDir().string());
    }
    void TearDown() override {
        // The order matters: the engine part is torn down while the local services still exist,
        // the services go next, and the remaining game teardown runs last.
        EngineTest::TearDown();
        standIns.reset();
        GameTest::TearDown();
    }
    std::unique_ptr<testing_support::LocalServicesScope> standIns;
};

TEST_F(LivePublish, TheShippedContentPublishedLoadsIntoTheTown) {
    const std::string values = (world().dataDir() / "remote" / "values.json").string();
    // Writes the file that the configuration below is given by path. Nothing after this can hold
    // without it, hence an assertion that ends the test.
    ASSERT_TRUE(PublishLivePayloads(testing_support::ContentDir().string(), values, services::kProductionEnvironment));

    services::LocalTimeServer server;
    // Port 0 lets the system pick a free port, so the address has to be taken from baseUrl()
    // further down.
    ASSERT_TRUE(server.Start(0));
    // Noon UTC on a pinned day gives a fixed month for the calendar and a fixed weekday for the
    // daily bonus, whatever day the test runs.
    server.SetFixedTime(engine::DateTime(2026, 12, 7, 12, 0, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds());
    services::CurlHttpClient http;
    services::LocalRemoteConfig config(world().dataDir().string(), values);

    testing_support::MakeObjectWith<EventManager>("Events");
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<EnergyManager>();
    managers->AddComponent<PotionBonusManager>();
    TownOverlayManager* overlay = managers->AddComponent<TownOverlayManager>();
    engine::GameObject* timeObj = engine::GameObject::Create("Time");
    // Kept inactive until its client, configuration and address are set and the builders have
    // taken their pointer to it, so it does not start with those fields empty.
    timeObj->SetActive(false);
    TimeManager* time = timeObj->AddComponent<TimeManager>();
    time->http = &http;
    time->config = &config;
    time->timeUrl = server.baseUrl() + "/dev/time";
    engine::GameObject* canvas = scene_widgets::OverlayCanvas("Canvas");
    CalendarManager* calendar = nullptr;
    CodeRewardManager* codes = nullptr;
    engine::BuildObject([&] {
        calendar = BuildLoginCalendar({canvas, nullptr, nullptr, time, nullptr});
        codes = BuildRewardCodes(canvas, nullptr, time, nullptr);
        return canvas;
    });
    timeObj->SetActive(true);
    time->LoadTimeManagerData(TimeSensitiveSaveData{});

    // The time and the values arrive over several frames, so the world is stepped until both the
    // calendar and the overlay report their data.
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return calendar->hasMonthRewards() && overlay->bonusesLoaded; }));
    EXPECT_NE(calendar->CalendarRewards[0].index, -1);
    EXPECT_FALSE(calendar->CalendarDays[0]->CurrentDay->text().empty());
    EXPECT_TRUE(codes->ActiveRewards.count("WELCOME"));
    EXPECT_TRUE(codes->ActiveRewards.count("PUTT4FUN")) << "published in lower case, kept in upper case";
    EXPECT_FLOAT_EQ(overlay->GetDailyEventAmount(DailyEventTypes::XP_EVENT), 0.1f) << "2026-12-07 is a Monday";
    // The time manager holds raw pointers to the client and configuration, which are locals of
    // this test. It has to go before they leave scope, which is earlier than TearDown.
    engine::Object::DestroyImmediate(timeObj);
    server.Stop();
}

}  // namespace
