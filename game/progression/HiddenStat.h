/*
 * Numbers the hidden stats from 0 to 33 without a gap, so a value cast to int serves directly as
 * an array index. Reordering or inserting a value shifts the meaning of every index after it.
 */
#pragma once
// The 34 hidden stats, in the order every hidden-stat array of the game is indexed by.
namespace game {

enum class HiddenStat : int {
    ACCURACY = 0,
    EVASION = 1,
    HEAL_POWER = 2,
    AILMENT_EVASION = 3,
    EFFICIENT = 4,
    MONEY_BAGS = 5,
    LUCKY = 6,
    DROP_INCREASE = 7,
    CRITICAL_CHANCE = 8,
    CRITICAL_BOOST = 9,
    SELF_LIFE_STEAL = 10,
    TEAM_LIFE_STEAL = 11,
    DOUBLE_ATTACK = 12,
    PIERCE = 13,
    FIRE_BONUS = 14,
    ELECTRIC_BONUS = 15,
    WATER_BONUS = 16,
    EARTH_BONUS = 17,
    WIND_BONUS = 18,
    REFLECTION = 19,
    BARRIER = 20,
    REDIRECT = 21,
    AP_BOOST = 22,
    AEGIS = 23,
    PHYSICAL_RESISTANCE = 24,
    FIRE_RESISTANCE = 25,
    ELECTRIC_RESISTANCE = 26,
    WATER_RESISTANCE = 27,
    EARTH_RESISTANCE = 28,
    WIND_RESISTANCE = 29,
    ENRAGE = 30,
    LIFE_LINE = 31,
    HEALTHY_ENERGY = 32,
    ADRENALINE = 33,
};

// One more than the last value, ADRENALINE = 33; a stat added at the end has to raise it too.
inline constexpr int HIDDEN_STAT_COUNT = 34;

}  // namespace game
