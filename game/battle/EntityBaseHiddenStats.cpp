/*
 * Fills the tables that EntityBaseHiddenStats declares: a count-down flag, a name, a description
 * and a base value for each hidden stat. The numeric value of a HiddenStat is the index into them,
 * so the four lists must keep one common order that matches the enum. Flags and texts are built
 * once at program start, while the base values are gathered afresh on each call. Adding or moving
 * a stat means changing the enum and all four lists together.
 */
#include "game/battle/EntityBaseHiddenStats.h"

#include "game/core/HelperFunctions.h"

namespace game {

using B = EntityBaseHiddenStats;

// The flags are copied here at program start, so changing a field such as accuracyReset later has
// no effect on ResetsOnAttack. Position decides the stat: index 0 is accuracy with true, index 1
// is evasion with false. A missing last entry would still compile and read as false.
const std::array<bool, HIDDEN_STAT_COUNT> EntityBaseHiddenStats::DoesStatResetOnAttack = {
    B::accuracyReset, B::evasionReset, B::healPowerReset, B::ailmentEvasionReset,
    B::efficientReset, B::moneyBagsReset, B::luckyReset, B::dropIncreaseReset,
    B::criticalChanceReset, B::criticalBoostReset, B::selfLifeStealReset, B::teamLifeStealReset,
    B::doubleAttackReset, B::pierceReset, B::fireBonusReset, B::electricBonusReset,
    B::waterBonusReset, B::earthBonusReset, B::windBonusReset, B::reflectionReset,
    B::barrierReset, B::redirectReset, B::aPBoostReset, B::aegisReset,
    B::physicalResistanceReset, B::fireResistanceReset, B::electricResistanceReset, B::waterResistanceReset,
    B::earthResistanceReset, B::windResistanceReset, B::enrageReset, B::lifeLineReset,
    B::healthyEnergyReset, B::adrenalineReset,
};

// Name returns a reference into this array. An entry left out in the middle still compiles, shifts
// each later name onto the wrong stat and leaves an empty string at the end.
const std::array<std::string, HIDDEN_STAT_COUNT> EntityBaseHiddenStats::HiddenStatNames = {
    "Accuracy",
    "Evasion",
    "Heal Power",
    "Ailment Evasion",
    "Efficient",
    "Money Bags",
    "Lucky",
    "Drop Increase",
    "Critical Chance",
    "Critical Bonus",
    "Self Life Steal",
    "Team Life Steal",
    "Double Attack",
    "Pierce",
    "Fire Bonus",
    "Electric Bonus",
    "Water Bonus",
    "Earth Bonus",
    "Wind Bonus",
    "Reflect",
    "Barrier",
    "Redirect",
    "AP Boost",
    "Aegis",
    "Physical Resistance",
    "Fire Resistance",
    "Electric Resistance",
    "Water Resistance",
    "Earth Resistance",
    "Wind Resistance",
    "Enrage",
    "Lifeline",
    "Health Energy",
    "Adrenaline",
};

// Three texts take their percentage from REFLECTED_SHARE or LOW_HEALTH_SHARE, so the wording
// follows a change of the constant. ConvertFloatToPercentInt therefore runs while globals are
// still being built and must not depend on a global that another source file constructs at
// start-up.
const std::array<std::string, HIDDEN_STAT_COUNT> EntityBaseHiddenStats::HiddenStatDescription = {
    "Chance for abilities to hit",
    "Chance to dodge an incoming attack",
    "Increase to all healing abilities",
    "Chance to dodge ailments or debuffs",
    "Increase to XP gained from every enemy",
    "Increase to gold gained from every enemy",
    "Increase odds of rare items dropping more frequently",
    "Increase odds on an additional drop roll from every enemy",
    "Chance to critically hit or critically heal",
    "Increase the amount of healing or damage a critical does",
    "Increase the amount of damage that is converted to healing to self",
    "Increase the amount of damage that is converted to healing to your whole team",
    "Chance that an ability will be used again without spending mana",
    "Chance that an attack will remove all defending hidden stats",
    "Increase fire bonus on all attacks and healing",
    "Increase electric bonus on all attacks and healing",
    "Increase water bonus on all attacks and healing",
    "Increase earth bonus on all attacks and healing",
    "Increase wind bonus on all attacks and healing",
    "Chance an attack is returned to the attacker at " + HelperFunctions::ConvertFloatToPercentInt(B::REFLECTED_SHARE) + "% damage",
    "Start with a percent of your overall health as a barrier",
    "Chance to take an incoming attack for an ally",
    "Chance to gain mana equal to your mana regen when hit",
    "Chance to remove all hidden stats on an incoming attack",
    "Increase resistance to all physical damage taken",
    "Increase resistance to all fire damage taken",
    "Increase resistance to all electric damage taken",
    "Increase resistance to all water damage taken",
    "Increase resistance to all earth damage taken",
    "Increase resistance to all wind damage taken",
    "Increase the amount of damage taken that is converted to bonus damage or healing",
    "When below " + HelperFunctions::ConvertFloatToPercentInt(B::LOW_HEALTH_SHARE) + "% health receive increased healing",
    "When full health gain increased mana regen",
    "When below " + HelperFunctions::ConvertFloatToPercentInt(B::LOW_HEALTH_SHARE) + "% health gain increased damage and healing",
};

// Reads the fields at call time, so a changed base value appears in the next array built but not
// in arrays already handed out. Index 8, for example, gives criticalChance, which starts at 0.05.
std::array<float, HIDDEN_STAT_COUNT> EntityBaseHiddenStats::GetBaseHiddenStats() {
    return {
        B::accuracy, B::evasion, B::healPower, B::ailmentEvasion,
        B::efficient, B::moneyBags, B::lucky, B::dropIncrease,
        B::criticalChance, B::criticalBoost, B::selfLifeSteal, B::teamLifeSteal,
        B::doubleAttack, B::pierce, B::fireBonus, B::electricBonus,
        B::waterBonus, B::earthBonus, B::windBonus, B::reflection,
        B::barrier, B::redirect, B::aPBoost, B::aegis,
        B::physicalResistance, B::fireResistance, B::electricResistance, B::waterResistance,
        B::earthResistance, B::windResistance, B::enrage, B::lifeLine,
        B::healthyEnergy, B::adrenaline,
    };
}

}  // namespace game
