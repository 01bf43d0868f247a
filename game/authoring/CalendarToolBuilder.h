#pragma once
// The screen of the login calendar's month editor, built from the content's reward registry and
// starting on the content's month.
#include "engine/core/Core.h"

namespace game::authoring {

class GenerateCalendarDataUI;

/// Builds the screen inside `screen` (a panel of the authoring scene) and loads the month.
GenerateCalendarDataUI* BuildCalendarTool(engine::GameObject* screen);

}  // namespace game::authoring
