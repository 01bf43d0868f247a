#pragma once
// The screen of the master shop's featured-offer editor, on the catalogue's colossal potion trades
// and chests; it starts on a new offer (potion 0, no chests).
#include "engine/core/Core.h"

namespace game::authoring {

class GenerateMasterShopDataUI;

/// Builds the screen inside `screen` (a panel of the authoring scene).
GenerateMasterShopDataUI* BuildMasterShopTool(engine::GameObject* screen);

}  // namespace game::authoring
