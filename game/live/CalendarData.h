#pragma once
// The login calendar's records: the month's rewards as the remote configuration publishes them,
// and the calendar's sub-record of the time record.
#include <optional>
#include <string>
#include <vector>

#include "game/core/AllGameConstants.h"
#include "game/live/RewardDataForCloud.h"
#include "game/persistence/JsonDateTime.h"
#include "game/persistence/JsonRecord.h"

namespace game {

/// Days 1 to 28, then the bonus reward of every later collection in the month ("Day 28+").
struct CalendarDataForCloud {
    static constexpr int ENTRIES = AllGameConstants::MAX_CALENDAR_DAYS + 1;
    std::vector<RewardDataForCloud> calendarData = std::vector<RewardDataForCloud>(ENTRIES);
};
SAVE_RECORD_JSON(CalendarDataForCloud, calendarData)

/// The month read from its JSON; none, with the reason in `error`, when the text is not such a
/// record or does not hold exactly 29 entries (a shorter month would leave days without reward).
std::optional<CalendarDataForCloud> ReadCalendarData(const std::string& json, std::string* error = nullptr);

/// The `dailyData` sub-record of the time record.
struct DailiesSaveLoadData {
    /// Rewards collected this month: the entry to give next (28 and more give the bonus entry).
    int calendarIndex = 0;
    /// Collections in a row.
    int consecutiveDay = 0;
    /// 00:00 UTC of the day after the last collection; 0 for never.
    JsonDateTime lastDailyCheckin;
    /// When the pause after the last advert reclaim ends.
    JsonDateTime rewardReclaimUse;
};
SAVE_RECORD_JSON(DailiesSaveLoadData, calendarIndex, consecutiveDay, lastDailyCheckin, rewardReclaimUse)

}  // namespace game
