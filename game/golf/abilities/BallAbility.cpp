/*
 * Reads a ball ability from JSON. The two enums arrive as integers and are range-checked before
 * the cast, so a bad number throws instead of becoming an invalid enumerator. The ready and
 * abilityActive flags are run-time state and are not read.
 */
#include "game/golf/abilities/BallAbility.h"

#include <stdexcept>

#include "engine/assets/DataLoader.h"

namespace game {

void from_json(const nlohmann::json& j, BallAbility& a) {
    int type = static_cast<int>(a.abilityType);
    engine::ReadField(j, "abilityType", type);
    if (type < 0 || type >= BallAbility::ABILITY_COUNT) throw std::out_of_range("abilityType " + std::to_string(type) + " is not an ability");
    a.abilityType = static_cast<BallAbility::Abilities>(type);
    engine::ReadField(j, "abilityName", a.abilityName);
    engine::ReadField(j, "description", a.description);
    engine::ReadField(j, "giveImmediate", a.giveImmediate);
    engine::ReadField(j, "useShots", a.useShots);
    engine::ReadField(j, "unlockIndex", a.unlockIndex);
    engine::ReadField(j, "AbilitySprite", a.AbilitySprite);
    int disable = static_cast<int>(a.disableEvent);
    engine::ReadField(j, "disableEvent", disable);
    // The limit 2 is AFTER_HOLE, the last enumerator; adding a disable event means raising it.
    if (disable < 0 || disable > 2) throw std::out_of_range("disableEvent " + std::to_string(disable) + " is not a disable event");
    a.disableEvent = static_cast<BallAbility::DisableEvent>(disable);
}

}  // namespace game
