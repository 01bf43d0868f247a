/*
 * Moves the run record between storage and the live scene. Loading normalises the record, keeps a
 * copy and pushes it to the runner and the session holder; saving, bug reports and printing all
 * gather the current state afresh through one method, which falls back on the kept copy for
 * whichever of the two is absent.
 */
#include "game/courses/CourseSaveLoadManager.h"

#include "game/courses/CourseScript.h"
#include "game/persistence/SaveLoad.h"

namespace game {

void CourseSaveLoadManager::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file != SaveLoadFileNames::COURSE_SAVE_TEMP) return;
    // A missing file starts the run at hole 1; one that cannot be read throws to the save manager.
    std::optional<CourseTEMPData> record = SaveLoad<CourseTEMPData>::Load(folder, file);
    LoadCourseData(record ? *record : CourseTEMPData{});
}

void CourseSaveLoadManager::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    SaveLoad<CourseTEMPData>::Save(GetTempData(), folder, file);
}

std::optional<ByteBuffer> CourseSaveLoadManager::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    // Reports the run as it stands in memory, not the contents of the file that failed.
    return SaveLoad<CourseTEMPData>::ConfigureBugReportData(GetTempData());
}

void CourseSaveLoadManager::PrintCurrentSaveData() { SaveLoad<CourseTEMPData>::PrintEncryptedData(GetTempData()); }

void CourseSaveLoadManager::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    if (file != SaveLoadFileNames::COURSE_SAVE_TEMP) return;
    // Unlike Load, a text that yields no record changes nothing instead of starting a fresh run.
    if (std::optional<CourseTEMPData> record = SaveLoad<CourseTEMPData>::LoadTutorialData(data)) LoadCourseData(*record);
}

void CourseSaveLoadManager::LoadCourseData(CourseTEMPData data) {
    // Works on its own copy of the record, so the caller's is not padded. A list that is short but
    // not empty passes through unchanged.
    if (data.courseTempHoleData.empty()) data.courseTempHoleData.assign(CourseScript::HOLE_COUNT, CourseTEMPSave{});
    courseTempData = data;
    if (cs) cs->LoadCourseTempData(courseTempData);
    if (gm) gm->SetBallAbilityData(courseTempData.BallAbilityData);
}

CourseTEMPData CourseSaveLoadManager::GetTempData() const {
    // The runner's record comes first because the lore and loadout are then overwritten in it in
    // either branch.
    CourseTEMPData data = cs ? cs->SaveTempCourseData() : courseTempData;
    if (gm) {
        data.LoreSpeechCompletion = gm->GetLoreData();
        data.BallAbilityData = gm->GetBallAbilityData();
    } else {
        // Without the manager the loaded record's lore and loadout are still the run's.
        data.LoreSpeechCompletion = courseTempData.LoreSpeechCompletion;
        data.BallAbilityData = courseTempData.BallAbilityData;
    }
    return data;
}

}  // namespace game
