#pragma once
// Local notifications: channels and notifications scheduled for a fire time, cancelled all at once.
#include <string>
#include <vector>

namespace services {

enum class NotificationImportance { LOW, DEFAULT, HIGH };
enum class LockScreenVisibility { SECRET, PRIVATE, PUBLIC };
enum class NotificationStyle { NONE, BIG_TEXT };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::DEFAULT;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    /// Empty: the default vibration pattern.
    std::vector<long long> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::PRIVATE;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    /// Empty: none.
    std::string largeIcon;
    NotificationStyle style = NotificationStyle::NONE;
    /// Removed when the player taps it.
    bool autoCancel = false;
    bool showTimestamp = false;
    /// Milliseconds since 1970-01-01 UTC.
    long long fireTimeUnixMs = 0;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules the notification; returns its id, or -1 when the channel is unknown.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace services
