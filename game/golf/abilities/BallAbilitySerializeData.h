/*
 * Plain value types nested three deep: loadouts, their alteration slots, and the values of each
 * slot. A default-built record is a valid empty one, which the JSON reading relies on for absent
 * data. The arrays have fixed sizes, so a position identifies the loadout or slot and empty ones
 * still take their place.
 */
#pragma once
// The resolved copy of the three loadouts a course run stores and the ball uses: per slot the
// alteration index and the effectiveness values at its levels.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <vector>

#include "game/golf/abilities/BallAbilityData.h"

namespace game {

// Sizes the stored array; changing it also changes how many loadouts are written and read.
inline constexpr int LOADOUT_COUNT = 3;

class BallAlterationSerializedData {
public:
    BallAlterationSerializedData() = default;
    BallAlterationSerializedData(int idx, std::vector<float> values) : alterationIdx(idx), alterationUpgradeEffectiveness(std::move(values)) {}
    int GetAlterationIndex() const { return alterationIdx; }
    const std::vector<float>& GetAlterationUpgrades() const { return alterationUpgradeEffectiveness; }

    int alterationIdx = EMPTY_ALTERATION_INDEX;
    std::vector<float> alterationUpgradeEffectiveness;
};

class IndividualBallAbilitySerializedData {
public:
    // Stays at -1 when the JSON has no integer cooldown.
    int ballAbilityCooldown = -1;
    std::array<BallAlterationSerializedData, BALL_ALTERATION_SLOT_COUNT> BallAlterations{};
};

class BallAbilitySerializeData {
public:
    std::array<IndividualBallAbilitySerializedData, LOADOUT_COUNT> BallAbilities{};
};

// These must stay in the namespace of the record types, because the JSON library finds them by
// argument-dependent lookup.
void to_json(nlohmann::json& j, const BallAlterationSerializedData& d);
void to_json(nlohmann::ordered_json& j, const BallAlterationSerializedData& d);
void from_json(const nlohmann::json& j, BallAlterationSerializedData& d);
void from_json(const nlohmann::ordered_json& j, BallAlterationSerializedData& d);
void to_json(nlohmann::json& j, const IndividualBallAbilitySerializedData& d);
void to_json(nlohmann::ordered_json& j, const IndividualBallAbilitySerializedData& d);
void from_json(const nlohmann::json& j, IndividualBallAbilitySerializedData& d);
void from_json(const nlohmann::ordered_json& j, IndividualBallAbilitySerializedData& d);
void to_json(nlohmann::json& j, const BallAbilitySerializeData& d);
void to_json(nlohmann::ordered_json& j, const BallAbilitySerializeData& d);
void from_json(const nlohmann::json& j, BallAbilitySerializeData& d);
void from_json(const nlohmann::ordered_json& j, BallAbilitySerializeData& d);

}  // namespace game
