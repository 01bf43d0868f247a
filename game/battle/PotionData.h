#pragma once
// The player's potions at rest: (index in the consumable list, count) rows of POTIONS_SAVE_DATA.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/ConsumableType.h"
#include "game/persistence/JsonRecord.h"

namespace game {

struct PotionData {
    PotionData() = default;
    PotionData(int index, int64_t count) : potionHiddenIndex(index), numberOfPotion(count) {}
    int potionHiddenIndex = 0;
    int64_t numberOfPotion = 0;
};
SAVE_RECORD_JSON(PotionData, potionHiddenIndex, numberOfPotion)

struct PotionSaveData {
    std::vector<PotionData> Potions;
};
SAVE_RECORD_JSON(PotionSaveData, Potions)

/// What a drink does, as the potion's consumable defines it.
struct PotionDrink {
    ConsumableType consumableType = ConsumableType::HEALTH;
    /// A health potion's share of maximum health; a mana potion's mana.
    float PotionEffectiveness = 0.0f;
    std::string ItemName;
};

}  // namespace game
