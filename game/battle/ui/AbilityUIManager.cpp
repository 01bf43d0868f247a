/*
 * Fills a fixed row of buttons from an ability list and keeps at most one of them current.
 * AllocateNewAbilities sets the row up and clears the current index; after that
 * ResetAbilityUIButtonInfo moves the index, DisplayOrMoveAbilityHelperUI hangs the description
 * panel on the button it names, and HideHelperUI drops it again. Holder turns an index into a
 * button or null, so -1 and unset buttons simply mean there is nothing to do.
 */
#include "game/battle/ui/AbilityUIManager.h"

#include <string>

#include "engine/core/Log.h"

#include "game/battle/NormalAbility.h"
#include "game/core/GameColors.h"
#include "game/settings/SettingsManager.h"

namespace game {

namespace {

// Indexed by the result of AbilityKind, as the glow colours are, so both must keep the same order.
constexpr const char* VERBS[] = {"heal", "attack", "buff", "debuff"};

}  // namespace

AbilityUI* AbilityUIManager::Holder(int index) const {
    return index >= 0 && index < static_cast<int>(AbilityHolders.size()) ? AbilityHolders[static_cast<size_t>(index)].get() : nullptr;
}

void AbilityUIManager::HideDescription() {
    if (adh) adh->gameObject()->SetActive(false);
}

void AbilityUIManager::AllocateNewAbilities(const std::vector<WeaponNormalAbilitiesAndWeights>& abilities, int currentMana) {
    HideDescription();
    activeAbilityCount = 0;
    currentButtonIndex = -1;
    gameObject()->SetActive(true);
    // Walks the buttons rather than the abilities: with five buttons and three abilities the last
    // two are hidden, and an entry with no ability hides its button too.
    for (size_t j = 0; j < AbilityHolders.size(); ++j) {
        AbilityUI* button = AbilityHolders[j].get();
        if (!button) continue;
        const NormalAbility* ability = j < abilities.size() ? abilities[j].Ability : nullptr;
        if (!ability) {
            button->gameObject()->SetActive(false);
            continue;
        }
        button->gameObject()->SetActive(true);
        const auto* playerAbility = dynamic_cast<const PlayerAbility*>(ability);
        // Only a PlayerAbility names a sprite. Mana equal to the cost counts as enough.
        button->SetNewData(playerAbility ? playerAbility->AbilitySprite : "", std::to_string(ability->ManaCost), currentMana >= ability->ManaCost);
        ++activeAbilityCount;
    }
    if (abilities.size() > AbilityHolders.size())
        engine::Debug::LogWarning("The ability bar has " + std::to_string(AbilityHolders.size()) + " buttons for " +
                                  std::to_string(abilities.size()) + " abilities");
    if (snapping) snapping->Init();
}

void AbilityUIManager::CleanUp() {
    for (int i = 0; i < activeAbilityCount; ++i)
        if (AbilityUI* button = Holder(i)) button->gameObject()->SetActive(false);
    HideDescription();
    activeAbilityCount = 0;
}

std::string AbilityUIManager::SelectableEntityText(const NormalAbility& ability) {
    const int kind = AbilityKind(ability);
    return std::string("Select ") + (ability.IsHealing ? "a friendly " : "an enemy ") + "to <color=#" +
           GameColors::ICON_GLOW()[static_cast<size_t>(kind)].ToHexRGB() + ">" + VERBS[kind] + "</color>";
}

void AbilityUIManager::SetSelectableEntityText(const NormalAbility* ability) {
    if (!SelectEntityText) return;
    SelectEntityText->gameObject()->SetActive(ability != nullptr);
    if (ability) SelectEntityText->SetText(SelectableEntityText(*ability));
}

void AbilityUIManager::ResetAbilityUIButtonInfo(int index) {
    HideDescription();
    // Naming the button that is already current leaves it as it is; only a different previous
    // button is reset.
    if (currentButtonIndex != index)
        if (AbilityUI* previous = Holder(currentButtonIndex)) previous->ResetButtonInfo();
    currentButtonIndex = index;
}

void AbilityUIManager::HideHelperUI() {
    HideDescription();
    if (AbilityUI* current = Holder(currentButtonIndex)) current->ResetButtonInfo();
    currentButtonIndex = -1;
}

void AbilityUIManager::DisplayOrMoveAbilityHelperUI(const NormalAbility& ability, int damage, const std::string& elementText) {
    AbilityUI* current = Holder(currentButtonIndex);
    // The panel needs the single-click setting and a current button, so ResetAbilityUIButtonInfo
    // has to name one first.
    if (!SettingsManager::Instance()->SingleClickAbilities() || !current || !adh) return;
    if (engine::RectTransform* anchor = current->GetDescriptionAnchor()) adh->transform()->SetParent(anchor, false);
    adh->SetNewDescription(ability, damage, elementText);
}

}  // namespace game
