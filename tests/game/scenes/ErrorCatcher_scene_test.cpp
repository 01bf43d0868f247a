#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "game/ui/ItemPicture.h"
#include "game/core/EventManager.h"
#include "game/persistence/DebuggerManager.h"
#include "game/persistence/FatalErrorDataRevertChoice.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scenes/ErrorCatcherBuilder.h"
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

/// Owns one file: the player record.
class PlayerRows : public RequiresSaveLoad {
public:
    TestRecord record;
    // A load that yields no record leaves a default one in place, so the owner is usable either
    // way.
    void Load(SaveLoadFolderNames folder, F file) override { record = SaveLoad<TestRecord>::Load(folder, file).value_or(TestRecord{}); }
    // Cloud saves are passed over, only the local file is written.
    void Save(SaveLoadFolderNames folder, F file, bool isCloudSave) override {
        if (!isCloudSave) SaveLoad<TestRecord>::Save(record, folder, file);
    }
    // Reports the record as it is in memory, not as it is on disk, and ignores which file is asked
    // for because this owner has just one.
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames, F) override {
        return SaveLoad<TestRecord>::ConfigureBugReportData(record);
    }
    void PrintCurrentSaveData() override {}
    void LoadInTutorialData(F, const std::string&) override {}
};

class ErrorCatcherTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Made after the engine's setup because the services keep their files under the world's
        // data folder, and dropped before the engine's teardown for the same reason.
        scope_ = std::make_unique<testing_support::LocalServicesScope>((world().dataDir() / "services").string());
    }
    void TearDown() override {
        scope_.reset();
        EngineTest::TearDown();
    }
    // The reference is good only as long as scope_ holds its services, so it must not be kept past
    // TearDown.
    services::LocalErrorReports& reports() { return *scope_->standIns().reports; }

    /// A town-like scene whose one row is the player record.
    void Enter() {
        world().AddScene("HomeTownScene", [this](engine::Scene&) {
            auto* root = engine::GameObject::Create("Managers");
            // Kept inactive while it is filled. The save manager must find its row and the catcher
            // must be built before anything wakes, since a load that fails on waking has to reach
            // the catcher already.
            root->SetActive(false);
            root->AddComponent<EventManager>();
            owner = root->AddComponent<PlayerRows>();
            manager = root->AddComponent<SaveLoadManager>();
            SaveData row;
            row.ScriptToSaveLoadTo = owner;
            row.FileName = F::PLAYER_SAVE_DATA;
            manager->AllSceneSaveLoadData.push_back(row);
            catcher = error_catcher::Build(manager);
            root->SetActive(true);
        });
        engine().scenes().LoadSceneNow("HomeTownScene");
    }
    // Nothing is thrown here: the exception goes to the engine's log, which is where the catcher
    // picks it up.
    void Fail(const std::string& what) { engine::Debug::LogException(std::runtime_error(what), "Test"); }
    // Looks at the whole chain of parents, so a screen that is switched on under a hidden parent
    // does not count as shown.
    bool FatalShown() { return catcher->FatalErrorUI->activeInHierarchy(); }

    std::unique_ptr<testing_support::LocalServicesScope> scope_;
    PlayerRows* owner = nullptr;
    SaveLoadManager* manager = nullptr;
    DebuggerManager* catcher = nullptr;
};

TEST_F(ErrorCatcherTest, ThreeFailuresMakeThreeEntriesOneReportAndOneFatalScreen) {
    reports().ConfigureAfter(0.0);
    Enter();
    EXPECT_FALSE(catcher->DebugErrorButton->activeSelf());
    Fail("first");
    Fail("second");
    Fail("third");
    StepFrames(5);

    EXPECT_EQ(catcher->entryCount(), 3);
    EXPECT_EQ(catcher->DebugSpawnPoint->transform()->childCount(), 3);
    EXPECT_TRUE(catcher->DebugErrorButton->activeSelf());
    EXPECT_EQ(catcher->BouncingError->GetComponent<engine::Image>()->sprite(), game::ItemPictures::ForMark(game::PictureMark::WARNING));
    EXPECT_TRUE(FatalShown());
    // After a fatal error the state in memory may be damaged, so the manager is told not to write
    // it over the player's files.
    EXPECT_TRUE(manager->ErrorThrownDoNotSave);
    ASSERT_EQ(reports().sent().size(), 1u);
    const auto& report = reports().sent()[0].report;
    EXPECT_NE(report.summary.find("HomeTownScene: "), std::string::npos);
    // Three failures are listed but one report goes out, and it is the first failure that it
    // describes.
    EXPECT_NE(report.summary.find("first"), std::string::npos);
    ASSERT_FALSE(report.attachments.empty());
    EXPECT_EQ(report.attachments[0].title, "Stack Trace");
    EXPECT_EQ(report.attachments[0].fileName, "StrackTrace.txt");
    EXPECT_EQ(report.dimensions.count("Platform.Version"), 1u);

    // The button opens and closes the list with its input blocker.
    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(catcher->DebugErrorButton.get()));
    EXPECT_TRUE(catcher->DebugPanel->activeSelf());
    EXPECT_TRUE(catcher->BlockAllInputPanel->activeSelf());
    catcher->ToggleErrorPanel();
    EXPECT_FALSE(catcher->DebugPanel->activeSelf());
}

TEST_F(ErrorCatcherTest, TheFatalScreenOpensWithinTenSecondsAndTheReportFollowsOnceConfigured) {
    reports().NeverConfigure();
    Enter();
    Fail("while configuring");
    // Stops half a second short of the limit. The next step of one second ends half a second past
    // it, so the screen must open inside that window although no report could be sent.
    world().StepSeconds(DebuggerManager::FATAL_SCREEN_LATEST_SECONDS - 0.5f);
    EXPECT_FALSE(FatalShown());
    world().StepSeconds(1.0f);
    EXPECT_TRUE(FatalShown());
    EXPECT_TRUE(reports().sent().empty());

    // A second failure arrives while the first is still waiting to be sent. Once the service is
    // configured there must be one report, and it must still be about the first.
    Fail("a later one");
    reports().ConfigureAfter(0.0);
    StepFrames(3);
    ASSERT_EQ(reports().sent().size(), 1u);
    EXPECT_NE(reports().sent()[0].report.summary.find("while configuring"), std::string::npos);
}

TEST_F(ErrorCatcherTest, ARecordThatFailsToLoadAtTheStartReachesTheCatcher) {
    SaveLoad<TestRecord>::Save(TestRecord{}, P, F::PLAYER_SAVE_DATA);
    auto path = SaveLoadFiles::GetFilePath(P, F::PLAYER_SAVE_DATA);
    auto bytes = savetest::ReadFile(path);
    // Flipping bits with a mask that is not zero is sure to change the byte, so the file no longer
    // holds what was saved. The file must not be empty for back() to be valid.
    bytes.back() ^= 0x33;
    savetest::WriteFile(path, bytes);
    reports().ConfigureAfter(0.0);

    // No Fail here: the only error is the one raised while the scene loads its row.
    Enter();
    StepFrames(3);
    EXPECT_EQ(catcher->entryCount(), 1);
    EXPECT_TRUE(FatalShown());
    EXPECT_EQ(reports().sent().size(), 1u);
}

TEST_F(ErrorCatcherTest, AttachmentsCarryTheSceneRecordsAndRawBytesOfOtherFilesThatExist) {
    SaveLoad<TestRecord>::Save(TestRecord{}, T, F::GOLF_SAVE_DATA);
    reports().ConfigureAfter(0.0);
    Enter();
    // Changed in memory and not saved by the test, so finding 1234 in the attachment shows that
    // the bytes came from the owner's live record.
    owner->record.gold = 1234;
    Fail("boom");
    StepFrames(3);
    ASSERT_EQ(reports().sent().size(), 1u);
    std::map<std::string, std::string> byTitle;
    for (const auto& a : reports().sent()[0].report.attachments) byTitle[a.title] = a.bytes;
    // The count is checked before the entry is read, because operator[] on a missing title would
    // quietly add an empty one.
    ASSERT_EQ(byTitle.count("PLAYER_SAVE_DATA"), 1u);
    EXPECT_NE(byTitle["PLAYER_SAVE_DATA"].find("1234"), std::string::npos);
    // This file has no owner in the scene but exists on disk, so it is attached as it lies there.
    // The battle file was not written and must not appear.
    EXPECT_EQ(byTitle.count("GOLF_SAVE_DATA"), 1u);
    EXPECT_EQ(byTitle.count("BATTLE_SAVE_DATA"), 0u);
}

TEST_F(ErrorCatcherTest, TheTwoChoicesEmptyTheRunAndKeepOrDropTheLocalDataThenQuit) {
    struct Case {
        int decision;
        bool playerKept;
    };
    for (Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.decision);
        // Written again in each round, because the decision of the round before removes some of
        // them.
        for (F f : {F::PLAYER_SAVE_DATA, F::TUTORIAL_PROGRESS_DATA, F::SETTINGS_SAVE_DATA})
            SaveLoad<TestRecord>::Save(TestRecord{}, P, f);
        SaveLoad<TestRecord>::Save(TestRecord{}, T, F::COURSE_SAVE_TEMP);
        reports().ConfigureAfter(0.0);
        Enter();
        Fail("boom");
        StepFrames(3);
        ASSERT_TRUE(FatalShown());
        auto* screen = catcher->FatalErrorUI->GetComponent<FatalErrorDataRevertChoice>();
        screen->LoadDataDecision(c.decision);
        EXPECT_TRUE(engine().quitRequested());
        EXPECT_FALSE(fs::exists(SaveLoadFiles::GetFilePath(T, F::COURSE_SAVE_TEMP)));
        EXPECT_EQ(fs::exists(SaveLoadFiles::GetFilePath(P, F::PLAYER_SAVE_DATA)), c.playerKept);
        // Progress of the tutorial and the settings survive both choices. Only the player record
        // depends on the decision, and the run's temporary file goes in either case.
        EXPECT_TRUE(fs::exists(SaveLoadFiles::GetFilePath(P, F::TUTORIAL_PROGRESS_DATA)));
        EXPECT_TRUE(fs::exists(SaveLoadFiles::GetFilePath(P, F::SETTINGS_SAVE_DATA)));
    }
}

TEST_F(ErrorCatcherTest, TheCloudChoiceIsEnabledOnlyWhenSignedIn) {
    // The sign-in is set to fail before the scene starts, so the fatal screen opens for a player
    // who is not signed in.
    scope_->standIns().game->controls().Fail("signIn");
    reports().ConfigureAfter(0.0);
    Enter();
    Fail("boom");
    StepFrames(5);
    auto* screen = catcher->FatalErrorUI->GetComponent<FatalErrorDataRevertChoice>();
    ASSERT_TRUE(screen->cloudSaveButton);
    EXPECT_FALSE(screen->cloudSaveButton->interactable());
    // Reports a successful sign-in straight to the screen, which must enable the button while it
    // is already open.
    screen->SignInCallback(true);
    EXPECT_TRUE(screen->cloudSaveButton->interactable());
}

}  // namespace
