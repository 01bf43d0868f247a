#pragma once
// The character creator's screen: the body, gender, a tab per body part, the preset swatches and
// the colour picker, the hair and beard styles, and Random, Reset, Cancel and a confirm control. The
// new-game scene confirms with Continue; the town restyles the player with it.
#include <functional>
#include <string>

#include "engine/core/Core.h"

namespace game {

class CharacterCreator;

namespace character_creator_screen {

/// What the screen's own controls do beyond the creator's: the confirm control's text and action
/// (after `ConfirmCosmetics`) and the action after `CancelCosmetics`.
struct Controls {
    std::string confirmText;
    std::function<void()> confirmed;
    std::function<void()> cancelled;
};

/// Builds the screen over the whole of `parent`, left inactive.
CharacterCreator* Build(engine::GameObject* parent, bool creating, Controls controls);

}  // namespace character_creator_screen
}  // namespace game
