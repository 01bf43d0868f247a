#pragma once
// What using a consumable does; the numbers are stored in save rows and event payloads.
namespace game {

enum class ConsumableType : int {
    HEALTH = 0,
    MANA = 1,
    GOLD_BOOST = 2,
    XP_BOOST = 3,
    ITEM_FIND_BOOST = 4,
    ITEM_RARITY_BOOST = 5,
    BATTLE_SPEED_BOOST = 6,
    ENERGY_INCREASE = 7,
    RESET_STAT_POINTS = 8,
    STAT_POINT = 9,
    RESET_CHARACTER_COSMETIC = 10,
    BALL_ABILITY_TOKEN = 11,
    RESET_ABILITY_TOKENS = 12,
};

}  // namespace game
