#pragma once
// The save component of COURSE_CADDIE_PROGRESS: course mastery to and from its record.
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class CourseCompletionSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
};

}  // namespace game
