/*
 * Turns the content folder's calendar, week and reward codes into encrypted payloads and writes
 * them to the local values file. BuildLivePayloads passes each source through the matching
 * authoring tool, so published data meets the same checks as data made by hand. It stops at the
 * first source that fails, and PublishLivePayloads then writes nothing. PublishLivePayload skips
 * the building and writes one finished text; both end in WriteLiveValues, which adds the version.
 */
#include "game/live/authoring/LivePublisher.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/DataLoader.h"
#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/items/RewardContent.h"
#include "game/live/CalendarContent.h"
#include "game/live/TimeManager.h"
#include "game/live/authoring/GenerateCalendarData.h"
#include "game/live/authoring/GenerateWeeklyBonuses.h"
#include "game/live/authoring/RewardCodeCloudGeneration.h"
#include "game/persistence/AESEncryption.h"
#include "services/LocalRemoteConfig.h"
#include "services/ServiceSettings.h"

namespace game {

namespace {

constexpr const char* WEEK_FILE = "live/weekly_events.json";

/// The rules the town's schedule relies on: seven days, at most three events a day, each kind once,
/// every effectiveness at least 1 %.
bool WeekIsSound(const WeeklyEvents& week) {
    // A wrong day count ends the check at once, since the list positions would no longer stand for
    // known days. Later faults are collected, so one run reports them together.
    if (week.EventLists.size() != 7) {
        engine::Debug::LogError("Error: the week needs 7 days");
        return false;
    }
    bool sound = true;
    for (size_t d = 0; d < week.EventLists.size(); ++d) {
        const auto& events = week.EventLists[d].Events;
        const std::string day = GenerateWeeklyBonuses::FullDayName(static_cast<int>(d));
        if (static_cast<int>(events.size()) > GenerateWeeklyBonuses::MAX_EVENTS_PER_DAY) {
            engine::Debug::LogError("Error: " + day + " has more than 3 events");
            sound = false;
        }
        // Made anew for each day, because a kind may return on another day but not twice on the
        // same one.
        std::vector<bool> seen(GenerateWeeklyBonuses::EVENT_KIND_COUNT, false);
        for (const DailyEvent& e : events) {
            const int kind = static_cast<int>(e.eventType);
            // The range is tested first, so the lookup in seen is never reached with a kind
            // outside 0 to 7.
            if (kind < 0 || kind >= GenerateWeeklyBonuses::EVENT_KIND_COUNT || seen[static_cast<size_t>(kind)]) {
                engine::Debug::LogError("Error: " + day + " has an unknown or repeated event kind " + std::to_string(kind));
                sound = false;
                // Skips the effectiveness check for this event and, above all, the write to seen,
                // which an unknown kind would index out of bounds.
                continue;
            }
            seen[static_cast<size_t>(kind)] = true;
            if (e.eventEffectiveness < GenerateWeeklyBonuses::MIN_EFFECTIVENESS) {
                engine::Debug::LogError("Error: " + day + " has an event below 0.01");
                sound = false;
            }
        }
    }
    return sound;
}

/// Every payload goes out beside the build's version: without it the town treats the values as
/// missing and runs offline.
bool WriteLiveValues(const std::string& valuesFile, const std::string& environment, std::map<std::string, std::string> values) {
    // With an error_code, create_directories reports a failure without throwing; the result
    // returned to the caller comes from writing the file.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(valuesFile).parent_path(), ec);
    // Set last, on this function's own copy of the map, so it replaces a version the caller may
    // have passed in.
    values[TimeManager::VERSION_KEY] = AllGameConstants::VERSION_NUMBER;
    return services::LocalRemoteConfig::WriteValuesFile(valuesFile, environment, values);
}

}  // namespace

// Keeps the order of the reward content, which the calendar's reward indices refer to. The
// pointers are borrowed from the shared content, and the result is empty when there is none.
std::vector<const RewardItemObject*> ContentRewardRegistry() {
    std::vector<const RewardItemObject*> out;
    if (const RewardContent* rewards = RewardContent::Shared())
        for (const RewardItemObject* r : rewards->rewards()) out.push_back(r);
    return out;
}

std::optional<LivePayloads> BuildLivePayloads(const std::string& contentFolder) {
    const std::vector<const RewardItemObject*> registry = ContentRewardRegistry();
    // Checked first, because with an empty registry each calendar day would fail as an unknown
    // reward and hide the real cause.
    if (registry.empty()) {
        engine::Debug::LogError("Error: the reward definitions did not load");
        return std::nullopt;
    }
    LivePayloads out;

    engine::LoadResult result;
    const std::optional<CalendarContent> month = CalendarContent::Load(contentFolder, result);
    if (!month) {
        engine::ReportLoadFailure(result);
        return std::nullopt;
    }
    // The editor takes its starting month only in encrypted form, so the plain content is
    // encrypted here and decrypted again in the constructor. If that load failed, the days would
    // stay empty and the next call would return nothing.
    GenerateCalendarData calendar(registry, AESEncryption::EncryptDataString(nlohmann::ordered_json(month->MonthPayload()).dump()));
    const std::optional<std::string> calendarText = calendar.GenerateCalendarJSONData();
    if (!calendarText) return std::nullopt;
    out.calendar = *calendarText;

    nlohmann::json weekJson;
    if (engine::LoadResult r = engine::ReadJsonFile(std::filesystem::path(contentFolder) / WEEK_FILE, weekJson); !r) {
        engine::ReportLoadFailure(r);
        return std::nullopt;
    }
    GenerateWeeklyBonuses week;
    try {
        // Dumping and parsing again converts the plain JSON value into the ordered type the week
        // is read from everywhere else in these tools. Values of the wrong type throw and end in
        // the catch.
        nlohmann::ordered_json::parse(weekJson.dump()).get_to(week.weeklyEvents);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error: ") + WEEK_FILE + ": " + e.what());
        return std::nullopt;
    }
    // Has to come before GenerateJSONData, which encrypts without checking and also replaces the
    // clipboard text left by the calendar.
    if (!WeekIsSound(week.weeklyEvents)) return std::nullopt;
    out.weeklyEvents = week.GenerateJSONData();

    engine::LoadResult codesResult;
    std::optional<RewardCodeJSONGeneration> codes = RewardCodeJSONGeneration::Load(contentFolder, codesResult);
    if (!codes) {
        engine::ReportLoadFailure(codesResult);
        return std::nullopt;
    }
    RewardCodeCloudGeneration codeTool(registry);
    // Moves the loaded codes into the tool, so the local optional must not be read after this.
    codeTool.rewardData = std::move(*codes);
    const std::optional<std::string> codesText = codeTool.GenerateRewardDataJSON();
    if (!codesText) return std::nullopt;
    out.codes = *codesText;
    return out;
}

bool PublishLivePayloads(const std::string& contentFolder, const std::string& valuesFile, const std::string& environment) {
    const std::optional<LivePayloads> payloads = BuildLivePayloads(contentFolder);
    // The values file is written only when all three payloads exist, so a failed build leaves it
    // as it was.
    if (!payloads) return false;
    return WriteLiveValues(valuesFile, environment,
                           {
                               {TimeManager::CALENDAR_KEY, payloads->calendar},
                               {TimeManager::WEEKLY_EVENTS_KEY, payloads->weeklyEvents},
                               {TimeManager::CODE_REWARDS_KEY, payloads->codes},
                           });
}

// The text goes out as given, so the caller passes a finished payload, such as the one
// GenerateCalendarJSONData returns. The version is still written beside it.
bool PublishLivePayload(const std::string& valuesFile, const std::string& environment, const std::string& key, const std::string& text) {
    return WriteLiveValues(valuesFile, environment, {{key, text}});
}

std::string LiveValuesFile(const std::string& dataFolder) {
    // The folder is needed twice: to find the settings and then to resolve the values path they
    // name.
    return services::ServiceSettings::Load(dataFolder).ResolvedRemoteConfigValues(dataFolder);
}

}  // namespace game
