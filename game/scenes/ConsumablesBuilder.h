#pragma once
// The changing room's consumable dialogs: the host, the boost-potion boxes, the stat-point panel
// and the character creator for a new body look, over the room's screen.
#include "engine/core/Core.h"

namespace game {

class ChangingRoomManager;
class ConsumablesUIManager;

namespace consumable_dialogs {

/// Builds the dialogs over the whole of `screen` (the room's screen, above its panel) and makes
/// them the room's consumable host.
ConsumablesUIManager* Build(engine::GameObject* screen, ChangingRoomManager* room);

}  // namespace consumable_dialogs
}  // namespace game
