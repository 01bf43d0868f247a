/*
 * Drives the splash and title screens against prepared save files and a local cloud, then checks
 * where the player ends up and which files survive. The splash tests write local records or a
 * cloud copy first and then enter the scene, because the account check and the restore act on what
 * they find there. The routing tests create the title by hand and feed it the tutorial and session
 * records directly. Results are read from the active scene or the title's destination, the files
 * on disk and the stored cloud copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/scenes/SceneList.h"
#include "game/startup/SplashScreenAutoCloudLoad.h"
#include "game/startup/SplashVideo.h"
#include "game/startup/TitleManager.h"
#include "game/startup/TitleStartedSave.h"
#include "tests/game/persistence/SaveTestRecords.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

namespace fs = std::filesystem;
using namespace game;
using savetest::TestRecord;
using F = SaveLoadFileNames;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto T = SaveLoadFolderNames::TEMP_DATA_FOLDER;

bool Exists(SaveLoadFolderNames folder, F file) { return fs::exists(SaveLoadFiles::GetFilePath(folder, file)); }

class StartupTest : public testing_support::EngineTest {
protected:
    // The services keep their files under this test's own data folder, so one test's accounts and
    // cloud copies cannot leak into the next. The scenes are registered last and loaded by the
    // tests themselves, once their files are in place.
    void SetUp() override {
        EngineTest::SetUp();
        CloudSaveAdapter::Reset();
        scope_ = std::make_unique<testing_support::LocalServicesScope>((world().dataDir() / "services").string(),
                                                                      (world().dataDir() / "cloud").string());
        RegisterScenes(engine().scenes());
    }
    // The services go first because their files lie in the world's data folder; the world is torn
    // down after nothing uses it any more.
    void TearDown() override {
        scope_.reset();
        CloudSaveAdapter::Reset();
        EngineTest::TearDown();
    }
    services::LocalServices& stand() { return scope_->standIns(); }

    // With the account identifier left empty the check has just the user name to go by: "player"
    // passes in the video test, while "A" is stopped when B is signed in.
    void SavePlayer(const std::string& user, const std::string& version = "1.030r", const std::string& accountId = "") {
        SavedPlayerIdentity p;
        p.playerUserID = user;
        p.playerAccountID = accountId;
        p.currentAppVersion = version;
        SaveLoad<SavedPlayerIdentity>::Save(p, P, F::PLAYER_SAVE_DATA);
    }
    /// A cloud copy for `account` holding a player record of `version`, plus extra keys.
    void PutCloudCopy(const std::string& account, const std::string& version, std::map<std::string, std::string> extra = {}) {
        services::KeyValueSet set;
        SavedPlayerIdentity p;
        p.playerUserID = account;
        p.currentAppVersion = version;
        // The record is stored in the same encoded form the game uploads, so a restore has to
        // decode it. A plain string passed through the extra keys makes that decoding fail.
        set.Set("PLAYER_SAVE_DATA", SaveLoad<SavedPlayerIdentity>::SaveToCloud(p));
        // Extras are set after the player record, so a test can add further records beside it.
        for (auto& [k, v] : extra) set.Set(k, v);
        services::SavedGameMetadata meta;
        meta.name = "GameData";
        meta.totalPlayTimeSeconds = 60;
        // The copy is filed under the account name, so a restore can find it when that same
        // account is signed in; without a switch that is "player".
        stand().cloud->SetCloudCopy(account, set.ToSavedGameBytes(), meta);
    }
    SplashScreenAutoCloudLoad* Splash() { return engine::Object::FindObjectOfType<SplashScreenAutoCloudLoad>(); }
    void EnterSplash() {
        engine().scenes().LoadSceneNow("SplashScreen");
        ASSERT_NE(Splash(), nullptr);
    }
    /// Steps until the splash has asked for a scene (or `seconds` of game time pass).
    bool RunSplash(float seconds = 10.0f) {
        // Counts game time in frames of a sixtieth of a second, so the default of 10 seconds gives
        // up after about 600 steps. The scene is looked at before stepping, so a splash that has
        // already gone returns at once.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (engine().scenes().activeSceneName() != "SplashScreen") return true;
            Step();
        }
        return false;
    }
    // Maps each regular file's path to its bytes, starting one level above the persistent folder
    // so that its sibling folders count too. Comparing two snapshots therefore reveals an added, a
    // deleted or a rewritten file.
    std::map<std::string, std::vector<uint8_t>> Snapshot() {
        std::map<std::string, std::vector<uint8_t>> files;
        auto root = fs::path(SaveLoadFiles::GetFolderPath(P)).parent_path();
        // A missing root gives an empty map, since walking a folder that does not exist would
        // throw.
        if (!fs::exists(root)) return files;
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) files[e.path().string()] = savetest::ReadFile(e.path());
        return files;
    }

    std::unique_ptr<testing_support::LocalServicesScope> scope_;
};

TEST_F(StartupTest, TheTitleRepairsOrRefusesSavesOfOtherVersions) {
    struct Case {
        const char* version;
        bool tempGone, townGone, roomsGone, newer;
    };
    // The first three flags name the files that must be gone after loading, the last whether the
    // save is too new. 0.030r loses the course, the town and the caddie rooms, 0.035r just the
    // course; 1.031r loses nothing but leaves the title without a destination.
    const Case cases[] = {
        {"0.030r", true, true, true, false},  {"0.035r", true, false, false, false}, {"1.031r", false, false, false, true},
        {"1.030x", true, false, true, false}, {"1.030b", false, false, false, false}, {"abc.dr", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // All three files are written again for each version, as the case before may have deleted
        // some of them.
        SaveLoad<TestRecord>::Save(TestRecord{}, T, F::COURSE_SAVE_TEMP);
        SaveLoad<TestRecord>::Save(TestRecord{}, P, F::TOWN_UPGRADE_SAVE_DATA);
        SaveLoad<TestRecord>::Save(TestRecord{}, P, F::CADDIE_ROOM_DATA);
        SaveLoad<TutorialSaveData>::Save({0, true, ""}, P, F::TUTORIAL_PROGRESS_DATA);
        // The session is stored as active under the version being tried, so the title has a run it
        // could resume.
        SaveLoad<GameManagerSaveLoad>::Save({true, c.version}, P, F::IN_SESSIONS_DATA);

        TitleManager* title = testing_support::MakeObjectWith<TitleManager>("Title");
        // The tutorial record is loaded before the session, the same order as in the routing test
        // below.
        title->Load(P, F::TUTORIAL_PROGRESS_DATA);
        title->Load(P, F::IN_SESSIONS_DATA);
        // The stored session says active, yet it is dropped in all six cases, even for 1.030b
        // where no file is removed. A course from another version is therefore never resumed here.
        EXPECT_FALSE(title->hasActiveSession);
        EXPECT_EQ(title->newerSaveData, c.newer);
        EXPECT_EQ(!Exists(T, F::COURSE_SAVE_TEMP), c.tempGone);
        EXPECT_EQ(!Exists(P, F::TOWN_UPGRADE_SAVE_DATA), c.townGone);
        EXPECT_EQ(!Exists(P, F::CADDIE_ROOM_DATA), c.roomsGone);
        EXPECT_EQ(title->Destination(), c.newer ? "" : "HomeTownScene");
        // Destroyed at once and not at the end of a frame, so the next case starts with a fresh
        // title and no flags left over.
        engine::Object::DestroyImmediate(title->gameObject());
    }
}

TEST_F(StartupTest, TheTitleRoutesByTutorialAndSession) {
    TitleManager* title = testing_support::MakeObjectWith<TitleManager>("Title");
    // No tutorial file exists yet, which the title takes as a new player.
    title->Load(P, F::TUTORIAL_PROGRESS_DATA);
    EXPECT_EQ(title->Destination(), "CharacterCreatorScene");

    SaveLoad<TutorialSaveData>::Save({0, true, ""}, P, F::TUTORIAL_PROGRESS_DATA);
    // The version 1.030r keeps the session alive, unlike the versions in the test above, so the
    // title goes to the course and not to the town.
    SaveLoad<GameManagerSaveLoad>::Save({true, "1.030r"}, P, F::IN_SESSIONS_DATA);
    title->Load(P, F::TUTORIAL_PROGRESS_DATA);
    title->Load(P, F::IN_SESSIONS_DATA);
    EXPECT_EQ(title->Destination(), "GolfPrototypeScene");
}

TEST_F(StartupTest, ATestSaveWhileSignedInIsWipedWithItsCloudCopyAndTheGameQuits) {
    SavePlayer("player", "1.025b");
    SaveLoad<TestRecord>::Save(TestRecord{}, T, F::COURSE_SAVE_TEMP);
    PutCloudCopy("player", "1.030r");
    EnterSplash();
    // The quit comes after a delay: not yet at 0.3 s, but done by 0.8 s in all.
    world().StepSeconds(0.3f);
    EXPECT_FALSE(engine().quitRequested());
    world().StepSeconds(0.5f);
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_FALSE(Exists(P, F::PLAYER_SAVE_DATA));
    EXPECT_FALSE(Exists(T, F::COURSE_SAVE_TEMP));
    EXPECT_FALSE(stand().cloud->CloudCopy("player").has_value());
}

TEST_F(StartupTest, AnotherAccountsSaveWarnsAndKeepingTheNewAccountRestoresItsCloudCopy) {
    SavePlayer("A");
    SaveLoad<TutorialSaveData>::Save({0, true, ""}, P, F::TUTORIAL_PROGRESS_DATA);
    // Settings and quests are both local records, but a change of account treats them differently:
    // the settings stay and the quests go, as checked at the end.
    SaveLoad<TestRecord>::Save(TestRecord{}, P, F::SETTINGS_SAVE_DATA);
    SaveLoad<TestRecord>::Save(TestRecord{}, P, F::QUEST_DATA);
    // The save on disk belongs to A while B is signed in, which is what raises the warning. B's
    // cloud copy is ready before the splash looks for it.
    stand().game->SwitchAccount("B");
    PutCloudCopy("B", "1.030r");
    EnterSplash();
    StepFrames(5);
    SplashScreenAutoCloudLoad* splash = Splash();
    ASSERT_TRUE(splash->SignInWarningMessage->activeSelf());
    // The warning names the owner of the save on disk, not the account now signed in.
    EXPECT_EQ(splash->UsernameLoggedIn->text(), "A");

    testing_support::UiDriver ui(world());
    // Keeping the account means the one signed in, so the player record that follows must be B's.
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Keep account")));
    ASSERT_TRUE(RunSplash());
    auto player = SaveLoad<SavedPlayerIdentity>::Load(P, F::PLAYER_SAVE_DATA);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerUserID, "B");
    EXPECT_FALSE(Exists(P, F::QUEST_DATA));
    EXPECT_TRUE(Exists(P, F::SETTINGS_SAVE_DATA));
    // The kept tutorial record is replaced by the cloud copy's: none there, so a finished tutorial.
    EXPECT_TRUE(SaveLoad<TutorialSaveData>::Load(P, F::TUTORIAL_PROGRESS_DATA)->tutorialIsCompleted);
}

TEST_F(StartupTest, TheAccountCheckComparesTheStoredIdentifierNotTheDisplayName) {
    // Same display name, another account: display names are not unique.
    SavePlayer("player", "1.030r", "someone-else");
    EnterSplash();
    StepFrames(5);
    EXPECT_TRUE(Splash()->SignInWarningMessage->activeSelf());
}

TEST_F(StartupTest, ACloudCopyWithoutTutorialRecordRestoresAFinishedTutorialAndTheTitleGoesToTown) {
    PutCloudCopy("player", "1.030r");
    EnterSplash();
    ASSERT_TRUE(RunSplash());
    EXPECT_EQ(engine().scenes().activeSceneName(), "TitleScene");
    auto tutorial = SaveLoad<TutorialSaveData>::Load(P, F::TUTORIAL_PROGRESS_DATA);
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->tutorialIsCompleted);
    // A restored finished tutorial carries no scene name, so there is no tutorial scene to go back
    // to.
    EXPECT_EQ(tutorial->tutorialSceneName, "");
    TitleManager* title = engine::Object::FindObjectOfType<TitleManager>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Destination(), "HomeTownScene");
}

TEST_F(StartupTest, ACloudCopyWithOneUndecodableValueChangesNoLocalFileAndSaysSo) {
    SaveLoad<TestRecord>::Save(TestRecord{}, P, F::SETTINGS_SAVE_DATA);
    // The player record in this copy is good and the quest value is not. The restore has to find
    // that out before writing, or the good record would already be on disk.
    PutCloudCopy("player", "1.030r", {{"QUEST_DATA", "not an encrypted record"}});
    auto before = Snapshot();
    EnterSplash();
    StepFrames(10);
    SplashScreenAutoCloudLoad* splash = Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->restoreFailedText->gameObject()->activeSelf());
    // The message has to name the key that failed, so the player or a bug report can tell which
    // record it was.
    EXPECT_NE(splash->restoreFailedText->text().find("QUEST_DATA"), std::string::npos);
    EXPECT_EQ(Snapshot(), before);
    ASSERT_TRUE(RunSplash());
    // Compared a second time after the splash has moved on, so a late write would show as well.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(StartupTest, ACloudCopyOfATestBuildIsDeletedAndNothingIsWritten) {
    PutCloudCopy("player", "1.020b");
    EnterSplash();
    ASSERT_TRUE(RunSplash());
    EXPECT_FALSE(stand().cloud->CloudCopy("player").has_value());
    EXPECT_FALSE(Exists(P, F::PLAYER_SAVE_DATA));
}

TEST_F(StartupTest, TheTitleFollowsTheVideoLengthOverItsSpeedPlusAFifth) {
    SavePlayer("player");
    EnterSplash();
    auto* video = engine::Object::FindObjectOfType<SplashVideo>();
    // Set before the first step, because the wait is worked out from these values: 4 s of video at
    // double speed plays for 2 s.
    video->length = 4.0f;
    video->playbackSpeed = 2.0f;
    StepFrames(2);  // the service finishes starting and the wait begins
    // The scene must still be the splash after 2.1 s and the title after 2.4 s, so the change
    // falls within that window.
    world().StepSeconds(2.1f);
    EXPECT_EQ(engine().scenes().activeSceneName(), "SplashScreen");
    world().StepSeconds(0.3f);
    EXPECT_EQ(engine().scenes().activeSceneName(), "TitleScene");
}

/// Notes the title events it hears, with the time each came.
class TitleEventProbe : public engine::Component {
public:
    std::vector<std::pair<std::string, float>> heard;
    void OnStart(const EventPayload&) { heard.emplace_back("start", engine::Time::time()); }
    void OnEnd(const EventPayload&) { heard.emplace_back("end", engine::Time::time()); }
    // Subscribes as soon as the probe is enabled, which is why the test creates the event manager
    // before it.
    void OnEnable() override {
        EventManager::Listen(true, this, {{AllGameEvents::TITLE_START_ANIM, &TitleEventProbe::OnStart},
                                          {AllGameEvents::TITLE_END_ANIM, &TitleEventProbe::OnEnd}});
    }
};

TEST_F(StartupTest, TheTitleTapRaisesTheStartAtOnceAndTheEndWhenThePanelHasGone) {
    testing_support::MakeObjectWith<EventManager>("Events");
    auto* probe = testing_support::MakeObjectWith<TitleEventProbe>("Probe");
    auto* overlay = testing_support::MakeObjectWith<TitleStartedSave>("Title Overlay");
    overlay->ClickToContinuePanel = engine::GameObject::Create("Tap To Continue");
    float tapped = engine::Time::time();
    overlay->StartGame();
    // A second tap right after the first must not raise the start again; the probe has heard one
    // event by the next line.
    overlay->StartGame();
    ASSERT_EQ(probe->heard.size(), 1u);
    world().StepSeconds(1.0f);
    // The count is asserted before the second entry is read, so a missing end event fails the test
    // instead of reading past the list.
    ASSERT_EQ(probe->heard.size(), 2u);
    EXPECT_EQ(probe->heard[1].first, "end");
    // The end is due 0.7 s after the tap; the tolerance of 0.02 s is a little more than one frame
    // at 60 per second.
    EXPECT_NEAR(probe->heard[1].second - tapped, 0.7f, 0.02f);
    EXPECT_NEAR(overlay->ClickToContinuePanel->transform()->localPosition().y, 2000.0f, 0.01f);
}

}  // namespace
