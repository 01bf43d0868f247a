#pragma once
// The town's master shop: the carousel, the four tabs with their tiles, the offer pop-up and the
// shop's item tooltip, put on the building's screen.
#include "engine/core/Core.h"

namespace game {

class CourseSelectionScript;
class MasterShopManager;

/// Fills the master shop's screen (the building screen with its "Panel") and puts the shop's
/// manager on it; `map` gives the furthest unlocked course that scales gold prices.
MasterShopManager* BuildMasterShop(engine::GameObject* screen, CourseSelectionScript* map);

}  // namespace game
