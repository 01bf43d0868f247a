/*
 * Checks the saved-game path from the local key-value set to the shared cloud copy and back, with
 * devices simulated by separate data folders. A Device couples a sign-in service with a cloud save
 * built on it, and two of them under one account meet in one cloud folder. The fixture's helpers
 * sign in, upload, download and collect conflicts, stepping the shared world so that queued
 * answers arrive. Sign-in comes before an upload or download that should succeed, and an upload
 * that runs into a conflict stays unfinished until its resolver is answered.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "services/LocalCloudSave.h"
#include "services/LocalGameService.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace services;
using testing_support::TempDir;
using testing_support::TestWorld;

// One installation of the game: its own data folder, the shared cloud folder.
struct Device {
    // Devices made without an account name share "player", so they read and write the same saved
    // game.
    Device(const std::string& data, const std::string& cloudFolder, const std::string& account = "player") {
        ServiceSettings s;
        s.cloudFolder = cloudFolder;
        s.account = account;
        game = std::make_unique<LocalGameService>(data, s);
        // The cloud save works on the game service, so that service has to exist first.
        cloud = std::make_unique<LocalCloudSave>(*game);
    }
    std::unique_ptr<LocalGameService> game;
    // Declared after `game`, and so destroyed before the service it refers to.
    std::unique_ptr<LocalCloudSave> cloud;
};

struct Conflict {
    // Shared ownership lets a test answer the conflict long after the handler has returned.
    std::shared_ptr<ConflictResolver> resolver;
    SavedGameMetadata cloudMeta, deviceMeta;
    std::optional<std::string> cloudData, deviceData;
};

class CloudSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = std::make_unique<Device>(dataA.path().string(), cloudDir.path().string());
        b = std::make_unique<Device>(dataB.path().string(), cloudDir.path().string());
    }
    // A failed assertion in here ends only this helper; the calling test records the failure and
    // goes on.
    void SignIn(Device& d) {
        bool result = false;
        d.game->SignIn(false, [&](bool ok) { result = ok; });
        world.StepFrames(2);
        ASSERT_TRUE(result);
    }
    // Uploads and returns the finished notice (none while it has not come).
    std::optional<bool> Upload(Device& d, int frames = 5) {
        // Three results are possible: true for a finished save, false for a failed one, and empty
        // when no notice came within the given frames, as with a conflict or a held operation.
        std::optional<bool> finished;
        int id = d.cloud->cloudSaveFinished.AddListener([&](bool ok) { finished = ok; });
        d.cloud->UploadSet();
        world.StepFrames(frames);
        // The listener writes to a local variable, so it must be gone before the return; a held
        // save can raise its notice much later.
        d.cloud->cloudSaveFinished.RemoveListener(id);
        return finished;
    }
    // A failed open and a failed read both give an empty result. A saved game without content
    // gives a present but empty string, so the two stay distinguishable.
    std::optional<std::string> DownloadBytes(Device& d) {
        std::optional<std::string> bytes;
        // With this policy a conflict is settled by play time, so a download needs no conflict
        // handler.
        d.cloud->OpenFromNetwork(kSavedGameName, ConflictPolicy::LONGEST_PLAYTIME,
                                 [&](SavedGameStatus st, const SavedGameMetadata& game) {
                                     if (st == SavedGameStatus::SUCCESS)
                                         d.cloud->Read(game, [&](SavedGameStatus, std::optional<std::string> b) { bytes = b; });
                                 });
        // The read is only requested from the open's callback, so the frames have to cover two
        // answers, one after the other.
        world.StepFrames(4);
        return bytes;
    }
    // Empty both when no bytes arrived and when the bytes are not a readable set; tests that need
    // to tell these apart use DownloadBytes.
    std::optional<KeyValueSet> Download(Device& d) {
        auto bytes = DownloadBytes(d);
        if (!bytes) return std::nullopt;
        return KeyValueSet::FromSavedGameBytes(*bytes);
    }
    // Only records the conflict and does not answer it, which leaves the save pending until the
    // test uses the stored resolver.
    void CatchConflicts(Device& d) {
        d.cloud->SetConflictHandler([this](std::shared_ptr<ConflictResolver> r, const SavedGameMetadata& cm,
                                           const std::optional<std::string>& cd, const SavedGameMetadata& dm,
                                           const std::optional<std::string>& dd) {
            // The handler receives metadata and data in pairs for each side, while the struct
            // lists both metadata first; the order here follows the struct.
            conflicts.push_back({r, cm, dm, cd, dd});
        });
    }

    // Members are destroyed in reverse order, so the devices go first, then their folders, and the
    // world last.
    TestWorld world;
    TempDir cloudDir, dataA, dataB;
    std::unique_ptr<Device> a, b;
    std::vector<Conflict> conflicts;
};

TEST_F(CloudSaveTest, StartSignsInAutomaticallyAndRaisesTheNoticesOnTheLoop) {
    int started = 0;
    std::vector<bool> states;
    a->game->startFinished.AddListener([&] { ++started; });
    a->game->signedInStateChanged.AddListener([&](bool s) { states.push_back(s); });
    a->game->Start(true, true, false);
    EXPECT_EQ(started, 0) << "never inside the call";
    world.StepFrames(3);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(a->game->IsSignedIn());
    EXPECT_EQ(a->game->PlayerId(), "player");
    EXPECT_EQ(a->game->PlayerDisplayName(), "player");
    // A single entry: the automatic sign-in raises one notice, with no "signed out" notice before
    // it.
    EXPECT_EQ(states, std::vector<bool>{true});
}

TEST_F(CloudSaveTest, ARefusedSignInStillFinishesTheStartAndAWithheldStartWaitsForRelease) {
    int started = 0;
    a->game->startFinished.AddListener([&] { ++started; });
    a->game->controls().Fail("signIn");
    a->game->controls().Hang("start");
    a->game->Start(true, true, false);
    // Thirty frames are ten times what the other start test needs, so the start is held back and
    // not merely slow.
    world.StepFrames(30);
    EXPECT_EQ(started, 0);
    // The return value is the number of held calls let go, here the one start.
    EXPECT_EQ(a->game->controls().ReleaseHeld("start"), 1);
    world.StepFrames(3);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(a->game->IsSignedIn());
    EXPECT_EQ(a->game->PlayerDisplayName(), "");
}

TEST_F(CloudSaveTest, AccountSwitchSignsOutAndTheNextSignInIsTheOtherPlayer) {
    SignIn(*a);
    std::vector<bool> states;
    // Added after the first sign-in, so the list begins with the sign-out that the switch causes.
    a->game->signedInStateChanged.AddListener([&](bool s) { states.push_back(s); });
    a->game->SwitchAccount("b-42", "Bea");
    EXPECT_FALSE(a->game->IsSignedIn());
    SignIn(*a);
    EXPECT_EQ(a->game->PlayerId(), "b-42");
    EXPECT_EQ(a->game->PlayerDisplayName(), "Bea");
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST_F(CloudSaveTest, KeyValueSetPersistsLocallyAndIsReplacedWhole) {
    a->cloud->SetString("PLAYER_SAVE_DATA", "p1");
    a->cloud->SetString("dataGUID", "g1");
    EXPECT_EQ(a->cloud->GetString("missing"), "");
    // The first device is still alive here, so the values reached the folder when they were set
    // and not when the object was destroyed. No sign-in or upload is needed for that.
    Device again(dataA.path().string(), cloudDir.path().string());
    EXPECT_EQ(again.cloud->GetString("PLAYER_SAVE_DATA"), "p1");

    KeyValueSet downloaded;
    downloaded.Set("QUEST_DATA", "q");
    again.cloud->ReplaceLocalSet(downloaded);
    EXPECT_EQ(again.cloud->GetString("QUEST_DATA"), "q");
    EXPECT_EQ(again.cloud->GetString("PLAYER_SAVE_DATA"), "") << "keys the download lacks take their default";
    // Reading through a third device shows that the removal was stored as well and did not only
    // happen in memory.
    Device third(dataA.path().string(), cloudDir.path().string());
    EXPECT_EQ(third.cloud->GetString("PLAYER_SAVE_DATA"), "");
}

TEST_F(CloudSaveTest, UploadWritesTheWholeSetAndAnotherDeviceDownloadsIt) {
    SignIn(*a);
    a->cloud->SetString("PLAYER_SAVE_DATA", "player-record");
    a->cloud->SetString("deviceID", "dev-a");
    // Gives the play time something to count; the uploaded metadata must then show at least these
    // 2.0 seconds.
    world.StepSeconds(2.0f);
    EXPECT_EQ(Upload(*a), std::optional<bool>(true));
    EXPECT_EQ(a->cloud->uploadCount(), 1);
    EXPECT_FALSE(a->cloud->HasUnsavedChanges());

    auto copy = a->cloud->CloudCopy("player");
    ASSERT_TRUE(copy);
    // A result of 0 from this search means that the text starts with the prefix; the rest of the
    // description is left open.
    EXPECT_EQ(copy->first.description.rfind("Saved game at ", 0), 0u);
    EXPECT_GE(copy->first.totalPlayTimeSeconds, 2.0) << "play time grows by the seconds since the last download";
    auto stored = KeyValueSet::FromSavedGameBytes(copy->second);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Get("PLAYER_SAVE_DATA"), "player-record");

    SignIn(*b);
    auto set = Download(*b);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Get("PLAYER_SAVE_DATA"), "player-record");
    EXPECT_EQ(set->Get("deviceID"), "dev-a");
    // The time is set by reading the saved game, not by uploading, since this device has uploaded
    // nothing.
    EXPECT_GT(b->cloud->lastDownloadTime(), 0.0);
}

TEST_F(CloudSaveTest, TwoDataFoldersSharingTheCloudConflictWithBothVersionsData) {
    SignIn(*a);
    SignIn(*b);
    a->cloud->SetString("PLAYER_SAVE_DATA", "from-a");
    ASSERT_EQ(Upload(*a), std::optional<bool>(true));
    CatchConflicts(*b);
    // This device has never downloaded what the first one uploaded, so its own upload meets a
    // cloud version it does not know.
    b->cloud->SetString("PLAYER_SAVE_DATA", "from-b");
    auto finished = Upload(*b);
    EXPECT_FALSE(finished) << "a conflict is the game's to settle";
    ASSERT_EQ(conflicts.size(), 1u);
    auto& c = conflicts[0];
    // Both sides are dereferenced below, so the test must stop here if either is missing.
    ASSERT_TRUE(c.cloudData && c.deviceData);
    EXPECT_EQ(KeyValueSet::FromSavedGameBytes(*c.cloudData)->Get("PLAYER_SAVE_DATA"), "from-a");
    EXPECT_EQ(KeyValueSet::FromSavedGameBytes(*c.deviceData)->Get("PLAYER_SAVE_DATA"), "from-b");
    // The metadata names the writing device, which is what tells the two versions apart when the
    // account is the same.
    EXPECT_EQ(c.cloudMeta.writerDevice, a->game->deviceId());
    EXPECT_NE(a->game->deviceId(), b->game->deviceId());

    // Choosing the cloud version keeps A's data; the save then goes on without a conflict.
    std::optional<bool> done;
    // The helper removed its own listener on return, so the late notice needs a new one.
    b->cloud->cloudSaveFinished.AddListener([&](bool ok) { done = ok; });
    c.resolver->ChooseVersion(c.cloudMeta);
    c.resolver->ChooseVersion(c.deviceMeta);  // a second answer is ignored
    world.StepFrames(3);
    EXPECT_EQ(done, std::optional<bool>(true));
    EXPECT_EQ(KeyValueSet::FromSavedGameBytes(b->cloud->CloudCopy("player")->second)->Get("PLAYER_SAVE_DATA"), "from-a");
    EXPECT_EQ(Upload(*b), std::optional<bool>(true));
    // Still the one conflict from before: once it is settled, the next upload from this device
    // goes through.
    EXPECT_EQ(conflicts.size(), 1u);
}

TEST_F(CloudSaveTest, ResolveWithNewBytesReopensAndTheCommitCarriesTheMetadata) {
    SignIn(*a);
    SignIn(*b);
    ASSERT_EQ(Upload(*a), std::optional<bool>(true));
    CatchConflicts(*b);
    std::optional<SavedGameMetadata> reopened;
    b->cloud->SetReopenHandler([&](SavedGameStatus st, const SavedGameMetadata& game) {
        if (st == SavedGameStatus::SUCCESS) reopened = game;
    });
    // Makes the first resolution run into one more conflict, where otherwise the game would be
    // reopened at once.
    b->cloud->RepeatConflictOnReopen(1);
    // The result is ignored because this upload is meant to stop at a conflict.
    Upload(*b);
    ASSERT_EQ(conflicts.size(), 1u);

    KeyValueSet merged;
    merged.Set("PLAYER_SAVE_DATA", "merged");
    conflicts[0].resolver->ResolveWithData(conflicts[0].deviceMeta, merged.ToSavedGameBytes(), {500.0, "Saved game at x"});
    world.StepFrames(3);
    ASSERT_EQ(conflicts.size(), 2u) << "a second conflict notice arrives while committing";
    // The reopen handler has not reported success, because the second conflict came in its place.
    EXPECT_FALSE(reopened);
    // Each notice brings its own resolver, so the second conflict is answered through the second
    // one.
    conflicts[1].resolver->ResolveWithData(conflicts[1].deviceMeta, merged.ToSavedGameBytes(), {500.0, "Saved game at x"});
    world.StepFrames(3);
    ASSERT_TRUE(reopened);
    EXPECT_DOUBLE_EQ(reopened->totalPlayTimeSeconds, 500.0);

    std::optional<SavedGameStatus> status;
    // The bytes are the same as in the resolution, but play time and description differ: 510.0 in
    // the cloud copy can only come from this commit, while 500.0 would be left over from the
    // resolution.
    b->cloud->Commit(*reopened, merged.ToSavedGameBytes(), {510.0, "Saved game at y"},
                     [&](SavedGameStatus st, const SavedGameMetadata&) { status = st; });
    world.StepFrames(2);
    EXPECT_EQ(status, SavedGameStatus::SUCCESS);
    auto copy = b->cloud->CloudCopy("player");
    EXPECT_DOUBLE_EQ(copy->first.totalPlayTimeSeconds, 510.0);
    EXPECT_EQ(copy->first.description, "Saved game at y");
    EXPECT_EQ(KeyValueSet::FromSavedGameBytes(copy->second)->Get("PLAYER_SAVE_DATA"), "merged");
}

TEST_F(CloudSaveTest, ProducedConflictsAndAutomaticResolutionKeepTheLongerPlayTime) {
    SignIn(*a);
    SavedGameMetadata device, cloud;
    // The device side has the longer play time, 100 against 50, but the lower revision, 1 against
    // 2. Choosing by revision would therefore return the cloud bytes and fail the test.
    device.totalPlayTimeSeconds = 100;
    device.revision = 1;
    cloud.totalPlayTimeSeconds = 50;
    cloud.revision = 2;
    a->cloud->ProduceConflict(std::string("device-bytes"), device, std::string("cloud-bytes"), cloud);
    std::optional<std::string> read;
    a->cloud->OpenFromNetwork(kSavedGameName, ConflictPolicy::LONGEST_PLAYTIME,
                              [&](SavedGameStatus st, const SavedGameMetadata& g) {
                                  a->cloud->Read(g, [&](SavedGameStatus, std::optional<std::string> b) { read = b; });
                              });
    world.StepFrames(5);
    EXPECT_EQ(read, std::optional<std::string>("device-bytes"));

    // Only the cloud side has data: the handler sees the device side without bytes.
    CatchConflicts(*a);
    a->cloud->ProduceConflict(std::nullopt, device, std::string("cloud-bytes"), cloud);
    // An upload passes the conflict to the handler, unlike the open above, which settled it by
    // policy.
    Upload(*a);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_FALSE(conflicts[0].deviceData);
    EXPECT_EQ(conflicts[0].cloudData, std::optional<std::string>("cloud-bytes"));
}

TEST_F(CloudSaveTest, DeleteRemovesTheCloudCopyAndEveryKey) {
    SignIn(*a);
    a->cloud->SetString("PLAYER_SAVE_DATA", "x");
    ASSERT_EQ(Upload(*a), std::optional<bool>(true));
    std::optional<bool> deleted;
    a->cloud->DeleteCloudCopy([&](bool ok) { deleted = ok; });
    world.StepFrames(2);
    EXPECT_EQ(deleted, std::optional<bool>(true));
    EXPECT_FALSE(a->cloud->CloudCopy("player"));
    // Deleting clears the local set too, not only the copy in the cloud.
    EXPECT_EQ(a->cloud->GetString("PLAYER_SAVE_DATA"), "");
    EXPECT_EQ(DownloadBytes(*a), std::optional<std::string>("")) << "an empty saved game reads as empty bytes";
}

struct FailureCase {
    const char* op;
    services::Outcome outcome;
    // False makes the missing sign-in itself the cause of the failure; the operation's outcome
    // then stays NORMAL.
    bool signedIn;
};

class CloudSaveFailureTest : public CloudSaveTest, public ::testing::WithParamInterface<FailureCase> {};

// Runs one upload under each condition. A failure must be reported and leave everything ready for
// another try, while a held operation must report nothing, block a second save and still finish
// once released.
TEST_P(CloudSaveFailureTest, UploadReportsFailureOrWaitsAndLeavesTheCloudAlone) {
    auto param = GetParam();
    if (param.signedIn) SignIn(*a);
    a->cloud->SetString("PLAYER_SAVE_DATA", "x");
    a->cloud->controls().Set(param.op, {param.outcome, 0.0, false});
    auto finished = Upload(*a, 20);
    if (param.outcome == Outcome::HANG) {
        EXPECT_FALSE(finished);
        EXPECT_TRUE(a->cloud->saveStarted());
        a->cloud->UploadSet();  // a second save while one is under way does not start another
        EXPECT_EQ(a->cloud->uploadCount(), 1);
        // The operation is set back to normal before the held call is let go, so the rest of the
        // save can run through.
        a->cloud->controls().Reset(param.op);
        a->cloud->controls().ReleaseHeld(param.op);
        std::optional<bool> late;
        // The listener from the helper is already removed, so the late notice is caught by this
        // one.
        a->cloud->cloudSaveFinished.AddListener([&](bool ok) { late = ok; });
        world.StepFrames(5);
        EXPECT_EQ(late, std::optional<bool>(true));
    } else {
        // A reported false, not an empty value: the game is told about the failure.
        EXPECT_EQ(finished, std::optional<bool>(false));
        EXPECT_FALSE(a->cloud->CloudCopy("player"));
        // The value never reached the cloud, so it must still count as waiting to be saved.
        EXPECT_TRUE(a->cloud->HasUnsavedChanges());
        EXPECT_FALSE(a->cloud->saveStarted()) << "the next save may start";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudSaveFailureTest,
                         ::testing::Values(FailureCase{"open", Outcome::FAIL, true}, FailureCase{"write", Outcome::FAIL, true},
                                           FailureCase{"upload", Outcome::NORMAL, false},
                                           FailureCase{"open", Outcome::HANG, true}, FailureCase{"write", Outcome::HANG, true}));

TEST_F(CloudSaveTest, ReadFailuresAndDelaysOfTheDownload) {
    SignIn(*a);
    // A good copy has to exist first, so that the empty downloads below are due to the forced
    // failures alone.
    ASSERT_EQ(Upload(*a), std::optional<bool>(true));
    a->cloud->controls().Fail("read", true);
    EXPECT_FALSE(Download(*a));
    a->cloud->controls().Fail("open", true);
    EXPECT_FALSE(Download(*a));

    a->cloud->controls().Delay("read", 1.0);
    std::optional<std::string> bytes;
    a->cloud->Read({}, [&](SavedGameStatus, std::optional<std::string> b) { bytes = b; });
    world.StepSeconds(0.5f);
    EXPECT_FALSE(bytes);
    // 0.5 + 0.6 = 1.1 seconds, just past the delay of 1.0.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(bytes);

    a->game->SignOut();
    std::optional<SavedGameStatus> status;
    a->cloud->OpenFromNetwork(kSavedGameName, ConflictPolicy::MANUAL,
                              [&](SavedGameStatus st, const SavedGameMetadata&) { status = st; });
    // Being signed out is answered through the callback with its own status, so a caller is not
    // left waiting.
    world.StepFrames(2);
    EXPECT_EQ(status, SavedGameStatus::NOT_SIGNED_IN);
}

TEST_F(CloudSaveTest, StoredCopiesInEveryFormDownloadAsTheSameSet) {
    SignIn(*a);
    KeyValueSet set;
    set.Set("PLAYER_SAVE_DATA", "record");
    // The older form uses longer member names, such as "SIs" and "_vs", where the current one has
    // "i" and "v".
    const std::string oldNames = R"({"SIs": {"PLAYER_SAVE_DATA": {"_vs": "record", "_md": {"dT": 4, "pT": 0, "tS": "1"}}}})";
    for (const std::string& stored : {set.ToSavedGameBytes(), set.Serialize(), oldNames}) {
        SCOPED_TRACE(stored);
        // Places the text directly as the cloud copy, because an upload would write the current
        // form only.
        a->cloud->SetCloudCopy("player", stored, {});
        auto bytes = DownloadBytes(*a);
        // Compared before parsing: the download passes the stored form on unchanged, and only
        // FromSavedGameBytes deals with the differences.
        EXPECT_EQ(bytes, std::optional<std::string>(stored)) << "bytes come back exactly as stored";
        auto read = KeyValueSet::FromSavedGameBytes(bytes.value_or(""));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Get("PLAYER_SAVE_DATA"), "record");
    }
}

TEST_F(CloudSaveTest, ACloudCopyWithMembersOfTheWrongTypeIsIgnoredAndUploadsStillFinish) {
    SignIn(*a);
    a->cloud->SetString("PLAYER_SAVE_DATA", "first");
    ASSERT_EQ(Upload(*a), std::optional<bool>(true));
    std::filesystem::path copy;
    // Searching by file name keeps the test independent of how the cloud folder is divided into
    // subfolders.
    for (auto& e : std::filesystem::recursive_directory_iterator(cloudDir.path()))
        if (e.path().filename() == std::string(kSavedGameName) + ".json") copy = e.path();
    ASSERT_FALSE(copy.empty());
    // Valid JSON in each case, but with members that do not fit: a revision given as text, a play
    // time given as text with a numeric name, and a time of 1e30, far beyond the roughly 9.2e18
    // that a signed 64-bit integer holds.
    for (const char* damaged : {R"({"metadata": {"revision": "3"}, "bytesBase64": "e30="})",
                                R"({"metadata": {"totalPlayTimeSeconds": "long", "name": 7}})",
                                R"({"metadata": {"lastModifiedUnixMs": 1e30}})"}) {
        // The temporary stream closes at the end of this statement, so the damaged text is on disk
        // before the next line reads it.
        std::ofstream(copy, std::ios::trunc) << damaged;
        EXPECT_FALSE(a->cloud->CloudCopy("player")) << damaged;
        // Using the damaged text as the saved value gives each round a different value, so the
        // check at the end cannot pass on the previous round's upload.
        a->cloud->SetString("PLAYER_SAVE_DATA", damaged);
        EXPECT_EQ(Upload(*a), std::optional<bool>(true)) << damaged;
        ASSERT_TRUE(a->cloud->CloudCopy("player"));
        EXPECT_EQ(KeyValueSet::FromSavedGameBytes(a->cloud->CloudCopy("player")->second)->Get("PLAYER_SAVE_DATA"), damaged);
    }
}

TEST(KeyValueSetTest, ReadsEveryStoredFormAndRejectsGarbage) {
    KeyValueSet set;
    set.Set("PLAYER_SAVE_DATA", "abc");
    set.Set("userID", "");
    auto json = set.Serialize();
    EXPECT_EQ(KeyValueSet::Parse(json)->Get("PLAYER_SAVE_DATA"), "abc");
    EXPECT_EQ(KeyValueSet::FromSavedGameBytes(set.ToSavedGameBytes())->Get("PLAYER_SAVE_DATA"), "abc");
    EXPECT_EQ(KeyValueSet::FromSavedGameBytes(json)->Get("PLAYER_SAVE_DATA"), "abc") << "raw JSON is accepted";
    // No rule was passed to Set, yet this key carries HIGHEST, and the rule survives being written
    // and parsed again.
    EXPECT_EQ(KeyValueSet::Parse(json)->items.at("userID").mergeRule, MergeRule::HIGHEST);

    auto old = KeyValueSet::FromSavedGameBytes(
        R"({"SIs": {"QUEST_DATA": {"_vs": "q", "_md": {"dT": 4, "pT": 0, "tS": "5249"}}}, "SCs": {}})");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Get("QUEST_DATA"), "q");
    EXPECT_EQ(old->items.at("QUEST_DATA").changeTime, "5249");

    EXPECT_FALSE(KeyValueSet::FromSavedGameBytes("not base64 !"));
    EXPECT_FALSE(KeyValueSet::FromSavedGameBytes("e30="));  // "{}" has no item map
    // 99999999999 is beyond the 32-bit range, whose signed limit is 2147483647. The whole set is
    // rejected instead of the number being cut down; the negative value below is the same case at
    // the other end.
    EXPECT_FALSE(KeyValueSet::Parse(R"({"i": {"K": {"v": "x", "m": {"d": 99999999999}}}})")) << "a type that does not fit";
    EXPECT_FALSE(KeyValueSet::Parse(R"({"i": {"K": {"v": "x", "m": {"p": -99999999999}}}})"));
    uint64_t ticks = KeyValueSet::NowTicks();
    EXPECT_EQ(ticks >> 62, 1u) << "UTC kind in the top two bits";
}

}  // namespace
