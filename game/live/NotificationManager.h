#pragma once
// The device's local reminders: every pending one is cancelled when a scene starts and when the
// application comes back; on pause up to three are scheduled: energy full, the next day's rewards
// and a week's absence. Fire times follow the device's clock in UTC, not the server time. Owns no
// data and saves nothing.
#include <cstdint>
#include <functional>

#include "engine/core/Core.h"

namespace services {
struct NotificationChannel;
}  // namespace services

namespace game {

class NotificationManager : public engine::Component {
public:
    static constexpr const char* CHANNEL_ID = "com.tallowbrook.fairlune.notifications";
    static constexpr const char* CHANNEL_NAME = "FAIRLUNE Notifications";
    static constexpr const char* CHANNEL_DESCRIPTION = "Notification reminders for FAIRLUNE";
    static constexpr const char* SMALL_ICON = "daily_reminder_sml";
    static constexpr const char* ENERGY_TITLE = "Energy Full!";
    static constexpr const char* ENERGY_TEXT = "Your energy is fully recharged. Burn some off by golfing and fighting!";
    static constexpr const char* DAILY_TITLE = "Daily Rewards!";
    static constexpr const char* DAILY_TEXT = "Log in to collect new daily rewards!";
    static constexpr const char* ABSENCE_TITLE = "We need you!";
    static constexpr const char* ABSENCE_TEXT = "The course is overrun by monsters. Please come back and fight!";
    /// The absence reminder fires at midnight UTC this many days after today.
    static constexpr int ABSENCE_DAYS = 7;
    static constexpr int64_t DAY_MS = 24LL * 60 * 60 * 1000;

    /// The device's clock: milliseconds since 1970-01-01 UTC.
    std::function<int64_t()> utcNowMs = DeviceUtcNowMs;

    static int64_t DeviceUtcNowMs();
    static services::NotificationChannel Channel();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void SendReminders();
};

}  // namespace game
