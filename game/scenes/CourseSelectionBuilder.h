#pragma once
// The course-selection screen of the town: the course list, the choice toggles, the information
// page and the play button, wired to the map's component.
#include <functional>

#include "engine/core/Core.h"

namespace game {

class CourseSelectionScript;

/// Builds the map inside `panel` (the golf cart screen's panel). `play` runs after the map has
/// recorded the choice (the town's play handler).
CourseSelectionScript* BuildCourseSelection(engine::GameObject* panel, std::function<void()> play);

}  // namespace game
