#pragma once
// The town's login calendar screen: the month of 28 days and the bonus day, the login streak, the
// collect and advert buttons and the reward tooltip, shown in the town board's calendar tab.
#include "engine/core/Core.h"

namespace game {

class CalendarManager;
class EnergyCourseSource;
class TimeManager;

struct LoginCalendarParts {
    /// Where the screen goes (above the town, below the pop-ups).
    engine::GameObject* canvas = nullptr;
    /// The town board's calendar tab, which holds the calendar; none makes it a screen of its own.
    engine::GameObject* boardPanel = nullptr;
    /// The board's loading blocker, shown at a change of month until the new rewards arrive.
    engine::GameObject* boardBlocker = nullptr;
    TimeManager* time = nullptr;
    EnergyCourseSource* courses = nullptr;
};

/// Builds the screen (hidden), wires it to the time service and loads the streak rewards.
CalendarManager* BuildLoginCalendar(const LoginCalendarParts& parts);

}  // namespace game
