/*
 * Schedules the device's local reminders when the application pauses and withdraws them when it
 * resumes. OnApplicationPause cancels what is pending in both directions and calls SendReminders
 * only on the way out, so repeated pauses never stack copies. SendReminders reads the clock once,
 * works out the three fire times from that reading, and sends through the channel that Start
 * registered. The energy and login reminders follow the player's settings; the absence reminder
 * does not consult them.
 */
#include "game/live/NotificationManager.h"

#include <chrono>
#include <string>

#include "game/live/EnergyManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsSaveData.h"
#include "services/Services.h"

namespace game {

namespace {

struct ReminderSettings {
    bool energy = true;
    bool login = true;
};

/// The player's choices: the scene's settings, or in a scene without them the stored ones, so a
/// reminder switched off stays off wherever the game is left.
ReminderSettings CurrentSettings() {
    if (const auto* settings = engine::Object::FindObjectOfType<SettingsManager>())
        return {settings->EnableEnergyNotif(), settings->EnableLoginNotif()};
    // The default record stands in both when nothing is stored and when loading throws
    // SaveRecordError, so an unreadable settings record never stops the reminders from being
    // scheduled.
    SettingsSaveData stored;
    try {
        if (auto loaded = SaveLoad<SettingsSaveData>::Load(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA))
            stored = *loaded;
    } catch (const SaveRecordError& e) {
        engine::Debug::LogWarning(std::string("Warning: the reminders use the default settings: ") + e.what());
    }
    return {stored.enableEnergyNotif, stored.enableDailyNotif};
}

services::LocalNotification Reminder(const char* title, const char* text, int64_t fireTimeMs) {
    services::LocalNotification n;
    n.title = title;
    n.text = text;
    n.smallIcon = NotificationManager::SMALL_ICON;
    n.style = services::NotificationStyle::BIG_TEXT;
    n.autoCancel = true;
    n.showTimestamp = true;
    n.fireTimeUnixMs = fireTimeMs;
    return n;
}

/// Midnight UTC `days` days after the day holding `nowMs`.
int64_t MidnightAfter(int64_t nowMs, int days) {
    // Integer division drops the time of day. With nowMs at 90,000,000 (01:00 on day 1) and days
    // at 1, the quotient is 1, the sum is 2 and the result is 172,800,000, the start of day 2.
    return (nowMs / NotificationManager::DAY_MS + days) * NotificationManager::DAY_MS;
}

}  // namespace

int64_t NotificationManager::DeviceUtcNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

services::NotificationChannel NotificationManager::Channel() {
    services::NotificationChannel c;
    c.id = CHANNEL_ID;
    c.name = CHANNEL_NAME;
    c.description = CHANNEL_DESCRIPTION;
    c.importance = services::NotificationImportance::HIGH;
    c.canBypassDnd = true;
    c.canShowBadge = false;
    c.enableLights = true;
    c.enableVibration = true;
    c.lockScreenVisibility = services::LockScreenVisibility::PUBLIC;
    return c;
}

void NotificationManager::Start() {
    services::Notifications& device = services::Services::DeviceNotifications();
    device.CancelAll();
    device.RegisterChannel(Channel());
}

void NotificationManager::OnApplicationPause(bool paused) {
    services::Services::DeviceNotifications().CancelAll();
    if (paused) SendReminders();
}

void NotificationManager::SendReminders() {
    services::Notifications& device = services::Services::DeviceNotifications();
    const int64_t now = utcNowMs();
    const ReminderSettings settings = CurrentSettings();
    // The null test must come first, since a scene may hold no EnergyManager; then no energy
    // reminder is sent. GetTimeUntilMaxEnergy is a span in milliseconds, so it is added to the
    // device clock to give a fire time.
    if (const auto* energy = engine::Object::FindObjectOfType<EnergyManager>(); energy && !energy->HasMaxEnergy() && settings.energy)
        device.Send(Reminder(ENERGY_TITLE, ENERGY_TEXT, now + energy->GetTimeUntilMaxEnergy()), CHANNEL_ID);
    if (settings.login) device.Send(Reminder(DAILY_TITLE, DAILY_TEXT, MidnightAfter(now, 1)), CHANNEL_ID);
    device.Send(Reminder(ABSENCE_TITLE, ABSENCE_TEXT, MidnightAfter(now, ABSENCE_DAYS)), CHANNEL_ID);
}

}  // namespace game
