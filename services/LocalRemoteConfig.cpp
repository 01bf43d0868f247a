/*
 * Answers configuration fetches from canned values or a local file, and falls back to a cache or
 * to no values at all. A fetch replaces the whole value map, then raises fetchCompleted with the
 * origin, and GetString reads from that map. Until the first fetch completes, lookups give empty
 * strings, even when a cache was loaded at construction.
 */
#include "services/LocalRemoteConfig.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/RemoteValuesFile.h"
#include "services/ServiceFiles.h"

namespace services {

using nlohmann::json;

namespace {

// Strings are taken as they are and other values become their JSON text, so 12 gives "12" and true
// gives "true". Dumping strings too would leave quotes around them. Anything but an object,
// including a failed parse, gives no map.
std::optional<std::map<std::string, std::string>> ValuesFrom(const json& j) {
    if (!j.is_object()) return std::nullopt;
    std::map<std::string, std::string> out;
    for (auto& [k, v] : j.items()) out[k] = v.is_string() ? v.get<std::string>() : v.dump();
    return out;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string dataFolder, std::string valuesFile, std::string environmentId)
    : dataFolder_(std::move(dataFolder)), valuesFile_(std::move(valuesFile)), environment_(std::move(environmentId)) {
    // The cache is read once, before a fetch can overwrite the file, so the fallback stays what an
    // earlier run left. A successful fetch updates the file but not this member.
    if (auto text = ReadWholeFile(CacheFile())) earlierRunCache_ = ValuesFrom(json::parse(*text, nullptr, false));
}

std::string LocalRemoteConfig::CacheFile() const {
    return (std::filesystem::path(ServiceFolder(dataFolder_, "remoteconfig")) / "cache.json").string();
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ReadServer() const {
    // Canned values win over the file and are served whatever the environment is.
    if (canned_) return canned_;
    auto text = ReadWholeFile(valuesFile_);
    if (!text) return std::nullopt;
    return ParseRemoteValues(*text, environment_, valuesFile_);
}

// Both attribute maps are ignored. The callback uses this object and reads the environment on
// delivery, so a delayed fetch serves the environment set by then.
void LocalRemoteConfig::FetchConfigs(const std::map<std::string, std::string>&,
                                     const std::map<std::string, std::string>&) {
    engine::Debug::Log("Remote configuration: fetching for environment " + environment_);
    controls_.Deliver("fetch", [this](bool reachable) {
        ConfigResponse response;
        std::optional<std::map<std::string, std::string>> fresh;
        if (reachable) fresh = ReadServer();
        if (fresh) {
            values_ = *fresh;
            response.origin = ConfigOrigin::REMOTE;
            json cache(values_);
            if (!WriteFileAtomic(CacheFile(), cache.dump(2)))
                engine::Debug::LogWarning("Remote configuration: cannot store the cache");
        } else if (earlierRunCache_) {
            values_ = *earlierRunCache_;
            response.origin = ConfigOrigin::CACHED;
        } else {
            values_.clear();
            response.origin = ConfigOrigin::DEFAULT;
        }
        // Changes just the reported origin; the values stay those chosen above.
        if (forcedOrigin_) response.origin = *forcedOrigin_;
        engine::Debug::Log(std::string("Remote configuration: values from ") + ToString(response.origin));
        // Invoked last, so listeners already find the new values through GetString.
        fetchCompleted.Invoke(response);
    });
}

// An unknown key and a key stored with an empty value look the same to the caller.
std::string LocalRemoteConfig::GetString(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

bool LocalRemoteConfig::WriteValuesFile(const std::string& path, const std::string& environmentId,
                                        const std::map<std::string, std::string>& values) {
    json j = json::object();
    if (auto text = ReadWholeFile(path)) {
        auto old = json::parse(*text, nullptr, false);
        if (old.is_object() && old.contains("environments")) {
            // Writing into a file of the wrong shape would throw, or lose what it holds: refuse.
            const json& envs = old["environments"];
            if (!envs.is_object() || (envs.contains(environmentId) && !envs[environmentId].is_object())) {
                engine::Debug::LogWarning("Remote configuration: " + path + " has environments that are not objects; not written");
                return false;
            }
            j = old;
        } else if (old.is_object()) {
            // A flat file served every environment; keep it as the other environments' values.
            j["environments"][kProductionEnvironment] = old;
            // The saved environment starts from a copy of the flat values, so it keeps the keys
            // not being set. Saving b=2 for "test" over a flat {"a": "1"} gives production a=1 and
            // test a=1, b=2.
            if (environmentId != kProductionEnvironment) j["environments"][environmentId] = old;
        }
    }
    // Merges key by key: existing keys that are not in values stay as they were.
    for (auto& [k, v] : values) j["environments"][environmentId][k] = v;
    return WriteFileAtomic(path, j.dump(2));
}

}  // namespace services
