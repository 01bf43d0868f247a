/*
 * Stores the event records as ordered JSON and reads them back, each level using the conversion of
 * the one below it: week, day, single event.
 */
#include "game/progression/DailyEvents.h"

#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::ordered_json& j, const DailyEvent& e) {
    j = nlohmann::ordered_json{{"eventType", static_cast<int>(e.eventType)}, {"eventEffectiveness", e.eventEffectiveness}};
}

void from_json(const nlohmann::ordered_json& j, DailyEvent& e) {
    e.eventType = static_cast<DailyEventTypes>(engine::JsonMemberOr(j, "eventType", 0));
    e.eventEffectiveness = engine::JsonMemberOr(j, "eventEffectiveness", 0.0f);
}

void to_json(nlohmann::ordered_json& j, const DailyEvents& e) { j = nlohmann::ordered_json{{"Events", e.Events}}; }

void from_json(const nlohmann::ordered_json& j, DailyEvents& e) {
    // Cleared first, so a missing or non-array list leaves the day empty instead of keeping its
    // former events.
    e.Events.clear();
    if (auto it = j.find("Events"); it != j.end() && it->is_array()) engine::ReadJsonValue(*it, e.Events, "Events");
}

void to_json(nlohmann::ordered_json& j, const WeeklyEvents& w) { j = nlohmann::ordered_json{{"EventLists", w.EventLists}}; }

void from_json(const nlohmann::ordered_json& j, WeeklyEvents& w) {
    // A stored array replaces the whole vector, its length included; otherwise the record keeps
    // what it held.
    if (auto it = j.find("EventLists"); it != j.end() && it->is_array()) w.EventLists = it->get<std::vector<DailyEvents>>();
}

}  // namespace game
