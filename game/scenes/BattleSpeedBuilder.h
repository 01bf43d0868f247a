#pragma once
// The battle screen's speed button: the run's selected battle speed, stepped by a tap; dimmed and
// inert when the run offers only one speed.
#include "engine/core/Core.h"

namespace game {

class UpdateBattleSpeed;

namespace battle_speed {

/// Builds the button at the top right of the battle canvas and hands its group to the
/// scene's run boosts, which dim it when there is no speed to choose.
UpdateBattleSpeed* Build(engine::GameObject* canvas);

}  // namespace battle_speed
}  // namespace game
