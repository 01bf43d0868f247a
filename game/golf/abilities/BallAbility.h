#pragma once
// One of the eight ball abilities: a designer asset whose ready/active flags are also its
// run-time state, shared by every holder for the life of the process.
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game {

class BallAbility {
public:
    enum class Abilities { JUMP_PUTT = 0, SMASH_PUTT = 1, GHOST_PUTT = 2, FLOAT_PUTT = 3, TIME_CRUNCH = 4,
                           BILLIARDS = 5, CLEANSE_PUTT = 6, TEE_OFF = 7 };
    enum class DisableEvent { ON_SHOT = 0, AFTER_STOP = 1, AFTER_HOLE = 2 };
    enum class EnhancedAbilityType { BUFF = 0, DEBUFF = 1, HEAL = 2, MANA_HEAL = 3, AILMENT = 4 };
    static constexpr int ABILITY_COUNT = 8;

    Abilities abilityType = Abilities::JUMP_PUTT;
    std::string abilityName;
    std::string description;
    bool giveImmediate = false;
    /// Cooldown counted in shots (true) or in holes (false).
    bool useShots = true;
    /// Base cooldown: start of the shot-cooldown sum, or the holes until ready again.
    int unlockIndex = 1;
    /// Icon, by sprite id.
    std::string AbilitySprite;
    DisableEvent disableEvent = DisableEvent::ON_SHOT;
    bool ready = false;
    bool abilityActive = false;
};

void from_json(const nlohmann::json& j, BallAbility& a);

}  // namespace game
