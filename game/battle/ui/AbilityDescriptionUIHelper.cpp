/*
 * Fills the ability panel from an ability, the user's damage figure and the weapon's element text.
 * The description, range and icon colour all depend on what NormalAbility::Init derived, so that
 * must have run before. Widgets that are not assigned are skipped.
 */
#include "game/battle/ui/AbilityDescriptionUIHelper.h"

#include "game/battle/NormalAbility.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"

namespace game {

namespace {

// The trailing space belongs to the match, so an empty element leaves no double space; a real
// element text must bring its own.
constexpr const char* ELEMENT_WORD = "ELEMENT ";

std::string Gradient(const char* name, const std::string& body) { return std::string("<gradient=") + name + ">" + body + "</gradient>"; }

}  // namespace

// The buff list adds 2 and a non-healing ability adds 1, so a debuff is 2 + 1 = 3. The result also
// indexes the glow colours.
int AbilityKind(const NormalAbility& ability) { return (ability.HasBuffDebuffs() ? 2 : 0) + (ability.IsHealing ? 0 : 1); }

std::string AbilityDescriptionUIHelper::DamageRangeText(const NormalAbility& ability, int damage, const std::string& elementText) {
    if (ability.HasBuffDebuffs())
        return ability.IsHealing ? Gradient(GameColors::BUFF_GRADIENT, "Buff") : Gradient(GameColors::DEBUFF_GRADIENT, "Debuff");
    const float k = ability.isElemental || elementText == AllGameConstants::PHYSICAL_ELEMENTAL ? 1.0f : OFF_ELEMENT_SHARE;
    const float amount = static_cast<float>(damage);
    // The casts cut off fractions: damage 100 with bounds 0.5 and 1.5 at the 0.75 share gives 37.5
    // and 112.5, shown as 37-112.
    const auto lower = static_cast<long>(ability.AbilityLowerBound * amount * k);
    const auto upper = static_cast<long>(ability.AbilityUpperBound * amount * k);
    return Gradient(ability.IsHealing ? GameColors::HEAL_GRADIENT : GameColors::DAMAGE_GRADIENT,
                    HelperFunctions::FormatNumber(lower) + "-" + HelperFunctions::FormatNumber(upper));
}

void AbilityDescriptionUIHelper::SetNewDescription(const NormalAbility& ability, int damage, const std::string& elementText) {
    gameObject()->SetActive(true);
    if (AbilityDescription) {
        std::string text = ability.AbilityDescription;
        const std::string element = ability.isElemental ? elementText : "";
        // The search resumes behind the inserted text, so the loop ends even if the element
        // contains the placeholder. It edits a copy, which keeps the ability's own text reusable
        // for another weapon.
        for (size_t at = text.find(ELEMENT_WORD); at != std::string::npos; at = text.find(ELEMENT_WORD, at + element.size()))
            text.replace(at, std::char_traits<char>::length(ELEMENT_WORD), element);
        AbilityDescription->SetText(text);
    }
    if (AbilityDamageRange) AbilityDamageRange->SetText(DamageRangeText(ability, damage, elementText));
    if (AbilityName) AbilityName->SetText(ability.AbilityName);
    const engine::Color glow = GameColors::ICON_GLOW()[static_cast<size_t>(AbilityKind(ability))];
    for (const auto& image : {AttackType, AttackTypeIcon, GlowArrow, GlowOutline})
        if (image) image->SetColor(glow);
    if (rect) rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace game
