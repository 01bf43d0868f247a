/*
 * Gives the sound effects consecutive numbers and turns each number into its name, for logs and
 * for the audio file names SoundLibrary builds. Enumeration, count and name table are separate
 * lists that have to be changed together.
 */
#pragma once
// The game's sound effects by stored value.
#include <array>
#include <string>

namespace game {

// The values must run from 0 without gaps, because they index the name table and SoundLibrary
// casts 0 to 36 back to ids.
enum class SoundEffectID {
    GENERIC_BUTTON = 0,
    BALL_HIT_WALL = 1,
    BALL_IN_HOLE = 2,
    BALL_NEAR_HOLE = 3,
    BALL_MISSED_HOLE = 4,
    BALL_HIT_SOFT = 5,
    BALL_HIT_NORMAL = 6,
    BALL_HIT_HARD = 7,
    BALL_HIT_FULL = 8,
    GOLF_VICTORY = 9,
    ENTER_BOSS_FIGHT = 10,
    ON_HIT = 11,
    HEAL = 12,
    BOSS_ABILITY_SHIELD = 13,
    BOSS_ABILITY_CHARGE = 14,
    BOSS_ABILITY_SPAWN = 15,
    POTION_DRINK = 16,
    REVIVE = 17,
    MISS_OR_EVADE = 18,
    SHORT_VICTORY = 19,
    OVERALL_VICTORY = 20,
    DEFEAT = 21,
    COSMETIC_CHANGED = 22,
    QUEST_COMPLETE = 23,
    EQUIP_ITEM = 24,
    GAIN_ITEM = 25,
    REFOREGE_UPGRADE_ITEM = 26,
    SCRAP_ITEM = 27,
    POT_BREAK = 28,
    CLUB_HOUSE_DOOR = 29,
    THWOMP_CRUSH = 30,
    THWOMP_POP = 31,
    BUMPER_BOUNCE = 32,
    CANNON_FIRE = 33,
    POISON_SPLAT = 34,
    WORM_HIT = 35,
    C3_H9_Hole_Explosion = 36,
};
// Must be the last value plus one: 36 + 1.
inline constexpr int SOUND_EFFECT_COUNT = 37;

// A name's position is its id. Too few names still compile and leave null pointers at the end, and
// renaming an entry changes which file is loaded.
inline const std::array<const char*, SOUND_EFFECT_COUNT>& SoundEffectNames() {
    static const std::array<const char*, SOUND_EFFECT_COUNT> names = {
        "GENERIC_BUTTON", "BALL_HIT_WALL", "BALL_IN_HOLE", "BALL_NEAR_HOLE", "BALL_MISSED_HOLE", "BALL_HIT_SOFT",
        "BALL_HIT_NORMAL", "BALL_HIT_HARD", "BALL_HIT_FULL", "GOLF_VICTORY", "ENTER_BOSS_FIGHT", "ON_HIT", "HEAL",
        "BOSS_ABILITY_SHIELD", "BOSS_ABILITY_CHARGE", "BOSS_ABILITY_SPAWN", "POTION_DRINK", "REVIVE", "MISS_OR_EVADE",
        "SHORT_VICTORY", "OVERALL_VICTORY", "DEFEAT", "COSMETIC_CHANGED", "QUEST_COMPLETE", "EQUIP_ITEM", "GAIN_ITEM",
        "REFOREGE_UPGRADE_ITEM", "SCRAP_ITEM", "POT_BREAK", "CLUB_HOUSE_DOOR", "THWOMP_CRUSH", "THWOMP_POP",
        "BUMPER_BOUNCE", "CANNON_FIRE", "POISON_SPLAT", "WORM_HIT", "C3_H9_Hole_Explosion"};
    return names;
}

/// The enumeration name, or the number for a value outside it.
inline std::string SoundEffectName(SoundEffectID id) {
    // So 9 gives GOLF_VICTORY, while 37 comes back as its digits.
    int v = static_cast<int>(id);
    return v >= 0 && v < SOUND_EFFECT_COUNT ? SoundEffectNames()[static_cast<size_t>(v)] : std::to_string(v);
}

}  // namespace game
