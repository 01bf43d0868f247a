/*
 * Puts a LocalAdverts object through load, show and every kind of ending, one frame or a few
 * seconds at a time. The listener built by the fixture turns each callback into a line of text in
 * `events`, and also keeps the last completion state and a count of rewards. Calls on the adverts
 * object are answered by later frames, so a test makes a call, steps the world and then compares
 * what was recorded. A show needs a finished initialisation and a finished load before it.
 */
#include <optional>
#include <string>
#include <vector>

#include "services/LocalAdverts.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace services;
using testing_support::EngineTest;

constexpr const char* kPlacement = "rewardedVideo";
// The steps in the tests are measured against this length: 1.0 + 2.1 seconds or 3.2 seconds pass
// the end of a view, while 1.0 second leaves about 2.0 to run.
constexpr double kAdvertSeconds = 3.0;

class AdvertsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdvertListener l;
        l.initializationComplete = [this] { events.push_back("init"); };
        l.initializationFailed = [this](auto& e, auto&) { events.push_back("initFailed " + e); };
        l.loaded = [this](auto& p) { events.push_back("loaded " + p); };
        l.failedToLoad = [this](auto& p, auto& e, auto&) { events.push_back("loadFailed " + p + " " + e); };
        l.showFailed = [this](auto& p, auto& e, auto&) { events.push_back("showFailed " + p + " " + e); };
        l.showStarted = [this](auto& p) { events.push_back("started " + p); };
        l.showClicked = [this](auto& p) { events.push_back("clicked " + p); };
        // Skipped and unknown endings arrive here as well, so the "complete" text alone does not
        // mean a full view. The state is stored for whichever placement is reported, which lets a
        // test see COMPLETED and still no reward.
        l.showComplete = [this](auto& p, ShowCompletionState s) {
            events.push_back("complete " + p);
            // The game's rule: the reward runs only for a completed view of its own placement.
            if (p == kPlacement && s == ShowCompletionState::COMPLETED) ++rewards;
            lastState = s;
        };
        ads.Initialize("game-a", false, l);
    }
    // The first frame lets initialisation complete before Load is called, the second delivers the
    // load's answer. Clearing afterwards leaves `events` with nothing but what the show produces.
    void Ready() {
        StepFrames(1);
        ads.Load(kPlacement);
        StepFrames(1);
        events.clear();
    }

    LocalAdverts ads{kAdvertSeconds};
    std::vector<std::string> events;
    // Stays empty until a completion arrives, which keeps "no completion at all" apart from a
    // completion with state UNKNOWN.
    std::optional<ShowCompletionState> lastState;
    int rewards = 0;
};

TEST_F(AdvertsTest, ACompletedViewEndsAfterItsCountdownAndOnlyThenRewards) {
    Ready();
    ads.Show(kPlacement);
    StepFrames(1);
    ASSERT_TRUE(ads.CurrentView());
    EXPECT_EQ(events, std::vector<std::string>{"started rewardedVideo"});
    // The start has already used a frame, so the time left is a little under 2.0; the tolerance of
    // 0.05 covers that.
    world().StepSeconds(1.0f);
    EXPECT_NEAR(ads.CurrentView()->secondsLeft, 2.0, 0.05);
    EXPECT_EQ(rewards, 0);
    world().StepSeconds(2.1f);
    EXPECT_FALSE(ads.CurrentView());
    EXPECT_EQ(lastState, ShowCompletionState::COMPLETED);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertsTest, ClosingEarlyIsASkipAndTheAdvertMustLoadAgain) {
    Ready();
    ads.Show(kPlacement);
    world().StepSeconds(1.0f);
    ads.CloseView();
    StepFrames(1);
    EXPECT_EQ(lastState, ShowCompletionState::SKIPPED);
    // 1.0 + 3.0 seconds is past the full countdown of 3.0, so a countdown still running would have
    // rewarded by now.
    world().StepSeconds(3.0f);
    EXPECT_EQ(rewards, 0) << "the countdown of a closed view does not complete it later";
    events.clear();
    // No Load comes between the two shows: the closed view has used up the loaded advert.
    ads.Show(kPlacement);
    StepFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"showFailed rewardedVideo NOT_READY"});
}

struct EndCase {
    LocalAdverts::End end;
    // Empty where no completion callback may come at all.
    std::optional<ShowCompletionState> state;
    const char* event;
};

class AdvertEndTest : public AdvertsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AdvertEndTest, ViewsThatDoNotCompleteNeverReward) {
    Ready();
    ads.SetNextEnd(GetParam().end);
    ads.Show(kPlacement);
    world().StepSeconds(4.0f);
    EXPECT_EQ(lastState, GetParam().state);
    // Only the last event is compared, since the start of the view can be reported before its
    // ending.
    EXPECT_EQ(events.back(), GetParam().event);
    EXPECT_EQ(rewards, 0);
}

// The first two cases end with the same event text and differ only in the state; the third must
// leave the state unset.
INSTANTIATE_TEST_SUITE_P(Cases, AdvertEndTest,
                         ::testing::Values(EndCase{LocalAdverts::End::SKIPPED, ShowCompletionState::SKIPPED, "complete rewardedVideo"},
                                           EndCase{LocalAdverts::End::UNKNOWN, ShowCompletionState::UNKNOWN, "complete rewardedVideo"},
                                           EndCase{LocalAdverts::End::SHOW_FAILURE, std::nullopt,
                                                   "showFailed rewardedVideo VIDEO_PLAYER_ERROR"}));

TEST_F(AdvertsTest, AClickKeepsTheViewAndAnAbortedViewFailsWithoutCompletion) {
    Ready();
    ads.Show(kPlacement);
    StepFrames(1);
    ads.ClickView();
    StepFrames(1);
    EXPECT_EQ(events.back(), "clicked rewardedVideo");
    EXPECT_TRUE(ads.CurrentView());
    ads.AbortView();
    // Four seconds outlast the countdown, so this also shows that an aborted view is not completed
    // later.
    world().StepSeconds(4.0f);
    EXPECT_FALSE(ads.CurrentView());
    EXPECT_EQ(events.back(), "showFailed rewardedVideo VIDEO_PLAYER_ERROR");
    EXPECT_FALSE(lastState) << "no completion for an aborted view";
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertsTest, ACompletionReportedForAnotherPlacementDoesNotReward) {
    Ready();
    // The view is still shown for "rewardedVideo"; only the name in its completion changes, so the
    // listener's comparison fails although the state is COMPLETED.
    ads.SetCompletionPlacement("interstitial");
    ads.Show(kPlacement);
    world().StepSeconds(3.2f);
    EXPECT_EQ(events.back(), "complete interstitial");
    EXPECT_EQ(lastState, ShowCompletionState::COMPLETED);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertsTest, LoadFailuresNeverLoadingAndCountedLoads) {
    StepFrames(1);
    ads.controls().Fail("load", true);
    ads.Load(kPlacement);
    StepFrames(1);
    EXPECT_EQ(events.back(), "loadFailed rewardedVideo NO_FILL");
    ads.controls().Hang("load");
    ads.Load(kPlacement);
    world().StepSeconds(10.0f);
    // The last event is still the one from the first load, so the second has reported neither
    // success nor failure.
    EXPECT_EQ(events.back(), "loadFailed rewardedVideo NO_FILL") << "a load that never answers";
    // The failed load and the unanswered one both count.
    EXPECT_EQ(ads.loadCount(), 2);
}

TEST_F(AdvertsTest, MetadataAndInitialisationOutcomes) {
    ads.SetMetaData("privacy", "mode", "mixed");
    ads.SetMetaData("user", "nonbehavioral", "true");
    EXPECT_EQ(ads.metadata().at("privacy.mode"), "mixed");
    EXPECT_EQ(ads.metadata().at("user.nonbehavioral"), "true");
    // SetUp has called Initialize, but no frame has run since.
    EXPECT_FALSE(ads.IsInitialized()) << "initialisation completes on the frame loop";
    StepFrames(1);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(events, std::vector<std::string>{"init"});

    // A second object is needed because the failure has to be set before Initialize, which SetUp
    // has already called on `ads`.
    LocalAdverts failing(kAdvertSeconds);
    failing.controls().Fail("initialize");
    std::string failure;
    AdvertListener l;
    l.initializationFailed = [&](auto& e, auto&) { failure = e; };
    // Appending instead of assigning makes the final text prove the order of the two failures too.
    l.failedToLoad = [&](auto&, auto& e, auto&) { failure += " then " + e; };
    failing.Initialize("game-a", false, l);
    StepFrames(1);
    failing.Load(kPlacement);
    StepFrames(1);
    EXPECT_FALSE(failing.IsInitialized());
    EXPECT_EQ(failure, "INTERNAL_ERROR then NOT_INITIALIZED");
}

}  // namespace
