/*
 * Chooses the first scene after the title from two saved records. Load fills the flags from the
 * tutorial and in-session records and hands a record of another version to VerifySaveData, which
 * deletes outdated files or marks the save as newer. Start then turns those flags into a scene
 * through Destination, so the records have to be loaded before it runs.
 */
#include "game/startup/TitleManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberParse.h"
#include "game/core/AllGameConstants.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/ui/AsyncLoadingScript.h"

namespace game {

namespace {

using F = SaveLoadFileNames;
constexpr auto PERSISTENT = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto TEMP = SaveLoadFolderNames::TEMP_DATA_FOLDER;
/// Saves older than this lose their course run.
constexpr double DROP_RUN_BELOW = 0.04;
/// Saves older than this also lose their town upgrades and caddie rooms.
constexpr double DROP_TOWN_BELOW = 0.031;

/// The version text without its build letter, as a number; none when it does not read as one.
std::optional<double> VersionNumber(const std::string& version) {
    double value = 0.0;
    // The empty check comes first because size() - 1 would wrap around on an empty text. "1.030r"
    // is read as 1.03.
    if (version.empty() || !engine::NumberParse::TryParseDouble(std::string_view(version).substr(0, version.size() - 1), value))
        return std::nullopt;
    return value;
}

}  // namespace

void TitleManager::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file == F::TUTORIAL_PROGRESS_DATA) {
        TutorialSaveData record = SaveLoad<TutorialSaveData>::Load(folder, file).value_or(TutorialSaveData{});
        sceneToLoad = record.tutorialSceneName;
        isTutorialCompleted = record.tutorialIsCompleted;
    } else if (file == F::IN_SESSIONS_DATA) {
        auto record = SaveLoad<GameManagerSaveLoad>::Load(folder, file);
        // With no record the session flag keeps its default of false.
        if (!record) return;
        // The whole text is compared, letter included, so the same number with another build
        // letter also goes through the check below.
        if (record->applicationVersionNumber == AllGameConstants::VERSION_NUMBER) {
            hasActiveSession = record->hasActiveSession;
            return;
        }
        VerifySaveData(record->applicationVersionNumber);
        // A session from another version is not resumed, even when VerifySaveData leaves its files
        // in place.
        hasActiveSession = false;
    }
}

// The argument is the version that wrote the save, not the running one.
void TitleManager::VerifySaveData(const std::string& currentVersion) {
    char letter = currentVersion.empty() ? '\0' : currentVersion.back();
    std::optional<double> a = VersionNumber(currentVersion);
    // A letter we do not know, or a number part that is not a number, is an unknown build.
    if ((letter != 'b' && letter != 'r') || !a) {
        SaveLoadFiles::DeleteAllSaveDataInFolder(TEMP);
        SaveLoadFiles::DeleteSpecificFile(PERSISTENT, F::CADDIE_ROOM_DATA);
        return;
    }
    // The result is used unchecked, so VERSION_NUMBER must stay a number followed by one letter.
    double b = *VersionNumber(AllGameConstants::VERSION_NUMBER);
    // A newer save is left untouched on disk; the flag alone stops the title from going further.
    if (*a > b) {
        newerSaveData = true;
        return;
    }
    // Both limits are exclusive: 0.04 loses nothing, 0.035 loses the run, and 0.03 loses the run,
    // the town upgrades and the caddie rooms.
    if (*a < DROP_RUN_BELOW) SaveLoadFiles::DeleteAllSaveDataInFolder(TEMP);
    if (*a < DROP_TOWN_BELOW) {
        SaveLoadFiles::DeleteSpecificFile(PERSISTENT, F::TOWN_UPGRADE_SAVE_DATA);
        SaveLoadFiles::DeleteSpecificFile(PERSISTENT, F::CADDIE_ROOM_DATA);
        SaveLoadFiles::DeleteAllSaveDataInFolder(TEMP);
    }
}

std::string TitleManager::Destination() const {
    if (newerSaveData) return "";
    const auto& tutorialScenes = AllGameConstants::TUTORIAL_SCENE_NAMES();
    // While TUTORIAL_PLAYABLE is true this is false, and an unfinished tutorial resumes in its
    // recorded scene.
    const bool tutorialPending =
        !TUTORIAL_PLAYABLE && std::find(tutorialScenes.begin(), tutorialScenes.end(), sceneToLoad) != tutorialScenes.end();
    if (isTutorialCompleted || tutorialPending) return hasActiveSession ? "GolfPrototypeScene" : "HomeTownScene";
    return sceneToLoad;
}

void TitleManager::Start() {
    if (newerSaveData) {
        if (auto* warning = WarningBlock.get()) warning->SetActive(true);
        return;
    }
    std::string scene = Destination();
    // The newer-save case has already returned, so an empty name here comes from the tutorial
    // record.
    if (scene.empty()) {
        engine::Debug::LogWarning("Warning: the tutorial record names no scene; going to the town");
        scene = "HomeTownScene";
    }
    AsyncLoadingScript::Instance()->StartLoad(scene);
}

}  // namespace game
