/*
 * Exercises cloud saving as several devices of one account would meet it, by switching between
 * data folders that share one cloud folder. UseDevice signs in, installs a fresh adapter and hooks
 * its two callbacks to fields of the fixture; Upload then sends a set, and the tests read those
 * fields, the adapter's state and the cloud copy. Uploads, downloads and sign-in finish over later
 * frames, so results are read only after stepping. A conflict arises either from two devices
 * really writing in turn or from one produced directly in the local cloud service.
 */
#include "game/persistence/CloudSaveAdapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;

namespace {

class CloudSaveAdapterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The adapter is a single shared instance, so it is cleared before and after each test to
        // keep one test's pending conflict and callbacks out of the next.
        CloudSaveAdapter::Reset();
    }
    void TearDown() override {
        scope_.reset();
        CloudSaveAdapter::Reset();
        EngineTest::TearDown();
    }
    /// The services of one data folder ("device"), all devices sharing one cloud folder.
    void UseDevice(const std::string& name) {
        // The old services are destroyed before the new ones are built. Assigning the new scope
        // directly would construct it first, and two sets of services would exist at once.
        scope_.reset();
        scope_ = std::make_unique<testing_support::LocalServicesScope>((world().dataDir() / name).string(),
                                                                      (world().dataDir() / "cloud").string());
        auto& account = services::Services::Game();
        account.Start(true, true, false);
        // Sign-in completes over frames. A failed assertion on the next line leaves only this
        // helper, not the test that called it.
        StepFrames(3);
        ASSERT_TRUE(account.IsSignedIn());
        // A new adapter for the new device: whatever the previous device left undecided must not
        // carry over.
        CloudSaveAdapter::Reset();
        auto& adapter = CloudSaveAdapter::Instance();
        adapter.Install();
        // Both handlers write into the fixture, so an untouched choiceLocal means that no choice
        // was asked for.
        adapter.onChoiceNeeded = [this](const std::string& local, const services::SavedGameMetadata&, const std::string& remote,
                                        const services::SavedGameMetadata&) {
            choiceLocal = local;
            choiceRemote = remote;
        };
        adapter.onChoiceWritten = [this](bool ok, MERGE_DATA_SELECTED side, const services::KeyValueSet& set) {
            written = ok;
            writtenSide = side;
            writtenSet = set;
        };
    }
    /// Puts `player` under the player key with a save identifier and uploads the set.
    void Upload(const std::string& player, const std::string& guid = "save-1") {
        auto& cloud = services::Services::Cloud();
        cloud.SetString("PLAYER_SAVE_DATA", player);
        cloud.SetString("dataGUID", guid);
        cloud.SetString("deviceID", engine::Application::deviceUniqueIdentifier());
        cloud.UploadSet();
        StepFrames(5);
    }
    services::LocalCloudSave& standIn() { return *scope_->standIns().cloud; }
    // Builds the bytes of a saved game without uploading them, so that a conflict can be given any
    // save identifier and device on either side.
    std::string SetBytes(const std::string& player, const std::string& guid, const std::string& device) {
        services::KeyValueSet set;
        set.Set("PLAYER_SAVE_DATA", player);
        set.Set("dataGUID", guid);
        set.Set("deviceID", device);
        return set.ToSavedGameBytes();
    }
    services::SavedGameMetadata Meta(double playSeconds, long long revision) {
        services::SavedGameMetadata m;
        m.name = "GameData";
        m.totalPlayTimeSeconds = playSeconds;
        m.revision = revision;
        return m;
    }

    std::unique_ptr<testing_support::LocalServicesScope> scope_;
    std::string choiceLocal, choiceRemote;
    // Empty until a chosen side has been written, which tells "never reported" apart from
    // "reported as failed".
    std::optional<bool> written;
    MERGE_DATA_SELECTED writtenSide = MERGE_DATA_SELECTED::LOCAL_DATA;
    services::KeyValueSet writtenSet;
};

TEST_F(CloudSaveAdapterTest, TheDownloadedBytesReadAsBase64OrAsTheSetItself) {
    services::KeyValueSet set;
    set.Set("QUEST_DATA", "q");
    // Empty input is a valid empty answer, not a failure; only text that reads in neither form
    // gives no value, as the last line checks.
    EXPECT_EQ(CloudSaveAdapter::GetDataString(""), std::string());
    EXPECT_EQ(CloudSaveAdapter::GetDataString(set.Serialize()), set.Serialize());
    EXPECT_EQ(CloudSaveAdapter::GetDataString(set.ToSavedGameBytes()), set.Serialize());
    EXPECT_FALSE(CloudSaveAdapter::GetDataString("%%not base64%%").has_value());
}

TEST_F(CloudSaveAdapterTest, TwoDevicesOnOneAccountMeetARealConflictAndTheCloudSideIsKeptWhole) {
    UseDevice("device-a");
    Upload("player of A");
    // The second device reads the account's copy first, then saves a game of its own.
    UseDevice("device-b");
    bool downloaded = false;
    // Reading the account's copy first makes B's upload a successor of A's, so it raises no
    // conflict. Without it, B would be the one to collide.
    CloudSaveAdapter::Instance().LoadDataString([&](std::optional<std::string> text) { downloaded = text.has_value(); });
    StepFrames(5);
    ASSERT_TRUE(downloaded);
    Upload("player of B", "save-2");
    ASSERT_FALSE(CloudSaveAdapter::Instance().conflictPending());
    // Back in A's folder, which knows nothing of B's upload. A's next upload therefore starts from
    // an outdated copy and collides with "save-2".
    UseDevice("device-a");
    Upload("player of A, later");

    EXPECT_TRUE(CloudSaveAdapter::Instance().conflictPending());
    EXPECT_EQ(choiceLocal, "player of A, later");
    EXPECT_EQ(choiceRemote, "player of B");

    CloudSaveAdapter::Instance().SelectSaveData(MERGE_DATA_SELECTED::REMOTE_DATA);
    StepFrames(10);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(*written);
    EXPECT_EQ(writtenSide, MERGE_DATA_SELECTED::REMOTE_DATA);
    EXPECT_EQ(writtenSet.Get("PLAYER_SAVE_DATA"), "player of B");
    // The remote side is kept with its player data, but the written set carries the identifier of
    // the device that made the choice.
    EXPECT_EQ(writtenSet.Get("deviceID"), engine::Application::deviceUniqueIdentifier());
    EXPECT_FALSE(CloudSaveAdapter::Instance().conflictPending());
    // Looks at the cloud copy itself, so the callback's word is not the only evidence that the
    // choice was stored.
    auto copy = standIn().CloudCopy(services::Services::Game().PlayerId());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(services::KeyValueSet::FromSavedGameBytes(copy->second)->Get("PLAYER_SAVE_DATA"), "player of B");
}

TEST_F(CloudSaveAdapterTest, ConflictsWithoutAChoiceSettleThemselvesAndTheUploadGoesOn) {
    // One conflict and the play time expected to survive it. In the first row both sides share a
    // save identifier, and the cloud's 500 seconds beat the device's 10, so 500 is kept.
    struct Case {
        const char* name;
        bool deviceHasData, cloudHasData, sameSave;
        double devicePlay, cloudPlay, keptPlay;
    };
    const Case cases[] = {
        {"one save on one device, the cloud played longer", true, true, true, 10, 500, 500},
        {"one save on one device, equal play keeps the device", true, true, true, 300, 300, 300},
        {"only the cloud has data", false, true, false, 0, 400, 400},
        {"only the device has data", true, false, false, 200, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseDevice("device-self");
        std::optional<bool> finished;
        int listener = services::Services::Cloud().cloudSaveFinished.AddListener([&](bool ok) { finished = ok; });
        // Equal identifiers mark the two sides as one save; "other" makes them different saves. A
        // side without data is passed as no value, and its prepared bytes go unused.
        std::string deviceBytes = SetBytes("device", "g", "d"), cloudBytes = SetBytes("cloud", c.sameSave ? "g" : "other", "d");
        standIn().ProduceConflict(c.deviceHasData ? std::optional(deviceBytes) : std::nullopt, Meta(c.devicePlay, 1),
                                  c.cloudHasData ? std::optional(cloudBytes) : std::nullopt, Meta(c.cloudPlay, 2));
        Upload("the device's set");
        EXPECT_FALSE(CloudSaveAdapter::Instance().conflictPending());
        EXPECT_TRUE(choiceLocal.empty());
        ASSERT_TRUE(finished.has_value());
        EXPECT_TRUE(*finished);
        auto copy = standIn().CloudCopy(services::Services::Game().PlayerId());
        ASSERT_TRUE(copy.has_value());
        // The contents end as the uploaded set whichever side was kept, so only the play time
        // shows which side won. The tolerance of 5 seconds cannot hide a wrong choice: where the
        // sides differ, they are at least 200 seconds apart.
        EXPECT_EQ(services::KeyValueSet::FromSavedGameBytes(copy->second)->Get("PLAYER_SAVE_DATA"), "the device's set");
        EXPECT_NEAR(copy->first.totalPlayTimeSeconds, c.keptPlay, 5.0);
        // The listener refers to this round's local result, so it is removed before that variable
        // goes out of scope.
        services::Services::Cloud().cloudSaveFinished.RemoveListener(listener);
    }
}

}  // namespace
