#pragma once
// The save row of SETTINGS_SAVE_DATA. The record is always written locally, never into a cloud key.
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class SettingsManager;

class SettingsManagerSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    /// The current values, not the file.
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override {}
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}

private:
    SettingsManager* Manager() const;
};

}  // namespace game
