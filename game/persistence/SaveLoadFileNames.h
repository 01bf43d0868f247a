/*
 * Ties the number of each save record to the text that names it on disk, in both directions.
 * EnumName indexes the text table by the enumerator's value and ParseSaveLoadFileName searches
 * that same table, so the enum, the count and the table must change together and keep one order.
 */
#pragma once
// The record files, numbered from 0. On disk a file is named after the enumerator's text.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class SaveLoadFileNames : int {
    EXAMPLE_CLUSTER = 0,
    GOLF_SAVE_DATA,
    BATTLE_SAVE_DATA,
    IN_SESSIONS_DATA,
    PLAYER_SAVE_DATA,
    COURSE_SAVE_DATA,
    PLAYER_PARTY,
    COURSE_SAVE_TEMP,
    CADDIE_SAVE_DATA,
    TOWN_UPGRADE_SAVE_DATA,
    INVENTORY_SAVE_DATA,
    CADDIE_ROOM_DATA,
    COSMETIC_UNLOCK_DATA,
    SETTINGS_SAVE_DATA,
    TUTORIAL_PROGRESS_DATA,
    PLAYER_STAT_DATA,
    POTIONS_SAVE_DATA,
    PLAYER_PROGRESS_DATA,
    COURSE_CADDIE_PROGRESS,
    TIME_SAVE_DATA,
    QUEST_DATA,
    ACHIEVEMENT_DATA,
};

inline constexpr int SAVE_LOAD_FILE_COUNT = 22;

// Entry 4 must stay PLAYER_SAVE_DATA because the enumerator's value is the index. Too few texts
// would still compile and leave null pointers at the end.
inline constexpr std::array<const char*, SAVE_LOAD_FILE_COUNT> SAVE_LOAD_FILE_NAME_TEXTS = {
    "EXAMPLE_CLUSTER",      "GOLF_SAVE_DATA",        "BATTLE_SAVE_DATA",     "IN_SESSIONS_DATA",
    "PLAYER_SAVE_DATA",     "COURSE_SAVE_DATA",      "PLAYER_PARTY",         "COURSE_SAVE_TEMP",
    "CADDIE_SAVE_DATA",     "TOWN_UPGRADE_SAVE_DATA", "INVENTORY_SAVE_DATA", "CADDIE_ROOM_DATA",
    "COSMETIC_UNLOCK_DATA", "SETTINGS_SAVE_DATA",    "TUTORIAL_PROGRESS_DATA", "PLAYER_STAT_DATA",
    "POTIONS_SAVE_DATA",    "PLAYER_PROGRESS_DATA",  "COURSE_CADDIE_PROGRESS", "TIME_SAVE_DATA",
    "QUEST_DATA",           "ACHIEVEMENT_DATA",
};

inline const char* EnumName(SaveLoadFileNames f) {
    int i = static_cast<int>(f);
    // An out-of-range value gives an empty text, for which GetFilePath returns the folder's path.
    return (i >= 0 && i < SAVE_LOAD_FILE_COUNT) ? SAVE_LOAD_FILE_NAME_TEXTS[i] : "";
}

/// The file whose enumerator text is `name`, or none.
inline std::optional<SaveLoadFileNames> ParseSaveLoadFileName(std::string_view name) {
    // The match is exact, case included.
    for (int i = 0; i < SAVE_LOAD_FILE_COUNT; ++i)
        if (name == SAVE_LOAD_FILE_NAME_TEXTS[i]) return static_cast<SaveLoadFileNames>(i);
    return std::nullopt;
}

}  // namespace game
