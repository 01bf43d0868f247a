#pragma once
// An ailment active on an entity, or handed to the next battle: its kind, damage per tick, the
// ticks left and the bonus-ability codes of whoever inflicted it.
#include <utility>
#include <vector>

#include "game/persistence/JsonRecord.h"
#include "game/progression/AilmentTypes.h"

namespace game {

struct AilmentBonusAbilities {
    std::vector<int> abilityIndexes;
};

SAVE_RECORD_JSON(AilmentBonusAbilities, abilityIndexes)

struct AilmentData {
    AilmentData() = default;
    AilmentData(AilmentTypes kind, int damage, int turns, std::vector<int> bonusCodes = {})
        : ailment(kind), ailmentDamage(damage), turnsRemaining(turns), ailityIndexes{std::move(bonusCodes)} {}

    AilmentTypes ailment = AilmentTypes::POISON;
    int ailmentDamage = 0;
    int turnsRemaining = 0;
    AilmentBonusAbilities ailityIndexes;
};

SAVE_RECORD_JSON(AilmentData, ailment, ailmentDamage, turnsRemaining, ailityIndexes)

}  // namespace game
