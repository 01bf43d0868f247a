#include "game/courses/GolfSaveLoadManager.h"

#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"
#include "game/persistence/SaveLoad.h"

namespace game {

void GolfSaveLoadManager::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    // A file that exists but cannot be read throws to the save manager, which locks the scene's
    // saves instead of letting a fresh record overwrite it.
    std::optional<GolfSave> save = SaveLoad<GolfSave>::Load(folder, file);
    LoadGolfData(save ? *save : GolfSave{});
}

void GolfSaveLoadManager::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    // The hole in progress is this device's own state: always the local file, never the cloud.
    SaveLoad<GolfSave>::Save(SaveGolfData(), folder, file);
}

std::optional<ByteBuffer> GolfSaveLoadManager::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<GolfSave>::ConfigureBugReportData(SaveGolfData());
}

void GolfSaveLoadManager::PrintCurrentSaveData() { SaveLoad<GolfSave>::PrintEncryptedData(SaveGolfData()); }

void GolfSaveLoadManager::LoadInTutorialData(SaveLoadFileNames, const std::string& data) {
    if (std::optional<GolfSave> save = SaveLoad<GolfSave>::LoadTutorialData(data)) LoadGolfData(*save);
}

GolfSave GolfSaveLoadManager::SaveGolfData() const {
    GolfSave save;
    if (ps) save.puttSave = ps->SavePuttStuff();
    if (cs) save.courseSave = cs->SaveCourseStuff();
    if (bs) save.ballSave = bs->SaveBallStuff();
    return save;
}

void GolfSaveLoadManager::LoadGolfData(const GolfSave& save) {
    if (ps) ps->LoadPuttStuff(save.puttSave);
    if (cs) cs->LoadCourseStuff(save.courseSave);
    if (bs) bs->LoadBallStuff(save.ballSave);
}

}  // namespace game
