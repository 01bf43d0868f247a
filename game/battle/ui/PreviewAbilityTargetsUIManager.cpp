/*
 * Describes an ability's aim with two glow colours and a short label. SetNewPreviewIcon shows the
 * panel and fills it from the ability; DisableUI hides it and leaves the contents for the next
 * call to overwrite.
 */
#include "game/battle/ui/PreviewAbilityTargetsUIManager.h"

#include <string>

#include "game/battle/NormalAbility.h"
#include "game/battle/ui/AbilityDescriptionUIHelper.h"
#include "game/core/GameColors.h"

namespace game {

namespace {

// SELECTED and SINGLE read the same. A value outside the enum falls through to an empty word.
const char* PatternWords(BasicEffectType t) {
    switch (t) {
        case BasicEffectType::SELECTED: return "one";
        case BasicEffectType::AOE: return "several";
        case BasicEffectType::RANDOM: return "random";
        case BasicEffectType::SINGLE: return "one";
        case BasicEffectType::SELF: return "self";
    }
    return "";
}

}  // namespace

void PreviewAbilityTargetsUIManager::SetNewPreviewIcon(const NormalAbility& ability) {
    gameObject()->SetActive(true);
    // AbilityKind's result is used directly as an index, so the glow table needs an entry for each
    // kind.
    const engine::Color glow = GameColors::ICON_GLOW()[static_cast<size_t>(AbilityKind(ability))];
    if (AbilityTypeIcon) AbilityTypeIcon->SetColor(glow);
    if (AbilityTargetIcon) AbilityTargetIcon->SetColor(ability.IsHealing ? GameColors::ICON_GLOW()[0] : GameColors::ICON_GLOW()[1]);
    if (AbilityTargetText) {
        const BasicEffectType t = ability.mBasicEffectType;
        // A healing AOE reads "several friendly" and a harmful RANDOM "random enemy"; SELF names
        // no side.
        AbilityTargetText->SetText(t == BasicEffectType::SELF ? "self"
                                                              : std::string(PatternWords(t)) + (ability.IsHealing ? " friendly" : " enemy"));
    }
}

void PreviewAbilityTargetsUIManager::DisableUI() { gameObject()->SetActive(false); }

}  // namespace game
