#pragma once
// A consumable item: potions drunk in battle, boost potions, energy drinks, stat and look resets,
// ball-ability tokens.
#include "game/items/Item.h"

namespace game {

enum class ConsumableType : int {
    HEALTH = 0, MANA = 1, GOLD_BOOST = 2, XP_BOOST = 3, ITEM_FIND_BOOST = 4, ITEM_RARITY_BOOST = 5,
    BATTLE_SPEED_BOOST = 6, ENERGY_INCREASE = 7, RESET_STAT_POINTS = 8, STAT_POINT = 9,
    RESET_CHARACTER_COSMETIC = 10, BALL_ABILITY_TOKEN = 11, RESET_ABILITY_TOKENS = 12,
};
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
