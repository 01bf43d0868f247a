#pragma once
// The payload of "CleansePuttUsed": the used cleanse putt's parameter list, -1 where the
// loadout has no such upgrade.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/persistence/JsonRecord.h"

namespace game {

struct BallAbilityPassableData {
    std::vector<float> abilityValues;

    std::string ToJson() const;
};

SAVE_RECORD_JSON(BallAbilityPassableData, abilityValues)

inline std::string BallAbilityPassableData::ToJson() const { return nlohmann::ordered_json(*this).dump(); }

}  // namespace game
