/*
 * Exercises LocalNotifications, which keeps channels and scheduled notifications in a data folder,
 * by sending reminders and asking for the pending list at chosen moments. The current time is
 * passed in as Unix milliseconds, so no test waits on a clock: a later argument to Pending is what
 * makes a reminder due. A second object on the same folder plays the part of a restarted game.
 */
#include "services/LocalNotifications.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace services;
using testing_support::EngineTest;

constexpr const char* kChannel = "com.tallowbrook.fairlune.notifications";
constexpr long long kNow = 1767225600000LL;  // 2026-01-01 00:00 UTC
constexpr long long kDay = 24LL * 3600 * 1000;

class NotificationsTest : public EngineTest {
protected:
    std::string Data() { return world().dataDir().string(); }
    static LocalNotification Reminder(const std::string& title, long long fire) {
        LocalNotification n;
        n.title = title;
        n.text = title + " text";
        n.smallIcon = "daily_reminder_sml";
        n.style = NotificationStyle::BIG_TEXT;
        n.autoCancel = true;
        n.showTimestamp = true;
        n.fireTimeUnixMs = fire;
        return n;
    }
    static NotificationChannel Channel() {
        NotificationChannel c;
        c.id = kChannel;
        c.name = "FAIRLUNE Notifications";
        c.description = "Notification reminders for FAIRLUNE";
        c.importance = NotificationImportance::HIGH;
        c.canBypassDnd = true;
        c.canShowBadge = false;
        c.enableLights = true;
        c.enableVibration = true;
        c.lockScreenVisibility = LockScreenVisibility::PUBLIC;
        return c;
    }
};

TEST_F(NotificationsTest, ScheduledNotificationsAreListedSoonestFirstAndSurviveARestart) {
    LocalNotifications n(Data());
    n.RegisterChannel(Channel());
    // The later reminder is sent first, so the order checked below can only come from sorting by
    // fire time. Accepted sends give a positive id, while a refused one gives -1.
    EXPECT_GT(n.Send(Reminder("We need you!", kNow + 7 * kDay), kChannel), 0);
    EXPECT_GT(n.Send(Reminder("Daily Rewards!", kNow + kDay), kChannel), 0);

    // The first object is still alive here, so what this one reads was saved by the calls
    // themselves and not by a destructor.
    LocalNotifications afterRestart(Data());
    auto pending = afterRestart.Pending(kNow);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].notification.title, "Daily Rewards!");
    EXPECT_EQ(pending[0].notification.fireTimeUnixMs, kNow + kDay);
    EXPECT_EQ(pending[0].notification.smallIcon, "daily_reminder_sml");
    EXPECT_EQ(pending[0].notification.style, NotificationStyle::BIG_TEXT);
    EXPECT_EQ(pending[1].channelId, kChannel);
    auto channels = afterRestart.Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].lockScreenVisibility, LockScreenVisibility::PUBLIC);
    EXPECT_FALSE(channels[0].canShowBadge);
}

TEST_F(NotificationsTest, CancelAllEmptiesTheListAndDueOnesAreShownAndDropped) {
    LocalNotifications n(Data());
    n.RegisterChannel(Channel());
    n.RegisterChannel(Channel());  // registering again replaces, never duplicates
    EXPECT_EQ(n.Channels().size(), 1u);
    n.Send(Reminder("Energy Full!", kNow + 60000), kChannel);
    n.Send(Reminder("Daily Rewards!", kNow + kDay), kChannel);
    // Two minutes on, the reminder set for 60000 ms is due and the one a day ahead is not, which
    // leaves one entry. Asking for the list is also what shows the due one, as the log check
    // proves.
    auto later = n.Pending(kNow + 120000);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].notification.title, "Daily Rewards!");
    EXPECT_TRUE(log().Contains("Notification shown: Energy Full!"));
    n.CancelAll();
    // Asked at kNow, before either fire time, so the list is empty because of CancelAll and not
    // because a reminder fell due.
    EXPECT_TRUE(n.Pending(kNow).empty());
}

TEST_F(NotificationsTest, AnUnknownChannelSchedulesNothing) {
    LocalNotifications n(Data());
    // No channel was registered, so the send is refused, nothing is stored and a single warning is
    // logged.
    EXPECT_EQ(n.Send(Reminder("Daily Rewards!", kNow + kDay), "nope"), -1);
    EXPECT_TRUE(n.Pending(kNow).empty());
    EXPECT_EQ(log().Count(engine::LogType::Warning, "no channel nope"), 1);
}

}  // namespace
