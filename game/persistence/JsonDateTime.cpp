/*
 * Converts between UTC instants counted from 1970 and record ticks counted from 1601, and reads
 * and writes the ticks as a JSON object with one "value" member.
 */
#include "game/persistence/JsonDateTime.h"

#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace game {

namespace {
// Ticks from 1601-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 116444736000000000LL;
}  // namespace

FileTimePoint JsonDateTime::Epoch() { return FileTimePoint(FileTimeDuration(-kUnixEpochTicks)); }

// Shifts the count by the epoch gap: 1970-01-01 itself becomes 116444736000000000, and one second
// later adds 10000000. Out-of-range dates throw here, whereas ToDate falls back to the epoch.
JsonDateTime JsonDateTime::FromDate(FileTimePoint utc) {
    int64_t sinceUnix = utc.time_since_epoch().count();
    if (sinceUnix < -kUnixEpochTicks) throw std::out_of_range("date is earlier than 1601-01-01");
    int64_t ticks = sinceUnix + kUnixEpochTicks;
    if (ticks > MAX_FILE_TIME) throw std::out_of_range("date is later than the largest file time");
    return JsonDateTime(ticks);
}

FileTimePoint JsonDateTime::ToDate() const {
    if (value < 0 || value > MAX_FILE_TIME) return Epoch();
    return FileTimePoint(FileTimeDuration(value - kUnixEpochTicks));
}

void to_json(nlohmann::json& j, const JsonDateTime& d) { j = nlohmann::json{{"value", d.value}}; }

// Reads into a fresh date first, so a read that throws leaves d as it was.
void from_json(const nlohmann::json& j, JsonDateTime& d) {
    JsonDateTime fresh;
    fresh.value = engine::JsonMemberOr(j, "value", fresh.value);
    d = fresh;
}

// Records are written through both JSON kinds, so a date inside one needs this second pair of
// overloads.
void to_json(nlohmann::ordered_json& j, const JsonDateTime& d) { j = nlohmann::ordered_json{{"value", d.value}}; }

void from_json(const nlohmann::ordered_json& j, JsonDateTime& d) {
    JsonDateTime fresh;
    fresh.value = engine::JsonMemberOr(j, "value", fresh.value);
    d = fresh;
}

}  // namespace game
