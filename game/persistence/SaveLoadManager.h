#pragma once
// The scene's save manager. When the scene is created (before any other component) it converts
// the old plain layout and loads its rows in order; it saves every row on "LoadingGolfScene", on
// pause (not in "GolfTutorialScene") and on quit, and uploads the cloud rows on "SaveCloudData".
// Once an unexpected failure is logged in the scene it writes no local file and uploads nothing;
// a record that cannot be read is set aside so only this session is locked by it, and a quit
// that could not save ends the process with a failure status.
#include <set>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/EventManager.h"
#include "game/persistence/ErrorReportingSaveData.h"
#include "game/persistence/SaveData.h"

namespace game {

class SaveLoadManager : public engine::Component {
public:
    /// Runs before every other component, so their creation sees what was loaded.
    static constexpr int EXECUTION_ORDER = -10000;
    int ExecutionOrder() const override { return EXECUTION_ORDER; }

    /// The scene's rows, in load and save order.
    std::vector<SaveData> AllSceneSaveLoadData;
    /// The save lock; once set, stays set for the scene.
    bool ErrorThrownDoNotSave = false;
    /// Never part of an error report.
    std::set<SaveLoadFileNames> filesToIgnore = {SaveLoadFileNames::EXAMPLE_CLUSTER};
    /// Read from the temporary folder for an error report when no row names them.
    std::set<SaveLoadFileNames> tempFiles = {SaveLoadFileNames::BATTLE_SAVE_DATA, SaveLoadFileNames::COURSE_SAVE_TEMP,
                                             SaveLoadFileNames::GOLF_SAVE_DATA, SaveLoadFileNames::PLAYER_PARTY};

    /// True when every row was written (saving is not locked and no write failed).
    bool SaveAllGameData();
    /// Saves at once the rows that write `file`, so an answer that must not be asked for again
    /// is on disk before anything else can go wrong.
    void SaveFileNow(SaveLoadFileNames file);
    void SaveAllDataToCloud();
    void HandleException(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    void AssureSaveDataIsNotSaved() { ErrorThrownDoNotSave = true; }
    std::vector<ErrorReportingSaveData> ReportBuggedSaveData();
    void PrintAllTutorialData();

    void SceneChangingSaveData(const EventPayload& emptyData);
    void SaveCloudData(const EventPayload& emptyEvent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SaveRows(const SaveLoadFileNames* only = nullptr);
    int logHook_ = -1;
    /// Set when a row's save throws or its write fails.
    bool saveFailed_ = false;
};

}  // namespace game
