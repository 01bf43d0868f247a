#pragma once
// The static table of the 34 hidden stats: base value, count-down flag, display name and
// description of each. A flag that is true means the stat's buffs and debuffs count down when
// their owner finishes a damage or heal ability; false, when the owner takes a hit that is not
// an ailment tick.
#include <array>
#include <string>

#include "game/progression/HiddenStat.h"

namespace game {

class EntityBaseHiddenStats {
public:
    // Base values.
    static inline float accuracy = 0.95f;
    static inline float evasion = 0.025f;
    static inline float healPower = 0.0f;
    static inline float ailmentEvasion = 0.0f;
    static inline float efficient = 0.0f;
    static inline float moneyBags = 0.0f;
    static inline float lucky = 0.0f;
    static inline float dropIncrease = 0.0f;
    static inline float criticalChance = 0.05f;
    static inline float criticalBoost = 0.5f;
    static inline float selfLifeSteal = 0.0f;
    static inline float teamLifeSteal = 0.0f;
    static inline float doubleAttack = 0.0f;
    static inline float pierce = 0.0f;
    static inline float fireBonus = 0.0f;
    static inline float electricBonus = 0.0f;
    static inline float waterBonus = 0.0f;
    static inline float earthBonus = 0.0f;
    static inline float windBonus = 0.0f;
    static inline float reflection = 0.0f;
    static inline float barrier = 0.0f;
    static inline float redirect = 0.0f;
    static inline float aPBoost = 0.0f;
    static inline float aegis = 0.0f;
    static inline float physicalResistance = 0.0f;
    static inline float fireResistance = 0.0f;
    static inline float electricResistance = 0.0f;
    static inline float waterResistance = 0.0f;
    static inline float earthResistance = 0.0f;
    static inline float windResistance = 0.0f;
    static inline float enrage = 0.0f;
    static inline float lifeLine = 0.0f;
    static inline float healthyEnergy = 0.0f;
    static inline float adrenaline = 0.0f;

    // Count-down flags.
    static inline bool accuracyReset = true;
    static inline bool evasionReset = false;
    static inline bool healPowerReset = true;
    static inline bool ailmentEvasionReset = false;
    static inline bool efficientReset = true;
    static inline bool moneyBagsReset = true;
    static inline bool luckyReset = true;
    static inline bool dropIncreaseReset = true;
    static inline bool criticalChanceReset = true;
    static inline bool criticalBoostReset = true;
    static inline bool selfLifeStealReset = true;
    static inline bool teamLifeStealReset = true;
    static inline bool doubleAttackReset = true;
    static inline bool pierceReset = true;
    static inline bool fireBonusReset = true;
    static inline bool electricBonusReset = true;
    static inline bool waterBonusReset = true;
    static inline bool earthBonusReset = true;
    static inline bool windBonusReset = true;
    static inline bool reflectionReset = false;
    static inline bool barrierReset = false;
    static inline bool redirectReset = false;
    static inline bool aPBoostReset = false;
    static inline bool aegisReset = false;
    static inline bool physicalResistanceReset = false;
    static inline bool fireResistanceReset = false;
    static inline bool electricResistanceReset = false;
    static inline bool waterResistanceReset = false;
    static inline bool earthResistanceReset = false;
    static inline bool windResistanceReset = false;
    static inline bool enrageReset = false;
    static inline bool lifeLineReset = false;
    static inline bool healthyEnergyReset = true;
    static inline bool adrenalineReset = true;

    static const std::array<bool, HIDDEN_STAT_COUNT> DoesStatResetOnAttack;
    static const std::array<std::string, HIDDEN_STAT_COUNT> HiddenStatDescription;
    static const std::array<std::string, HIDDEN_STAT_COUNT> HiddenStatNames;

    /// A new array of the base values in stat order; callers may change it.
    static std::array<float, HIDDEN_STAT_COUNT> GetBaseHiddenStats();
    static bool ResetsOnAttack(HiddenStat stat) { return DoesStatResetOnAttack[static_cast<int>(stat)]; }
    static const std::string& Name(HiddenStat stat) { return HiddenStatNames[static_cast<int>(stat)]; }

    /// Health share under which lifeline and adrenaline act.
    static constexpr float LOW_HEALTH_SHARE = 0.35f;
    /// Share of an attack that reflection returns.
    static constexpr float REFLECTED_SHARE = 0.5f;
};

}  // namespace game
