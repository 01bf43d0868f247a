/*
 * Answers what a fight asks of a weapon: whether it strikes from range, how its element is worded,
 * and how strongly each of the six elements counts. GetElementalBonusArray settles the element of
 * an attack and takes its row from AttackWeights; ResistanceWeights gives the row for the
 * defending side. The rows are fixed tables, so no call changes them.
 */
#include "game/battle/BattleWeapon.h"

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"

namespace game {

namespace {

constexpr float FULL = 1.0f;
constexpr float PART = 0.75f;
constexpr float NONE = 0.0f;
constexpr ElementWeights PHYSICAL_ROW = {FULL, PART, PART, PART, PART, PART};

void UnknownElement() { engine::Debug::LogError("Error: Unknown weapon elemental type"); }

}  // namespace

void BattleWeapon::SetWeaponType(int itemType) {
    // The test relies on the enum values being contiguous, 7 to 11. Any other value leaves the
    // current kind as it is, and the range flag is then worked out from that kind.
    if (itemType >= static_cast<int>(BattleWeaponType::SWORD) && itemType <= static_cast<int>(BattleWeaponType::HAMMER))
        weaponType = static_cast<BattleWeaponType>(itemType);
    strikesFromRange = weaponType == BattleWeaponType::STAFF || weaponType == BattleWeaponType::BOW;
}

std::string BattleWeapon::GetLeadingElementType() const {
    // Read from the leading element, so a weapon copied into a fight still names its element.
    auto gradient = [](const char* name, const char* word) { return std::string("<gradient=") + name + ">" + word + "</gradient> "; };
    switch (LeadingElement) {
        case HiddenStat::FIRE_BONUS: return gradient(GameColors::FIRE_GRADIENT, "fire");
        case HiddenStat::WATER_BONUS: return gradient(GameColors::WATER_GRADIENT, "water");
        case HiddenStat::ELECTRIC_BONUS: return gradient(GameColors::ELECTRIC_GRADIENT, "electric");
        case HiddenStat::EARTH_BONUS: return gradient(GameColors::EARTH_GRADIENT, "earth");
        case HiddenStat::WIND_BONUS: return gradient(GameColors::WIND_GRADIENT, "wind");
        // Physical and every stat that is not an elemental bonus share this text.
        default: return AllGameConstants::PHYSICAL_ELEMENTAL;
    }
}

ElementWeights BattleWeapon::GetElementalBonusArray(HiddenStat& elementalStat, bool isElemental) const {
    // An ability that is not elemental attacks as physical whatever the weapon's leading element
    // is.
    elementalStat = isElemental ? LeadingElement : HiddenStat::PHYSICAL_RESISTANCE;
    return AttackWeights(elementalStat);
}

// A fire attack weighs fire 1, water 0 and the other four 0.75.
ElementWeights BattleWeapon::AttackWeights(HiddenStat element) {
    switch (element) {
        case HiddenStat::FIRE_BONUS: return {PART, FULL, PART, NONE, PART, PART};
        case HiddenStat::ELECTRIC_BONUS: return {PART, PART, FULL, PART, NONE, PART};
        case HiddenStat::WATER_BONUS: return {PART, PART, NONE, FULL, PART, PART};
        case HiddenStat::EARTH_BONUS: return {PART, PART, PART, PART, FULL, NONE};
        case HiddenStat::WIND_BONUS: return {PART, NONE, PART, PART, PART, FULL};
        case HiddenStat::PHYSICAL_RESISTANCE: return PHYSICAL_ROW;
        default: UnknownElement(); return PHYSICAL_ROW;
    }
}

// The attack table with rows and columns swapped: attacking with fire gives water 0, so here the
// water row gives fire 0. A change to one table needs the mirrored change in the other.
ElementWeights BattleWeapon::ResistanceWeights(HiddenStat element) {
    switch (element) {
        case HiddenStat::FIRE_BONUS: return {PART, FULL, PART, PART, PART, NONE};
        case HiddenStat::ELECTRIC_BONUS: return {PART, PART, FULL, NONE, PART, PART};
        case HiddenStat::WATER_BONUS: return {PART, NONE, PART, FULL, PART, PART};
        case HiddenStat::EARTH_BONUS: return {PART, PART, NONE, PART, FULL, PART};
        case HiddenStat::WIND_BONUS: return {PART, PART, PART, PART, NONE, FULL};
        case HiddenStat::PHYSICAL_RESISTANCE: return PHYSICAL_ROW;
        default: UnknownElement(); return PHYSICAL_ROW;
    }
}

}  // namespace game
