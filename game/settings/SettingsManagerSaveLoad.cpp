#include "game/settings/SettingsManagerSaveLoad.h"

#include "game/persistence/SaveLoad.h"
#include "game/settings/SettingsManager.h"

namespace game {

SettingsManager* SettingsManagerSaveLoad::Manager() const {
    if (auto* here = GetComponent<SettingsManager>()) return here;
    return SettingsManager::Instance();
}

void SettingsManagerSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    // A missing file is a fresh record; one that exists and cannot be read throws to the save
    // manager, which locks the scene's saves rather than overwrite it with defaults.
    std::optional<SettingsSaveData> data = SaveLoad<SettingsSaveData>::Load(folder, file);
    Manager()->LoadSettingsData(data ? *data : SettingsSaveData{});
}

void SettingsManagerSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    SaveLoad<SettingsSaveData>::Save(Manager()->SaveSettingsData(), folder, file);
}

std::optional<ByteBuffer> SettingsManagerSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<SettingsSaveData>::ConfigureBugReportData(Manager()->SaveSettingsData());
}

}  // namespace game
