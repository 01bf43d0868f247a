/*
 * Holds the fixed table that ties each save file to its record type, owners, folder and cloud key.
 * Lookups index the table by the enum's number, and CloudKey goes through Entry, so both depend on
 * the row order. The record and owner columns are descriptive text that nothing here resolves to
 * types.
 */
#include "game/persistence/SaveFileTable.h"

namespace game {

namespace {
using F = SaveLoadFileNames;
// P and T mark files whose folder is fixed. Only P rows carry cloud keys, and among them settings
// and achievements have none.
constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto T = SaveLoadFolderNames::TEMP_DATA_FOLDER;
// Marks a file with no fixed folder; code reading the folder column must handle the empty
// optional.
const std::optional<SaveLoadFolderNames> ROW = std::nullopt;

// Rows must stand in the order of SaveLoadFileNames, with one for each value. A swapped pair would
// hand each file the other's folder and cloud key without any error. A missing row would still
// compile, leaving a last entry with null text pointers.
const std::array<SaveFileEntry, SAVE_LOAD_FILE_COUNT> kTable = {{
    {F::EXAMPLE_CLUSTER, "TestObject1Data", "TestObject1Script (prototype)", ROW, ""},
    {F::GOLF_SAVE_DATA, "GolfSave", "GolfSaveLoadManager (r, w)", T, ""},
    {F::BATTLE_SAVE_DATA, "BattleMangerSaveLoad", "BattleManager (r, w); AfterActionReportScript (r); CloudSaveMergeSaveLoad (r, presence only)", T, ""},
    {F::IN_SESSIONS_DATA, "GameManagerSaveLoad", "GameManager (r, w); TownManagerScript (r, w); TitleManager (r)", ROW, ""},
    {F::PLAYER_SAVE_DATA, "PlayerSaveLoad", "PlayerDataSaveLoad (r, w); CharacterCreatorSaveLoad (w, the first record); BattleManager (r)", P, "PLAYER_SAVE_DATA"},
    {F::COURSE_SAVE_DATA, "AllCourseBestScores", "CourseSelectionScript (r, w)", P, "COURSE_SAVE_DATA"},
    {F::PLAYER_PARTY, "CaddiePartySaveLoad", "CaddieShackScript (r, w); GameManager (r)", T, ""},
    {F::COURSE_SAVE_TEMP, "CourseTEMPData", "CourseSelectionScript (r, w); CourseSaveLoadManager (r, w); GameManager (r); AfterActionReportScript (r)", T, ""},
    {F::CADDIE_SAVE_DATA, "AllCaddieSaveLoad", "CaddieManagerSaveLoad (r, w)", P, "CADDIE_SAVE_DATA"},
    {F::TOWN_UPGRADE_SAVE_DATA, "UpgradeSaveLoad", "CaddieShackScript (r, w)", P, "TOWN_UPGRADE_SAVE_DAT"},
    {F::INVENTORY_SAVE_DATA, "PlayerInventoySaveLoad", "PlayerDataSaveLoad (r, w)", P, "INVENTORY_SAVE_DATA"},
    {F::CADDIE_ROOM_DATA, "CaddieRoomSaveLoad", "CaddieShackScript (r, w)", P, "CADDIE_ROOM_DATA"},
    {F::COSMETIC_UNLOCK_DATA, "UnlockedItemSaveLoad", "PlayerDataSaveLoad (r, w)", P, "COSMETIC_UNLOCK_DATA"},
    {F::SETTINGS_SAVE_DATA, "SettingsSaveData", "SettingsManagerSaveLoad (r, w)", P, ""},
    {F::TUTORIAL_PROGRESS_DATA, "TutorialSaveData", "TutorialManagerScript (r, w); TutorialLoadSection (w); CharacterCreatorSaveLoad (w, persistent); TitleManager (r)", P, "TUTORIAL_PROGRESS_DATA"},
    {F::PLAYER_STAT_DATA, "PlayerStatSaveData", "PlayerStatSaveLoad (r, w)", P, "PLAYER_STAT_DATA"},
    {F::POTIONS_SAVE_DATA, "PotionSaveData", "PlayerDataSaveLoad (r, w); PotionBattleManager (r, w)", P, "POTIONS_SAVE_DATA"},
    {F::PLAYER_PROGRESS_DATA, "PlayerProgressSaveData", "PlayerProgressDataSaveLoad (r, w)", P, "PLAYER_PROGRESS_DATA"},
    {F::COURSE_CADDIE_PROGRESS, "CourseCompletionSaveLoadData", "CourseCompletionSaveLoad (r, w)", P, "COURSE_CADDIE_PROGRESS"},
    {F::TIME_SAVE_DATA, "TimeSensitiveSaveData", "TimeManagerSaveLoad (r, w); PotionBattleManager (r)", P, "TIME_SAVE_DATA"},
    {F::QUEST_DATA, "QuestSaveData", "QuestSaveLoad (r, w)", P, "QUEST_DATA"},
    {F::ACHIEVEMENT_DATA, "AchievementSaveData", "AchievementSaveLoad (r, w)", P, ""},
}};
}  // namespace

const std::array<SaveFileEntry, SAVE_LOAD_FILE_COUNT>& SaveFileTable::Entries() { return kTable; }

// Does no range check, so the argument must be a real file value, not a count or a number cast
// from outside.
const SaveFileEntry& SaveFileTable::Entry(SaveLoadFileNames file) { return kTable[static_cast<size_t>(file)]; }

// An empty result means the file has no cloud key, as for GOLF_SAVE_DATA, so callers should test
// for it before using the key.
std::string SaveFileTable::CloudKey(SaveLoadFileNames file) { return Entry(file).cloudKey; }

}  // namespace game
