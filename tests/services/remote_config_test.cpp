/*
 * Checks where LocalRemoteConfig takes its values from: a values file that plays the server, a
 * cache left in the data folder by an earlier run, or neither. Fetches complete on later frames,
 * so the tests start one, step frames and catch the origin through the fetchCompleted event.
 * Failures, delays and hangs are injected through controls() by operation name. Cases that must
 * not find an earlier cache use a fresh data folder with the same values file.
 */
#include <map>
#include <optional>

#include "services/LocalRemoteConfig.h"
#include "services/ServiceFiles.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace services;
using testing_support::EngineTest;

class RemoteConfigTest : public EngineTest {
protected:
    std::string world_dir() const { return data.path().string(); }
    std::string ValuesFile() const { return data.path().string() + "/values.json"; }
    // An empty result means that no fetch completed within the given frames. The listener writes
    // to a local variable, so it must be removed before returning; otherwise a delayed answer
    // would write to a variable that no longer exists.
    std::optional<ConfigOrigin> Fetch(LocalRemoteConfig& config, int frames = 2) {
        std::optional<ConfigOrigin> origin;
        int id = config.fetchCompleted.AddListener([&](const ConfigResponse& r) { origin = r.origin; });
        config.FetchConfigs({}, {});
        StepFrames(frames);
        config.fetchCompleted.RemoveListener(id);
        return origin;
    }
    testing_support::TempDir data;
};

TEST_F(RemoteConfigTest, FreshValuesThenTheCacheOfAnEarlierRunThenDefaults) {
    ASSERT_TRUE(LocalRemoteConfig::WriteValuesFile(ValuesFile(), kProductionEnvironment,
                                                   {{"VersionNumber", "1.030r"}, {"CodeRewardsEncrypted", "abc=="}}));
    {
        LocalRemoteConfig config(world_dir(), ValuesFile());
        EXPECT_EQ(Fetch(config), ConfigOrigin::REMOTE);
        EXPECT_EQ(config.GetString("VersionNumber"), "1.030r");
        EXPECT_EQ(config.GetString("CodeRewardsEncrypted"), "abc==");
        EXPECT_EQ(config.GetString("CalendarRewardData"), "") << "absent keys read as empty";
    }
    {
        // Same data folder as the run above, so when the fetch fails the values cached there are
        // served.
        LocalRemoteConfig nextRun(world_dir(), ValuesFile());
        nextRun.controls().Fail("fetch");
        EXPECT_EQ(Fetch(nextRun), ConfigOrigin::CACHED);
        EXPECT_EQ(nextRun.GetString("VersionNumber"), "1.030r");
    }
    // An empty folder has no cache to fall back on. The values file still holds "1.030r", but the
    // failed fetch keeps it out of reach and the key reads as empty.
    testing_support::TempDir fresh;
    LocalRemoteConfig firstRun(fresh.path().string(), ValuesFile());
    firstRun.controls().Fail("fetch");
    EXPECT_EQ(Fetch(firstRun), ConfigOrigin::DEFAULT);
    EXPECT_EQ(firstRun.GetString("VersionNumber"), "");
}

TEST_F(RemoteConfigTest, EnvironmentsAreServedApartAndAFlatFileServesEvery) {
    // With no "environments" object, the top-level keys serve whichever environment is asked for,
    // here "testing".
    WriteFileAtomic(ValuesFile(), R"({"VersionNumber": "1.029r", "Number": 5})");
    LocalRemoteConfig config(world_dir(), ValuesFile());
    config.SetEnvironmentId("testing");
    EXPECT_EQ(Fetch(config), ConfigOrigin::REMOTE);
    EXPECT_EQ(config.GetString("VersionNumber"), "1.029r");
    EXPECT_EQ(config.GetString("Number"), "5") << "non-text values arrive as their JSON text";

    // Saving one environment into a flat file must not lose the flat values: "testing" now reads
    // 9.000b while production still reads 1.029r.
    ASSERT_TRUE(LocalRemoteConfig::WriteValuesFile(ValuesFile(), "testing", {{"VersionNumber", "9.000b"}}));
    EXPECT_EQ(Fetch(config), ConfigOrigin::REMOTE);
    EXPECT_EQ(config.GetString("VersionNumber"), "9.000b");
    config.SetEnvironmentId(kProductionEnvironment);
    EXPECT_EQ(Fetch(config), ConfigOrigin::REMOTE);
    EXPECT_EQ(config.GetString("VersionNumber"), "1.029r") << "the designer's save keeps the other environments";
}

TEST_F(RemoteConfigTest, DelayHangGarbledFileAndCannedValues) {
    LocalRemoteConfig config(world_dir(), ValuesFile());
    config.controls().Delay("fetch", 1.0);
    // Canned values take the place of the values file, which this test has not written yet. Empty
    // and garbled texts are passed on as they are.
    config.SetValues(std::map<std::string, std::string>{{"VersionNumber", ""}, {"WeeklyEventsDataEncrypted", "%%%garbled"}});
    // These 30 frames fall short of the one-second delay; the 40 stepped next bring the total to
    // 70, which is past it.
    EXPECT_FALSE(Fetch(config, 30)) << "not before the delay";
    StepFrames(40);
    EXPECT_EQ(config.GetString("WeeklyEventsDataEncrypted"), "%%%garbled");
    EXPECT_EQ(config.GetString("VersionNumber"), "");

    config.controls().Hang("fetch");
    EXPECT_FALSE(Fetch(config, 200));

    config.controls().ResetAll();
    config.SetValues(std::nullopt);
    WriteFileAtomic(ValuesFile(), "{ not json");
    // The fresh folder matters: with a cache to fall back on, the origin would be CACHED instead
    // of DEFAULT.
    testing_support::TempDir fresh;
    LocalRemoteConfig broken(fresh.path().string(), ValuesFile());
    EXPECT_EQ(Fetch(broken), ConfigOrigin::DEFAULT) << "an unreadable server answer is no answer";
    broken.ForceOrigin(ConfigOrigin::NONE);
    EXPECT_EQ(Fetch(broken), ConfigOrigin::NONE);
}

TEST_F(RemoteConfigTest, AValuesFileOfTheWrongShapeIsAFailedFetchAndIsNotWrittenOver) {
    // Each text is valid JSON with a wrong type at one level: first "environments" itself is not
    // an object, then the production entry inside it is not.
    const char* shapes[] = {
        R"({"environments": []})",
        R"({"environments": "production"})",
        R"({"environments": {"production": 5}})",
        R"({"environments": {"production": ["a"]}})",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        WriteFileAtomic(ValuesFile(), shape);
        testing_support::TempDir fresh;
        LocalRemoteConfig config(fresh.path().string(), ValuesFile());
        EXPECT_EQ(Fetch(config), ConfigOrigin::DEFAULT);
        // The write is refused because there is no proper object to merge into, and the file must
        // keep its exact text so that a hand-made mistake can still be mended.
        EXPECT_FALSE(LocalRemoteConfig::WriteValuesFile(ValuesFile(), kProductionEnvironment, {{"VersionNumber", "1"}}));
        EXPECT_EQ(ReadWholeFile(ValuesFile()), std::optional<std::string>(shape));
    }
}

}  // namespace
