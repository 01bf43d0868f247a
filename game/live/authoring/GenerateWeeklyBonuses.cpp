/*
 * Edits one day of a week of events while keeping the widgets' state in step with it. weeklyEvents
 * is the data that gets exported; the panels and the set of used kinds are a view of the selected
 * day, rebuilt by ShowDay whenever the day or the week changes. Adding, removing and changing an
 * event update both sides, matching entries by event kind, which works because a day takes each
 * kind once. Loading replaces the week only after the new one has been read and has seven days.
 */
#include "game/live/authoring/GenerateWeeklyBonuses.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/NumberParse.h"
#include "game/core/HelperFunctions.h"
#include "game/persistence/AESEncryption.h"

namespace game {

namespace {
constexpr const char* kShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kFull[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Guards the seven-entry name tables and, through ChangeCurrentActiveDayCallback, the unchecked
// index in Day().
bool ValidDay(int day) { return day >= 0 && day < 7; }
}  // namespace

std::string GenerateWeeklyBonuses::ShortDayName(int day) { return ValidDay(day) ? kShort[day] : ""; }
std::string GenerateWeeklyBonuses::FullDayName(int day) { return ValidDay(day) ? kFull[day] : ""; }

// Fills the view for the starting day, Monday, so weeklyEvents must already have a list for it by
// default.
GenerateWeeklyBonuses::GenerateWeeklyBonuses() { ShowDay(currentDaySelected); }

void GenerateWeeklyBonuses::ShowDay(int day) {
    currentDaySelected = day;
    CurrentDay = FullDayName(day);
    // Panels and kinds are emptied together, since AddNewObject only adds to them and would
    // otherwise mix two days.
    CurrentDayPanels.clear();
    CurrentBonusesAdded.clear();
    for (const DailyEvent& e : Day().Events) AddNewObject(static_cast<int>(e.eventType), e.eventEffectiveness);
    addBonusListShown = false;
}

void GenerateWeeklyBonuses::ChangeCurrentActiveDayCallback(int idx) {
    // Choosing the day already shown does nothing, so an open list of kinds stays open.
    if (idx == currentDaySelected || !ValidDay(idx)) return;
    ShowDay(idx);
}

// Touches the view only. ShowDay calls it while looping over the day's events, and adding to that
// vector here would invalidate the loop.
void GenerateWeeklyBonuses::AddNewObject(int idx, float amt) {
    GenerateWeeklyBonusPanel panel;
    panel.callbackIdx = idx;
    panel.amount = amt;
    panel.input = engine::NumberFormat::ToString(amt);
    CurrentBonusesAdded.insert(idx);
    CurrentDayPanels.push_back(panel);
}

bool GenerateWeeklyBonuses::AddButtonUsable() const { return static_cast<int>(CurrentDayPanels.size()) < MAX_EVENTS_PER_DAY; }

bool GenerateWeeklyBonuses::KindUsable(int idx) const { return idx >= 0 && idx < EVENT_KIND_COUNT && !CurrentBonusesAdded.count(idx); }

// Asking for the list on a full day closes it, because both conditions must hold.
void GenerateWeeklyBonuses::AttemptToAddNewBonus(bool toggle) { addBonusListShown = toggle && AddButtonUsable(); }

void GenerateWeeklyBonuses::AddNewBonusOnCurrentDayCallback(int idx) {
    // The buttons of a full day or of a kind already there are not usable.
    if (!AddButtonUsable() || !KindUsable(idx)) return;
    AddNewObject(idx, MIN_EFFECTIVENESS);
    // The event itself is added separately from its panel, with the same kind and the same
    // starting effectiveness of 0.01.
    Day().Events.push_back({static_cast<DailyEventTypes>(idx), MIN_EFFECTIVENESS});
    addBonusListShown = false;
}

// The kind is taken out of the set, the panels and the events alike, which makes it available
// again in the list. A kind the day lacks changes nothing.
void GenerateWeeklyBonuses::RemoveBonusCallback(int idx) {
    CurrentBonusesAdded.erase(idx);
    std::erase_if(CurrentDayPanels, [idx](const GenerateWeeklyBonusPanel& p) { return p.callbackIdx == idx; });
    std::erase_if(Day().Events, [idx](const DailyEvent& e) { return static_cast<int>(e.eventType) == idx; });
}

// Sets the number in the data and in the panel but not the field's text, which
// AttemptToUpdateBonusAmount writes.
void GenerateWeeklyBonuses::UpdatePercentCallback(int idx, float amt) {
    for (DailyEvent& e : Day().Events)
        if (static_cast<int>(e.eventType) == idx) e.eventEffectiveness = amt;
    for (GenerateWeeklyBonusPanel& p : CurrentDayPanels)
        if (p.callbackIdx == idx) p.amount = amt;
}

// The value is a fraction, so "0.25" means 25 %. "0.005" and "abc" both return 0.01 and show
// "0.01", while accepted text is shown exactly as typed.
float GenerateWeeklyBonuses::ReadBonusAmount(const std::string& s, std::string& shown) {
    shown = s;
    float parsed = 0.0f;
    if (!engine::NumberParse::TryParseFloat(s, parsed)) {
        engine::Debug::LogError("Error: Not valid float!");
        shown = "0.01";
        return MIN_EFFECTIVENESS;
    }
    if (parsed < MIN_EFFECTIVENESS) {
        engine::Debug::LogError("Error: Value is too low. Must be above 0.01 OR 1%");
        shown = "0.01";
        return MIN_EFFECTIVENESS;
    }
    return parsed;
}

std::string GenerateWeeklyBonuses::AttemptToUpdateBonusAmount(int idx, const std::string& s) {
    std::string shown;
    const float amt = ReadBonusAmount(s, shown);
    UpdatePercentCallback(idx, amt);
    // Done after the amount so that a corrected entry replaces the typed text in the panel too.
    for (GenerateWeeklyBonusPanel& p : CurrentDayPanels)
        if (p.callbackIdx == idx) p.input = shown;
    return shown;
}

void GenerateWeeklyBonuses::SetCloudData(const std::string& str) {
    cloudData = str;
    LoadCloudData();
}

void GenerateWeeklyBonuses::LoadCloudData() {
    if (cloudData.empty()) {
        engine::Debug::LogError("Error: JSON data can NOT be empty!");
        return;
    }
    try {
        WeeklyEvents week;
        nlohmann::ordered_json::parse(AESEncryption::DecryptData(cloudData)).get_to(week);
        // Thrown into the catch below, so a wrong day count is handled like unreadable text. Day()
        // needs the seven lists because it indexes them unchecked.
        if (week.EventLists.size() != 7) throw std::runtime_error("the week does not have 7 days");
        weeklyEvents = week;
    } catch (const std::exception& e) {
        // A paste that is not a week leaves the week being edited as it was.
        engine::Debug::LogError(std::string("Error: the pasted text is not an encrypted week (") + e.what() + ")");
        cloudData.clear();
        return;
    }
    cloudData.clear();
    LoadData();
}

// Redraws the same day number from the new week, so the designer stays on the day being edited.
void GenerateWeeklyBonuses::LoadData() { ShowDay(currentDaySelected); }

std::string GenerateWeeklyBonuses::GenerateJSONData() {
    // The week is encrypted as it stands; BuildLivePayloads runs WeekIsSound before it calls this.
    const std::string text = AESEncryption::EncryptDataString(nlohmann::ordered_json(weeklyEvents).dump());
    HelperFunctions::CopyTextToClipboard(text);
    engine::Debug::Log("<color=green>Copied encrypted JSON for weekly bonuses to clipboard!</color>");
    return text;
}

}  // namespace game
