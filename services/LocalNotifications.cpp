/*
 * Keeps notification channels and scheduled notifications as two JSON arrays on disk, with no copy
 * held in memory. Reads decode a file into a list; changes rebuild the whole array and write it
 * back, so a second object on the same folder sees what the first one stored. A channel has to be
 * registered before a notification can be sent to it. Nothing here runs on a timer: a due
 * notification is shown when Pending is next called.
 */
#include "services/LocalNotifications.h"

#include "engine/core/JsonRead.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/ServiceFiles.h"

namespace services {

using nlohmann::json;

namespace {

// The enums are stored as their integer values, so reordering the enumerators would change the
// meaning of files already written. The member names have to match those that ChannelFrom reads.
json ChannelJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)}};
}

// The fallbacks repeat the defaults of the struct: importance 1 is DEFAULT and lock screen
// visibility 1 is PRIVATE. Change both places together.
NotificationChannel ChannelFrom(const json& j) {
    NotificationChannel c;
    c.id = engine::JsonMemberOr(j, "id", std::string());
    c.name = engine::JsonMemberOr(j, "name", std::string());
    c.description = engine::JsonMemberOr(j, "description", std::string());
    c.importance = static_cast<NotificationImportance>(engine::JsonMemberOr(j, "importance", 1));
    c.canBypassDnd = engine::JsonMemberOr(j, "canBypassDnd", false);
    c.canShowBadge = engine::JsonMemberOr(j, "canShowBadge", true);
    c.enableLights = engine::JsonMemberOr(j, "enableLights", false);
    c.enableVibration = engine::JsonMemberOr(j, "enableVibration", false);
    c.vibrationPattern = engine::JsonMemberOr(j, "vibrationPattern", std::vector<long long>{});
    c.lockScreenVisibility = static_cast<LockScreenVisibility>(engine::JsonMemberOr(j, "lockScreenVisibility", 1));
    return c;
}

// Flattens the id, the channel and the notification into one object; NotificationFrom splits them
// again.
json NotificationJson(const ScheduledNotification& s) {
    const auto& n = s.notification;
    return {{"id", s.id},
            {"channelId", s.channelId},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"style", static_cast<int>(n.style)},
            {"autoCancel", n.autoCancel},
            {"showTimestamp", n.showTimestamp},
            {"fireTimeUnixMs", n.fireTimeUnixMs}};
}

ScheduledNotification NotificationFrom(const json& j) {
    ScheduledNotification s;
    // Send numbers from 1, so the fallback 0 does not match an id it gave out.
    s.id = engine::JsonMemberOr(j, "id", 0);
    s.channelId = engine::JsonMemberOr(j, "channelId", std::string());
    auto& n = s.notification;
    n.title = engine::JsonMemberOr(j, "title", std::string());
    n.text = engine::JsonMemberOr(j, "text", std::string());
    n.smallIcon = engine::JsonMemberOr(j, "smallIcon", std::string());
    n.largeIcon = engine::JsonMemberOr(j, "largeIcon", std::string());
    n.style = static_cast<NotificationStyle>(engine::JsonMemberOr(j, "style", 0));
    n.autoCancel = engine::JsonMemberOr(j, "autoCancel", false);
    n.showTimestamp = engine::JsonMemberOr(j, "showTimestamp", false);
    n.fireTimeUnixMs = engine::JsonMemberOr(j, "fireTimeUnixMs", 0LL);
    return s;
}

// One stored entry; a damaged entry is skipped with a warning naming the file, so one bad entry
// neither throws out of the service nor hides the others.
template <class T, class F> void ReadEntry(const json& j, const std::string& file, std::vector<T>& out, F from) {
    // An element that is not an object is passed over without a warning; the log is for entries
    // whose conversion throws.
    if (!j.is_object()) return;
    try {
        out.push_back(from(j));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Notifications: an entry of " + file + " cannot be read: " + e.what());
    }
}

// A missing file, text that is not JSON and JSON that is not an array all give an empty array, so
// callers can loop without checking. The false argument makes parse return a discarded value
// instead of throwing.
json ReadArray(const std::string& path) {
    auto text = ReadWholeFile(path);
    if (!text) return json::array();
    auto j = json::parse(*text, nullptr, false);
    return j.is_array() ? j : json::array();
}

}  // namespace

LocalNotifications::LocalNotifications(std::string dataFolder) : folder_(ServiceFolder(dataFolder, "notifications")) {}

std::vector<NotificationChannel> LocalNotifications::Channels() const {
    std::vector<NotificationChannel> out;
    for (auto& j : ReadArray(folder_ + "/channels.json"))
        ReadEntry(j, folder_ + "/channels.json", out, ChannelFrom);
    return out;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto channels = Channels();
    // Registering an id again replaces the stored channel, which keeps ids unique; the new
    // definition goes to the end of the list.
    std::erase_if(channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels.push_back(channel);
    json all = json::array();
    for (auto& c : channels) all.push_back(ChannelJson(c));
    if (!WriteFileAtomic(folder_ + "/channels.json", all.dump(2)))
        engine::Debug::LogWarning("Notifications: cannot store the channel " + channel.id);
    engine::Debug::Log("Notifications: channel " + channel.id + " registered");
}

std::vector<ScheduledNotification> LocalNotifications::ReadPending() const {
    std::vector<ScheduledNotification> out;
    for (auto& j : ReadArray(folder_ + "/pending.json"))
        ReadEntry(j, folder_ + "/pending.json", out, NotificationFrom);
    return out;
}

// Replaces the whole file with the list. The result lets Send report a failed write instead of
// handing out an id for a notification that was not stored.
bool LocalNotifications::WritePending(const std::vector<ScheduledNotification>& list) {
    json all = json::array();
    for (auto& s : list) all.push_back(NotificationJson(s));
    if (WriteFileAtomic(folder_ + "/pending.json", all.dump(2))) return true;
    engine::Debug::LogWarning("Notifications: cannot store the pending notifications");
    return false;
}

int LocalNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    auto channels = Channels();
    // The channel is looked up in the stored file, so one registered in an earlier run still
    // counts.
    if (std::none_of(channels.begin(), channels.end(), [&](auto& c) { return c.id == channelId; })) {
        engine::Debug::LogWarning("Notifications: no channel " + channelId + "; \"" + notification.title + "\" not scheduled");
        return -1;
    }
    auto pending = ReadPending();
    // Takes one more than the highest pending id: with 2 and 5 pending the new id is 6, and with
    // none it is 1. Ids are unique among pending notifications, but a number can come back once
    // its holder has been shown or cancelled.
    int id = 1;
    for (auto& p : pending) id = std::max(id, p.id + 1);
    pending.push_back({id, channelId, notification});
    if (!WritePending(pending)) return -1;
    engine::Debug::Log("Notifications: \"" + notification.title + "\" scheduled for " +
                       std::to_string(notification.fireTimeUnixMs) + " ms");
    return id;
}

// Stores an empty array, so nothing is logged as shown and numbering starts at 1 again. Channels
// live in their own file and stay registered.
void LocalNotifications::CancelAll() {
    WritePending({});
    engine::Debug::Log("Notifications: all pending notifications cancelled");
}

// Reading the list also changes it: due notifications are logged and removed from the file, so a
// second call with the same time does not show them again.
std::vector<ScheduledNotification> LocalNotifications::Pending(std::optional<long long> nowUnixMs) {
    long long now = nowUnixMs.value_or(UnixMillisNow());
    auto pending = ReadPending();
    // Moves those still to come to the front and keeps the file order within both groups. A fire
    // time equal to now is due: with now 1000 and times 1500, 1000, 1200, the kept part is 1500,
    // 1200 and 1000 is shown.
    auto due = std::stable_partition(pending.begin(), pending.end(),
                                     [now](auto& p) { return p.notification.fireTimeUnixMs > now; });
    // The file is rewritten only if something was due, so polling with nothing due costs no write.
    if (due != pending.end()) {
        for (auto it = due; it != pending.end(); ++it)
            engine::Debug::Log("Notification shown: " + it->notification.title + " - " + it->notification.text);
        pending.erase(due, pending.end());
        WritePending(pending);
    }
    // Sorts just the returned copy; the file stays in the order of sending. Equal fire times keep
    // that order too.
    std::stable_sort(pending.begin(), pending.end(), [](auto& a, auto& b) {
        return a.notification.fireTimeUnixMs < b.notification.fireTimeUnixMs;
    });
    return pending;
}

}  // namespace services
