/*
 * Parses the published codes from JSON text and turns a parse or conversion exception into an
 * empty result, leaving `error` untouched on success.
 */
#include "game/live/CodeRewardData.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<CodeRewardCloudData> ReadCodeRewards(const std::string& json, std::string* error) {
    try {
        CodeRewardCloudData data;
        nlohmann::ordered_json::parse(json).get_to(data);
        return data;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace game
