#pragma once
// One day's bonus events, as the run record and the town carry them.
#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace game {

/// The kinds of daily bonus (numbers as stored; they also index the event sprites).
enum class DailyEventTypes : int {
    XP_EVENT = 0,
    GOLD_EVENT = 1,
    CADDIE_LEVEL_EVENT = 2,
    ITEM_FIND_EVENT = 3,
    ITEM_RARITY_EVENT = 4,
    ENERGY_REGEN_EVENT = 5,
    BATTLE_SPEED_EVENT = 6,
    ENERGY_COST_EVENT = 7,
};

struct DailyEvent {
    DailyEventTypes eventType = DailyEventTypes::XP_EVENT;
    /// A fraction: 0.25 is 25 %.
    float eventEffectiveness = 0.0f;
};

struct DailyEvents {
    std::vector<DailyEvent> Events;
};

/// The week's schedule, indexed by the day of the week (0 Sunday ... 6 Saturday).
struct WeeklyEvents {
    std::vector<DailyEvents> EventLists = std::vector<DailyEvents>(7);
};

void to_json(nlohmann::ordered_json& j, const DailyEvent& e);
void from_json(const nlohmann::ordered_json& j, DailyEvent& e);
void to_json(nlohmann::ordered_json& j, const DailyEvents& e);
void from_json(const nlohmann::ordered_json& j, DailyEvents& e);
void to_json(nlohmann::ordered_json& j, const WeeklyEvents& w);
/// Fills the record; a missing list keeps the seven empty days.
void from_json(const nlohmann::ordered_json& j, WeeklyEvents& w);

}  // namespace game
