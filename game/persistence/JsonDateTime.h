#pragma once
// The date form inside save records: 100-nanosecond ticks since 1601-01-01 00:00 UTC.
#include <chrono>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// A UTC instant at 100-nanosecond resolution, wide enough for every file time.
using FileTimeDuration = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
using FileTimePoint = std::chrono::time_point<std::chrono::system_clock, FileTimeDuration>;

struct JsonDateTime {
    /// Ticks since 1601-01-01 UTC; 0 when made empty.
    int64_t value = 0;

    JsonDateTime() = default;
    explicit JsonDateTime(int64_t ticks) : value(ticks) {}
    /// Throws std::out_of_range for an instant before 1601-01-01.
    static JsonDateTime FromDate(FileTimePoint utc);
    /// The UTC instant; a value that is not a valid file time reads as 1601-01-01 00:00 UTC.
    FileTimePoint ToDate() const;

    /// 1601-01-01 00:00 UTC.
    static FileTimePoint Epoch();
    /// The largest valid file time (9999-12-31 23:59:59.9999999 UTC).
    static constexpr int64_t MAX_FILE_TIME = 2650467743999999999LL;

    bool operator==(const JsonDateTime&) const = default;
};

void to_json(nlohmann::json& j, const JsonDateTime& d);
void from_json(const nlohmann::json& j, JsonDateTime& d);
void to_json(nlohmann::ordered_json& j, const JsonDateTime& d);
void from_json(const nlohmann::ordered_json& j, JsonDateTime& d);

}  // namespace game
