#pragma once
// The item enumerations; their numbers are what save rows and events store.
#include "game/core/StatType.h"

namespace game {

/// Item rarities as stored; the ball look is prepared for COMMON to LEGENDARY.
enum class Rarities : int { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4, SET = 5, MYTHIC = 6, COSMETIC = 7, NULL_RARITY = 8 };

/// Types below CONSUMABLE are equipment; SWORD to HAMMER are the five weapon kinds.
enum class ItemType : int {
    HELMET = 0, BODY_ARMOR = 1, GLOVES = 2, RING = 3, NECKLACE = 4, GOLFCART = 5, BALL = 6,
    SWORD = 7, STAFF = 8, BOW = 9, LANCE = 10, HAMMER = 11, CONSUMABLE = 12, MATERIAL = 13,
};
inline constexpr int ITEM_TYPE_COUNT = 14;
inline constexpr int EQUIPMENT_TYPE_COUNT = 12;

enum class ElementalTypes : int { PHYSICAL = 0, FIRE = 1, WATER = 2, ELECTRIC = 3, EARTH = 4, WIND = 5 };
inline constexpr int ELEMENT_COUNT = 6;

enum class ItemBuildPaths : int { HEALTH_MAIN = 0, ATTACK_MAIN = 1, MANA_MAIN = 2, ALL_EQUAL = 3, NONE = 4 };
inline constexpr int ITEM_BUILD_PATH_COUNT = 5;

enum class ProjectileElementalAnimationOffset : int {
    MIDDLE_MIDDLE = 0, TOP_MIDDLE = 1, BOTTOM_MIDDLE = 2, LEFT_MIDDLE = 3, RIGHT_MIDDLE = 4,
};

inline constexpr int RARITY_COUNT = 9;

inline bool IsEquipmentType(ItemType t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) < EQUIPMENT_TYPE_COUNT; }
inline bool IsWeaponType(ItemType t) { return t >= ItemType::SWORD && t <= ItemType::HAMMER; }

const char* RarityName(Rarities r);
const char* ItemTypeName(ItemType t);
const char* BuildPathName(ItemBuildPaths p);

}  // namespace game
