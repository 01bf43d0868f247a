/*
 * Drives the save manager through small scenes built for the purpose and checks what it loads,
 * saves and uploads, and when it refuses to. Enter builds a scene whose rows all point at one
 * RecordOwner, which keeps its records in memory and notes each load and save in a shared journal.
 * The tests then raise game events, pauses, quits or scene changes and compare the journal, the
 * files on disk and the fake cloud with what is expected. A recurring rule is the lock: once an
 * error has been seen, ErrorThrownDoNotSave is set and that scene writes nothing more. Journal
 * order is significant, so tests clear it after the scene has loaded.
 */
#include "game/persistence/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <map>

#include "game/core/AllGameEvents.h"
#include "game/persistence/CloudSaveStore.h"
#include "game/persistence/SaveFileTable.h"
#include "game/persistence/SaveLoad.h"
#include "tests/game/persistence/SaveTestRecords.h"
#include "tests/support/EngineTest.h"

namespace fs = std::filesystem;
using namespace game;
using savetest::TestRecord;
using F = SaveLoadFileNames;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto T = SaveLoadFolderNames::TEMP_DATA_FOLDER;

// Kept in a function's static rather than in a component, so entries made while a scene is being
// torn down can still be read afterwards.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

/// A save component holding one TestRecord per file it is given.
class RecordOwner : public RequiresSaveLoad {
public:
    std::map<F, TestRecord> records;
    std::map<std::string, std::string>* cloud = nullptr;

    void Load(SaveLoadFolderNames folder, F file) override {
        // Noted before the work is done, so a load that throws still shows up as attempted.
        Journal().push_back(std::string("load ") + EnumName(file));
        // A missing file gives a default record, whose gold is 900. If the load throws, the
        // assignment never happens and the map gets no entry, which is how tests tell a failed or
        // skipped row from a defaulted one.
        records[file] = SaveLoad<TestRecord>::Load(folder, file).value_or(TestRecord{});
    }
    void Save(SaveLoadFolderNames folder, F file, bool isCloudSave) override {
        Journal().push_back(std::string(isCloudSave ? "cloud " : "save ") + EnumName(file));
        if (isCloudSave) {
            // With no store installed, a cloud save leaves only its journal entry. It returns
            // without touching the local file in either case.
            if (CloudSaveStore::Installed()) CloudSaveStore::Installed()->SetString(SaveFileTable::CloudKey(file), SaveLoad<TestRecord>::SaveToCloud(records[file]));
            return;
        }
        // The result is not passed on, as this method returns nothing. A write that fails without
        // throwing therefore has to reach the manager by another way, which the test with the
        // blocked path depends on.
        SaveLoad<TestRecord>::Save(records[file], folder, file);
    }
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames, F file) override {
        // Reports the record held in memory, not the file, so a report shows changes that were
        // never saved.
        return SaveLoad<TestRecord>::ConfigureBugReportData(records[file]);
    }
    void PrintCurrentSaveData() override { Journal().push_back("print"); }
    void LoadInTutorialData(F file, const std::string& data) override { records[file] = *SaveLoad<TestRecord>::LoadTutorialData(data); }
};

/// Records what the owner held when this ordinary component was created.
class CreationProbe : public engine::Component {
public:
    RecordOwner* owner = nullptr;
    // Stays -1 if the player record was not yet there when this component woke, which no record in
    // these tests uses as its gold.
    int goldSeenAtAwake = -1;
    void Awake() override {
        // The count check comes first because indexing the map would insert a default record and
        // make the probe see data that was never loaded.
        if (owner && owner->records.count(F::PLAYER_SAVE_DATA)) goldSeenAtAwake = owner->records[F::PLAYER_SAVE_DATA].gold;
    }
};

/// Hears the manager's own events into the journal (which outlives the scene).
class EventSpy : public engine::Component {
public:
    void OnEnable() override {
        for (auto name : {AllGameEvents::APP_QUIT, AllGameEvents::REOPENED_APP})
            EventManager::StartListening(name, EventHandler::Of(this, name == std::string(AllGameEvents::APP_QUIT) ? &EventSpy::Quit : &EventSpy::Reopened));
    }
    void Quit(const EventPayload&) { Journal().push_back(std::string("event ") + AllGameEvents::APP_QUIT); }
    void Reopened(const EventPayload&) { Journal().push_back(std::string("event ") + AllGameEvents::REOPENED_APP); }
};

// Keeps uploaded values by key and counts uploads, so a test can tell filling the set from sending
// it.
class FakeCloud : public CloudSaveStore {
public:
    std::map<std::string, std::string> values;
    int uploads = 0;
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void UploadSet() override { ++uploads; }
};

// The defaults make {F::QUEST_DATA} a row in the persistent folder that is loaded and saved
// locally but not sent to the cloud.
struct Row {
    F file;
    SaveLoadFolderNames folder = P;
    bool load = true;
    bool save = true;
    bool cloud = false;
};

class SaveLoadManagerTest : public testing_support::EngineTest {
protected:
    // These point into the scene entered last and dangle once it is unloaded; Enter sets them
    // anew.
    SaveLoadManager* manager = nullptr;
    RecordOwner* owner = nullptr;
    CreationProbe* probe = nullptr;
    FakeCloud cloudStore;

    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        // A scene without a manager, for tests that need to leave the current one.
        world().AddScene("Empty", [](engine::Scene&) {});
    }
    void TearDown() override {
        // The store is a member of this fixture, so the global pointer to it is cleared before the
        // fixture goes.
        CloudSaveStore::Install(nullptr);
        EngineTest::TearDown();
    }

    void Enter(const std::string& sceneName, std::vector<Row> rows) {
        // The rows are captured by value because the builder is stored with the scene and may
        // outlive this call's argument.
        world().AddScene(sceneName, [this, rows](engine::Scene&) {
            auto* root = engine::GameObject::Create("Managers");
            root->AddComponent<EventManager>();
            root->AddComponent<EventSpy>();
            probe = root->AddComponent<CreationProbe>();
            owner = root->AddComponent<RecordOwner>();
            // Set after the component is added, as the manager's rows are further down. This works
            // because components wake only when the builder has finished, and the load order test
            // relies on it too.
            probe->owner = owner;
            manager = root->AddComponent<SaveLoadManager>();
            for (auto& r : rows) {
                SaveData d;
                d.ScriptToSaveLoadTo = owner;
                d.FileName = r.file;
                d.FolderName = r.folder;
                d.shouldLoadData = r.load;
                d.shouldSaveData = r.save;
                d.shouldSaveToCloud = r.cloud;
                manager->AllSceneSaveLoadData.push_back(d);
            }
        });
        engine().scenes().LoadSceneNow(sceneName);
    }

    TestRecord WithGold(int gold) {
        TestRecord r;
        r.gold = gold;
        return r;
    }
    fs::path PathOf(F file, SaveLoadFolderNames folder = P) { return SaveLoadFiles::GetFilePath(folder, file); }
    void Corrupt(F file) {
        auto bytes = savetest::ReadFile(PathOf(file));
        // Changes bits of the last byte and keeps the length, so the file is still present and of
        // a plausible size but no longer decrypts. The file must not be empty.
        bytes.back() ^= 0x33;
        savetest::WriteFile(PathOf(file), bytes);
    }
    /// The events heard since the journal was last cleared.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (auto& j : Journal())
            if (j.rfind("event ", 0) == 0) out.push_back(j.substr(6));
        return out;
    }
    // The counterpart of Heard: loads, saves and prints without the events. For "event
    // ApplicationQuit" followed by "save QUEST_DATA", Heard gives the first without its prefix and
    // this gives the second.
    std::vector<std::string> Work() {
        std::vector<std::string> out;
        for (auto& j : Journal())
            if (j.rfind("event ", 0) != 0) out.push_back(j);
        return out;
    }
    // Maps each file's path to its bytes, so comparing two snapshots reveals added, removed and
    // altered files alike. A missing data folder counts as no files, since iterating it would
    // throw.
    std::map<std::string, std::vector<uint8_t>> Snapshot() {
        std::map<std::string, std::vector<uint8_t>> files;
        if (!fs::exists(world().dataDir())) return files;
        for (auto& e : fs::recursive_directory_iterator(world().dataDir()))
            if (e.is_regular_file()) files[e.path().string()] = savetest::ReadFile(e.path());
        return files;
    }
};

TEST_F(SaveLoadManagerTest, LoadsRowsInOrderBeforeOtherComponentsAreCreated) {
    SaveLoad<TestRecord>::Save(WithGold(11), P, F::PLAYER_SAVE_DATA);
    SaveLoad<TestRecord>::Save(WithGold(22), P, F::QUEST_DATA);
    // The quest file is listed twice on purpose: rows are worked through as listed, with no
    // merging of duplicates.
    Enter("Town", {{F::QUEST_DATA}, {F::PLAYER_SAVE_DATA}, {F::QUEST_DATA}, {F::TIME_SAVE_DATA}});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load QUEST_DATA", "load PLAYER_SAVE_DATA", "load QUEST_DATA", "load TIME_SAVE_DATA"}));
    // The probe was added before both the owner and the manager, so seeing 11 proves that the rows
    // load ahead of ordinary components and not merely in the order of adding.
    EXPECT_EQ(probe->goldSeenAtAwake, 11);
    EXPECT_EQ(owner->records[F::QUEST_DATA].gold, 22);
    EXPECT_EQ(owner->records[F::TIME_SAVE_DATA].gold, 900);  // missing file: defaults
    EXPECT_FALSE(manager->ErrorThrownDoNotSave);

    // "LoadingGolfScene" saves every saving row in order, the same file twice.
    Journal().clear();
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"save QUEST_DATA", "save PLAYER_SAVE_DATA", "save QUEST_DATA", "save TIME_SAVE_DATA"}));
    EXPECT_TRUE(fs::exists(PathOf(F::TIME_SAVE_DATA)));
}

TEST_F(SaveLoadManagerTest, RowSwitchesChooseWhatIsLoadedAndSaved) {
    SaveLoad<TestRecord>::Save(WithGold(11), P, F::PLAYER_SAVE_DATA);
    // The first row saves without loading and the second loads without saving, so each switch is
    // seen to act by itself.
    Enter("Town", {{F::PLAYER_SAVE_DATA, P, false, true}, {F::QUEST_DATA, P, true, false}});
    EXPECT_EQ(Journal(), std::vector<std::string>{"load QUEST_DATA"});
    owner->records[F::PLAYER_SAVE_DATA].gold = 5;
    Journal().clear();
    manager->SaveAllGameData();
    EXPECT_EQ(Journal(), std::vector<std::string>{"save PLAYER_SAVE_DATA"});
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, F::PLAYER_SAVE_DATA)->gold, 5);

    // The designer aid reaches save components on inactive objects too.
    owner->gameObject()->SetActive(false);
    Journal().clear();
    manager->PrintAllTutorialData();
    EXPECT_EQ(Journal(), std::vector<std::string>{"print"});
}

TEST_F(SaveLoadManagerTest, UndecryptableSecondRowLocksTheSceneAndNothingIsWritten) {
    SaveLoad<TestRecord>::Save(WithGold(1), P, F::PLAYER_SAVE_DATA);
    SaveLoad<TestRecord>::Save(WithGold(2), P, F::INVENTORY_SAVE_DATA);
    SaveLoad<TestRecord>::Save(WithGold(3), P, F::QUEST_DATA);
    Corrupt(F::INVENTORY_SAVE_DATA);
    // Taken after the damage is done, so it holds the corrupted bytes that must later be found
    // aside.
    auto before = Snapshot();

    Enter("HomeTownScene", {{F::PLAYER_SAVE_DATA}, {F::INVENTORY_SAVE_DATA}, {F::QUEST_DATA}, {F::TIME_SAVE_DATA}});
    EXPECT_EQ(owner->records[F::PLAYER_SAVE_DATA].gold, 1);
    EXPECT_EQ(owner->records[F::INVENTORY_SAVE_DATA].gold, 900);
    // Checked before the next line, whose indexing inserts a default record. The third row was
    // never reached because the second one failed.
    EXPECT_EQ(owner->records.count(F::QUEST_DATA), 0u);
    EXPECT_EQ(owner->records[F::QUEST_DATA].gold, 900);
    EXPECT_TRUE(manager->ErrorThrownDoNotSave);
    EXPECT_EQ(log().Count(engine::LogType::Exception), 1);

    // An altered value in memory makes any unwanted write visible as a difference between the
    // snapshots.
    owner->records[F::PLAYER_SAVE_DATA].gold = 999;
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    // Pause, resume and leaving the scene follow the event, so each occasion on which the manager
    // might save is tried under the lock.
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    engine().scenes().LoadScene("Empty");
    // LoadScene takes effect on a later frame, so the change of scene needs this step.
    Step();
    // Nothing was written; the damaged record only moved aside, its bytes kept.
    auto after = Snapshot();
    // Removes the damaged record from the first snapshot. The loop below removes its set-aside
    // copy from the second, and what is left must match exactly.
    auto damaged = before.extract(PathOf(F::INVENTORY_SAVE_DATA).string());
    ASSERT_FALSE(damaged.empty());
    std::vector<uint8_t> aside;
    for (auto it = after.begin(); it != after.end();) {
        if (SaveLoadFiles::IsSetAside(fs::path(it->first).filename().string())) {
            aside = it->second;
            it = after.erase(it);
        } else {
            ++it;
        }
    }
    EXPECT_EQ(aside, damaged.mapped());
    EXPECT_EQ(after, before);
    // The exit status belongs to the process, so it is put back for the tests that follow.
    engine::Application::SetExitStatus(0);
}

TEST_F(SaveLoadManagerTest, ADamagedRecordIsSetAsideTheQuitFailsAndTheNextSessionSaves) {
    SaveLoad<TestRecord>::Save(WithGold(1), P, F::PLAYER_SAVE_DATA);
    savetest::WriteText(PathOf(F::QUEST_DATA), R"(not a record)");
    Enter("HomeTownScene", {{F::PLAYER_SAVE_DATA}, {F::QUEST_DATA}});
    EXPECT_TRUE(manager->ErrorThrownDoNotSave);
    // The damaged file has left the record's own path, so the next session finds no file there and
    // starts from defaults instead of failing again.
    EXPECT_FALSE(fs::exists(PathOf(F::QUEST_DATA)));
    bool keptAside = false;
    // The kept file has the record's file name, then a dot and further text, and ends in .damaged.
    for (auto& e : fs::directory_iterator(PathOf(F::QUEST_DATA).parent_path()))
        keptAside |= e.path().filename().string().rfind(PathOf(F::QUEST_DATA).filename().string() + ".", 0) == 0 &&
                     e.path().extension() == ".damaged";
    EXPECT_TRUE(keptAside) << "the damaged file is kept beside the record";
    engine().SendApplicationQuit();
    EXPECT_EQ(engine::Application::exitStatus(), 1) << "a quit that could not save fails";

    // The next session loads that record afresh and saves normally.
    engine::Application::SetExitStatus(0);
    Enter("Town", {{F::PLAYER_SAVE_DATA}, {F::QUEST_DATA}});
    EXPECT_FALSE(manager->ErrorThrownDoNotSave);
    EXPECT_EQ(owner->records[F::PLAYER_SAVE_DATA].gold, 1);
    owner->records[F::QUEST_DATA].gold = 5;
    engine().SendApplicationQuit();
    EXPECT_EQ(engine::Application::exitStatus(), 0);
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, F::QUEST_DATA)->gold, 5);
}

TEST_F(SaveLoadManagerTest, AWriteThatFailsWithoutThrowingLocksLikeAThrowAndTheQuitFails) {
    CloudSaveStore::Install(&cloudStore);
    Enter("HomeTownScene", {{F::PLAYER_SAVE_DATA, P, true, true, true}, {F::QUEST_DATA}});
    // A directory that is not empty now occupies the record's path, so no file can replace it. It
    // is made after the scene has loaded, so that the load itself succeeds.
    fs::create_directories(PathOf(F::PLAYER_SAVE_DATA) / "in-the-way");  // the write cannot land
    engine().SendApplicationQuit();
    // The quit unloads the scene, so the lock is read through the exit status.
    EXPECT_EQ(engine::Application::exitStatus(), 1);
    EXPECT_FALSE(fs::exists(PathOf(F::QUEST_DATA))) << "the rows after a failed one are not saved";
    EventManager::TriggerEvent(AllGameEvents::SAVE_CLOUD_DATA);
    EXPECT_EQ(cloudStore.uploads, 0) << "no upload after a failed local save";
    engine::Application::SetExitStatus(0);
}

TEST_F(SaveLoadManagerTest, UnreadableButPresentFileLocksLikeADamagedOne) {
    // Present but unreadable must not be taken for missing: defaults would then be loaded and
    // later saved over whatever is there.
    fs::create_directories(PathOf(F::PLAYER_SAVE_DATA));  // exists, cannot be read as a file
    Enter("Town", {{F::PLAYER_SAVE_DATA}, {F::QUEST_DATA}});
    EXPECT_TRUE(manager->ErrorThrownDoNotSave);
    EXPECT_EQ(owner->records.count(F::QUEST_DATA), 0u);
}

TEST_F(SaveLoadManagerTest, OldLayoutIsConvertedBeforeTheRowsLoad) {
    savetest::WriteText(world().dataDir() / "data" / "PERSISTENT_DATA_FOLDER" / "PLAYER_SAVE_DATA.txt", R"({"gold": 64})");
    Enter("Town", {{F::PLAYER_SAVE_DATA}});
    EXPECT_EQ(owner->records[F::PLAYER_SAVE_DATA].gold, 64);
    EXPECT_FALSE(fs::exists(world().dataDir() / "data"));
}

TEST_F(SaveLoadManagerTest, FailedConversionLoadsNoRow) {
    savetest::WriteText(world().dataDir() / "data" / "PERSISTENT_DATA_FOLDER" / "PLAYER_SAVE_DATA.txt", R"({"gold": 64})");
    // A file where the converted folder must go: the disk refuses the move.
    savetest::WriteText(world().dataDir() / "ZGF0YQ" / "UEVSU0lTVEVOVF9EQVRBX0ZPTERFUg", "x");
    // The old folder still holds the player's data at this point. Loading rows anyway would give
    // defaults, so the journal must show not even one attempt.
    Enter("Town", {{F::PLAYER_SAVE_DATA}});
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(manager->ErrorThrownDoNotSave);
}

TEST_F(SaveLoadManagerTest, AnyLoggedExceptionStopsSavingQuitEventAndUpload) {
    CloudSaveStore::Install(&cloudStore);
    Enter("HomeTownScene", {{F::PLAYER_SAVE_DATA, P, true, true, true}});
    // Logged from outside any row or save: the manager locks on any exception it hears in the log,
    // not only on its own.
    engine::Debug::LogException(std::runtime_error("boom"));
    ASSERT_TRUE(manager->ErrorThrownDoNotSave);
    Journal().clear();

    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    EventManager::TriggerEvent(AllGameEvents::SAVE_CLOUD_DATA);
    engine().SendApplicationPause(true);
    EXPECT_EQ(Heard(), std::vector<std::string>{"ApplicationQuit"});  // pause still announces it
    Journal().clear();
    engine().SendApplicationQuit();
    // Unlike the pause above, a real quit under the lock raises no event at all, so the whole
    // journal is empty and not just the saves.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(cloudStore.uploads, 0);
    EXPECT_FALSE(fs::exists(PathOf(F::PLAYER_SAVE_DATA)));
}

TEST_F(SaveLoadManagerTest, FailingRowSaveStopsTheRowsAfterIt) {
    Enter("Town", {{F::PLAYER_SAVE_DATA}, {F::QUEST_DATA}, {F::TIME_SAVE_DATA}});
    // A component whose save throws.
    struct Failing : RecordOwner {
        void Save(SaveLoadFolderNames, F, bool) override { throw std::runtime_error("save failed"); }
    };
    auto* failing = owner->gameObject()->AddComponent<Failing>();
    // Replaces the middle of three rows. The first is saved, the second throws, and the third must
    // leave no file.
    manager->AllSceneSaveLoadData[1].ScriptToSaveLoadTo = failing;
    Journal().clear();
    manager->SaveAllGameData();
    EXPECT_EQ(Journal(), std::vector<std::string>{"save PLAYER_SAVE_DATA"});
    EXPECT_TRUE(manager->ErrorThrownDoNotSave);
    EXPECT_FALSE(fs::exists(PathOf(F::TIME_SAVE_DATA)));
}

// What one scene does on pause and resume: whether a file is written, and which events are heard
// at either point.
struct PauseCase {
    const char* scene;
    bool pausedSaves;
    std::vector<std::string> pauseEvents;
    std::vector<std::string> resumeEvents;
};

TEST_F(SaveLoadManagerTest, PauseAndResumeByScene) {
    // The tutorial scene neither saves nor announces anything. The town does both and also
    // announces the return, while the golf scene saves and announces the pause but stays silent on
    // resume.
    const std::vector<PauseCase> cases = {
        {"GolfTutorialScene", false, {}, {}},
        {"HomeTownScene", true, {"ApplicationQuit"}, {"ReopenedApp"}},
        {"GolfPrototypeScene", true, {"ApplicationQuit"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Removes the files written by the previous case; otherwise its player record would make
        // the file check pass or fail for the wrong scene.
        fs::remove_all(world().dataDir() / "ZGF0YQ");
        Enter(c.scene, {{F::PLAYER_SAVE_DATA}});
        Journal().clear();
        engine().SendApplicationPause(true);
        EXPECT_EQ(Heard(), c.pauseEvents);
        EXPECT_EQ(fs::exists(PathOf(F::PLAYER_SAVE_DATA)), c.pausedSaves);
        Journal().clear();
        engine().SendApplicationPause(false);
        EXPECT_EQ(Heard(), c.resumeEvents);
    }
}

TEST_F(SaveLoadManagerTest, QuitRaisesApplicationQuitThenSaves) {
    Enter("HomeTownScene", {{F::PLAYER_SAVE_DATA}});
    Journal().clear();
    engine().SendApplicationQuit();
    // The event comes first, so whatever its listeners change in the records is still included in
    // the save.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"event ApplicationQuit", "save PLAYER_SAVE_DATA"}));
    EXPECT_TRUE(fs::exists(PathOf(F::PLAYER_SAVE_DATA)));
}

TEST_F(SaveLoadManagerTest, CloudUploadFillsCloudRowsThenUploadsOnce) {
    CloudSaveStore::Install(&cloudStore);
    // The settings row between the two cloud rows is not marked for the cloud and must be passed
    // over.
    Enter("HomeTownScene", {{F::PLAYER_SAVE_DATA, P, true, true, true}, {F::SETTINGS_SAVE_DATA}, {F::TOWN_UPGRADE_SAVE_DATA, P, true, true, true}});
    owner->records[F::PLAYER_SAVE_DATA].gold = 31;
    Journal().clear();
    EventManager::TriggerEvent(AllGameEvents::SAVE_CLOUD_DATA);
    EXPECT_EQ(Work(), (std::vector<std::string>{"cloud PLAYER_SAVE_DATA", "cloud TOWN_UPGRADE_SAVE_DATA"}));
    // Both rows go into one set that is sent once, rather than one upload for each row.
    EXPECT_EQ(cloudStore.uploads, 1);
    EXPECT_EQ(SaveLoad<TestRecord>::LoadTutorialData(cloudStore.values.at("PLAYER_SAVE_DATA"))->gold, 31);
    // This key lacks the last letter of the file's name. Values are stored under that spelling,
    // and the table test below holds it in place, so it cannot be tidied without losing sight of
    // them.
    EXPECT_TRUE(cloudStore.values.count("TOWN_UPGRADE_SAVE_DAT"));
    EXPECT_FALSE(fs::exists(PathOf(F::PLAYER_SAVE_DATA)));  // a cloud save writes no file
}

TEST_F(SaveLoadManagerTest, ErrorReportCarriesRowsInMemoryAndOtherFilesRaw) {
    SaveLoad<TestRecord>::Save(WithGold(13), P, F::SETTINGS_SAVE_DATA);
    SaveLoad<TestRecord>::Save(WithGold(14), P, F::TUTORIAL_PROGRESS_DATA);
    SaveLoad<TestRecord>::Save(WithGold(15), T, F::GOLF_SAVE_DATA);
    SaveLoad<TestRecord>::Save(WithGold(16), P, F::GOLF_SAVE_DATA);  // the wrong folder for this file
    // The first two rows are reported from memory, even without a file on disk. The third does not
    // save, so it is treated as a file that no row names.
    Enter("GolfPrototypeScene", {{F::PLAYER_PARTY, T}, {F::COURSE_SAVE_TEMP, T}, {F::IN_SESSIONS_DATA, P, true, false}});
    owner->records[F::PLAYER_PARTY].gold = 77;

    auto entries = manager->ReportBuggedSaveData();
    std::map<std::string, std::optional<ByteBuffer>> byName;
    for (auto& e : entries) byName[e.fileName] = e.fileData;
    // The table's 22 files less EXAMPLE_CLUSTER, which is left out of the report.
    EXPECT_EQ(entries.size(), 21u);
    // Entries for the rows come first, in row order, ahead of the files read from disk.
    EXPECT_EQ(entries[0].fileName, "PLAYER_PARTY");
    EXPECT_EQ(entries[1].fileName, "COURSE_SAVE_TEMP");
    EXPECT_FALSE(byName.count("EXAMPLE_CLUSTER"));
    auto plain = byName.at("PLAYER_PARTY");
    ASSERT_TRUE(plain.has_value());
    EXPECT_NE(std::string(plain->begin(), plain->end()).find("\"gold\": 77"), std::string::npos);
    // Files outside the rows are reported byte for byte as stored, still encrypted, whereas the
    // row above is readable text.
    EXPECT_EQ(byName.at("SETTINGS_SAVE_DATA"), savetest::ReadFile(PathOf(F::SETTINGS_SAVE_DATA)));
    EXPECT_EQ(byName.at("TUTORIAL_PROGRESS_DATA"), savetest::ReadFile(PathOf(F::TUTORIAL_PROGRESS_DATA)));
    // Two golf files exist, with 15 in the temporary folder and 16 in the persistent one. The
    // report must take the one from the folder the table assigns.
    EXPECT_EQ(byName.at("GOLF_SAVE_DATA"), savetest::ReadFile(PathOf(F::GOLF_SAVE_DATA, T)));
    // A file that does not exist keeps its entry but has no data, so a reader can tell absent from
    // empty.
    EXPECT_FALSE(byName.at("QUEST_DATA").has_value());
    // A row that does not save is read raw like any file it does not name.
    EXPECT_FALSE(byName.at("IN_SESSIONS_DATA").has_value());
}

TEST_F(SaveLoadManagerTest, LogHookGoesWithItsManager) {
    Enter("Town", {{F::PLAYER_SAVE_DATA}});
    engine().scenes().LoadScene("Empty");
    Step();
    engine::Debug::LogException(std::runtime_error("after the scene"));  // must not touch the old manager
    Enter("Town2", {{F::PLAYER_SAVE_DATA}});
    // The exception logged between the two scenes must not lock a manager created afterwards.
    EXPECT_FALSE(manager->ErrorThrownDoNotSave);
}

TEST(SaveFileTableTest, TwentyTwoFilesWithFoldersAndCloudKeys) {
    EXPECT_EQ(SaveFileTable::Entries().size(), 22u);
    // Each entry sits at the index equal to its enum value, so adding or moving a file in only one
    // of the two places fails here.
    for (int i = 0; i < SAVE_LOAD_FILE_COUNT; ++i) EXPECT_EQ(static_cast<int>(SaveFileTable::Entries()[i].file), i);
    EXPECT_EQ(SaveFileTable::CloudKey(F::TOWN_UPGRADE_SAVE_DATA), "TOWN_UPGRADE_SAVE_DAT");
    EXPECT_EQ(SaveFileTable::CloudKey(F::PLAYER_SAVE_DATA), "PLAYER_SAVE_DATA");
    int cloud = 0;
    for (auto& e : SaveFileTable::Entries()) cloud += std::string(e.cloudKey).empty() ? 0 : 1;
    // The 22 files less the 8 listed below, whose key is empty because they have no place in the
    // cloud.
    EXPECT_EQ(cloud, 14);
    for (auto f : {F::EXAMPLE_CLUSTER, F::GOLF_SAVE_DATA, F::BATTLE_SAVE_DATA, F::IN_SESSIONS_DATA, F::PLAYER_PARTY, F::COURSE_SAVE_TEMP,
                   F::SETTINGS_SAVE_DATA, F::ACHIEVEMENT_DATA})
        EXPECT_EQ(SaveFileTable::CloudKey(f), "") << EnumName(f);
    for (auto f : {F::GOLF_SAVE_DATA, F::BATTLE_SAVE_DATA, F::PLAYER_PARTY, F::COURSE_SAVE_TEMP})
        EXPECT_EQ(SaveFileTable::Entry(f).folder, SaveLoadFolderNames::TEMP_DATA_FOLDER);
    // No folder is assigned to this file, so code that reads the table has to cope with the
    // absence.
    EXPECT_FALSE(SaveFileTable::Entry(F::IN_SESSIONS_DATA).folder.has_value());
    EXPECT_EQ(std::string(EnumName(F::ACHIEVEMENT_DATA)), "ACHIEVEMENT_DATA");
    EXPECT_EQ(ParseSaveLoadFileName("QUEST_DATA"), F::QUEST_DATA);
}

}  // namespace
