#pragma once
// The ailment an ability's strikes may inflict (a designer asset).
#include <string>

#include "game/progression/AilmentTypes.h"

namespace game {

struct Ailment {
    AilmentTypes AilmentType = AilmentTypes::POISON;
    /// Damage per tick as a share of the strike's base power.
    float DamagePercent = 0.5f;
    int TurnDuration = 1;
    /// Chance that a strike inflicts it.
    float AilmentAccuracy = 0.5f;
    /// Shown as the combat text when it lands.
    std::string AilmentName;
};

}  // namespace game
