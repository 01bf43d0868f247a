// The time service against the real local time server and a local remote configuration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/SaveLoad.h"
#include "services/CurlHttpClient.h"
#include "services/LocalRemoteConfig.h"
#include "services/LocalTimeServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;
using engine::DateTime;
using testing_support::StepUntil;

namespace {

// Noon leaves twelve hours on either side, so the seconds that pass while a test runs cannot move
// the clock into another day.
constexpr long long kSaturdayNoon = 1798286400000LL;  // 2026-12-26 12:00 UTC

class Blocker : public TownLoadingBlocker {
public:
    // Starts as true, so a test that later finds it false knows the time manager really called
    // SetLoading. Only the latest call is kept.
    bool loading = true;
    std::string message;
    void SetLoading(bool on, const std::string& text) override {
        loading = on;
        message = text;
    }
};

std::string Encrypted(const nlohmann::ordered_json& j) { return AESEncryption::EncryptDataString(j.dump()); }

class TimeService : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(server.Start(0));
        server.SetFixedTime(kSaturdayNoon);
        // The process id in the name keeps test programs running side by side from sharing, or
        // deleting, each other's folder.
        dir = std::filesystem::temp_directory_path() / ("fairlune-time-" + std::to_string(::getpid()));
        config = std::make_unique<services::LocalRemoteConfig>(dir.string(), (dir / "values.json").string());
        config->SetValues(std::map<std::string, std::string>{{"VersionNumber", "1.030r"}, {"WeeklyEventsDataEncrypted", Encrypted(Week(0.25f))}});
    }
    // The base class tears down first, while the server and the folder still exist. Developer mode
    // is a process-wide switch that one test turns on, and resetting it here works even when that
    // test stops at a failed ASSERT.
    void TearDown() override {
        GameTest::TearDown();
        server.Stop();
        std::filesystem::remove_all(dir);
        engine::Application::SetDeveloperMode(false);
    }
    static nlohmann::ordered_json Week(float xp) {
        WeeklyEvents w;
        // Every day gets the same single event, so the expected bonus does not depend on which day
        // the clock picks.
        for (auto& d : w.EventLists) d.Events = {{DailyEventTypes::XP_EVENT, xp}};
        return nlohmann::ordered_json(w);
    }

    /// The town's managers with a time manager that is started only when `start` is called.
    void Build(const TimeSensitiveSaveData* record = nullptr) {
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        energy = managers->AddComponent<EnergyManager>();
        potions = managers->AddComponent<PotionBonusManager>();
        overlay = managers->AddComponent<TownOverlayManager>();
        timeObj = engine::GameObject::Create("Time");
        // The object is inactive while the component receives its client, configuration, address
        // and blocker, and is switched on afterwards. Its start-up then finds all of them set.
        timeObj->SetActive(false);
        time = timeObj->AddComponent<TimeManager>();
        time->http = &http;
        time->config = config.get();
        time->timeUrl = server.baseUrl() + "/dev/time";
        time->boardManager = &blocker;
        timeObj->SetActive(true);
        // Half a second is well below the two seconds by which the slow server delays its answer,
        // so that case runs into the time-out without holding up the test.
        time->timeoutSeconds = 0.5;
        // Without a record the manager is loaded with a default one, which stands for a new
        // player.
        time->LoadTimeManagerData(record ? *record : TimeSensitiveSaveData{});
    }
    bool Settled() {
        // Time and configuration arrive separately, so both flags are awaited. After five seconds
        // the result is false, which callers turn into a failed ASSERT.
        return StepUntil(world(), [&] { return time->hasPulledTime && time->cloudDataPulled; }, 5.0);
    }

    services::LocalTimeServer server;
    services::CurlHttpClient http;
    std::unique_ptr<services::LocalRemoteConfig> config;
    std::filesystem::path dir;
    Blocker blocker;
    // These objects belong to the scene. Each Build overwrites the pointers, so after a second
    // Build they refer to the newest managers.
    engine::GameObject* timeObj = nullptr;
    TimeManager* time = nullptr;
    EnergyManager* energy = nullptr;
    PotionBonusManager* potions = nullptr;
    TownOverlayManager* overlay = nullptr;
};

TEST_F(TimeService, ANewPlayerGetsServerTimeTheWeekAndAStoredFetchTime) {
    Build();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(blocker.loading);
    EXPECT_TRUE(potions->BonusesActive());
    EXPECT_FALSE(energy->isDisabled);
    EXPECT_EQ(energy->currentEstimatedEnergy, 100) << "no time away for a new player";
    // The overlay takes over the week on its own schedule, so it gets a separate wait before its
    // day and amount are read.
    ASSERT_TRUE(StepUntil(world(), [&] { return overlay->bonusesLoaded; }));
    EXPECT_EQ(overlay->currentDay, engine::DayOfWeek::Saturday);
    EXPECT_FLOAT_EQ(overlay->GetDailyEventAmount(DailyEventTypes::XP_EVENT), 0.25f);

    const DateTime fetched = DateTime::FromUnixTimeMilliseconds(kSaturdayNoon);
    EXPECT_GE(time->CurrentUTCUpdatedTime, fetched) << "the clock runs on from the fetch";
    const TimeSensitiveSaveData saved = time->SaveTimeManagerData();
    // The saved value is the moment of the fetch itself, not the clock that has been running
    // since, so it can be compared exactly.
    EXPECT_EQ(saved.lastLoggedTime.value, fetched.ToFileTimeUtc());
}

TEST_F(TimeService, TimeAwayIsPaidFromTheStoredFetchTime) {
    TimeSensitiveSaveData record;
    record.lastLoggedTime = JsonDateTime(DateTime::FromUnixTimeMilliseconds(kSaturdayNoon - 1200000).ToFileTimeUtc());
    // The player was away for 1200000 ms, or 20 minutes, with 95 energy and 2 minutes to the next
    // point. At one point every 5 minutes, points fall due after 2, 7, 12 and 17 minutes, giving
    // 99. The next is due at 22, so 120000 ms remain.
    record.energyData = {95, 120000};
    Build(&record);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(energy->currentEstimatedEnergy, 99);
    EXPECT_EQ(energy->timeUntilNextEnergy, 120000);
}

TEST_F(TimeService, ATimeServerThatIsDownSlowOrGarbledLeavesTheTownOfflineAndRetries) {
    struct Case {
        const char* what;
        std::function<void(services::LocalTimeServer&)> breakIt;
    };
    const Case cases[] = {
        {"an error status", [](services::LocalTimeServer& s) { s.SetStatus(503); }},
        {"slow past the time-out", [](services::LocalTimeServer& s) { s.SetDelay(2.0); }},
        {"a garbled body", [](services::LocalTimeServer& s) { s.SetBody(std::string("{\"unix\": \"soon\"}")); }},
        {"not JSON at all", [](services::LocalTimeServer& s) { s.SetBody(std::string("<html>")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server is broken before the managers are built, so that the very first request
        // already fails.
        c.breakIt(server);
        Build();
        ASSERT_TRUE(StepUntil(world(), [&] { return log().Contains("Network error!"); }));
        EXPECT_TRUE(blocker.loading);
        EXPECT_EQ(blocker.message, "Check Network Connection...");
        EXPECT_FALSE(time->hasPulledTime);
        EXPECT_TRUE(energy->isDisabled);
        EXPECT_FALSE(potions->BonusesActive());
        EXPECT_TRUE(time->attemptReconnect.running());

        // These three calls bring back normal answers before the next case sets its own fault, so
        // that faults do not add up.
        server.SetStatus(0);
        server.SetDelay(0.0);
        server.SetBody(std::nullopt);
        // Comparing addresses picks out the first case, since c refers to the array element
        // itself. Waiting for a reconnect takes up to eight seconds, so only one case does it.
        if (&c == &cases[0]) {
            // Mended: the reconnect cycle brings time back without the player doing anything.
            ASSERT_TRUE(StepUntil(world(), [&] { return time->hasPulledTime; }, 8.0));
            EXPECT_FALSE(energy->isDisabled);
        }
        engine::Object::DestroyImmediate(timeObj);
        // Energy, potions and overlay sit on one object, so destroying it through energy removes
        // all three.
        engine::Object::DestroyImmediate(energy->gameObject());
        // Without this the next case would find the old "Network error!" line and stop waiting
        // before its own request had failed.
        log().Clear();
    }
}

TEST_F(TimeService, AGarbledPayloadIsIgnoredAndTheLastGoodWeekStays) {
    Build();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(StepUntil(world(), [&] { return overlay->bonusesLoaded; }));
    // The version number stays as it was, so the unreadable week is the only thing that changes.
    config->SetValues(std::map<std::string, std::string>{{"VersionNumber", "1.030r"}, {"WeeklyEventsDataEncrypted", "bm90IGEgcGF5bG9hZA"}});
    time->FetchConfigUpdate();
    ASSERT_TRUE(StepUntil(world(), [&] { return log().Contains("Warning: the remote value WeeklyEventsDataEncrypted"); }));
    // A few more frames give a late reaction the chance to show before the old week is checked.
    StepFrames(3);
    EXPECT_TRUE(time->cloudDataPulled);
    EXPECT_FALSE(blocker.loading);
    EXPECT_FLOAT_EQ(overlay->GetDailyEventAmount(DailyEventTypes::XP_EVENT), 0.25f);
    EXPECT_FALSE(log().Contains("Exception"));
}

TEST_F(TimeService, TheVersionGate) {
    struct Case {
        const char* local;
        const char* remote;
        bool forced;
    };
    // An update is forced once the remote number is at least 0.010 ahead: 1.039 is not enough for
    // 1.030, but 1.040 is. The letter ending the remote version does not matter, whereas a local
    // version ending in d is not forced even by 9.000. Remote text without a number forces
    // nothing.
    const Case cases[] = {
        {"1.030r", "1.040r", true},  {"1.030r", "1.039r", false}, {"1.030r", "1.031r", false}, {"1.030r", "1.041r", true},
        {"1.030r", "1.1r", true},    {"1.030r", "1.029r", false}, {"1.030r", "1.030r", false}, {"1.030r", "1.040x", true},
        {"1.030d", "9.000r", false}, {"1.030r", "abc", false},    {"1.030r", "r", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeManager::IsUpdateForced(c.local, c.remote), c.forced) << c.local << " " << c.remote;
}

TEST_F(TimeService, AStoredDeveloperOffsetActsOnlyInDeveloperMode) {
    TimeSensitiveSaveData record;
    record.days = 3;
    record.lastLoggedTime = JsonDateTime(DateTime::FromUnixTimeMilliseconds(kSaturdayNoon).ToFileTimeUtc());
    Build(&record);
    ASSERT_TRUE(Settled());
    // One hour is ample for the clock running on and far short of three days, so an applied offset
    // would show.
    EXPECT_LT(time->CurrentUTCUpdatedTime, DateTime::FromUnixTimeMilliseconds(kSaturdayNoon).AddHours(1));
    const TimeSensitiveSaveData saved = time->SaveTimeManagerData();
    EXPECT_EQ(saved.days, 3) << "kept for the developer";
    EXPECT_EQ(saved.lastLoggedTime.value, record.lastLoggedTime.value);
    // The first time manager has to go before the second Build, and developer mode is switched on
    // in between so that the new one starts with it.
    engine::Object::DestroyImmediate(timeObj);

    engine::Application::SetDeveloperMode(true);
    Build(&record);
    ASSERT_TRUE(StepUntil(world(), [&] { return time->hasPulledTime; }));
    EXPECT_GE(time->CurrentUTCUpdatedTime, DateTime::FromUnixTimeMilliseconds(kSaturdayNoon).AddDays(3));
    // Even with the offset in force, the stored fetch time is the server's own. Otherwise the
    // three days would be counted as time away.
    EXPECT_EQ(time->SaveTimeManagerData().lastLoggedTime.value, record.lastLoggedTime.value);
}

TEST_F(TimeService, BeforeAnyFetchTheLoadedRecordIsSavedBackUnchanged) {
    server.Stop();
    TimeSensitiveSaveData record;
    record.energyData = {42, 1000};
    record.dailyData = {{"streak", 5}};
    Build(&record);
    // No frame is stepped between Build and this call, so the record can only come from what was
    // loaded.
    const TimeSensitiveSaveData saved = time->SaveTimeManagerData();
    EXPECT_EQ(saved.energyData.energy, 42);
    EXPECT_EQ(saved.energyData.timeRemaining, 1000);
    EXPECT_EQ(saved.dailyData, record.dailyData);
    // Energy paid or added offline is kept; it cannot have recharged, so nothing counts twice.
    energy->AddEnergy(10);
    EXPECT_EQ(time->SaveTimeManagerData().energyData.energy, 52);
}

}  // namespace
