/*
 * Drives the loading overlay frame by frame and checks what the player sees from the start of a
 * load to its end. StartLoad shows the overlay and fills the bar at the pace of frame time; only
 * when the bar is nearly full may the new scene activate, and the overlay then stays up for the
 * rest of a half-second hold. Most tests use a persistent loader, because one that belongs to the
 * scene is destroyed by the change and cannot be inspected afterwards. The remaining tests cover
 * refused and failed loads, loading by index, and which loader survives when a scene brings its
 * own.
 */
#include "game/ui/AsyncLoadingScript.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/SceneList.h"
#include "game/ui/LoadingScreenBuilder.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Length of one step at 60 frames per second, used to turn frame counts into seconds.
constexpr float FRAME = 1.0f / 60.0f;

// The scene "Next" holds nothing but a marker object, so finding "NextMarker" means that the scene
// has been activated.
class LoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world().AddScene("Next", [](engine::Scene&) { engine::GameObject::Create("NextMarker"); });
    }
    /// A loader with its overlay as first child; a persistent one outlives the scene change.
    AsyncLoadingScript* MakeLoader(bool persistent) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Loader");
        engine::GameObject* screen = engine::GameObject::CreateWith<engine::RectTransform>("Screen", go);
        auto* bar = engine::GameObject::CreateWith<engine::RectTransform>("Bar", screen)->AddComponent<engine::Image>();
        bar->type = engine::ImageType::Filled;
        bar->SetFillAmount(0.0f);
        auto* dots = engine::GameObject::CreateWith<engine::RectTransform>("Dots", screen)->AddComponent<engine::Text>();
        auto* pct = engine::GameObject::CreateWith<engine::RectTransform>("Percent", screen)->AddComponent<engine::Text>();
        // The overlay starts hidden, so a test that finds it active knows that StartLoad showed
        // it.
        screen->SetActive(false);
        auto* loader = go->AddComponent<AsyncLoadingScript>();
        loader->progressBar = bar;
        loader->loadingText = dots;
        loader->loadingPercentText = pct;
        if (persistent) engine::Object::DontDestroyOnLoad(go);
        return loader;
    }
    // Relies on the overlay being the loader's first child, which holds for MakeLoader and is
    // expected of LoadingScreenBuilder too.
    engine::GameObject* Screen(AsyncLoadingScript* l) { return l->transform()->GetChild(0)->gameObject(); }
};

// The figures fit a bar that gains one frame time per frame, the first within StartLoad. 1/60 is
// 1.67 percent, shown as 1; after 28 more frames 29/60 is 48.3, shown as 48. The percentage is cut
// down, not rounded up.
TEST_F(LoaderTest, BarIsPacedByFrameTimeAndShowsWholePercent) {
    auto* l = MakeLoader(true);
    Step();
    l->StartLoad("Next");
    EXPECT_TRUE(Screen(l)->activeSelf());
    EXPECT_EQ(l->loadingPercentText->text(), "1%");
    StepFrames(28);
    EXPECT_EQ(l->loadingPercentText->text(), "48%");
    EXPECT_FALSE(engine::GameObject::Find("NextMarker")) << "the scene waits for the bar";
    StepFrames(29);
    EXPECT_GE(l->progressBar->fillAmount(), 0.95f);
    EXPECT_FALSE(l->operation()->allowSceneActivation);
    StepFrames(2);
    EXPECT_TRUE(l->operation()->allowSceneActivation) << "about 0.95 s at 60 frames per second";
}

TEST_F(LoaderTest, OverlayHoldsHalfASecondAfterActivationIsAllowed) {
    auto* l = MakeLoader(true);
    Step();
    l->StartLoad("Next");
    // Both loops count into the same variable, so the difference is the time between permission
    // and finish. The limits of 200 and 400 frames make a stuck load fail the checks instead of
    // hanging the test.
    int frames = 0;
    while (!l->operation()->allowSceneActivation && frames < 200) Step(), ++frames;
    int allowedAt = frames;
    while (l->isLoading && frames < 400) Step(), ++frames;
    EXPECT_TRUE(engine::GameObject::Find("NextMarker"));
    EXPECT_EQ(l->loadingPercentText->text(), "100%");
    EXPECT_FLOAT_EQ(l->progressBar->fillAmount(), 1.0f);
    EXPECT_GT(l->maxWaitTime, 0.0f);
    EXPECT_LE(l->maxWaitTime, 0.5f);
    float held = static_cast<float>(frames - allowedAt) * FRAME;
    // Half a second is 30 frames, and the tolerance of 2.5 frames accepts 28 to 32.
    EXPECT_NEAR(held, 0.5f, 2.5f * FRAME) << "activation time plus the rest of the hold";
}

TEST_F(LoaderTest, ALongActivationAddsNoFurtherHold) {
    auto* l = MakeLoader(true);
    l->maxWaitTime = 0.7f;  // as if the activation had taken 0.7 s
    l->StartLoad("Next");
    int frames = 0;
    while (!l->operation()->allowSceneActivation && frames < 200) Step(), ++frames;
    int allowedAt = frames;
    while (l->isLoading && frames < 400) Step(), ++frames;
    // The preset 0.7 is longer than the whole hold, so nothing is left to wait. The field is
    // expected to end at 0.5, and the overlay may close within 3 frames of permission.
    EXPECT_FLOAT_EQ(l->maxWaitTime, 0.5f);
    EXPECT_LE(frames - allowedAt, 3);
}

// The refused call must leave the running operation untouched, so the same operation is compared
// before and after, along with a single warning.
TEST_F(LoaderTest, SecondLoadInTheSameFrameIsRefused) {
    auto* l = MakeLoader(true);
    l->StartLoad("Next");
    auto first = l->operation();
    l->StartLoad("Next");
    EXPECT_EQ(l->operation(), first);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "AsyncLoad: an instance of a load is already in progress"), 1);
}

// No loader was built here, so Instance() supplies one without bar or texts. It must refuse the
// load and warn, and no operation may be left behind.
TEST_F(LoaderTest, BareLoaderRefusesToLoad) {
    AsyncLoadingScript* bare = AsyncLoadingScript::Instance();
    bare->StartLoad("Next");
    EXPECT_FALSE(bare->isLoading);
    EXPECT_FALSE(bare->operation());
    EXPECT_EQ(log().Count(engine::LogType::Warning, "AsyncLoad: Instance not inited through proper means"), 1);
}

TEST_F(LoaderTest, DotsCycleEveryThreeTenthsOfASecond) {
    auto* l = MakeLoader(true);
    l->StartLoad("Next");
    std::vector<std::string> seen = {l->loadingText->text()};
    for (int i = 0; i < 3; ++i) {
        // 18 frames at 60 per second are 0.3 s. The last sample falls at 0.9 s, just before the
        // bar lets the scene activate, and shows the dots starting over after three.
        StepFrames(18);
        seen.push_back(l->loadingText->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading."}));
}

TEST_F(LoaderTest, InSceneLoaderDiesWithItsScene) {
    auto* l = MakeLoader(false);
    // The reference turns false once the loader is destroyed, which the raw pointer could not
    // show.
    engine::Ref<AsyncLoadingScript> ref(l);
    l->StartLoad("Next");
    StepFrames(90);
    EXPECT_TRUE(engine::GameObject::Find("NextMarker"));
    EXPECT_FALSE(ref);
}

// A failed load has to clear `isLoading` and hide the overlay. Otherwise the screen would stay
// covered and the next StartLoad would be refused as already in progress.
TEST_F(LoaderTest, UnknownSceneGivesTheScreenBack) {
    auto* l = MakeLoader(true);
    l->StartLoad("Nowhere");
    StepFrames(70);
    EXPECT_FALSE(l->isLoading);
    EXPECT_FALSE(Screen(l)->activeSelf());
    EXPECT_EQ(log().Count(engine::LogType::Error, "AsyncLoad: loading Nowhere failed"), 1);
    l->StartLoad("Next");
    EXPECT_TRUE(l->isLoading) << "a later load may run";
}

TEST_F(LoaderTest, IndexFormHidesTheOverlayAndShowsNoPercent) {
    const std::string& first = SceneNames().front();
    // Index 0 means the first entry of SceneNames(), so a scene is registered under exactly that
    // name for the load to find.
    world().AddScene(first, [](engine::Scene&) { engine::GameObject::Create("IndexMarker"); });
    auto* l = MakeLoader(true);
    l->StartLoad(0);
    // 120 frames are 2 s, enough for about 0.95 s of bar and 0.5 s of hold.
    StepFrames(120);
    EXPECT_TRUE(engine::GameObject::Find("IndexMarker"));
    EXPECT_FALSE(l->isLoading);
    EXPECT_FALSE(Screen(l)->activeSelf());
    EXPECT_FLOAT_EQ(l->progressBar->fillAmount(), 0.0f);
    EXPECT_EQ(l->loadingPercentText->text(), "");
}

TEST_F(LoaderTest, ASecondLoaderRemovesTheOneThatFinished) {
    auto* l = MakeLoader(true);
    engine::Ref<AsyncLoadingScript> ref(l);
    // The new scene builds its own loader while the persistent one is still finishing, so for a
    // time there are two, and the older one has to go.
    world().AddScene("WithLoader", [this](engine::Scene&) { MakeLoader(false); });
    l->StartLoad("WithLoader");
    StepFrames(120);
    EXPECT_FALSE(ref) << "the new scene brings its own loader";
}

TEST_F(LoaderTest, BuiltOverlayIsHiddenUntilALoadStarts) {
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    AsyncLoadingScript* l = LoadingScreenBuilder::Build(canvas);
    EXPECT_FALSE(Screen(l)->activeSelf());
    EXPECT_EQ(AsyncLoadingScript::Instance(), l) << "the scene's loader is the one found";
    l->StartLoad("Next");
    EXPECT_TRUE(Screen(l)->activeSelf());
    EXPECT_EQ(l->loadingText->text(), "Loading.");
    // This loader belongs to the scene being replaced, so after these frames only the marker is
    // checked and `l` is no longer read.
    StepFrames(90);
    EXPECT_TRUE(engine::GameObject::Find("NextMarker"));
}

}  // namespace
