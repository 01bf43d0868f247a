#pragma once
// Remote configuration served from a local JSON file of values (the designer tools write it):
// either {"key": "value", ...} for every environment, or {"environments": {"<id>": {...}}}.
// A fresh fetch is cached under <data>/services/remoteconfig/cache.json; when the file cannot be
// read (the server is "down") the cache of an earlier run answers, else the built-in defaults
// (no values).
//
// Controls: controls() operation "fetch" (fail = unreachable, hang = never answers, delay);
// SetValues serves the given values instead of the file; ForceOrigin answers with that origin.
#include <optional>

#include "services/RemoteConfig.h"
#include "services/ServiceControls.h"

namespace services {

/// The environment served when none is set.
constexpr const char* kProductionEnvironment = "production";

class LocalRemoteConfig : public RemoteConfig {
public:
    LocalRemoteConfig(std::string dataFolder, std::string valuesFile, std::string environmentId = kProductionEnvironment);

    void SetEnvironmentId(const std::string& id) override { environment_ = id; }
    const std::string& environmentId() const override { return environment_; }
    void FetchConfigs(const std::map<std::string, std::string>& userAttributes,
                      const std::map<std::string, std::string>& appAttributes) override;
    std::string GetString(const std::string& key) const override;

    ServiceControls& controls() { return controls_; }
    void SetValues(std::optional<std::map<std::string, std::string>> values) { canned_ = std::move(values); }
    void ForceOrigin(std::optional<ConfigOrigin> origin) { forcedOrigin_ = origin; }
    const std::string& valuesFile() const { return valuesFile_; }
    /// Sets `values` for one environment in the values file, keeping the rest (the designer tools' save).
    static bool WriteValuesFile(const std::string& path, const std::string& environmentId,
                                const std::map<std::string, std::string>& values);

private:
    std::optional<std::map<std::string, std::string>> ReadServer() const;
    std::string CacheFile() const;

    std::string dataFolder_;
    std::string valuesFile_;
    std::string environment_;
    ServiceControls controls_;
    std::map<std::string, std::string> values_;
    std::optional<std::map<std::string, std::string>> earlierRunCache_;
    std::optional<std::map<std::string, std::string>> canned_;
    std::optional<ConfigOrigin> forcedOrigin_;
};

}  // namespace services
