/*
 * Holds one ability's display state and applies it to its icon, button and overlay. Selection and
 * usability arrive through separate calls, and both end in Refresh, which combines them.
 */
#include "game/golf/abilities/BallAbilityUIHolder.h"

#include "game/ui/ItemPicture.h"

namespace game {

// A null ability gives a nameless, unusable entry. The pointer is kept because GetIsReady reads
// the ability's current flag, while canUseAbility is a copy that changes only through
// ToggleCanUse.
void BallAbilityUIHolder::InitBallAbilityUI(const std::shared_ptr<BallAbility>& ability) {
    gameObject()->SetActive(true);
    abilityRef = ability;
    isShotAbility = ability ? ability->useShots : true;
    ballAbilityName = ability ? ability->abilityName : std::string();
    canUseAbility = ability && ability->ready;
    if (BallAbilityReferenceImage && ability) {
        BallAbilityReferenceImage->SetSprite(ItemPictures::For({ability->AbilitySprite, engine::Color::white(), ""}, PictureSlot::BALL_ABILITY));
        BallAbilityReferenceImage->preserveAspect = true;
    }
}

void BallAbilityUIHolder::ToggleIsActiveAbility(bool selected) {
    isActiveAbility = selected;
    Refresh();
}

void BallAbilityUIHolder::ToggleCanUse(bool usable) {
    canUseAbility = usable;
    Refresh();
    if (VisualDisableAbilityUI) VisualDisableAbilityUI->SetActive(!usable);
}

void BallAbilityUIHolder::Refresh() {
    if (BallAbilityButtonUI) BallAbilityButtonUI->SetInteractable(isActiveAbility && canUseAbility);
    if (BallAbilityReferenceImage) BallAbilityReferenceImage->SetColor(canUseAbility ? engine::Color::white() : engine::Color::black());
}

}  // namespace game
