#pragma once
// The potion panel of the battle screen: the Potions button among the battle's command buttons,
// the panel of potion slots with its description, the confirmation dialog, and the tap catcher
// that routes a tap on the battle screen to the panel while it is open.
#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"

namespace game {

class BattleManager;
class PotionBattleManager;

namespace potion_panel {

/// Potion slots on the panel; a stock of more stacks shows this many.
inline constexpr int POTION_SLOTS = 6;

/// Builds the panel's widgets under the object of `potions`, over the battle screen's canvas
/// `battleCanvas`, whose party bodies take the potion taps.
/// Returns the button that opens the panel.
engine::Button* Build(engine::GameObject* battleCanvas, PotionBattleManager* potions, BattleManager* bm);

}  // namespace potion_panel
}  // namespace game
