#include "game/items/Item.h"

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"

namespace game {

namespace {

constexpr float STRONG = AllGameConstants::STRONG_ELEMENT_MULTIPLIER;
constexpr float NORMAL = AllGameConstants::NORMAL_ELEMENT_MULTIPLIER;
constexpr float WEAK = AllGameConstants::WEAK_ELEMENT_MULTIPLIER;

// Columns: physical, fire, electric, water, earth, wind.
constexpr std::array<float, 6> PHYSICAL_ROW{STRONG, NORMAL, NORMAL, NORMAL, NORMAL, NORMAL};

}  // namespace

std::array<float, 6> Weapons::GetElementalBonusArray(HiddenStat& elementalStat, bool isElemental) const {
    if (!isElemental) {
        elementalStat = HiddenStat::PHYSICAL_RESISTANCE;
        return PHYSICAL_ROW;
    }
    elementalStat = LeadingElement;
    switch (LeadingElement) {
        case HiddenStat::FIRE_BONUS: return {NORMAL, STRONG, NORMAL, WEAK, NORMAL, NORMAL};
        case HiddenStat::ELECTRIC_BONUS: return {NORMAL, NORMAL, STRONG, NORMAL, WEAK, NORMAL};
        case HiddenStat::WATER_BONUS: return {NORMAL, NORMAL, WEAK, STRONG, NORMAL, NORMAL};
        case HiddenStat::EARTH_BONUS: return {NORMAL, NORMAL, NORMAL, NORMAL, STRONG, WEAK};
        case HiddenStat::WIND_BONUS: return {NORMAL, WEAK, NORMAL, NORMAL, NORMAL, STRONG};
        case HiddenStat::PHYSICAL_RESISTANCE: return PHYSICAL_ROW;
        default:
            engine::Debug::LogError("Error: Unknown weapon elemental type");
            return PHYSICAL_ROW;
    }
}

std::string Weapons::GetLeadingElementType() const {
    auto gradient = [](const char* name, const char* word) {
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
