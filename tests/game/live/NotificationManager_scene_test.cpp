/*
 * Checks which local reminders the game leaves on the device when it is paused and that they are
 * gone once it runs again. Each test builds the settings and energy it needs, creates the
 * notification manager with a frozen clock, and then sends the engine a pause or resume. The
 * results are read from the local notification service, which holds what was scheduled instead of
 * showing it. Settings and energy have to exist before the pause, since that is when the reminders
 * are chosen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/live/EnergyManager.h"
#include "game/live/NotificationManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsSaveData.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

namespace {

using game::NotificationManager;

constexpr int64_t kMinute = 60LL * 1000;
constexpr int64_t kDay = NotificationManager::DAY_MS;
constexpr int64_t kJan1 = 1767225600000LL;  // 2026-01-01 00:00 UTC

// Tests in this fixture share one device per test, reached through Device and Pending. The manager
// under test is made last, by Make, after the scene holds what it will look at.
class Notifications : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The data path belongs to the running application, so the local services can be set up
        // only after the base class has started it. They are released in the opposite order.
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath());
    }
    void TearDown() override {
        services_.reset();
        GameTest::TearDown();
    }
    services::LocalNotifications& Device() { return *services_->standIns().notifications; }
    /// Everything scheduled, however far back the test's clock is.
    std::vector<services::ScheduledNotification> Pending() { return Device().Pending(0); }

    NotificationManager* Make(int64_t now) {
        engine::GameObject* go = engine::GameObject::Create("Notifications");
        // The object is off while the clock is put in place, so the manager does not wake with the
        // real time. Switching it on and stepping one frame lets its start-up work, including the
        // cancelling, finish before the test goes on.
        go->SetActive(false);
        auto* manager = go->AddComponent<NotificationManager>();
        // The time is captured by value and stands still, so expected fire times can be worked out
        // exactly.
        manager->utcNowMs = [now] { return now; };
        go->SetActive(true);
        Step();
        return manager;
    }
    game::SettingsManager* Settings(bool energy, bool login) {
        auto* settings = testing_support::MakeObjectWith<game::SettingsManager>("Settings");
        settings->enableEnergyNotfi = energy;
        settings->enableLoginNotif = login;
        return settings;
    }
    game::EnergyManager* Energy(int energy) {
        auto* manager = testing_support::MakeObjectWith<game::EnergyManager>("Energy");
        // Both the stored and the estimated energy are set, so the manager holds one consistent
        // value whichever of them is read.
        manager->currentEnergy = energy;
        manager->currentEstimatedEnergy = energy;
        return manager;
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& p : Pending()) titles.push_back(p.notification.title);
        return titles;
    }

    std::unique_ptr<testing_support::LocalServicesScope> services_;
};

TEST_F(Notifications, AStartCancelsWhatWasPendingAndRegistersTheChannel) {
    services::LocalNotification old;
    old.title = "left from last time";
    // A day ahead of the manager's clock, so it is still pending when the manager starts and can
    // disappear only by being cancelled.
    old.fireTimeUnixMs = kJan1 + kDay;
    // The channel is registered by hand here because the manager, which normally does it, does not
    // exist yet.
    Device().RegisterChannel(NotificationManager::Channel());
    ASSERT_GE(Device().Send(old, NotificationManager::CHANNEL_ID), 0);
    Make(kJan1);
    EXPECT_TRUE(Pending().empty());
    const auto channels = Device().Channels();
    // Registering the same channel again at start-up must replace it, not add a second one.
    ASSERT_EQ(channels.size(), 1u);
    const services::NotificationChannel& c = channels[0];
    EXPECT_EQ(c.id, "com.tallowbrook.fairlune.notifications");
    EXPECT_EQ(c.name, "FAIRLUNE Notifications");
    EXPECT_EQ(c.description, "Notification reminders for FAIRLUNE");
    EXPECT_EQ(c.importance, services::NotificationImportance::HIGH);
    EXPECT_TRUE(c.canBypassDnd);
    EXPECT_FALSE(c.canShowBadge);
    EXPECT_TRUE(c.enableLights && c.enableVibration);
    EXPECT_EQ(c.lockScreenVisibility, services::LockScreenVisibility::PUBLIC);
}

TEST_F(Notifications, APauseSchedulesTheThreeRemindersInOrderAndAResumeCancelsThem) {
    Settings(true, true);
    game::EnergyManager* energy = Energy(90);
    // One minute before midnight, which puts the daily reminder ahead of the energy one and so
    // fixes the order checked below.
    const int64_t now = kJan1 + kDay - kMinute;  // 23:59 UTC
    Make(now);
    engine().SendApplicationPause(true);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 3u);
    // Soonest first: the daily reminder a minute on, the energy one when it is full, the absence a week on.
    const services::LocalNotification& daily = pending[0].notification;
    EXPECT_EQ(daily.title, "Daily Rewards!");
    EXPECT_EQ(daily.text, "Log in to collect new daily rewards!");
    EXPECT_EQ(daily.fireTimeUnixMs, now + kMinute);
    const services::LocalNotification& full = pending[1].notification;
    EXPECT_EQ(full.title, "Energy Full!");
    EXPECT_EQ(full.text, "Your energy is fully recharged. Burn some off by golfing and fighting!");
    // The expected time comes from the energy manager itself, so this test does not depend on the
    // recharge rate.
    EXPECT_EQ(full.fireTimeUnixMs, now + energy->GetTimeUntilMaxEnergy());
    const services::LocalNotification& absence = pending[2].notification;
    EXPECT_EQ(absence.title, "We need you!");
    EXPECT_EQ(absence.text, "The course is overrun by monsters. Please come back and fight!");
    // The week is counted from the start of the current UTC day, not from the pause: paused at
    // 23:59 on 1 January, the reminder fires at 00:00 on 8 January.
    EXPECT_EQ(absence.fireTimeUnixMs, kJan1 + 7 * kDay);
    for (const auto& p : pending) {
        EXPECT_EQ(p.channelId, NotificationManager::CHANNEL_ID);
        EXPECT_EQ(p.notification.smallIcon, "daily_reminder_sml");
        EXPECT_TRUE(p.notification.largeIcon.empty());
        EXPECT_EQ(p.notification.style, services::NotificationStyle::BIG_TEXT);
        EXPECT_TRUE(p.notification.autoCancel && p.notification.showTimestamp);
    }

    engine().SendApplicationPause(false);
    // A resume removes the absence reminder too, so a player who is back in the game is not called
    // back.
    EXPECT_TRUE(Pending().empty());
    // A second pause schedules afresh rather than on top.
    engine().SendApplicationPause(true);
    EXPECT_EQ(Pending().size(), 3u);
}

TEST_F(Notifications, WhichRemindersAPauseSchedules) {
    struct Case {
        const char* what;
        bool settingsInScene, energyOn, loginOn;
        int energy;  // -1: no energy manager in the scene
        std::vector<std::string> titles;
    };
    // The absence reminder appears in each row because no setting turns it off. The last row has
    // no settings object, so its two switches are read from the save file.
    const Case cases[] = {
        {"energy at its cap", true, true, true, 100, {"Daily Rewards!", "We need you!"}},
        {"both settings off", true, false, false, 50, {"We need you!"}},
        {"energy reminders off", true, false, true, 50, {"Daily Rewards!", "We need you!"}},
        {"no energy in the scene", true, true, true, -1, {"Daily Rewards!", "We need you!"}},
        {"the stored settings where the scene has none", false, false, false, 50, {"We need you!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloading the scene clears out the managers of the previous case; a leftover settings or
        // energy object would otherwise decide this one.
        engine().scenes().LoadSceneNow("Test");
        Step();
        if (c.settingsInScene) {
            Settings(c.energyOn, c.loginOn);
        } else {
            game::SettingsSaveData stored;
            stored.enableEnergyNotif = c.energyOn;
            stored.enableDailyNotif = c.loginOn;
            // Saved before the manager is made, so the stored switches are there whenever it reads
            // them.
            ASSERT_TRUE(game::SaveLoad<game::SettingsSaveData>::Save(stored, game::SaveLoadFolderNames::PERSISTENT_DATA_FOLDER,
                                                                     game::SaveLoadFileNames::SETTINGS_SAVE_DATA));
        }
        if (c.energy >= 0) Energy(c.energy);
        Make(kJan1 + 12 * 60 * kMinute);
        engine().SendApplicationPause(true);
        EXPECT_EQ(Titles(), c.titles);
    }
}

TEST_F(Notifications, JustAfterMidnightTheDailyReminderWaitsAlmostADay) {
    Settings(false, true);
    // At 00:01 the midnight just past is not used again: the reminder goes to the next one, 23
    // hours and 59 minutes away. The energy switch is off, which leaves two reminders.
    Make(kJan1 + kMinute);
    engine().SendApplicationPause(true);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].notification.fireTimeUnixMs, kJan1 + kDay);
    EXPECT_EQ(pending[1].notification.fireTimeUnixMs, kJan1 + 7 * kDay);
}

}  // namespace
