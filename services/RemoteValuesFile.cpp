/*
 * Turns the text of a values file into one flat map for a single environment. ParseRemoteValues
 * picks the object to read, and ValuesFrom flattens it. Without an "environments" member the whole
 * file is that object and the id plays no part.
 */
#include "services/RemoteValuesFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace services {

using nlohmann::json;

namespace {

std::optional<std::map<std::string, std::string>> ValuesFrom(const json& j) {
    if (!j.is_object()) return std::nullopt;
    std::map<std::string, std::string> out;
    // Strings are copied without the quotes dump() would add: "a" arrives as a, 5 as 5, true as
    // true.
    for (auto& [k, v] : j.items()) out[k] = v.is_string() ? v.get<std::string>() : v.dump();
    return out;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ParseRemoteValues(const std::string& text, const std::string& environmentId,
                                                                    const std::string& file) {
    // With exceptions off, malformed text gives a discarded value, which is_object() rejects like
    // an array.
    auto j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogWarning("Remote configuration: " + file + " is not a JSON object");
        return std::nullopt;
    }
    auto envs = j.find("environments");
    if (envs == j.end()) return ValuesFrom(j);
    // A file of environments whose shape is wrong is a failed fetch, never values made up from
    // the wrong level of the file.
    if (!envs->is_object()) {
        engine::Debug::LogWarning("Remote configuration: \"environments\" of " + file + " is not an object");
        return std::nullopt;
    }
    auto env = envs->find(environmentId);
    // An unlisted environment is a successful fetch with no values, unlike the failures that
    // return none.
    if (env == envs->end()) return std::map<std::string, std::string>();
    if (!env->is_object()) {
        engine::Debug::LogWarning("Remote configuration: environment " + environmentId + " of " + file + " is not an object");
        return std::nullopt;
    }
    return ValuesFrom(*env);
}

}  // namespace services
