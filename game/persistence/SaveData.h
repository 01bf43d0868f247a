#pragma once
// One save row of a scene's SaveLoadManager, set by the scene's builder.
#include "engine/core/Object.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

struct SaveData {
    engine::Ref<RequiresSaveLoad> ScriptToSaveLoadTo;
    SaveLoadFolderNames FolderName = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
    SaveLoadFileNames FileName = SaveLoadFileNames::EXAMPLE_CLUSTER;
    /// Saved at scene changes, pause and quit.
    bool shouldSaveData = true;
    /// Loaded when the scene is created.
    bool shouldLoadData = true;
    /// Included in the cloud upload.
    bool shouldSaveToCloud = false;
};

}  // namespace game
