#pragma once
// The daily events of the week: holds the week from the remote configuration, picks today's list by
// the UTC day of the week, applies the two energy events in the town, rolls over at 00:00 UTC and
// asks for a new week when Monday begins.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"
#include "game/progression/DailyEvents.h"

namespace game {

class TownOverlayUI;
class WeeklyEventScheduleUI;

class TownOverlayManager : public Singleton<TownOverlayManager> {
public:
    engine::Ref<TownOverlayUI> townOverlayUI;
    engine::Ref<WeeklyEventScheduleUI> WeeklyEventsUI;
    WeeklyEvents WeeklyEventsToSerializeForCloud;
    WeeklyEvents CurrentWeeklyEvents;
    std::vector<engine::SpriteRef> DailyEventSprites;
    engine::DayOfWeek currentDay = engine::DayOfWeek::Sunday;
    std::optional<DailyEvents> currentDayEvents;
    bool bonusesLoaded = false;
    engine::DateTime timeUntilTomorrow;
    engine::TimeSpan timeRemainingUntilTomorrow;

    void SetOverlayDataFromConfig(const WeeklyEvents& data, engine::DayOfWeek dayOfWeek);
    void VerifiyNewDailyEvents(engine::DayOfWeek day);
    void DisableTownOverlay();
    void SetEnergyDailyEvents();
    std::optional<DailyEvents> GetDailyEvents(engine::DayOfWeek day) const;
    const std::optional<DailyEvents>& GetDailyEvents() const { return currentDayEvents; }
    std::vector<DailyEventTypes> GetDailyEventTypes() const;
    float GetDailyEventAmount(DailyEventTypes type) const;
    engine::SpriteRef GetEventSprite(DailyEventTypes eventType) const;
    static std::string GetBonusName(DailyEventTypes eventTypes);
    static std::string GetWeeklyEventDescription(const DailyEvent& eventData);
    void UpdateOverlayUIWithPotions();
    void GenerateEventJSON() const;

    /// The per-frame step: the roll-over at 00:00 UTC.
    void Tick();

protected:
    void Awake() override;
    void Update() override { Tick(); }

private:
    void SetTomorrow();
    void ShowDay();
    bool hasWeek_ = false;
};

}  // namespace game
