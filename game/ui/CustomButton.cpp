/*
 * Hooks a sound to the button's own click event after the base class has set itself up; the effect
 * setting and the button's state are read at each click.
 */
#include "game/ui/CustomButton.h"

#include "game/audio/SoundManager.h"

namespace game {

void CustomButton::Awake() {
    engine::Button::Awake();
    AddListener();
}

void CustomButton::AddListener() {
    // The captured Ref is tested first, so a click after the button is gone does nothing.
    onClick.AddListener([self = engine::Ref<CustomButton>(this)] {
        if (self) self->PlayButtonSound();
    });
}

void CustomButton::PlayButtonSound() {
    if (effect != ButtonSoundEffects::DEFAULT_BUTTON_SFX || !IsInteractable()) return;
    SoundManager::Instance()->PlaySoundEffect(SoundEffectID::GENERIC_BUTTON, engine::Vector3::zero());
}

}  // namespace game
