#pragma once
// The designer's editor of the login calendar's month (the "CalendarRewardData" payload): a pasted
// payload is loaded and drawn the way the calendar draws it, a day is picked, given a reward of the
// registry and an amount in the picker, and the month is copied to the clipboard encrypted with the
// save-file cipher once every day has a reward and an amount above 0. The cells, the picker and the
// amount field are its widgets' state; a front end draws them and calls the callbacks.
#include <optional>
#include <string>
#include <vector>

#include "game/items/Item.h"
#include "game/items/RewardItemObject.h"
#include "game/live/CalendarData.h"

namespace game {

/// One cell as drawn: the calendar's own day cell, never collected and never in the future.
struct CalendarToolCell {
    std::string day;
    ItemSpriteData sprite;
    int rewardIndex = -1;
    std::string amount;
    bool isRandom = false;
};

class GenerateCalendarData {
public:
    /// The encrypted payload to load.
    std::string CloudCalendarData;
    CalendarDataForCloud cloudData;
    /// 28 days, then the bonus day.
    std::vector<CalendarToolCell> CalendarUIObjects = std::vector<CalendarToolCell>(CalendarDataForCloud::ENTRIES);
    int LastSelectedCalendarIndex = -1;
    int lastSelectedRewardIndex = -1;
    float lastEnteredRewardAmt = 0.0f;
    /// The amount field: its text and whether it takes input.
    std::string rewardAmountInput;
    bool rewardAmountEnabled = false;
    bool rewardItemSelectionShown = false;
    std::string currentRewardNameName;
    ItemSpriteData currentRewardSelected;
    /// The reward button whose frame is shown; -1 none.
    int outlinedReward = -1;

    /// `registry` is the reward registry in its order; `builtIn` the encrypted month it starts from.
    GenerateCalendarData(std::vector<const RewardItemObject*> registry, const std::string& builtIn);

    void LoadCloudData();
    void DecryptJSONData(const std::string& str);
    void LoadCalendarDataToUI(const std::string& str);
    void ClickOnDayCallback(int idx);
    void SetNewRewardIndex(int idx);
    void UpdateCurrentRewardSelectedUI();
    void UpdateCurrentRewardAmount(const std::string& amt);
    void SaveNewCalendarDay(bool save);
    /// The encrypted month (also copied to the clipboard); none, with each fault logged, while a
    /// day lacks a reward or an amount above 0.
    std::optional<std::string> GenerateCalendarJSONData();

    /// A reward's name as the picker shows it: its own, else its single item's.
    static std::string RewardName(const RewardItemObject& reward);

private:
    const RewardItemObject* Reward(int index) const;
    void DrawCell(int d);

    std::vector<const RewardItemObject*> registry_;
};

}  // namespace game
