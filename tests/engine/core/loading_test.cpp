/*
 * Checks replacing the active scene, directly at the end of a frame or through a background load
 * that can be held back. The fixture registers a "Town" scene whose builder counts its runs and
 * adds a journalling probe, so a test can tell when and how often it was built. Loader starts the
 * background load from a coroutine and exposes the operation, through which the test reads
 * progress and releases the switch. The scene that asked for the load is torn down by it, so the
 * tests watch its objects through Refs.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "tests/support/LifecycleProbe.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::Journal;
using testing_support::LifecycleProbe;
using Calls = std::vector<std::string>;

namespace {

// Starts a background load in its first frame and waits for it, like the loading screen.
struct Loader : Component {
    std::string scene;
    bool hold = true;
    std::shared_ptr<AsyncOperation> op;
    uint64_t loadFrame = 0;
    bool passedTheWait = false;
    void Start() override { StartCoroutine(Run()); }
    Routine Run() {
        op = Engine::Current().scenes().LoadSceneAsync(scene);
        // Holding means withholding permission to switch scenes; the load itself still makes
        // progress.
        op->allowSceneActivation = !hold;
        loadFrame = Time::frameCount();
        co_await WaitUntil{[this] { return op->isDone(); }};
        passedTheWait = true;
    }
};

class Loading : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        world().AddScene("Town", [this](Scene&) {
            ++townBuilds;
            GameObject::Create("townsfolk")->AddComponent<LifecycleProbe>("town");
        });
    }
    int townBuilds = 0;
};

TEST_F(Loading, DirectLoadHappensAtTheEndOfTheFrame) {
    struct Requester : Component {
        int updatesAfterRequest = 0;
        bool requested = false;
        void Update() override {
            if (requested) {
                ++updatesAfterRequest;
                return;
            }
            Engine::Current().scenes().LoadScene("Town");
            // Keeps the load to a single request should this object be updated again.
            requested = true;
        }
    };
    auto* r = GameObject::Create("requester")->AddComponent<Requester>();
    GameObject::Create("old")->AddComponent<LifecycleProbe>("old");
    Ref<Requester> ref(r);
    Journal().clear();
    Step();
    // The first frame also starts the old probe. That entry is removed to leave just teardown and
    // creation in the comparison.
    std::erase(Journal(), "old.Start");
    EXPECT_EQ(townBuilds, 1);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Town");
    EXPECT_FALSE(ref);
    // The old scene is torn down completely before the first callback of the new one.
    EXPECT_EQ(Journal(), (Calls{"old.OnDisable", "old.OnDestroy", "town.Awake", "town.OnEnable"}));
    Step();
    // The town was built at the end of the previous frame, so its Start falls into this one.
    EXPECT_EQ(Journal().back(), "town.Start");
}

TEST_F(Loading, UnknownSceneIsAnErrorAndChangesNothing) {
    engine().scenes().LoadScene("Nowhere");
    auto op = engine().scenes().LoadSceneAsync("Nowhere");
    Step();
    EXPECT_EQ(engine().scenes().activeSceneName(), "Test");
    // Each of the two calls logs its own error. The asynchronous one still returns an operation,
    // and that reports itself done, so a routine waiting on it would not hang.
    EXPECT_EQ(log().Count(LogType::Error, "no scene named 'Nowhere'"), 2);
    EXPECT_TRUE(op->isDone());
}

TEST_F(Loading, BackgroundLoadHoldsAtPointNineUntilAllowedAndTearsTheOldSceneDown) {
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    // Setting the scene after AddComponent is in time, because Start, which reads it, waits for
    // the first frame.
    loader->scene = "Town";
    Ref<Loader> ref(loader);
    Step();
    ASSERT_TRUE(loader->op);
    EXPECT_FLOAT_EQ(loader->op->progress(), 0.0f);  // nothing in the frame the load began
    float last = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Step();
        // Progress may stand still between frames but must not go back.
        EXPECT_GE(loader->op->progress(), last);
        last = loader->op->progress();
    }
    EXPECT_FLOAT_EQ(loader->op->progress(), 0.9f);
    EXPECT_FALSE(loader->op->isDone());
    // While the load is held the new scene is not even built, so the old one stays untouched.
    EXPECT_EQ(townBuilds, 0);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Test");

    // The test keeps its own share of the operation, since the loader is destroyed in the next
    // Step.
    auto op = loader->op;
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Town");
    EXPECT_FALSE(ref);  // the loader went with its scene, mid-sequence
    EXPECT_EQ(engine().runningCoroutines(), 0u);
    Step();
    // One more frame makes sure that a finished load does not build the scene a second time.
    EXPECT_EQ(townBuilds, 1);
}

TEST_F(Loading, UnheldBackgroundLoadNeverActivatesInItsFirstFrame) {
    // Even with the load cut to one frame, the switch may not come in the frame of the request.
    engine().scenes().backgroundLoadFrames = 1;
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    loader->scene = "Town";
    loader->hold = false;
    Step();
    EXPECT_EQ(engine().scenes().activeSceneName(), "Test");
    StepFrames(3);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Town");
}

}  // namespace
