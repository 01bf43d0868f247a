#pragma once
// The week schedule: seven day panels from Monday to Sunday with each day's event icons and state,
// the descriptions of the day looked at, and the countdown to the weekly reset at Monday 00:00 UTC.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/progression/DailyEvents.h"

namespace game {

enum class EventState : int { ONGOING = 0, UPCOMING = 1, PREVIOUS = 2 };

class DailyEventScheduleUI : public engine::Component {
public:
    engine::Ref<engine::Text> DayName;
    engine::Ref<engine::Text> DayState;
    engine::Ref<engine::Image> DayBackground;
    std::vector<engine::Ref<engine::Image>> EventPreviewImages;
    engine::Ref<engine::Button> panelOnclickButton;

    void SetOnclick(std::function<void(int)> callback, int idx);
    void SetDailyEvents(const DailyEvents& events, const std::string& day, EventState state);
    void SetNewState(EventState state);
    void SetAsCurrentDay(bool isCurrentDay);
};

class WeeklyEventInspectDayUI : public engine::Component {
public:
    engine::Ref<engine::Image> bonusImage;
    engine::Ref<engine::Text> bonusDescription;
    void SetNewDescription(engine::SpriteRef spt, const std::string& desc);
};

class WeeklyEventScheduleUI : public engine::Component {
public:
    /// Monday to Saturday, then Sunday.
    std::vector<engine::Ref<DailyEventScheduleUI>> DailyEventUI;
    engine::Ref<engine::Text> TimeRemaining;
    engine::Ref<engine::Text> LookedAtDay;
    std::vector<engine::Ref<WeeklyEventInspectDayUI>> InspectDailyEventBonuses;
    WeeklyEvents eventData;
    engine::DateTime endDate;
    int PreviousDay = 0;
    int previousIdx = -1;

    void SetCurrentEventDayUI(const WeeklyEvents& events, engine::DayOfWeek currentDay);
    void UpdateDailyEventHighlighted(int index);
    void InspectSpecificDayEvents(int idx);
    void UpdateRemainingTime();
    std::string GetTimeRemainig() const;
    static EventState GetEventState(int currentDay, int day);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    DailyEventScheduleUI* PanelOfDay(int day) const;
    const DailyEvents* EventsOfDay(int day) const;
};

}  // namespace game
