/*
 * Parses the published month and turns every failure, bad JSON as well as a wrong entry count,
 * into an empty result with a reason.
 */
#include "game/live/CalendarData.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<CalendarDataForCloud> ReadCalendarData(const std::string& json, std::string* error) {
    try {
        CalendarDataForCloud data;
        nlohmann::ordered_json::parse(json).get_to(data);
        // Thrown so that a wrong count leaves through the same handler as a parse error.
        if (data.calendarData.size() != static_cast<size_t>(CalendarDataForCloud::ENTRIES))
            throw std::runtime_error("the month holds " + std::to_string(data.calendarData.size()) + " entries, not " +
                                     std::to_string(CalendarDataForCloud::ENTRIES));
        return data;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace game
