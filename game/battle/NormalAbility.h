#pragma once
// Ability assets: what an entity does with a move. `Init` derives the target pattern that the
// battle flow walks (first slot, number of targets, direction) and, for party and enemy
// abilities, the description shown on the ability bar.
#include <string>
#include <vector>

#include "game/battle/Ailment.h"
#include "game/progression/BuffDebuffInfo.h"

namespace game {

enum class EffectType : int {
    SELECTED = 0, ALL = 1, FIRST = 2, SECOND = 3, THIRD = 4, FOURTH = 5, FIRST_TWO = 6, FIRST_THREE = 7,
    MIDDLE_TWO = 8, BACK_TWO = 9, BACK_THREE = 10, RANDOM = 11, SELF = 12,
};
enum class BasicEffectType : int { SELECTED = 0, AOE = 1, RANDOM = 2, SINGLE = 3, SELF = 4 };
enum class AbilityType : int { DAMAGE = 0, HEALING = 1 };

class Abilities {
public:
    virtual ~Abilities() = default;
    static constexpr float DEFAULT_ACCURACY = 0.9f;
    int ManaCost = 0;
    /// Added to the user's accuracy; 1 or more always hits.
    float abilityAccuracy = DEFAULT_ACCURACY;
};

class NormalAbility : public Abilities {
public:
    std::string AbilityName;
    AbilityType mTypeOfAbility = AbilityType::DAMAGE;
    EffectType mWhoIsEffected = EffectType::SELECTED;
    float AbilityUpperBound = 0.0f;
    float AbilityLowerBound = 0.0f;
    bool isElemental = false;
    int randomEntitiesAffectedCount = 1;
    int multiAttacks = 1;
    /// None when the strikes inflict nothing.
    const Ailment* AbilityAilment = nullptr;
    /// Not empty: a buff ability (healing type) or a debuff ability (damage type).
    std::vector<BuffDebuffInfo> BuffDebuffList;

    // Derived by Init.
    BasicEffectType mBasicEffectType = BasicEffectType::SELECTED;
    bool IsHealing = false;
    int AbilityStartingIndex = 0;
    int AbilityAffectedRange = 1;
    int DirectionModifier = 1;
    bool PlayerSelectiveAttack = false;
    std::string AbilityDescription;

    virtual void Init();
    void InitAbilityDescription();
    /// The AI's estimate of a strike's power factor.
    float AbilityAverageBounds() const { return (AbilityUpperBound + AbilityLowerBound) * 0.5f; }
    bool HasBuffDebuffs() const { return !BuffDebuffList.empty(); }
};

/// A party member's ability; its icon is shown on the ability bar.
class PlayerAbility : public NormalAbility {
public:
    std::string AbilitySprite;
    void Init() override;
};

class EnemyAbility : public NormalAbility {
public:
    void Init() override;
};

}  // namespace game
