#pragma once
// The course-selection screen of the town: the course list, the choice toggles, the information
// page and the play button, wired to the map's component.
#include <functional>
#include <string>

#include "engine/core/Core.h"

namespace game {

class AfterActionGolfMilestones;
class CourseSelectionScript;

/// Builds the map inside `panel` (the golf cart screen's panel). `play` runs after the map has
/// recorded the choice (the town's play handler).
CourseSelectionScript* BuildCourseSelection(engine::GameObject* panel, std::function<void()> play);

/// A milestone row (title, prizes laid out by the row's template, grey-out and check) at `y` from
/// the top of `parent`; the map's information page and the after-action report share it.
AfterActionGolfMilestones* MilestoneRow(const std::string& title, engine::GameObject* parent, float y);

}  // namespace game
