/*
 * Fills the week's day panels, tracks which day is being looked at and keeps the countdown text
 * current. SetCurrentEventDayUI stores the week and draws the panels; InspectSpecificDayEvents
 * then reads that stored week to fill the description rows, whether a panel was tapped or the view
 * was enabled. Two numberings meet here: day numbers start at Sunday as 0, while panels run from
 * Monday to Sunday, and PanelOfDay and EventsOfDay translate between them. PreviousDay holds the
 * day marked as ongoing and previousIdx the day looked at, which may differ.
 */
#include "game/live/WeeklyEventScheduleUI.h"

#include "game/core/GameColors.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TownOverlayManager.h"

namespace game {

namespace {

// Both day tables are indexed by day number, 0 being Sunday, and not by panel position.
constexpr const char* kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Must keep the order of the EventState values, since SetNewState uses the state as the index.
constexpr const char* kStateNames[] = {"Ongoing", "Upcoming", "Previous"};

// Moves Sunday from 0 to 7 so that plain comparison orders a week that starts on Monday.
int AsMondayFirst(int day) { return day == 0 ? 7 : day; }

}  // namespace

// The lambda keeps its own copies of the callback and the day number, so neither has to outlive
// this call.
void DailyEventScheduleUI::SetOnclick(std::function<void(int)> callback, int idx) {
    if (panelOnclickButton) panelOnclickButton->onClick.AddListener([callback, idx] { callback(idx); });
}

void DailyEventScheduleUI::SetDailyEvents(const DailyEvents& events, const std::string& day, EventState state) {
    if (DayName) DayName->SetText(day);
    // SetAsCurrentDay writes the same background, so whichever of the two ran last decides the
    // colour.
    if (DayBackground)
        DayBackground->SetColor(state == EventState::ONGOING ? GameColors::SELECTED_TAB_GRAY : GameColors::UNSELECTED_TAB_GRAY);
    SetNewState(state);
    for (size_t i = 0; i < EventPreviewImages.size(); ++i) {
        engine::Image* image = EventPreviewImages[i].get();
        if (!image) continue;
        // Slots beyond the day's events are hidden: with two events and three images, the third is
        // switched off. Events beyond the last image are not previewed.
        if (i < events.Events.size()) {
            image->SetSprite(TownOverlayManager::Instance()->GetEventSprite(events.Events[i].eventType));
            image->gameObject()->SetActive(true);
        } else {
            image->gameObject()->SetActive(false);
        }
    }
}

void DailyEventScheduleUI::SetNewState(EventState state) {
    if (!DayState) return;
    const size_t i = static_cast<size_t>(state);
    DayState->SetText(kStateNames[i]);
    const auto& colors = GameColors::EVENT_STATE();
    // The palette's size is not fixed here, so a state without a colour keeps the one already
    // shown.
    if (i < colors.size()) DayState->SetColor(colors[i]);
}

void DailyEventScheduleUI::SetAsCurrentDay(bool isCurrentDay) {
    if (DayBackground)
        DayBackground->SetColor(isCurrentDay ? GameColors::SELECTED_TAB_GRAY : GameColors::UNSELECTED_TAB_GRAY);
}

void WeeklyEventInspectDayUI::SetNewDescription(engine::SpriteRef spt, const std::string& desc) {
    gameObject()->SetActive(true);
    if (bonusImage) bonusImage->SetSprite(std::move(spt));
    if (bonusDescription) bonusDescription->SetText(desc);
}

// On a Wednesday (3), Sunday (0) counts as 7 and is upcoming, while Monday (1) is previous.
// Comparing the raw numbers would put Sunday in the past.
EventState WeeklyEventScheduleUI::GetEventState(int currentDay, int day) {
    const int today = AsMondayFirst(currentDay);
    const int d = AsMondayFirst(day);
    if (d < today) return EventState::PREVIOUS;
    if (d > today) return EventState::UPCOMING;
    return EventState::ONGOING;
}

DailyEventScheduleUI* WeeklyEventScheduleUI::PanelOfDay(int day) const {
    // Sunday gives 7 - 1 = 6, the last panel. A negative day wraps to a huge unsigned value, so
    // the one size check below also rejects it.
    const size_t i = static_cast<size_t>(AsMondayFirst(day) - 1);
    return i < DailyEventUI.size() ? DailyEventUI[i].get() : nullptr;
}

const DailyEvents* WeeklyEventScheduleUI::EventsOfDay(int day) const {
    // The event lists start at Sunday, so the day number is the index without any shift.
    const size_t i = static_cast<size_t>(day);
    return i < eventData.EventLists.size() ? &eventData.EventLists[i] : nullptr;
}

void WeeklyEventScheduleUI::Awake() {
    for (size_t k = 0; k < DailyEventUI.size(); ++k) {
        if (!DailyEventUI[k]) continue;
        // Panels 0 to 5 stand for days 1 to 6 and panel 6 for day 0, the reverse of PanelOfDay.
        const int day = k < 6 ? static_cast<int>(k) + 1 : 0;
        DailyEventUI[k]->SetOnclick([this](int idx) { InspectSpecificDayEvents(idx); }, day);
    }
}

void WeeklyEventScheduleUI::SetCurrentEventDayUI(const WeeklyEvents& events, engine::DayOfWeek currentDay) {
    const int today = static_cast<int>(currentDay);
    // Stored before the loop because EventsOfDay reads this copy, as do later taps on a panel.
    eventData = events;
    for (int k = 0; k < 7; ++k) {
        const int day = k < 6 ? k + 1 : 0;
        DailyEventScheduleUI* panel = PanelOfDay(day);
        const DailyEvents* list = EventsOfDay(day);
        if (panel && list) panel->SetDailyEvents(*list, kShortDays[day], GetEventState(today, day));
    }
    UpdateRemainingTime();
    PreviousDay = today;
}

void WeeklyEventScheduleUI::UpdateDailyEventHighlighted(int index) {
    // The old day is marked first, so when the index equals PreviousDay the panel still ends up as
    // ongoing.
    if (DailyEventScheduleUI* old = PanelOfDay(PreviousDay)) old->SetNewState(EventState::PREVIOUS);
    PreviousDay = index;
    InspectSpecificDayEvents(index);
    if (DailyEventScheduleUI* now = PanelOfDay(index)) now->SetNewState(EventState::ONGOING);
}

void WeeklyEventScheduleUI::InspectSpecificDayEvents(int idx) {
    // Looking again at the same day changes nothing. The range check also protects the lookup in
    // kLongDays, which has seven entries.
    if (idx == previousIdx || idx < 0 || idx > 6) return;
    // Until a first day has been looked at, previousIdx is -1 and there is no highlight to remove.
    if (previousIdx >= 0)
        if (DailyEventScheduleUI* old = PanelOfDay(previousIdx)) old->SetAsCurrentDay(false);
    previousIdx = idx;
    if (DailyEventScheduleUI* panel = PanelOfDay(idx)) panel->SetAsCurrentDay(true);
    if (LookedAtDay) LookedAtDay->SetText(kLongDays[idx]);
    const DailyEvents* list = EventsOfDay(idx);
    TownOverlayManager* manager = TownOverlayManager::Instance();
    for (size_t b = 0; b < InspectDailyEventBonuses.size(); ++b) {
        WeeklyEventInspectDayUI* row = InspectDailyEventBonuses[b].get();
        if (!row) continue;
        // A day with no list is treated like a day with no events: all its rows are hidden.
        if (list && b < list->Events.size()) {
            const DailyEvent& e = list->Events[b];
            row->SetNewDescription(manager->GetEventSprite(e.eventType), TownOverlayManager::GetWeeklyEventDescription(e));
        } else {
            row->gameObject()->SetActive(false);
        }
    }
}

void WeeklyEventScheduleUI::UpdateRemainingTime() {
    const engine::DateTime now = GameClockNow();
    const int today = static_cast<int>(now.DayOfWeek());
    // The next Monday is always at least a day number ahead: Wednesday gives 8 - 3 = 5, Sunday 1,
    // and Monday itself 7, a full week.
    const int daysToMonday = today == 0 ? 1 : 8 - today;
    endDate = now.Date().AddDays(daysToMonday);
}

std::string WeeklyEventScheduleUI::GetTimeRemainig() const {
    const engine::TimeSpan t = endDate - GameClockNow();
    // Once the end has passed, the text stays at zero until UpdateRemainingTime sets a new end.
    if (t.Ticks() < 0) return "0h 0m";
    // Hours and minutes appear only on the last day: 5 h 30 m left reads "5h 30m", while a day
    // more reads "1d 5h".
    if (t.TotalDays() < 1.0) return std::to_string(t.Hours()) + "h " + std::to_string(t.Minutes()) + "m";
    return std::to_string(t.Days()) + "d " + std::to_string(t.Hours()) + "h";
}

void WeeklyEventScheduleUI::OnEnable() {
    // Sunday serves as the probe for whether the week is available; without it the view switches
    // itself off before drawing.
    if (!TownOverlayManager::Instance()->GetDailyEvents(engine::DayOfWeek::Sunday)) {
        gameObject()->SetActive(false);
        return;
    }
    InspectSpecificDayEvents(PreviousDay);
    UpdateRemainingTime();
}

void WeeklyEventScheduleUI::Update() {
    if (TimeRemaining) TimeRemaining->SetText("Weekly Events Reset in " + GetTimeRemainig());
}

}  // namespace game
