#pragma once
// The designer's editor of the week of daily events (the "WeeklyEventsDataEncrypted" payload): a
// pasted payload is loaded, one day is edited at a time (at most three events, each kind once, an
// effectiveness of at least 1 %), and the result is copied to the clipboard encrypted with the
// save-file cipher. The day panels, the list of kinds and the event rows are its widgets' state;
// a front end draws them and calls the callbacks.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/progression/DailyEvents.h"

namespace game {

/// One event of the day shown: its kind and the effectiveness its field holds.
struct GenerateWeeklyBonusPanel {
    int callbackIdx = -1;
    float amount = 0.0f;
    /// The field's text.
    std::string input;
};

class GenerateWeeklyBonuses {
public:
    static constexpr int MAX_EVENTS_PER_DAY = 3;
    static constexpr float MIN_EFFECTIVENESS = 0.01f;
    static constexpr int EVENT_KIND_COUNT = 8;

    /// The day of the week shown (0 Sunday ... 6 Saturday).
    int currentDaySelected = 1;
    /// The encrypted payload to load.
    std::string cloudData;
    WeeklyEvents weeklyEvents;
    std::vector<GenerateWeeklyBonusPanel> CurrentDayPanels;
    std::set<int> CurrentBonusesAdded;
    std::string CurrentDay;
    bool addBonusListShown = false;

    GenerateWeeklyBonuses();

    void SetCloudData(const std::string& str);
    void LoadCloudData();
    void LoadData();
    /// The encrypted JSON of the week, also copied to the clipboard.
    std::string GenerateJSONData();
    void ChangeCurrentActiveDayCallback(int idx);
    void AttemptToAddNewBonus(bool toggle);
    void AddNewBonusOnCurrentDayCallback(int idx);
    void RemoveBonusCallback(int idx);
    void UpdatePercentCallback(int idx, float amt);
    /// A panel's field: the text typed into the event of kind `idx`; returns the text it shows.
    std::string AttemptToUpdateBonusAmount(int idx, const std::string& s);
    /// The effectiveness a field's text stands for: below 1 % or not a number is 1 % (logged), and
    /// `shown` is what the field then shows.
    static float ReadBonusAmount(const std::string& s, std::string& shown);

    /// The add button: usable while the day has fewer than three events.
    bool AddButtonUsable() const;
    /// A kind's choice button in the list of kinds: usable while the day lacks that kind.
    bool KindUsable(int idx) const;

    /// "Mon", "Tue", ... by day of the week.
    static std::string ShortDayName(int day);
    static std::string FullDayName(int day);

private:
    void ShowDay(int day);
    void AddNewObject(int idx, float amt);
    DailyEvents& Day() { return weeklyEvents.EventLists[static_cast<size_t>(currentDaySelected)]; }
};

}  // namespace game
