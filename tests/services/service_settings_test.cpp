/*
 * Pins down the order in which ServiceSettings::Load layers its sources: defaults, then
 * settings.json, then environment variables, then the account from the command line. The main test
 * adds one source at a time and loads again to see which value wins. Environment variables and the
 * command-line account outlive a test, so both are cleared afterwards. The last test covers the
 * file-name escaping and Base64 helpers that the services share.
 */
#include <cstdlib>

#include "services/ServiceFiles.h"
#include "services/ServiceSettings.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace services;
using testing_support::TempDir;

class ServiceSettingsTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so no variable reaches the next test in this
    // process.
    void TearDown() override {
        for (const char* v : {"FAIRLUNE_ACCOUNT", "FAIRLUNE_TIME_HOST", "FAIRLUNE_CLOUD_DIR", "FAIRLUNE_SERVICE_SETTINGS"})
            unsetenv(v);
    }
    TempDir data;
};

TEST_F(ServiceSettingsTest, DefaultsThenTheFileThenTheEnvironment) {
    auto defaults = ServiceSettings::Load(data.path().string());
    EXPECT_EQ(defaults.account, "player");
    EXPECT_EQ(defaults.timeHost, "local");
    EXPECT_EQ(defaults.AchievementId("KILL_ENEMIES_I"), "KILL_ENEMIES_I") << "a name without an id is its own id";
    EXPECT_EQ(defaults.ResolvedCloudFolder(data.path().string()), ServiceFolder(data.path().string(), "cloud"));

    ASSERT_TRUE(WriteFileAtomic(ServiceFolder(data.path().string(), "") + "/settings.json",
                                R"({"account": "ann", "accountName": "Ann", "timeHost": "https://t.example",
                                    "achievementIds": {"KILL_ENEMIES_I": "CgkI-1"}, "advertSeconds": 5,
                                    "leaderboardIds": {"PLAYER_LEVEL": 7}})"));
    auto fromFile = ServiceSettings::Load(data.path().string());
    EXPECT_EQ(fromFile.DisplayName(), "Ann");
    EXPECT_EQ(fromFile.timeHost, "https://t.example");
    EXPECT_EQ(fromFile.AchievementId("KILL_ENEMIES_I"), "CgkI-1");
    EXPECT_EQ(fromFile.LeaderboardId("PLAYER_LEVEL"), "PLAYER_LEVEL") << "a non-text id is ignored";
    EXPECT_DOUBLE_EQ(fromFile.advertSeconds, 5.0);

    setenv("FAIRLUNE_ACCOUNT", "bob", 1);
    setenv("FAIRLUNE_CLOUD_DIR", "/tmp/shared-cloud", 1);
    auto fromEnv = ServiceSettings::Load(data.path().string());
    EXPECT_EQ(fromEnv.account, "bob");
    EXPECT_EQ(fromEnv.ResolvedCloudFolder(data.path().string()), "/tmp/shared-cloud");

    ServiceSettings::SetCommandLineAccount("cat");
    EXPECT_EQ(ServiceSettings::Load(data.path().string()).account, "cat") << "the command line wins";
    // The account is held outside any settings object; the empty string withdraws it so later
    // loads are not affected.
    ServiceSettings::SetCommandLineAccount("");
}

TEST_F(ServiceSettingsTest, AnUnreadableFileKeepsTheDefaults) {
    ASSERT_TRUE(WriteFileAtomic(ServiceFolder(data.path().string(), "") + "/settings.json", "[1, 2"));
    // Has to exist before Load, or the warning would be missed.
    testing_support::LogCapture log;
    auto s = ServiceSettings::Load(data.path().string());
    EXPECT_EQ(s.account, "player");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "not a JSON object"), 1);
}

TEST(ServiceFilesTest, PathComponentsAndBase64) {
    // Traced: the leading dot becomes %2E, the second dot stays, each slash becomes %2F and the
    // space %20. The result is a single path component that can no longer mean the parent folder.
    EXPECT_EQ(SafeComponent("../a b/c"), "%2E.%2Fa%20b%2Fc");
    // An empty name still has to give a usable component, so it gets a marker of its own.
    EXPECT_EQ(SafeComponent(""), "%00");
    EXPECT_EQ(SafeComponent("player-1_x.json"), "player-1_x.json");
    // Lengths 0 to 3 cover each padding case: none, "==", "=" and none again. The last string
    // needs its explicit length because it starts with a zero byte.
    for (const std::string& s : std::vector<std::string>{"", "a", "ab", "abc", std::string("\0\xff", 2)})
        EXPECT_EQ(Base64Decode(Base64Encode(s)), s);
    // Three characters are not a whole group of four; the next input has the right length but
    // carries its padding in the middle.
    EXPECT_FALSE(Base64Decode("abc"));
    EXPECT_FALSE(Base64Decode("ab=c"));
}

}  // namespace
