#pragma once
// The payload of "BattleEnhancedAbility": one effect the golf side hands to the next battle.
// Only the part named by `eat` is read.
#include <string>

#include "game/golf/abilities/BallAbility.h"
#include "game/progression/AilmentData.h"
#include "game/progression/BuffDebuffInfo.h"

namespace game {

struct EnhancedBattleAbilityEvent {
    BuffDebuffInfo buffDebuffInfo;
    float healInfo = 0.0f;
    AilmentData ailemntInfo;
    BallAbility::EnhancedAbilityType eat = BallAbility::EnhancedAbilityType::BUFF;

    std::string ToJson() const;
    /// False, leaving `out` untouched, for a text that is not this record.
    static bool FromJson(const std::string& text, EnhancedBattleAbilityEvent& out);
};

void to_json(nlohmann::ordered_json& j, const EnhancedBattleAbilityEvent& e);
void from_json(const nlohmann::ordered_json& j, EnhancedBattleAbilityEvent& e);

}  // namespace game
