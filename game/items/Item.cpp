/*
 * Binds and initialises a weapon's abilities, and translates its element into display text or the
 * matching hidden stat.
 */
#include "game/items/Item.h"

#include "engine/core/Log.h"
#include "game/battle/BattleContent.h"
#include "game/battle/NormalAbility.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"

namespace game {

void Weapons::Init() {
    // Binding comes first because it supplies the `Ability` pointers that the loop initialises; an
    // entry still without one is passed over.
    BattleContent::BindAbilities(*this);
    for (WeaponNormalAbilitiesAndWeights& entry : Abilities)
        if (entry.Ability) entry.Ability->Init();
}

std::string Weapons::GetLeadingElementType() const {
    auto gradient = [](const char* name, const char* word) {
        // The result ends with a space, so text can be appended directly after the element's word.
        return std::string("<gradient=") + name + ">" + word + "</gradient> ";
    };
    switch (WeaponElementalType) {
        case ElementalTypes::FIRE: return gradient(GameColors::FIRE_GRADIENT, "fire");
        case ElementalTypes::WATER: return gradient(GameColors::WATER_GRADIENT, "water");
        case ElementalTypes::ELECTRIC: return gradient(GameColors::ELECTRIC_GRADIENT, "electric");
        case ElementalTypes::EARTH: return gradient(GameColors::EARTH_GRADIENT, "earth");
        case ElementalTypes::WIND: return gradient(GameColors::WIND_GRADIENT, "wind");
        default: return AllGameConstants::PHYSICAL_ELEMENTAL;
    }
}

// The catalogue loader stores this result in `LeadingElement`. `SetWeaponElementalType` does not
// refresh that copy, so code that changes the element must set it again.
HiddenStat Weapons::FindLeadingElementalType() const {
    switch (WeaponElementalType) {
        case ElementalTypes::FIRE: return HiddenStat::FIRE_BONUS;
        case ElementalTypes::WATER: return HiddenStat::WATER_BONUS;
        case ElementalTypes::ELECTRIC: return HiddenStat::ELECTRIC_BONUS;
        case ElementalTypes::EARTH: return HiddenStat::EARTH_BONUS;
        case ElementalTypes::WIND: return HiddenStat::WIND_BONUS;
        default: return HiddenStat::PHYSICAL_RESISTANCE;
    }
}

}  // namespace game
