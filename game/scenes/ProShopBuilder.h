#pragma once
// The town's pro shop: the four tabs over the grid of owned items with the shared item filters,
// the scrap buttons, the trade list, the upgrade and reforge pop-ups with their action panels, the
// confirmations, the scrap count pop-up and rare-item warning, and the shop's item tooltip, put on
// the building's screen.
#include "engine/core/Core.h"

namespace game {

class ProShopManager;

/// Fills the pro shop's screen (the building screen with its "Panel") and puts the shop's manager
/// on it.
ProShopManager* BuildProShop(engine::GameObject* screen);

}  // namespace game
