#pragma once
// The screen of the week of daily events' editor; it starts on an empty week.
#include "engine/core/Core.h"

namespace game::authoring {

class GenerateWeeklyBonusesUI;

/// Builds the screen inside `screen` (a panel of the authoring scene).
GenerateWeeklyBonusesUI* BuildWeekTool(engine::GameObject* screen);

}  // namespace game::authoring
