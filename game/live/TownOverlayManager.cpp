/*
 * Turns a week of events into the bonuses in force today. A week enters through
 * SetOverlayDataFromConfig, which picks the day's list, shows it and passes the energy cuts to
 * EnergyManager. Tick then waits for the midnight deadline, clears bonusesLoaded and asks
 * TimeManager for a check. VerifiyNewDailyEvents sets the flag again for an unchanged day or an
 * ordinary day change, but answers a change from Sunday with a config fetch. While bonusesLoaded
 * is false, the getters for today's types and amounts answer as if there were no events.
 */
#include "game/live/TownOverlayManager.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayUI.h"
#include "game/live/WeeklyEventScheduleUI.h"
#include "game/ui/ItemPicture.h"
#include "game/persistence/AESEncryption.h"

namespace game {

namespace {

struct EventText {
    const char* name;
    const char* description;
};

// Rows stand in the order of the DailyEventTypes values, since TextOf uses the value as the index;
// a new type needs its row at the matching position. Each description stops inside an open colour
// tag, which GetWeeklyEventDescription completes.
constexpr EventText kEventTexts[] = {
    {"XP Boost", "Player XP earned in battle is increased by <color="},
    {"Gold Boost", "Amount of gold earned in battle is increased by <color="},
    {"Caddie Level Boost", "XP Caddie's gain from battle is increased by <color="},
    {"Item Find Boost", "Chance to find items from defeating enemies is increased by <color="},
    {"Item Rarity Boost", "Chance to find rare items from defeating enemies is increased by <color="},
    {"Energy Regen Boost", "Time for energy to regenerate is reduced by <color="},
    {"Battle Speed Boost", "Maximum battle speed playback is increased by <color="},
    {"Energy Cost Reduction", "Energy cost of golfing is reduced by <color="},
};

// Null for a value outside the table, so callers must test the result before reading a text.
const EventText* TextOf(DailyEventTypes type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(std::size(kEventTexts))) return nullptr;
    return &kEventTexts[i];
}

int DayIndex(engine::DayOfWeek day) { return static_cast<int>(day); }

}  // namespace

void TownOverlayManager::Awake() { (void)Instance(); }

// At 15:30 on the 4th, Date() gives 00:00 on the 4th, and the deadline becomes 00:00 on the 5th.
void TownOverlayManager::SetTomorrow() { timeUntilTomorrow = GameClockNow().Date().AddDays(1); }

void TownOverlayManager::ShowDay() {
    if (townOverlayUI && currentDayEvents) townOverlayUI->SetCurrentEventDayUI(*currentDayEvents);
}

void TownOverlayManager::SetOverlayDataFromConfig(const WeeklyEvents& data, engine::DayOfWeek dayOfWeek) {
    currentDay = dayOfWeek;
    CurrentWeeklyEvents = data;
    // Must precede GetDailyEvents, which returns nothing while this is false.
    hasWeek_ = true;
    currentDayEvents = GetDailyEvents(dayOfWeek);
    // Set before ShowDay, because the overlay reads the types back through GetDailyEventTypes,
    // which is empty while this flag is false.
    bonusesLoaded = true;
    ShowDay();
    if (WeeklyEventsUI) {
        WeeklyEventsUI->SetCurrentEventDayUI(data, dayOfWeek);
        WeeklyEventsUI->UpdateDailyEventHighlighted(DayIndex(dayOfWeek));
    }
    SetEnergyDailyEvents();
    SetTomorrow();
}

void TownOverlayManager::VerifiyNewDailyEvents(engine::DayOfWeek day) {
    if (day == currentDay) {
        bonusesLoaded = true;
        return;
    }
    engine::Debug::Log("NEW DAY FOR DAILY REWARDS");
    // The stored week ends with Sunday, so a different day needs new data. currentDay and
    // bonusesLoaded keep their values until SetOverlayDataFromConfig brings the week. As
    // currentDay starts out as Sunday, a call with another day before the first config also takes
    // this branch.
    if (currentDay == engine::DayOfWeek::Sunday) {
        engine::Debug::Log("NEW WEEK PULL NEW EVENTS");
        if (TimeManager::HasInstance()) TimeManager::Instance()->FetchConfigUpdate();
        return;
    }
    currentDay = day;
    currentDayEvents = GetDailyEvents(day);
    bonusesLoaded = true;
    ShowDay();
    if (WeeklyEventsUI) WeeklyEventsUI->UpdateDailyEventHighlighted(DayIndex(day));
    // Moves the deadline on; with the old one already past, the next Tick would clear
    // bonusesLoaded again.
    SetTomorrow();
    SetEnergyDailyEvents();
}

// Drops the week, so GetDailyEvents has no list to give until SetOverlayDataFromConfig supplies
// one. With bonusesLoaded false, Tick also stops requesting time checks.
void TownOverlayManager::DisableTownOverlay() {
    CurrentWeeklyEvents = WeeklyEvents{};
    hasWeek_ = false;
    currentDayEvents.reset();
    if (townOverlayUI) townOverlayUI->DisableOverlayUI();
    bonusesLoaded = false;
}

void TownOverlayManager::SetEnergyDailyEvents() {
    EnergyManager* energy = EnergyManager::Instance();
    // Reset first, so that a reduction from the previous day does not outlast its event; without a
    // list for today, the reset is all that happens.
    energy->ResetEnergyReductions();
    if (!currentDayEvents) return;
    for (const DailyEvent& e : currentDayEvents->Events) {
        if (e.eventType == DailyEventTypes::ENERGY_REGEN_EVENT)
            energy->SetEnergyRechargeReduction(e.eventEffectiveness);
        else if (e.eventType == DailyEventTypes::ENERGY_COST_EVENT)
            energy->SetEnergyCostReduction(e.eventEffectiveness);
    }
}

std::optional<DailyEvents> TownOverlayManager::GetDailyEvents(engine::DayOfWeek day) const {
    const size_t i = static_cast<size_t>(DayIndex(day));
    // A week counts only when it is complete: with 6 lists, even a day whose index is 2 gets none.
    if (!hasWeek_ || CurrentWeeklyEvents.EventLists.size() != static_cast<size_t>(AllGameConstants::WEEK_DAYS_LENGTH) ||
        i >= CurrentWeeklyEvents.EventLists.size())
        return std::nullopt;
    return CurrentWeeklyEvents.EventLists[i];
}

std::vector<DailyEventTypes> TownOverlayManager::GetDailyEventTypes() const {
    std::vector<DailyEventTypes> out;
    if (!bonusesLoaded || !currentDayEvents) return out;
    for (const DailyEvent& e : currentDayEvents->Events) out.push_back(e.eventType);
    return out;
}

// Returns -1 when the type is not in force, which cannot be mistaken for the above-zero amounts
// GenerateEventJSON insists on. If a type is listed twice, the first entry wins.
float TownOverlayManager::GetDailyEventAmount(DailyEventTypes type) const {
    if (!bonusesLoaded || !currentDayEvents) return -1.0f;
    for (const DailyEvent& e : currentDayEvents->Events)
        if (e.eventType == type) return e.eventEffectiveness;
    return -1.0f;
}

engine::SpriteRef TownOverlayManager::GetEventSprite(DailyEventTypes eventType) const {
    const size_t i = static_cast<size_t>(eventType);
    // A negative value turns into a huge size_t and fails the bound, so it ends at ItemPictures
    // just as an empty slot does.
    if (i < DailyEventSprites.size() && DailyEventSprites[i]) return DailyEventSprites[i];
    return ItemPictures::ForEvent(static_cast<int>(eventType));
}

std::string TownOverlayManager::GetBonusName(DailyEventTypes eventTypes) {
    if (const EventText* t = TextOf(eventTypes)) return t->name;
    engine::Debug::LogError("Error: Unknown event type found!");
    return "Error";
}

std::string TownOverlayManager::GetWeeklyEventDescription(const DailyEvent& eventData) {
    const EventText* t = TextOf(eventData.eventType);
    if (!t) {
        engine::Debug::LogError("Error: Unknown event type found!");
        return "";
    }
    // Finishes the open tag with the colour and ">", then adds the percentage and "%</color>", so
    // that just the figure is coloured.
    return std::string(t->description) + GameColors::UI_TEXT_COLOR_HEX + ">" +
           HelperFunctions::ConvertFloatToPercentInt(eventData.eventEffectiveness) + "%</color>";
}

void TownOverlayManager::UpdateOverlayUIWithPotions() {
    if (townOverlayUI) townOverlayUI->DisplayPlayerPotionBonuses();
}

void TownOverlayManager::Tick() {
    if (!bonusesLoaded) return;
    timeRemainingUntilTomorrow = timeUntilTomorrow - GameClockNow();
    if (timeRemainingUntilTomorrow.TotalMinutes() <= 0.0) {
        // Cleared before the request, so that it goes out once and not on every frame after
        // midnight.
        bonusesLoaded = false;
        TimeManager::Instance()->VerifyTimeDataEvent(TimeManager::TIME_REQUESTS_TYPES::UPDATE_DAILY_EVENTS);
    }
}

void TownOverlayManager::GenerateEventJSON() const {
    const auto& days = WeeklyEventsToSerializeForCloud.EventLists;
    if (days.size() != static_cast<size_t>(AllGameConstants::WEEK_DAYS_LENGTH)) {
        engine::Debug::LogError("Error: Array MUST be 7 days long as a week is 7 days long");
        return;
    }
    // Faults are gathered instead of ending the check, so one run logs those of the whole week.
    bool faulty = false;
    for (const DailyEvents& day : days) {
        if (day.Events.empty()) {
            engine::Debug::LogError("Error: Each day needs at LEAST 1 event with data!");
            faulty = true;
        }
        // Starts empty for each day: a type may appear on two different days, but not twice on
        // one.
        std::set<int> seen;
        for (const DailyEvent& e : day.Events) {
            const std::string name = GetBonusName(e.eventType);
            if (!seen.insert(static_cast<int>(e.eventType)).second) {
                engine::Debug::LogError("Error: Duplicate event found! " + name);
                faulty = true;
            }
            if (e.eventEffectiveness <= 0.0f) {
                engine::Debug::LogError("Error: Event MUST have higher than 0.0 (0%) effectiveness! " + name);
                faulty = true;
            }
        }
    }
    if (faulty) {
        engine::Debug::LogError("Errors displayed. No JSON will be printed until they are corrected!");
        return;
    }
    engine::Debug::Log(AESEncryption::EncryptDataString(nlohmann::ordered_json(WeeklyEventsToSerializeForCloud).dump()));
}

}  // namespace game
