#pragma once
// A button that plays the click sound.
#include "engine/ui/Selectable.h"

namespace game {

enum class ButtonSoundEffects { NONE = 0, DEFAULT_BUTTON_SFX = 1 };

class CustomButton : public engine::Button {
public:
    ButtonSoundEffects effect = ButtonSoundEffects::NONE;

    /// Adds the click-sound handler; a screen that removed every run-time listener calls it again.
    void AddListener();
    /// Plays GENERIC_BUTTON at the origin when the effect is on and the button is interactable.
    void PlayButtonSound();

protected:
    void Awake() override;
};

/// A plain button type.
class ButtonHelper : public engine::Button {};

}  // namespace game
