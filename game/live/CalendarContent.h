#pragma once
// The login calendar's designer data (content/live/calendar.json): the month the calendar tool
// publishes, as reward ids and amounts for days 1 to 28 and the bonus day, and the seven streak
// rewards the town's calendar gives itself.
//
//   {"month": [{"reward": "<reward id>", "amount": 1}, ... 29 entries],
//    "streak": [{"reward": "<reward id>", "amount": 1}, ... 7 entries]}
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/items/RewardItemObject.h"
#include "game/live/CalendarData.h"

namespace game {

struct CalendarContentEntry {
    std::string reward;
    float amount = 0.0f;
};

struct CalendarContent {
    static constexpr const char* FILE = "live/calendar.json";

    std::vector<CalendarContentEntry> month;
    std::vector<CalendarContentEntry> streak;

    /// The file under `contentFolder`: every id must name a reward definition, the month must have
    /// 29 entries and the streak 7, and every amount must be above 0.
    static std::optional<CalendarContent> Load(const std::string& contentFolder, engine::LoadResult& result);
    /// The month as its payload: each id as its place in the reward registry (the content's order).
    CalendarDataForCloud MonthPayload() const;
};

/// The streak rewards of the game's content; none (logged) when the calendar content does not load.
std::vector<RewardItem> LoadStreakRewards();

}  // namespace game
