#pragma once
// The changing room's screen in the town: the figure and its look preview, the stat panel, the
// level bar, the cosmetics controls, the eight equipment slots, the item filters and the inventory
// grid (or the cosmetic grid), and the inspection panel, wired to the room's manager.
#include "engine/core/Core.h"
#include "engine/core/Math.h"

namespace game {

class ChangingRoomManager;

/// The panel size the room's layout needs.
inline constexpr engine::Vector2 CHANGING_ROOM_PANEL_SIZE{1060.0f, 1430.0f};

/// Builds the room inside `panel` (the building screen's panel, which keeps its title and close
/// button).
ChangingRoomManager* BuildChangingRoom(engine::GameObject* panel);

}  // namespace game
