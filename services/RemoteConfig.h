#pragma once
// Remote configuration: text values by key for an environment, fetched in the background. The
// fetch-completed notice says where the values came from.
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace services {

enum class ConfigOrigin {
    NONE,     // nothing was loaded
    DEFAULT,  // the built-in defaults (no server, no cache)
    CACHED,   // the cache of an earlier run (the server could not be reached)
    REMOTE,   // fresh from the server
};
const char* ToString(ConfigOrigin origin);

struct ConfigResponse {
    ConfigOrigin origin = ConfigOrigin::NONE;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void SetEnvironmentId(const std::string& id) = 0;
    virtual const std::string& environmentId() const = 0;
    /// Asks for the values; `fetchCompleted` follows on the frame loop. The attributes are passed
    /// to the server as they are.
    virtual void FetchConfigs(const std::map<std::string, std::string>& userAttributes,
                              const std::map<std::string, std::string>& appAttributes) = 0;
    engine::Event<ConfigResponse> fetchCompleted;
    /// The value of the last completed fetch, "" when absent.
    virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace services
