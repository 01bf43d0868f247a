/*
 * Builds the settings in layers: member defaults, then the JSON file, then environment variables,
 * then the command-line account. Load applies them in that order, and the small readers leave a
 * value alone when their source has nothing usable, so a lower layer shows through. The lookup
 * methods then translate names and fill in folders from the finished object.
 */
#include "services/ServiceSettings.h"

#include "engine/core/JsonRead.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/ServiceFiles.h"

namespace services {

namespace {

// A missing member or one of another type leaves out unchanged, so one bad member does not cost
// the rest of the file.
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}
void ReadNumber(const nlohmann::json& j, const char* key, double& out) {
    if (auto it = j.find(key); it != j.end() && it->is_number()) out = engine::JsonNumber<double>(*it, key);
}
// Merges into the map: listed keys are added or replaced and the others stay. A file that gives
// one leaderboard title therefore keeps the remaining built-in titles.
void ReadMap(const nlohmann::json& j, const char* key, std::map<std::string, std::string>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    for (auto& [k, v] : it->items())
        if (v.is_string()) out[k] = v.get<std::string>();
}
// An empty variable counts as unset, so the environment can replace a value but not blank it.
void FromEnv(const char* name, std::string& out) {
    if (const char* v = std::getenv(name); v && *v) out = v;
}

// Kept outside any ServiceSettings object because it is set before Load builds one. Being a
// function-local static, it is constructed on first use.
std::string& CommandLineAccount() {
    static std::string account;
    return account;
}

}  // namespace

// Takes effect at the next Load; settings objects already loaded keep their account.
void ServiceSettings::SetCommandLineAccount(std::string id) { CommandLineAccount() = std::move(id); }

std::string ServiceSettings::AchievementId(const std::string& internalName) const {
    auto it = achievementIds.find(internalName);
    return it == achievementIds.end() ? internalName : it->second;
}

std::string ServiceSettings::LeaderboardId(const std::string& internalName) const {
    auto it = leaderboardIds.find(internalName);
    return it == leaderboardIds.end() ? internalName : it->second;
}

// Takes the store id, not the internal name, so translate with LeaderboardId first. With no id
// entry "PLAYER_LEVEL" stays as it is and is then titled "Player Level".
std::string ServiceSettings::LeaderboardTitle(const std::string& boardId) const {
    auto it = leaderboardTitles.find(boardId);
    return it == leaderboardTitles.end() ? boardId : it->second;
}

std::string ServiceSettings::ResolvedCloudFolder(const std::string& dataFolder) const {
    return cloudFolder.empty() ? ServiceFolder(dataFolder, "cloud") : cloudFolder;
}

std::string ServiceSettings::ResolvedRemoteConfigValues(const std::string& dataFolder) const {
    if (!remoteConfigValues.empty()) return remoteConfigValues;
    return (std::filesystem::path(ServiceFolder(dataFolder, "remoteconfig")) / "values.json").string();
}

ServiceSettings ServiceSettings::Load(const std::string& dataFolder) {
    ServiceSettings s;
    std::string path = (std::filesystem::path(ServiceFolder(dataFolder, "")) / "settings.json").string();
    // Replaces the path before the file is read, so a file named by the variable is read instead
    // of the one in the data folder, not in addition to it.
    FromEnv("FAIRLUNE_SERVICE_SETTINGS", path);
    // A missing file is normal and gives no warning. A malformed one is logged, and the later
    // layers still apply.
    if (auto text = ReadWholeFile(path)) {
        auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object()) {
            ReadText(j, "account", s.account);
            ReadText(j, "accountName", s.accountName);
            ReadText(j, "cloudFolder", s.cloudFolder);
            ReadText(j, "timeHost", s.timeHost);
            ReadText(j, "storeLink", s.storeLink);
            ReadText(j, "chatLink", s.chatLink);
            ReadText(j, "advertGameIdA", s.advertGameIdA);
            ReadText(j, "advertGameIdB", s.advertGameIdB);
            ReadText(j, "remoteConfigTestEnvironment", s.remoteConfigTestEnvironment);
            ReadText(j, "remoteConfigValues", s.remoteConfigValues);
            ReadNumber(j, "advertSeconds", s.advertSeconds);
            ReadNumber(j, "errorReportConfigureSeconds", s.errorReportConfigureSeconds);
            ReadMap(j, "achievementIds", s.achievementIds);
            ReadMap(j, "leaderboardIds", s.leaderboardIds);
            ReadMap(j, "leaderboardTitles", s.leaderboardTitles);
            if (auto it = j.find("lowestFirstLeaderboards"); it != j.end() && it->is_array()) {
                // Unlike the maps, the list is replaced as a whole: an empty array in the file
                // leaves no lowest-first boards.
                s.lowestFirstLeaderboards.clear();
                for (auto& v : *it)
                    if (v.is_string()) s.lowestFirstLeaderboards.push_back(v.get<std::string>());
            }
        } else {
            engine::Debug::LogWarning("Service settings " + path + " are not a JSON object; using defaults");
        }
    }
    // These must follow the file to win over it. With "a" in the file, "b" in FAIRLUNE_ACCOUNT and
    // "c" on the command line, the account is "c"; without the command line it is "b".
    FromEnv("FAIRLUNE_ACCOUNT", s.account);
    FromEnv("FAIRLUNE_ACCOUNT_NAME", s.accountName);
    FromEnv("FAIRLUNE_CLOUD_DIR", s.cloudFolder);
    FromEnv("FAIRLUNE_TIME_HOST", s.timeHost);
    FromEnv("FAIRLUNE_REMOTE_CONFIG", s.remoteConfigValues);
    if (!CommandLineAccount().empty()) s.account = CommandLineAccount();
    return s;
}

}  // namespace services
