/*
 * Loads the scene's save rows at start and writes them back on scene changes, pause, quit or
 * request. One flag governs saving: an exception that reaches the log hook sets
 * ErrorThrownDoNotSave, and the row and cloud saves test it before they write. This is why caught
 * failures are passed to LogException instead of only being reported. A separate flag,
 * saveFailed_, remembers failed row saves and decides the exit status at quit. The rows can also
 * be gathered into an error report.
 */
#include "game/persistence/SaveLoadManager.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "game/core/AllGameEvents.h"
#include "game/persistence/CloudSaveStore.h"
#include "game/persistence/SaveLoadFiles.h"

namespace game {

namespace {
constexpr const char* kGolfTutorialScene = "GolfTutorialScene";
constexpr const char* kHomeTownScene = "HomeTownScene";

constexpr int kSaveFailedExitStatus = 1;

std::string ActiveSceneName() { return engine::Engine::Current().scenes().activeSceneName(); }

// Until the player sees it on screen, a save problem goes to the log and to standard error, which
// a release build's log filter would otherwise keep quiet.
void TellPlayer(const std::string& text) {
    engine::Debug::LogError(text);
    if (!engine::Debug::IsAllowed(engine::LogType::Error)) std::fprintf(stderr, "fairlune: %s\n", text.c_str());
}

// A damaged record would lock every later session too; it goes aside (kept for recovery) so the
// next session starts that record afresh and saves normally. This session stays locked, so
// nothing is written over what the player had.
void SetAsideDamagedRecord(const SaveRecordError& e) {
    // Runs before the caller logs the exception. If the rename fails, the damaged file stays where
    // it is and only the message differs.
    auto aside = SaveLoadFiles::SetAside(e.path(), SaveLoadFiles::kDamagedReason);
    if (aside)
        TellPlayer("A saved record could not be read and was kept aside as " + *aside +
                   ". Nothing is saved in this scene; from the next scene or session on, that record starts afresh.");
    else
        TellPlayer("A saved record could not be read: " + e.path() + ". Nothing is saved in this scene.");
}
}  // namespace

// The order matters. The log hook comes first so that a failure in the conversion or in a load can
// lock saving, and the conversion precedes the loads because they look for records in the
// encrypted layout.
void SaveLoadManager::Awake() {
    // The hook goes with this manager (OnDestroy), so it never touches a discarded one.
    logHook_ = engine::Debug::AddHook(
        [this](const std::string& message, const std::string& stack, engine::LogType type) { HandleException(message, stack, type); });

    try {
        SaveLoadFiles::EncryptOldData();
    } catch (const std::exception& e) {
        TellPlayer(std::string("The saves could not be brought to this version's layout: ") + e.what() +
                   ". Nothing is saved in this scene.");
        // This call is what locks saving: TellPlayer logs an Error, which HandleException ignores.
        engine::Debug::LogException(e, "SaveLoadManager");
        return;
    }

    // A release build lets only exceptions through from here on, so TellPlayer then needs standard
    // error for its text.
    engine::Debug::SetFilter(engine::Application::isDebugBuild() ? engine::LogType::Log : engine::LogType::Exception);

    for (auto& row : AllSceneSaveLoadData) {
        RequiresSaveLoad* script = row.ScriptToSaveLoadTo.get();
        // Warned about even when the row is not meant to be loaded, since such a row is skipped by
        // saving too.
        if (!script) engine::Debug::LogWarning(std::string("Warning: the save row of ") + EnumName(row.FileName) + " has no save component");
        if (!row.shouldLoadData || !script) continue;
        try {
            script->Load(row.FolderName, row.FileName);
        } catch (const SaveRecordError& e) {
            SetAsideDamagedRecord(e);
            engine::Debug::LogException(e, "SaveLoadManager");
            // The rows after this one stay unloaded. With saving locked, their unloaded state
            // cannot be written over good files.
            return;
        } catch (const std::exception& e) {
            // This failure does not name a damaged file, so nothing is renamed; loading stops and
            // saving is locked all the same.
            engine::Debug::LogException(e, "SaveLoadManager");
            return;
        }
    }
}

void SaveLoadManager::OnEnable() {
    EventManager::StartListening(AllGameEvents::GOLF_SCENE_LOADING, EventHandler::Of(this, &SaveLoadManager::SceneChangingSaveData));
    EventManager::StartListening(AllGameEvents::SAVE_CLOUD_DATA, EventHandler::Of(this, &SaveLoadManager::SaveCloudData));
}

void SaveLoadManager::OnDisable() {
    // Takes the same object and method as in OnEnable, so the two lists must be kept in step.
    EventManager::StopListening(AllGameEvents::GOLF_SCENE_LOADING, EventHandler::Of(this, &SaveLoadManager::SceneChangingSaveData));
    EventManager::StopListening(AllGameEvents::SAVE_CLOUD_DATA, EventHandler::Of(this, &SaveLoadManager::SaveCloudData));
}

void SaveLoadManager::OnDestroy() {
    // A negative id means that no hook is held. Resetting it below makes a second call harmless.
    if (logHook_ >= 0) engine::Debug::RemoveHook(logHook_);
    logHook_ = -1;
}

void SaveLoadManager::HandleException(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    // Any exception logged while the hook is in place counts, whether or not it came from saving.
    // No method here clears the flag again.
    if (type == engine::LogType::Exception) ErrorThrownDoNotSave = true;
}

void SaveLoadManager::SceneChangingSaveData(const EventPayload&) { SaveAllGameData(); }

void SaveLoadManager::SaveCloudData(const EventPayload&) { SaveAllDataToCloud(); }

// With a null `only` each row marked for saving is written; otherwise just the rows of that file,
// which may be more than one.
void SaveLoadManager::SaveRows(const SaveLoadFileNames* only) {
    for (auto& row : AllSceneSaveLoadData) {
        // Tested before every row: a failure in one row's save stops the rows after it.
        if (ErrorThrownDoNotSave) return;
        if (!row.shouldSaveData) continue;
        if (only && row.FileName != *only) continue;
        RequiresSaveLoad* script = row.ScriptToSaveLoadTo.get();
        if (!script) continue;
        // The counter covers the whole process, so only its change matters: if it goes from 3 to 4
        // during Save, this row is treated as failed even though Save returned normally.
        unsigned long failedBefore = SaveLoadFiles::FailedWriteCount();
        try {
            script->Save(row.FolderName, row.FileName, false);
            // A write that failed without throwing (a full disk) counts as the failure it is.
            if (SaveLoadFiles::FailedWriteCount() != failedBefore)
                throw std::runtime_error(std::string("Saving ") + EnumName(row.FileName) + " failed");
        } catch (const std::exception& e) {
            // Recorded apart from the lock so that SaveAllGameData and the quit can tell that a
            // row failed. The loop itself ends through the flag test at its top, once the logged
            // exception has set it.
            saveFailed_ = true;
            engine::Debug::LogException(e, "SaveLoadManager");
        }
    }
}

bool SaveLoadManager::SaveAllGameData() {
    if (ErrorThrownDoNotSave) return false;
    // The flag is cleared for this run and merged back afterwards, so the result speaks only of
    // this save while an older failure is not forgotten. With an earlier failure and a clean run
    // now, the method returns true and saveFailed_ is true again.
    const bool failedBefore = saveFailed_;
    saveFailed_ = false;
    SaveRows();
    const bool ok = !saveFailed_ && !ErrorThrownDoNotSave;
    saveFailed_ = saveFailed_ || failedBefore;
    return ok;
}

// Gives no result; a failure shows only in saveFailed_ and the log.
void SaveLoadManager::SaveFileNow(SaveLoadFileNames file) { SaveRows(&file); }

void SaveLoadManager::SaveAllDataToCloud() {
    if (ErrorThrownDoNotSave) return;
    CloudSaveStore* cloud = CloudSaveStore::Installed();
    if (!cloud) {
        engine::Debug::LogWarning("Warning: no cloud save service is running; the cloud upload is skipped");
        return;
    }
    for (auto& row : AllSceneSaveLoadData) {
        if (!row.shouldSaveToCloud) continue;
        RequiresSaveLoad* script = row.ScriptToSaveLoadTo.get();
        if (!script) continue;
        try {
            script->Save(row.FolderName, row.FileName, true);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e, "SaveLoadManager");
            // Leaving here skips UploadSet, so a set with a failed row is not uploaded.
            return;
        }
    }
    cloud->UploadSet();
}

void SaveLoadManager::OnApplicationQuit() {
    if (ErrorThrownDoNotSave) {
        TellPlayer("The game quit without saving: saving was stopped by an earlier error in this scene.");
        engine::Application::SetExitStatus(kSaveFailedExitStatus);
        return;
    }
    // Raised before saving, so that listeners can still bring their state up to date for the last
    // write.
    EventManager::TriggerEvent(AllGameEvents::APP_QUIT);
    // Cleared so that the exit status reflects the final save alone. Otherwise SaveAllGameData
    // would merge an earlier failure back in and a good last save would be reported as failed.
    saveFailed_ = false;
    SaveAllGameData();
    if (saveFailed_) {
        TellPlayer("The game quit, but its last save failed.");
        engine::Application::SetExitStatus(kSaveFailedExitStatus);
    }
}

void SaveLoadManager::OnApplicationPause(bool paused) {
    std::string scene = ActiveSceneName();
    if (paused) {
        // Pausing in this scene neither raises the event nor saves.
        if (scene == kGolfTutorialScene) return;
        EventManager::TriggerEvent(AllGameEvents::APP_QUIT);
        // Calls SaveRows directly because no result is needed; a failure still stays in
        // saveFailed_.
        SaveRows();
    } else if (scene == kHomeTownScene) {
        EventManager::TriggerEvent(AllGameEvents::REOPENED_APP);
    }
}

std::vector<ErrorReportingSaveData> SaveLoadManager::ReportBuggedSaveData() {
    std::vector<ErrorReportingSaveData> entries;
    try {
        // Starts as every file not ignored and shrinks as rows are reported. What is left is read
        // straight from disk, so a file gets an entry even when no row of this scene saves it.
        std::set<SaveLoadFileNames> remaining;
        for (int i = 0; i < SAVE_LOAD_FILE_COUNT; ++i) {
            auto f = static_cast<SaveLoadFileNames>(i);
            if (!filesToIgnore.count(f)) remaining.insert(f);
        }
        for (auto& row : AllSceneSaveLoadData) {
            if (!row.shouldSaveData || filesToIgnore.count(row.FileName)) continue;
            RequiresSaveLoad* script = row.ScriptToSaveLoadTo.get();
            ErrorReportingSaveData entry{EnumName(row.FileName), std::nullopt};
            // A row without a component still gets an entry, just with no data.
            if (script) entry.fileData = script->GrabCorruptedSaveData(row.FolderName, row.FileName);
            entries.push_back(std::move(entry));
            remaining.erase(row.FileName);
        }
        for (auto f : remaining) {
            // No row supplies the folder for these files, so membership in tempFiles decides it.
            auto folder = tempFiles.count(f) ? SaveLoadFolderNames::TEMP_DATA_FOLDER : SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
            entries.push_back({EnumName(f), SaveLoadFiles::RetrieveBugReportData(folder, f)});
        }
    } catch (const std::exception& e) {
        // Entries gathered before the failure are still returned, since a partial report is more
        // use than none.
        engine::Debug::LogWarning(std::string("Warning: error report data incomplete: ") + e.what());
    }
    return entries;
}

void SaveLoadManager::PrintAllTutorialData() {
    for (auto* script : engine::Object::FindObjectsOfType<RequiresSaveLoad>(true)) script->PrintCurrentSaveData();
}

}  // namespace game
