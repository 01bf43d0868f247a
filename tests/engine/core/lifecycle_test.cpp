/*
 * Pins down the order and timing of component callbacks, from creation through updates to
 * destruction. Most tests attach LifecycleProbe components, which write entries such as "a.Awake"
 * to a shared journal, and then compare what Take returns after a change or a stepped frame.
 * Creation callbacks come at once on active objects, or when a scene or template build is
 * complete, while Start waits for a frame. Small local components cover cases the probe does not,
 * such as throwing callbacks, spawning in Awake and re-entrant destruction.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/EngineTest.h"
#include "tests/support/LifecycleProbe.h"

using namespace engine;
using testing_support::Journal;
using testing_support::LifecycleProbe;
using Calls = std::vector<std::string>;

namespace {

class Lifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
    /// The journal so far, cleared for the next check.
    Calls Take() {
        Calls out;
        // The swap empties the shared journal as it hands over its content, so the next call
        // returns only what was recorded since this one.
        out.swap(Journal());
        return out;
    }
    // The id serves both as the object's name and as the prefix of its journal entries. Components
    // with a lower order are created first.
    LifecycleProbe* Probe(const std::string& id, GameObject* parent = nullptr, int order = 0) {
        return GameObject::Create(id, parent)->AddComponent<LifecycleProbe>(id, order);
    }
};

Routine Forever(int* ticks) {
    while (true) {
        co_await NextFrame{};
        ++*ticks;
    }
}

TEST_F(Lifecycle, AddComponentCreatesAtOnceAndStartWaitsForTheFrame) {
    auto* p = Probe("a");
    // Setting this after AddComponent is early enough, because only the creation callbacks have
    // run and the per-frame ones wait for the next Step.
    p->journalFrames = true;
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    EXPECT_FALSE(p->started());
    Step(0.005f);  // frames shorter than a physics step
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    Step(0.005f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, SceneBuildRunsCreationInExecutionOrderThenStartsInTheFirstFrame) {
    world().AddScene("Ordered", [](Scene&) {
        // The objects are made in an order that differs from their execution order, so a result in
        // creation order would fail the test.
        GameObject::Create("late")->AddComponent<LifecycleProbe>("late", 5);
        GameObject* parent = GameObject::Create("first");
        parent->AddComponent<LifecycleProbe>("first", -10);
        GameObject::Create("mid", parent)->AddComponent<LifecycleProbe>("mid", 0);
        GameObject::Create("tie", parent)->AddComponent<LifecycleProbe>("tie", 0);
        // Nothing has been created while the scene is still being built.
        EXPECT_TRUE(Journal().empty());
    });
    engine().scenes().LoadSceneNow("Ordered");
    // Awake and OnEnable run as a pair for one component before the next one's turn. The orders
    // -10, 0, 0, 5 decide the sequence, and the two zeros keep the order in which they were added.
    EXPECT_EQ(Take(), (Calls{"first.Awake", "first.OnEnable", "mid.Awake", "mid.OnEnable", "tie.Awake", "tie.OnEnable",
                             "late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"first.Start", "mid.Start", "tie.Start", "late.Start"}));
}

TEST_F(Lifecycle, InactiveObjectIsNotCreatedUntilActivatedAndNeverStartsWhileInactive) {
    GameObject* go = GameObject::Create("sleeper");
    // Must come before AddComponent, which would otherwise run Awake and OnEnable right away.
    go->SetActive(false);
    auto* p = go->AddComponent<LifecycleProbe>("s");
    StepFrames(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(p->awoken());

    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"s.Awake", "s.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"s.Start"}));

    go->SetActive(false);
    // Switched off and on again with no frame between, yet both callbacks run, since they belong
    // to the SetActive calls and not to the frame.
    go->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"s.OnDisable", "s.OnEnable"}));  // re-activation: enable only
}

TEST_F(Lifecycle, ActivatedAndDeactivatedBeforeItsFirstFrameNeverStarts) {
    auto* p = Probe("brief");
    // OnDisable follows at once because the object had been enabled. Start was still waiting for a
    // frame, and inactivity cancels that wait.
    p->gameObject()->SetActive(false);
    StepFrames(3);
    EXPECT_EQ(Take(), (Calls{"brief.Awake", "brief.OnEnable", "brief.OnDisable"}));
    EXPECT_FALSE(p->started());
    EXPECT_EQ(p->updates, 0);
}

TEST_F(Lifecycle, DeactivatingAParentSilencesTheSubtreeAndEndsItsSequencesForGood) {
    GameObject* half = GameObject::Create("half");
    auto* child = Probe("child", half);
    GameObject* grand = GameObject::Create("grand", child->gameObject());
    grand->SetActive(false);  // an inactive child stays untouched throughout
    grand->AddComponent<LifecycleProbe>("grand");
    int ticks = 0;
    child->StartCoroutine(Forever(&ticks));
    StepFrames(2);
    int updates = child->updates;
    EXPECT_EQ(ticks, 2);
    Take();

    half->SetActive(false);
    // Only the child reports: half carries no probe, and grand was inactive already and so has
    // nothing to disable.
    EXPECT_EQ(Take(), (Calls{"child.OnDisable"}));
    // The sequence is removed as part of the deactivation, not at the next frame.
    EXPECT_EQ(engine().runningCoroutines(), 0u);
    StepFrames(3);
    EXPECT_EQ(child->updates, updates);

    half->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(Take(), (Calls{"child.OnEnable"}));
    EXPECT_EQ(ticks, 2);  // not resumed by re-activation
    // Updates resume with one for each of the three frames, in contrast to the sequence, whose
    // count stays at 2.
    EXPECT_EQ(child->updates, updates + 3);
}

TEST_F(Lifecycle, DisablingOnlyTheComponentStopsUpdatesButKeepsItsSequences) {
    auto* p = Probe("c");
    int ticks = 0;
    p->StartCoroutine(Forever(&ticks));
    Step();
    // Unlike deactivating the object, this leaves its coroutines alone.
    p->SetEnabled(false);
    int updates = p->updates;
    StepFrames(3);
    EXPECT_EQ(p->updates, updates);
    // One tick before the component was disabled and three while it was, 1 + 3 = 4.
    EXPECT_EQ(ticks, 4);
    p->SetEnabled(true);
    Step();
    // Start appears once, before the disabling; enabling again does not repeat it.
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable", "c.Start", "c.OnDisable", "c.OnEnable"}));
    EXPECT_EQ(p->updates, updates + 1);
}

TEST_F(Lifecycle, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    auto* p = Probe("late");
    // OnEnable has already run, but Start is still due. It is put off for as long as the component
    // stays disabled.
    p->SetEnabled(false);
    StepFrames(2);
    EXPECT_FALSE(p->started());
    p->SetEnabled(true);
    Step();
    EXPECT_TRUE(p->started());
    EXPECT_EQ(p->updates, 1);
}

// Restore window: objects made during another's creation are live at once and start later, so
// saved state can be put into them in between.
struct Restorable : Component {
    int state = 0;
    // Starts at -1 so that a Start which has not run can be told from one that saw the default
    // state of 0.
    int seenAtStart = -1;
    void Start() override { seenAtStart = state; }
};
struct Spawner : Component {
    Restorable* made = nullptr;
    void Awake() override {
        made = GameObject::Create("made", gameObject())->AddComponent<Restorable>();
        // AddComponent has returned, and Start comes with a later frame at the earliest, so a
        // value written here is in place when Start copies it into seenAtStart.
        made->state = 7;  // "restored" before its Start
    }
};

TEST_F(Lifecycle, ObjectsMadeDuringCreationStartLaterWithRestoredState) {
    world().AddScene("Spawning", [](Scene&) { GameObject::Create("spawner")->AddComponent<Spawner>(); });
    engine().scenes().LoadSceneNow("Spawning");
    auto* spawner = Object::FindObjectOfType<Spawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->made, nullptr);
    // Awake has already run for the object made inside another's Awake, although no frame has been
    // stepped yet.
    EXPECT_TRUE(spawner->made->awoken());
    EXPECT_FALSE(spawner->made->started());
    Step();
    EXPECT_EQ(spawner->made->seenAtStart, 7);
}

TEST_F(Lifecycle, StartRunsBeforeTheFirstPhysicsStep) {
    struct Physical : Component {
        bool startedFirst = false;
        bool stepped = false;
        void FixedUpdate() override {
            // Only the first call is recorded, because a single long frame can hold several
            // physics steps and a later one must not overwrite the answer.
            if (!stepped) startedFirst = started();
            stepped = true;
        }
    };
    auto* p = GameObject::Create("body")->AddComponent<Physical>();
    // Long enough for the very first frame to contain a physics step, which is what puts Start and
    // FixedUpdate in competition.
    Step(0.05f);
    EXPECT_TRUE(p->stepped);
    EXPECT_TRUE(p->startedFirst);
}

// --- destruction -------------------------------------------------------------------------------

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    auto* parent = Probe("parent");
    auto* child = Probe("child", parent->gameObject());
    Step();
    Take();
    Ref<GameObject> parentRef(parent->gameObject());
    Ref<LifecycleProbe> childRef(child);
    // A Ref to the base type kept in a container has to become null as well, not just the typed
    // local ones.
    std::vector<Ref<Component>> list{Ref<Component>(child)};

    Object::Destroy(parent->gameObject());
    EXPECT_TRUE(parentRef);  // still there for the rest of the frame
    EXPECT_TRUE(Take().empty());
    Step();
    // The whole subtree is disabled first, parent before child, and only then destroyed in the
    // same order. An OnDisable can therefore still reach objects that are about to go.
    EXPECT_EQ(Take(), (Calls{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_EQ(list[0].get(), nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(Lifecycle, DestroyWithADelayCountsGameSeconds) {
    auto* p = Probe("timed");
    Ref<LifecycleProbe> ref(p);
    Time::SetTimeScale(0.5f);
    Object::Destroy(p->gameObject(), 0.5f);
    // At half speed 0.9 s are 0.45 game seconds, short of the 0.5 delay. The next 0.2 s bring the
    // total to 0.55 and the object is gone.
    world().StepSeconds(0.9f);
    EXPECT_TRUE(ref);
    world().StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyImmediateRunsCallbacksAndDetachesWithinTheCall) {
    auto* parent = Probe("p");
    Probe("kid", parent->gameObject());
    Take();
    GameObject* go = parent->gameObject();
    Ref<GameObject> ref(go);
    Object::DestroyImmediate(go);
    // The order is the same as for a deferred Destroy, but it is complete before the call returns,
    // with no frame stepped.
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "kid.OnDisable", "p.OnDestroy", "kid.OnDestroy"}));
    EXPECT_FALSE(ref);
    // The object has also left the scene's root list by now, so the frame stepped below runs
    // without it.
    EXPECT_EQ(engine().scenes().activeScene()->rootCount(), 0);
    Step();
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto* p = Probe("one");
    GameObject* go = p->gameObject();
    int ticks = 0;
    p->StartCoroutine(Forever(&ticks));
    Object::Destroy(p);
    Step();
    EXPECT_EQ(go->GetComponent<LifecycleProbe>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(go));
    // A coroutine belongs to the component that started it, so it ends with that component even
    // though the object lives on.
    EXPECT_EQ(engine().runningCoroutines(), 0u);
    // An object keeps its transform for life: the request is refused with an error instead of
    // being carried out.
    Object::Destroy(go->transform());
    Step();
    EXPECT_EQ(log().Count(LogType::Error, "transform cannot be destroyed"), 1);
}

TEST_F(Lifecycle, InactiveObjectDestroyedGetsNoCallbacks) {
    GameObject* go = GameObject::Create("never");
    go->SetActive(false);
    go->AddComponent<LifecycleProbe>("never");
    Object::Destroy(go);
    Step();
    // The probe never had its Awake, so there is no creation for OnDisable or OnDestroy to answer.
    EXPECT_TRUE(Take().empty());
}

// --- escaping exceptions -----------------------------------------------------------------------

struct Faulty : Component {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the total shows how many times the frame loop called in,
        // not how many calls succeeded.
        ++updates;
        throw std::out_of_range("index 4 of 3");
    }
};

TEST_F(Lifecycle, ExceptionEscapingUpdateIsLoggedAndTheLoopGoesOn) {
    std::vector<testing_support::LogEntry> hooked;
    int hook = Debug::AddHook([&](const std::string& m, const std::string& st, LogType t) { hooked.push_back({m, st, t}); });
    GameObject* holder = GameObject::Create("Holder");
    auto* faulty = GameObject::Create("Faulty", holder)->AddComponent<Faulty>();
    auto* after = Probe("after");
    StepFrames(3);
    // The hook writes to a local vector by reference, so it is removed before that vector dies,
    // and ahead of the ASSERT below, which leaves the function on failure.
    Debug::RemoveHook(hook);

    // The component is not switched off for throwing: it is called in all three frames and logs
    // once for each call.
    EXPECT_EQ(faulty->updates, 3);
    EXPECT_EQ(after->updates, 3);
    ASSERT_EQ(hooked.size(), 3u);
    EXPECT_EQ(hooked[0].type, LogType::Exception);
    EXPECT_NE(hooked[0].message.find("std::out_of_range"), std::string::npos);
    EXPECT_NE(hooked[0].message.find("index 4 of 3"), std::string::npos);
    // The trace names the callback and the full path of the object, so a failure can be found in
    // the hierarchy.
    EXPECT_NE(hooked[0].stackTrace.find("Update on Holder/Faulty"), std::string::npos);
    EXPECT_GT(std::count(hooked[0].stackTrace.begin(), hooked[0].stackTrace.end(), '\n'), 1);
}

TEST_F(Lifecycle, ExceptionInAwakeStillEnablesTheRestOfTheScene) {
    struct BadAwake : Component {
        void Awake() override { throw std::runtime_error("bad data"); }
    };
    world().AddScene("Broken", [](Scene&) {
        // Made ahead of the good object, so its exception arises while the other still waits for
        // creation.
        GameObject::Create("bad")->AddComponent<BadAwake>();
        GameObject::Create("good")->AddComponent<LifecycleProbe>("good");
    });
    engine().scenes().LoadSceneNow("Broken");
    Step();
    EXPECT_EQ(log().Count(LogType::Exception, "bad data"), 1);
    EXPECT_EQ(Take(), (Calls{"good.Awake", "good.OnEnable", "good.Start"}));
}

}  // namespace

namespace {

TEST_F(Lifecycle, ActivationCreatesTheSubtreeInExecutionOrder) {
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    root->AddComponent<LifecycleProbe>("late", 10);
    GameObject* child = GameObject::Create("child", root);
    child->AddComponent<LifecycleProbe>("early", -10);
    child->AddComponent<LifecycleProbe>("mid", 0);
    root->SetActive(true);
    // The order applies across the whole activated subtree: the child's components at -10 and 0
    // come before the root's at 10, whatever their depth.
    EXPECT_EQ(Take(), (Calls{"early.Awake", "early.OnEnable", "mid.Awake", "mid.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(Lifecycle, ComponentAddedDuringABuildToAnOutsideObjectIsCreatedWithTheBuild) {
    GameObject* outside = GameObject::Create("outside");
    Templates::Register("Attacher", [outside](GameObject* parent) {
        // The target is active and lies outside the template's own tree, yet its new component is
        // created by the time Instantiate returns.
        outside->AddComponent<LifecycleProbe>("attached");
        return GameObject::Create("Attacher", parent);
    });
    Templates::Instantiate("Attacher");
    // The registered function holds a pointer to this test's object, and this fixture does not
    // empty the registry itself.
    Templates::Clear();
    EXPECT_EQ(Take(), (Calls{"attached.Awake", "attached.OnEnable"}));
}

TEST_F(Lifecycle, DestroysRequestedWhileDestroyingRunInTheSameFrame) {
    struct Owner : Component {
        Ref<GameObject> spawned;
        // Requested from within the destroy pass that is removing the owner. It has to be handled
        // in that same Step, not left for the next frame.
        void OnDestroy() override { Object::Destroy(spawned.get()); }
    };
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    owner->spawned = GameObject::Create("spawned");
    // A separate copy is needed because the owner, and the Ref inside it, is gone after the Step.
    Ref<GameObject> spawned = owner->spawned;
    Object::Destroy(owner->gameObject());
    Step();
    EXPECT_FALSE(spawned);
}

}  // namespace

namespace {

TEST_F(Lifecycle, DestroyingAgainFromInsideOnDestroyRunsTheCallbacksOnce) {
    struct SelfDestroying : Component {
        int destroys = 0;
        void OnDestroy() override {
            ++destroys;
            // Both calls re-enter a destruction that is already under way, once through the object
            // and once through the component. They must return without running OnDestroy again, or
            // the recursion would not end.
            Object::DestroyImmediate(gameObject());
            Object::DestroyImmediate(this);
        }
    };
    auto* c = GameObject::Create("again")->AddComponent<SelfDestroying>();
    GameObject* child = GameObject::Create("child", c->gameObject());
    auto* probe = child->AddComponent<LifecycleProbe>("child");
    Take();
    int* counter = &c->destroys;
    Object::DestroyImmediate(c->gameObject());
    EXPECT_EQ(*counter, 1);
    // The child's callbacks also appear once each, although destruction of its parent was
    // requested again in the middle.
    EXPECT_EQ(Take(), (Calls{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(Ref<LifecycleProbe>(probe));
    Step();
}

// The frame skips the per-frame calls a kind does not define, so each way of defining one must
// still be called: in the class itself (hidden or public), or inherited from a base between it and
// Component.
struct Plain : Component {};
struct HiddenUpdate : Component {
    int updates = 0, lates = 0, fixed = 0;

protected:
    // Overridden as protected, so a check that merely tried to name the function from outside
    // would miss it, and the frame would then skip the call.
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};
// Defines nothing itself: its phases must be found through the base.
struct InheritsHiddenUpdate : HiddenUpdate {};
struct PublicFixedStep : Plain {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

TEST_F(Lifecycle, EveryWayOfDefiningAPerFrameCallIsCalledAndOnlyTheDefinedOnesAreKept) {
    // These are settled at compile time: a wrong phase mask stops the build before any frame is
    // run.
    static_assert(Component::PhasesOf<Plain>() == 0);
    static_assert(Component::PhasesOf<HiddenUpdate>() == (Component::UPDATE | Component::LATE_UPDATE));
    static_assert(Component::PhasesOf<InheritsHiddenUpdate>() == (Component::UPDATE | Component::LATE_UPDATE));
    static_assert(Component::PhasesOf<PublicFixedStep>() == Component::FIXED_UPDATE);
    static_assert(Component::PhasesOf<LifecycleProbe>() == Component::ALL_PHASES);
    auto* inherited = GameObject::Create("inherited")->AddComponent<InheritsHiddenUpdate>();
    auto* fixedStep = GameObject::Create("fixed")->AddComponent<PublicFixedStep>();
    GameObject::Create("plain")->AddComponent<Plain>();
    // Frames of 0.02 s hold one physics step each here, so three frames give three calls of each
    // kind.
    for (int i = 0; i < 3; ++i) Step(0.02f);
    EXPECT_EQ(inherited->updates, 3);
    EXPECT_EQ(inherited->lates, 3);
    EXPECT_EQ(fixedStep->fixed, 3);
}

}  // namespace
