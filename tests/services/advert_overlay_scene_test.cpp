// The advert view as the player sees it: a full-screen overlay over the game, played through the
// UI driver, whose countdown, close button and advert area drive the local advert stand-in.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "services/AdvertOverlay.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace services;
using testing_support::LocalServicesScope;
using testing_support::TestWorld;
using testing_support::UiDriver;

constexpr const char* kPlacement = "rewardedVideo";
// The steps in the tests are measured against this length: 1.2 s, 1.0 s and 1.0 s together just
// pass it.
constexpr double kAdvertSeconds = 3.0;
constexpr const char* kOverlay = "AdvertOverlay";
// A slash-separated path down the object tree, so renaming any object on the way breaks the
// lookup.
constexpr const char* kCountdown = "AdvertOverlay/Advert/Countdown";

// Sets the advert length for the fixture's services, so that a test can run a whole countdown in a
// few simulated seconds.
ServiceSettings ShortAdverts() {
    ServiceSettings s;
    s.advertSeconds = kAdvertSeconds;
    return s;
}

class AdvertOverlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetScreen(1080, 1920, 60);
        InstallAdvertOverlay();
        AdvertListener l;
        l.showClicked = [this](const std::string&) { ++clicks; };
        l.showFailed = [this](const std::string& p, const std::string& e, const std::string&) { events.push_back("failed " + e); };
        l.showComplete = [this](const std::string& p, ShowCompletionState s) {
            // Indexed by the numeric value of the completion state, so the order must match the
            // enum.
            static const char* names[] = {"completed", "skipped", "unknown"};
            events.push_back(std::string(names[static_cast<int>(s)]) + " " + p);
        };
        // Initialising and loading are each followed by a step of their own, so that the first is
        // processed before the second is requested and the placement is loaded before a test shows
        // it.
        ads().Initialize("game-a", true, l);
        world.Step();
        ads().Load(kPlacement);
        world.Step();
    }

    LocalAdverts& ads() { return *scope.standIns().adverts; }

    /// Shows the advert and steps until its overlay is up.
    void ShowAdvert() {
        ads().Show(kPlacement);
        world.Step();
        // A fatal assertion inside a helper returns only from the helper; the calling test carries
        // on after it.
        ASSERT_TRUE(ads().CurrentView());
        ASSERT_NE(ui.Find(kOverlay), nullptr);
    }

    /// The whole seconds the overlay shows, after the advert's name on the line above.
    int ShownSeconds() const {
        std::string text = ui.TextOf(kCountdown);
        std::string prefix = std::string(kPlacement) + "\n";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. For "rewardedVideo\n3" the rest is "3". A mismatch is recorded as a failure
        // and gives -1, because fatal assertions cannot be used in a function that returns a
        // value.
        if (text.rfind(prefix, 0) != 0) {
            ADD_FAILURE() << "countdown reads \"" << text << "\"";
            return -1;
        }
        return std::stoi(text.substr(prefix.size()));
    }

    /// A game canvas of its own, high in the game's orders, with a full-screen button.
    engine::GameObject* GameButton(int* presses) {
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Game");
        canvas->AddComponent<engine::CanvasScaler>();
        // The high order makes the game's canvas a serious rival, so the overlay has to sort above
        // it to take the touches.
        canvas->AddComponent<engine::Canvas>()->SetSortingOrder(1000);
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Play", canvas);
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        // Anchors at opposite corners with no extra size make the button fill its parent.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        go->AddComponent<engine::Image>();
        // The listener keeps the caller's pointer, so the counter must live as long as the button
        // can be pressed.
        go->AddComponent<engine::Button>()->onClick.AddListener([presses] { ++*presses; });
        return go;
    }

    // The world must be declared first: the service scope reads its data folder and the driver
    // refers to it, and members are built in order of declaration.
    TestWorld world;
    LocalServicesScope scope{world.dataDir().string(), "", ShortAdverts()};
    UiDriver ui{world};
    std::vector<std::string> events;
    int clicks = 0;
};

TEST_F(AdvertOverlaySceneTest, TheCountdownShowsTheAdvertAndFallsAcrossASceneChangeUntilTheViewCompletes) {
    world.AddScene("Other", [](engine::Scene&) {});
    ShowAdvert();
    // The countdown rounds up, so it still reads 3 after the first step. With 1.2 s gone, 1.8 s
    // remain and it reads 2; after another second about 0.8 s remain and it reads 1.
    EXPECT_EQ(ShownSeconds(), 3);
    EXPECT_TRUE(UiDriver::IsVisible(ui.Find(kOverlay)));

    world.StepSeconds(1.2f);
    EXPECT_EQ(ShownSeconds(), 2);
    world.engine().scenes().LoadScene("Other");
    world.Step();
    ASSERT_EQ(world.engine().scenes().activeSceneName(), "Other");
    ASSERT_NE(ui.Find(kOverlay), nullptr) << "the overlay must survive the scene change";
    world.StepSeconds(1.0f);
    EXPECT_EQ(ShownSeconds(), 1);
    EXPECT_TRUE(events.empty());

    world.StepSeconds(1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"completed rewardedVideo"});
    EXPECT_EQ(ui.Find(kOverlay), nullptr);
}

TEST_F(AdvertOverlaySceneTest, TheOverlayTakesEveryTouchAndOnlyTheAdvertAreaCountsAsAClick) {
    int presses = 0;
    engine::GameObject* play = GameButton(&presses);
    ShowAdvert();
    EXPECT_FALSE(ui.Reaches(play));
    ui.Tap({30, 30});  // the dark backdrop, outside the advert and the close button
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 0);

    EXPECT_TRUE(ui.Click(ui.Find("AdvertOverlay/Advert")));
    // The click is passed on to the listener within a step, so the count is read only after one.
    world.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(ads().CurrentView()) << "a click on the advert does not end the view";

    // Time has already passed since the advert appeared, so a further full length surely takes it
    // past its end. The game's button must then receive touches again.
    world.StepSeconds(static_cast<float>(kAdvertSeconds));
    ASSERT_EQ(ui.Find(kOverlay), nullptr);
    EXPECT_TRUE(ui.Click(play));
    EXPECT_EQ(presses, 1);
}

// Every way a view ends removes the overlay, and only the countdown run out is a completed view.
struct Ending {
    // Also used as the suffix of the test's name, so it must be unique and contain only letters,
    // digits or underscores.
    const char* name;
    std::function<void(TestWorld&, UiDriver&, LocalAdverts&)> act;
    std::vector<std::string> events;
};
// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class AdvertOverlayEndingTest : public AdvertOverlaySceneTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(AdvertOverlayEndingTest, TheOverlayGoesAndTheEndIsReportedOnce) {
    ShowAdvert();
    world.StepSeconds(0.5f);
    // Acts half a second in, well before the countdown could complete the view by itself.
    GetParam().act(world, ui, ads());
    world.StepFrames(2);
    EXPECT_EQ(ui.Find(kOverlay), nullptr);
    EXPECT_FALSE(ads().CurrentView());
    // Past the advert's own length: an early end is not followed by a late completion.
    world.StepSeconds(static_cast<float>(kAdvertSeconds));
    // Compares the whole list, so a second report of the same end fails as surely as a wrong one.
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(ui.Find(kOverlay), nullptr);
}

// The four endings cover the close button, a second close in the same frame, the countdown running
// out and an aborted playback. The closing lambda turns each name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Endings, AdvertOverlayEndingTest,
    ::testing::Values(
        Ending{"CloseButton",
               [](TestWorld&, UiDriver& ui, LocalAdverts&) { EXPECT_TRUE(ui.Click(ui.FindButtonWithText("Close"))); },
               {"skipped rewardedVideo"}},
        Ending{"ClosedAgainBeforeTheCloseLands",
               [](TestWorld&, UiDriver& ui, LocalAdverts& ads) {
                   EXPECT_TRUE(ui.Click(ui.FindButtonWithText("Close")));
                   // No step runs between the click and this call, so two close requests meet
                   // before the first is processed; they must still give a single "skipped".
                   ads.CloseView();
               },
               {"skipped rewardedVideo"}},
        Ending{"CountdownRunsOut",
               [](TestWorld& world, UiDriver&, LocalAdverts&) { world.StepSeconds(static_cast<float>(kAdvertSeconds)); },
               {"completed rewardedVideo"}},
        Ending{"PlaybackAborted", [](TestWorld&, UiDriver&, LocalAdverts& ads) { ads.AbortView(); },
               {"failed VIDEO_PLAYER_ERROR"}}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
