#pragma once
// The town's Ball Ability Booth screen: the loadout preview with its diagram, the candidates'
// and the upgrade views with their confirmations, and the reset prompt, wired to the player's
// inventory, the caddies and the course map (which stores the loadouts' resolved copy in a run).
#include "engine/core/Core.h"

namespace game {

class BallAbilityCustomizationManager;
class CourseSelectionScript;

/// Builds inside the booth's screen panel; the manager sits on `screen`, so it refreshes each
/// time the screen is shown.
BallAbilityCustomizationManager* BuildBallAbilityBooth(engine::GameObject* screen, CourseSelectionScript* map);

}  // namespace game
