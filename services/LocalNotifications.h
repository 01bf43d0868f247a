#pragma once
// Local notifications kept in <data>/services/notifications/ (channels.json, pending.json), so they
// outlive the process as a device's would. A notification whose fire time has passed counts as
// shown: it is logged and leaves the pending list.
#include <optional>
#include <string>
#include <vector>

#include "services/Notifications.h"

namespace services {

class LocalNotifications : public Notifications {
public:
    explicit LocalNotifications(std::string dataFolder);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;

    /// Pending notifications, soonest first (those due by `nowUnixMs` are shown and dropped first).
    std::vector<ScheduledNotification> Pending(std::optional<long long> nowUnixMs = std::nullopt);
    std::vector<NotificationChannel> Channels() const;

private:
    std::vector<ScheduledNotification> ReadPending() const;
    bool WritePending(const std::vector<ScheduledNotification>& list);
    std::string folder_;
};

}  // namespace services
