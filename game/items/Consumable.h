#pragma once
// A consumable item: potions drunk in battle, boost potions, energy drinks, stat and look resets,
// ball-ability tokens.
#include "game/core/ConsumableType.h"
#include "game/items/Item.h"

namespace game {

inline constexpr int CONSUMABLE_TYPE_COUNT = 13;

class Consumable : public Item {
public:
    Consumable() {
        TypeOfItem = ItemType::CONSUMABLE;
        CourseDropLocation = game::CourseDropLocation::PURCHASED;
    }
    ConsumableType consumableType = ConsumableType::HEALTH;
    int PotionHourDuration = 0;
    int PotionMinuteDuration = 0;
    /// Potions are stored apart from the inventory file.
    bool isPotion = false;
    float PotionEffectiveness = 0.0f;
    bool effectivenessIsPercent = false;
};

}  // namespace game
