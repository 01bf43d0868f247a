#pragma once
// What a fight reads of the weapon an entity uses: its abilities with their AI weights, its
// leading element and whether it strikes from range. Party weapons and enemy weapons are kinds
// of it.
#include <array>
#include <string>
#include <vector>

#include "game/progression/HiddenStat.h"

namespace game {

class NormalAbility;

/// Added to an ability's choice weight by the battle AI.
enum class AdditiveWeights : int {
    NONE = 0, DECREASE_A_LOT = -100, DECREASE = -50, INCREASE = 50, INCREASE_A_LOT = 100, NEVER_USE = -10000,
};

struct WeaponNormalAbilitiesAndWeights {
    NormalAbility* Ability = nullptr;
    /// The ability's content id.
    std::string abilityId;
    AdditiveWeights additiveWeight = AdditiveWeights::NONE;
};

/// The weapon kinds a fight knows, by their item-type values; an attack's timeline is picked by it.
enum class BattleWeaponType : int { SWORD = 7, STAFF = 8, BOW = 9, LANCE = 10, HAMMER = 11 };

/// Weights of physical, fire, electric, water, earth and wind, in that order.
using ElementWeights = std::array<float, 6>;

class BattleWeapon {
public:
    virtual ~BattleWeapon() = default;
    std::vector<WeaponNormalAbilitiesAndWeights> Abilities;
    HiddenStat LeadingElement = HiddenStat::PHYSICAL_RESISTANCE;
    /// Staves and bows strike from where they stand.
    bool strikesFromRange = false;
    BattleWeaponType weaponType = BattleWeaponType::SWORD;

    /// Takes the kind from an item-type value; one that is no weapon kind keeps the sword.
    void SetWeaponType(int itemType);

    /// The element text the ability description names, from the leading element; a weapon
    /// without one strikes physically.
    virtual std::string GetLeadingElementType() const;

    /// The attack weights of an ability (its own bonus counts fully, the element that beats it
    /// not at all) and, in `elementalStat`, the element it attacks with.
    ElementWeights GetElementalBonusArray(HiddenStat& elementalStat, bool isElemental) const;
    /// The attack weights for an element; an unknown one attacks as physical, with an error.
    static ElementWeights AttackWeights(HiddenStat element);
    /// The weights of the defender's six resistances against an element.
    static ElementWeights ResistanceWeights(HiddenStat element);
};

}  // namespace game
