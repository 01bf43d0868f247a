/*
 * Carries course mastery between CourseCompletionManager and storage, ignoring calls that name
 * another file. Loading replaces the manager's whole state, while saving, bug reports and printing
 * each take a fresh copy from it, so this component holds no data itself.
 */
#include "game/caddies/CourseCompletionSaveLoad.h"

#include "game/caddies/CourseCompletionManager.h"
#include "game/persistence/CloudSaveStore.h"
#include "game/persistence/SaveFileTable.h"
#include "game/persistence/SaveLoad.h"

namespace game {

namespace {

using Record = CourseCompletionSaveLoadData;
constexpr SaveLoadFileNames FILE_NAME = SaveLoadFileNames::COURSE_CADDIE_PROGRESS;

}  // namespace

void CourseCompletionSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file != FILE_NAME) return;
    std::optional<Record> d = SaveLoad<Record>::Load(folder, file);
    // Without a record an empty one is adopted: the manager pads it with zeros and sets the count
    // to 0, so progress from an earlier load does not linger.
    CourseCompletionManager::Instance()->LoadCourseCompletion(d ? *d : Record{});
}

void CourseCompletionSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    if (file != FILE_NAME) return;
    const Record d = CourseCompletionManager::Instance()->SaveCourseCompletion();
    if (isCloudSave) {
        if (CloudSaveStore* cloud = CloudSaveStore::Installed())
            cloud->SetString(SaveFileTable::CloudKey(file), SaveLoad<Record>::SaveToCloud(d));
        // A cloud save ends here even with no store installed; it does not fall back to the local
        // file.
        return;
    }
    SaveLoad<Record>::Save(d, folder, file);
}

std::optional<ByteBuffer> CourseCompletionSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    if (file != FILE_NAME) return std::nullopt;
    // The report holds the manager's present state, not the stored file's contents.
    return SaveLoad<Record>::ConfigureBugReportData(CourseCompletionManager::Instance()->SaveCourseCompletion());
}

void CourseCompletionSaveLoad::PrintCurrentSaveData() {
    SaveLoad<Record>::PrintEncryptedData(CourseCompletionManager::Instance()->SaveCourseCompletion());
}

void CourseCompletionSaveLoad::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    if (file != FILE_NAME) return;
    std::optional<Record> d = SaveLoad<Record>::LoadTutorialData(data);
    CourseCompletionManager::Instance()->LoadCourseCompletion(d ? *d : Record{});
}

}  // namespace game
