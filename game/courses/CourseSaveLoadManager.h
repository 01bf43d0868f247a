#pragma once
// The golf scene's save row of the course-run record: loads it into the runner and hands the
// run's ball-ability loadout to the golf-scene manager (seen only as a `CourseSessionHolder`);
// saves the runner's record with the lore progress and the loadout. Always written locally.
#include "engine/core/Core.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseSessionHolder.h"

namespace game {

class CourseScript;

class CourseSaveLoadManager : public RequiresSaveLoad {
public:
    /// The record last loaded.
    CourseTEMPData courseTempData;
    engine::Ref<CourseScript> cs;
    engine::Ref<CourseSessionHolder> gm;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;

    /// Pads an empty hole list to 18 unplayed holes, keeps the record and hands it out.
    void LoadCourseData(CourseTEMPData data);
    /// The runner's record with the run's lore progress and loadout.
    CourseTEMPData GetTempData() const;
};

}  // namespace game
