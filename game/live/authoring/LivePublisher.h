#pragma once
// What the designer tools publish to the remote configuration from the content folder: the month
// of the login calendar (live/calendar.json), the week of daily events (live/weekly_events.json, the
// week in its payload form, Sunday first) and the reward codes (live/reward_codes.json), each
// encrypted with the save-file cipher, beside the build's version text.
#include <optional>
#include <string>
#include <vector>

#include "game/items/RewardItemObject.h"

namespace game {

/// The reward registry in the content's order (what the town's registry takes).
std::vector<const RewardItemObject*> ContentRewardRegistry();

struct LivePayloads {
    std::string calendar;
    std::string weeklyEvents;
    std::string codes;
};

/// The three payloads; none when one of the tools refuses (each fault is logged).
std::optional<LivePayloads> BuildLivePayloads(const std::string& contentFolder);

/// Writes "VersionNumber" and the three payloads into the values file of the local remote
/// configuration, for `environment`, keeping its other values. False when nothing was written.
bool PublishLivePayloads(const std::string& contentFolder, const std::string& valuesFile, const std::string& environment);

/// Writes "VersionNumber" and one payload under `key` into the values file for `environment`,
/// keeping its other values (what the editing screens save). False when nothing was written.
bool PublishLivePayload(const std::string& valuesFile, const std::string& environment, const std::string& key, const std::string& text);

/// The values file the game's local remote configuration reads for a data folder.
std::string LiveValuesFile(const std::string& dataFolder);

}  // namespace game
