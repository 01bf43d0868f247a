/*
 * Reads the calendar's month and streak rewards from the content folder and checks them strictly
 * before anything uses them. Load accepts either both complete rows or nothing, with the reason in
 * its result. From there the month goes out as registry indices through MonthPayload, and the
 * streak as reward pointers through LoadStreakRewards. The reward definitions must be loaded
 * first, because ids are checked and resolved against them.
 */
#include "game/live/CalendarContent.h"

#include <filesystem>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/items/RewardContent.h"

namespace game {

namespace {

// The position in the reward list is the index that a payload carries, so changing the order of
// the rewards changes what a published index means. Gives -1 when the rewards are not loaded or
// the id is unknown.
int RegistryIndex(const std::string& id) {
    const RewardContent* rewards = RewardContent::Shared();
    if (!rewards) return -1;
    const std::vector<RewardItemObject*>& order = rewards->rewards();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i]->id == id) return static_cast<int>(i);
    return -1;
}

// Appends to `out` as it goes, so after a failure it may hold the entries before the bad one; Load
// then drops the whole object.
bool ReadRow(const nlohmann::json& j, const char* key, size_t count, std::vector<CalendarContentEntry>& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing";
        return false;
    }
    if (it->size() != count) {
        error = std::string("\"") + key + "\" holds " + std::to_string(it->size()) + " entries, not " + std::to_string(count);
        return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        CalendarContentEntry e;
        engine::ReadField((*it)[i], "reward", e.reward);
        engine::ReadField((*it)[i], "amount", e.amount);
        const std::string where = std::string(key) + " entry " + std::to_string(i);
        if (!RewardContent::Shared() || !RewardContent::Shared()->Find(e.reward)) {
            error = where + " names no reward \"" + e.reward + "\"";
            return false;
        }
        // Written as a negation so that a NaN amount is refused as well.
        if (!(e.amount > 0.0f)) {
            error = where + " needs an amount above 0";
            return false;
        }
        out.push_back(std::move(e));
    }
    return true;
}

}  // namespace

// `result` is written only on failure; on success it keeps whatever the caller had in it.
std::optional<CalendarContent> CalendarContent::Load(const std::string& contentFolder, engine::LoadResult& result) {
    const std::filesystem::path path = std::filesystem::path(contentFolder) / FILE;
    nlohmann::json j;
    if (engine::LoadResult r = engine::ReadJsonFile(path, j); !r) {
        result = std::move(r);
        return std::nullopt;
    }
    CalendarContent c;
    std::string error;
    try {
        // The streak is read only once the month is good, so `error` names the first problem
        // found.
        if (ReadRow(j, "month", static_cast<size_t>(CalendarDataForCloud::ENTRIES), c.month, error) &&
            ReadRow(j, "streak", static_cast<size_t>(AllGameConstants::MAX_CONSECUTIVE_DAYS), c.streak, error))
            return c;
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Reached by a refused row and by an exception alike; `error` holds the reason in both cases.
    result = engine::LoadResult::Failure(path.string(), "", path.string() + ": " + error);
    return std::nullopt;
}

CalendarDataForCloud CalendarContent::MonthPayload() const {
    CalendarDataForCloud out;
    // Bounded by both sizes, so a content object not filled by Load cannot write past the payload;
    // days without an entry keep the payload's default.
    for (size_t d = 0; d < month.size() && d < out.calendarData.size(); ++d)
        out.calendarData[d] = {RegistryIndex(month[d].reward), month[d].amount};
    return out;
}

std::vector<RewardItem> LoadStreakRewards() {
    // A successful load is kept for the rest of the run. A failed one is not, so the next call
    // reads the file again and reports again.
    static std::optional<CalendarContent> loaded;
    if (!loaded) {
        engine::LoadResult result;
        loaded = CalendarContent::Load(engine::Application::contentPath(), result);
        if (!loaded) {
            engine::ReportLoadFailure(std::move(result));
            return {};
        }
    }
    std::vector<RewardItem> out;
    // Only ids are cached; the definitions are looked up on each call.
    for (const CalendarContentEntry& e : loaded->streak) out.push_back({e.amount, RewardContent::Shared()->Find(e.reward)});
    return out;
}

}  // namespace game
