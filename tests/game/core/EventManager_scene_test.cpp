/*
 * Checks an event bus that delivers named events to handlers made of an owner and a method, and a
 * singleton base that finds or creates its one instance. Listener components write what they
 * receive into one shared log, and most bus tests compare that log entry by entry, so the order of
 * delivery counts as well as the content. The fixture loads a scene with a bus before each test;
 * later scene changes are requested with LoadScene and followed by a Step. The singleton tests
 * reuse the fixture for its world and scenes.
 */
#include "game/core/EventManager.h"

#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/core/Singleton.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// The log is a static that outlives a single test, so SetUp empties it; otherwise entries from an
// earlier test would break the exact comparisons.
std::vector<std::string>& Calls() {
    static std::vector<std::string> c;
    return c;
}

// A component with one handler per behaviour under test. It uses the event constants while the
// tests use literal names, so GOLF_SHOT must stay equal to "BallShot" and GOLF_BALL_STOP to
// "BallStopped".
class Listener : public engine::Component {
public:
    std::string label = "L";
    Listener* victim = nullptr;  // unsubscribed from "BallShot" during delivery
    // Makes the listener unsubscribe while its scene is being torn down.
    bool unsubscribeOnDisable = false;
    void OnDisable() override {
        if (unsubscribeOnDisable) EventManager::StopListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &Listener::OnShot));
    }
    void OnShot(const EventPayload& p) {
        // The payload is optional: an absent one gives "a:none", empty text gives "a:", and "x"
        // gives "a:x".
        Calls().push_back(label + (p ? ":" + *p : ":none"));
        if (victim) EventManager::StopListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(victim, &Listener::OnShot));
    }
    void Other(const EventPayload&) { Calls().push_back(label + " other"); }
    // The begin and end entries bracket the inner trigger, so the log shows whether the inner
    // event ran inside it or was put off.
    void Nested(const EventPayload&) {
        Calls().push_back(label + " nested begins");
        EventManager::TriggerEvent(AllGameEvents::GOLF_BALL_STOP);
        Calls().push_back(label + " nested ends");
    }
    void Stopped(const EventPayload&) { Calls().push_back(label + " stopped"); }
    void Throws(const EventPayload&) { throw std::runtime_error("handler failed"); }
    // Each call registers Other once more. Duplicates are kept, so a third delivery would run
    // Other twice.
    void AddsDuringDelivery(const EventPayload&) {
        Calls().push_back(label + " adds");
        EventManager::StartListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &Listener::Other));
    }
};

class EventManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
        // The builder runs at each load of the scene, so reloading "WithBus" gives a new bus with
        // no listeners.
        world().AddScene("WithBus", [](engine::Scene&) { engine::GameObject::Create("Bus")->AddComponent<EventManager>(); });
        world().AddScene("NoBus", [](engine::Scene&) {});
        // Loads at once, so the bus is already there when the test body subscribes.
        engine().scenes().LoadSceneNow("WithBus");
    }
    Listener* Make(const std::string& label) {
        auto* l = engine::GameObject::Create(label)->AddComponent<Listener>();
        l->label = label;
        return l;
    }
};

// Five triggers leave three entries: the differently cased name and the name without listeners
// reach nobody and raise no error.
TEST_F(EventManagerTest, AbsentPayloadDiffersFromEmptyText) {
    auto* a = Make("a");
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    EventManager::TriggerEvent("BallShot");
    EventManager::TriggerEvent("BallShot", "");
    EventManager::TriggerEvent("BallShot", R"({"power":0})");
    EventManager::TriggerEvent("ballshot");  // names are case-sensitive
    EventManager::TriggerEvent("NobodyListens");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:none", "a:", R"(a:{"power":0})"}));
}

// The handler passed to StopListening is a fresh object, so it must match by owner and method.
// Only the pair of a and OnShot goes; the other method of a and the same method of b stay.
TEST_F(EventManagerTest, NewlyMadeHandlerOfSameOwnerAndMethodUnsubscribes) {
    auto* a = Make("a");
    auto* b = Make("b");
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::Other));
    EventManager::StartListening("BallShot", EventHandler::Of(b, &Listener::OnShot));
    EventManager::StopListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    // Stopping on a name that was never registered must have no effect.
    EventManager::StopListening("NeverRegistered", EventHandler::Of(a, &Listener::OnShot));
    EventManager::TriggerEvent("BallShot", "x");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a other", "b:x"}));
}

// Adds nothing to its base; it exists so that one object can be reached through two pointer types.
class LoudListener : public Listener {};

// Subscribes through the derived pointer and unsubscribes through the base pointer. The owner must
// compare equal, or the second event would still arrive.
TEST_F(EventManagerTest, OwnerIsTheObjectWhicheverTypeItIsReachedThrough) {
    auto* loud = engine::GameObject::Create("loud")->AddComponent<LoudListener>();
    loud->label = "loud";
    EventManager::StartListening("BallShot", EventHandler::Of(loud, &Listener::OnShot));
    EventManager::TriggerEvent("BallShot", "1");
    EventManager::StopListening("BallShot", EventHandler::Of(static_cast<Listener*>(loud), &Listener::OnShot));
    EventManager::TriggerEvent("BallShot", "2");
    EXPECT_EQ(Calls(), std::vector<std::string>{"loud:1"});
}

// Registration does not filter duplicates, while a single stop removes every equal entry. Code
// that subscribes twice by mistake therefore hears each event twice.
TEST_F(EventManagerTest, HandlerRegisteredTwiceRunsTwiceAndOneStopRemovesBoth) {
    auto* a = Make("a");
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    EventManager::TriggerEvent("BallShot", "1");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:1", "a:1"}));
    EventManager::StopListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    EventManager::TriggerEvent("BallShot", "2");
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(EventManager::Instance()->ListenerCount("BallShot"), 0);
}

// Changes made by handlers count from the next trigger on. Listener b is removed by a during the
// first delivery yet still receives it, and the handler that c adds stays silent until the second.
TEST_F(EventManagerTest, DeliveryKeepsTheListItBeganWith) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    a->victim = b;
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    EventManager::StartListening("BallShot", EventHandler::Of(b, &Listener::OnShot));
    EventManager::StartListening("BallShot", EventHandler::Of(c, &Listener::AddsDuringDelivery));
    EventManager::TriggerEvent("BallShot", "1");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:1", "b:1", "c adds"}));
    Calls().clear();
    EventManager::TriggerEvent("BallShot", "2");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:2", "c adds", "c other"}));
}

// The inner event finishes before the outer one goes on, so b hears the stop before it hears the
// shot that caused it.
TEST_F(EventManagerTest, NestedTriggersAreDeliveredAtOnce) {
    auto* a = Make("a");
    auto* b = Make("b");
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::Nested));
    EventManager::StartListening("BallShot", EventHandler::Of(b, &Listener::OnShot));
    EventManager::StartListening("BallStopped", EventHandler::Of(b, &Listener::Stopped));
    EventManager::TriggerEvent("BallShot", "p");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a nested begins", "b stopped", "a nested ends", "b:p"}));
}

// The bus does not catch what a handler throws. The exception leaves TriggerEvent, and b, which is
// next in the list, is not called.
TEST_F(EventManagerTest, AHandlersFailureReachesTheRaiser) {
    auto* a = Make("a");
    auto* b = Make("b");
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::Throws));
    EventManager::StartListening("BallShot", EventHandler::Of(b, &Listener::OnShot));
    EXPECT_THROW(EventManager::TriggerEvent("BallShot"), std::runtime_error);
    EXPECT_TRUE(Calls().empty());
}

// The old listener belonged to the scene that was left, so the log must hold b's entry alone. Its
// own unsubscribing during teardown must also pass without trouble.
TEST_F(EventManagerTest, AfterASceneChangeOnlyTheNewSceneHears) {
    auto* a = Make("a");
    a->unsubscribeOnDisable = true;  // during teardown, whether or not the bus is already gone
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    engine().scenes().LoadScene("WithBus");
    Step();
    auto* b = Make("b");
    EventManager::StartListening("BallShot", EventHandler::Of(b, &Listener::OnShot));
    EventManager::TriggerEvent("BallShot", "new");
    EXPECT_EQ(Calls(), std::vector<std::string>{"b:new"});
}

TEST_F(EventManagerTest, WithoutABusRequestsAreDroppedWithAMessage) {
    engine().scenes().LoadScene("NoBus");
    Step();
    auto* a = Make("a");
    // Cleared after the scene change, so the message found below comes from the two requests that
    // follow.
    log().Clear();
    EventManager::StartListening("BallShot", EventHandler::Of(a, &Listener::OnShot));
    EventManager::TriggerEvent("BallShot");
    EXPECT_EQ(EventManager::Instance(), nullptr);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log().Contains("There needs to be one active EventManager"));
}

// Event names are matched by exact text, so spacing and capitals are part of the contract and
// differ from one name to the next.
TEST(AllGameEventsTest, NamesAreSpelledAsRaised) {
    EXPECT_STREQ(AllGameEvents::GAME_TRANSITION, "Change Scene");
    EXPECT_STREQ(AllGameEvents::ENEMY_TOGGLE_SELECT, "select Enemy");
    EXPECT_STREQ(AllGameEvents::CHANGE_COIN_AMOUNT, "change coin amount");
    EXPECT_STREQ(AllGameEvents::PLAYER_LOSES, "Playerlost");
    EXPECT_STREQ(AllGameEvents::GOLF_SCENE_LOADING, "LoadingGolfScene");
    EXPECT_STREQ(AllGameEvents::APP_QUIT, "ApplicationQuit");
    EXPECT_STREQ(AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_ON, "ToggleAlwaysRenderOn");
    EXPECT_STREQ(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, "TutorialProgressByEvent");
}

// --- Singleton ------------------------------------------------------------------------------

class SceneManagerThing : public Singleton<SceneManagerThing> {};
/// Asks for its own instance when made, so HasInstance tells that it is present.
class SelfRegistering : public Singleton<SelfRegistering> {
protected:
    void Awake() override { Instance(); }
};
class OnDemandThing : public Singleton<OnDemandThing> {
public:
    // Set on the first instance and read after a scene change to show that the same object came
    // back.
    int value = 0;
};
/// Like the town's managers: asks for itself when made, and none is in the scene.
class OnDemandSelfRegistering : public Singleton<OnDemandSelfRegistering> {
public:
    // A count above one would mean that the object was woken again.
    int awakenings = 0;
    OnDemandSelfRegistering* seenInAwake = nullptr;

protected:
    void Awake() override {
        ++awakenings;
        // Runs while the outer Instance() call is still creating this object. It must return this
        // same object and not start making another.
        seenInAwake = Instance();
    }
};

// HasInstance stays false although the scene holds the component, because nobody has asked for it
// yet. The first Instance() call searches the scene and remembers the result.
TEST_F(EventManagerTest, SingletonFindsTheScenesManagerAndHasInstanceNeverSearches) {
    world().AddScene("HasThing", [](engine::Scene&) { engine::GameObject::Create("Thing")->AddComponent<SceneManagerThing>(); });
    engine().scenes().LoadScene("HasThing");
    Step();
    EXPECT_FALSE(SceneManagerThing::HasInstance());
    auto* found = SceneManagerThing::Instance();
    EXPECT_EQ(found->gameObject()->name(), "Thing");
    EXPECT_TRUE(SceneManagerThing::HasInstance());
    EXPECT_EQ(SceneManagerThing::Instance(), found);

    // Leaving the scene drops it; the next scene's own manager is found again.
    engine().scenes().LoadScene("HasThing");
    Step();
    EXPECT_FALSE(SceneManagerThing::HasInstance());
    // Only presence is checked, since a new object can get the address of a freed one and
    // comparing with the old pointer would prove nothing.
    EXPECT_NE(SceneManagerThing::Instance(), nullptr);
}

// Here no test code calls Instance() first; the component's own Awake does, so HasInstance is true
// right after the load. Moving to a scene without it makes it false again.
TEST_F(EventManagerTest, ManagerAskingForItselfIsDetectable) {
    EXPECT_FALSE(SelfRegistering::HasInstance());
    world().AddScene("Tutorial", [](engine::Scene&) { engine::GameObject::Create("Marker")->AddComponent<SelfRegistering>(); });
    engine().scenes().LoadScene("Tutorial");
    Step();
    EXPECT_TRUE(SelfRegistering::HasInstance());
    EXPECT_EQ(SelfRegistering::Instance()->gameObject()->name(), "Marker");
    engine().scenes().LoadScene("WithBus");
    Step();
    EXPECT_FALSE(SelfRegistering::HasInstance());
}

// With none in the scene, Instance() creates an object named after the type with " (Singleton)"
// added. Unlike an instance found in a scene, it is kept when the scene changes.
TEST_F(EventManagerTest, SingletonMadeOnDemandSurvivesSceneChanges) {
    EXPECT_FALSE(OnDemandThing::HasInstance());
    EXPECT_EQ(engine::GameObject::Find("OnDemandThing (Singleton)"), nullptr);
    auto* made = OnDemandThing::Instance();
    made->value = 7;
    EXPECT_EQ(made->gameObject()->name(), "OnDemandThing (Singleton)");
    engine().scenes().LoadScene("WithBus");
    Step();
    EXPECT_TRUE(OnDemandThing::HasInstance());
    EXPECT_EQ(OnDemandThing::Instance(), made);
    EXPECT_EQ(OnDemandThing::Instance()->value, 7);
    int count = 0;
    // Counts root objects with the generated name; a second one would mean that the scene change
    // led to a duplicate.
    engine().scenes().ForEachRoot([&](engine::GameObject* g) { count += g->name() == "OnDemandThing (Singleton)"; });
    EXPECT_EQ(count, 1);
}

// Awake calls Instance() before the first call has returned. Exactly one object may result, woken
// once and left active.
TEST_F(EventManagerTest, ManagerMadeOnDemandThatAsksForItselfWhenWokenFindsItself) {
    auto* made = OnDemandSelfRegistering::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(made->awakenings, 1);
    EXPECT_TRUE(made->gameObject()->activeSelf());
    EXPECT_EQ(OnDemandSelfRegistering::Instance(), made);
    int count = 0;
    engine().scenes().ForEachRoot([&](engine::GameObject* g) { count += g->name() == "OnDemandSelfRegistering (Singleton)"; });
    EXPECT_EQ(count, 1);
}

}  // namespace
