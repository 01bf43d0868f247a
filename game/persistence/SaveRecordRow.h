#pragma once
// The save step every record component shares: write the record to its file, or put its text form
// under the file's cloud key.
#include "engine/core/Log.h"
#include "game/persistence/CloudSaveStore.h"
#include "game/persistence/SaveFileTable.h"
#include "game/persistence/SaveLoad.h"

namespace game {

template <class T>
bool SaveRecordRow(const T& record, SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    if (!isCloudSave) return SaveLoad<T>::Save(record, folder, file);
    CloudSaveStore* cloud = CloudSaveStore::Installed();
    const std::string key = SaveFileTable::CloudKey(file);
    if (!cloud || key.empty()) return false;
    cloud->SetString(key, SaveLoad<T>::SaveToCloud(record));
    return true;
}

}  // namespace game
