/*
 * Exercises lookup of objects and components, changes to the hierarchy, templates, and what
 * survives a scene change. Most tests build a small tree, switch activity or parents, and compare
 * what the searches return before and after. A frame is stepped where deferred work such as
 * Destroy or LoadScene has to take effect. The callback journal and the template registry are
 * shared rather than held by the fixture, so both are emptied before a test, and the registry
 * again after it.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "tests/support/LifecycleProbe.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::Journal;
using testing_support::LifecycleProbe;
using testing_support::MakeObjectWith;

namespace {

struct Marker : Component {};
struct Counter : Component {
    int ticks = 0;
};

class Finding : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        Templates::Clear();
    }
    void TearDown() override {
        Templates::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(Finding, FindByTypeActiveOnlyOrIncludingInactive) {
    auto* visible = MakeObjectWith<Marker>("visible");
    GameObject* hiddenParent = GameObject::Create("hiddenParent");
    auto* hidden = MakeObjectWith<Marker>("hidden", hiddenParent);
    // The hidden object's own flag stays on; only its parent is switched off. The searches below
    // therefore have to go by activity in the hierarchy.
    hiddenParent->SetActive(false);

    EXPECT_EQ(Object::FindObjectOfType<Marker>(), visible);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 1u);
    auto all = Object::FindObjectsOfType<Marker>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], hidden);

    visible->gameObject()->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<Marker>(true), nullptr);

    Object::Destroy(hiddenParent);
    Step();
    // The one left is the visible object, which is inactive by now; the other went with its
    // parent.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 1u);
}

TEST_F(Finding, ByNameTagPathAndRelations) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    GameObject* button = GameObject::Create("Button", panel);
    button->AddComponent<Marker>();
    canvas->AddComponent<Counter>();
    GameObject* sun = GameObject::Create("Sun");
    sun->SetTag("Sun");

    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Nope"), nullptr);
    EXPECT_EQ(button->path(), "Canvas/Panel/Button");
    EXPECT_EQ(canvas->transform()->Find("Panel/Button"), button->transform());
    EXPECT_EQ(GameObject::FindWithTag("Sun"), sun);
    EXPECT_TRUE(sun->CompareTag("Sun"));
    // The upward search passes Panel, which has no Counter, and ends at Canvas.
    EXPECT_EQ(button->GetComponentInParent<Counter>(), canvas->GetComponent<Counter>());
    EXPECT_EQ(canvas->GetComponentInChildren<Marker>(), button->GetComponent<Marker>());

    // Button itself is not switched off, yet an inactive ancestor is enough to hide it from lookup
    // by name, by path and by component.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(canvas->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(canvas->GetComponentInChildren<Marker>(true), nullptr);
    sun->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Sun"), nullptr);
}

TEST_F(Finding, SiblingOrderAndReparenting) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", parent);
    GameObject* b = GameObject::Create("b", parent);
    GameObject* c = GameObject::Create("c", parent);
    // The order a, b, c becomes c, a, b here, and c, b, a after the next move, which leaves b at
    // index 1.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0), c);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), a);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);

    parent->transform()->SetLocalPosition({10, 0, 0});
    // With the parent at x = 10, a local x of 1 gives a world x of 11.
    b->transform()->SetLocalPosition({1, 0, 0});
    b->transform()->SetParent(nullptr);  // keeps the world position
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 11.0f);
    b->transform()->SetParent(parent->transform(), false);  // keeps the local values
    // Detaching turned the local x into 11. Keeping that local value under the parent at 10 gives
    // 10 + 11 = 21.
    EXPECT_FLOAT_EQ(b->transform()->position().x, 21.0f);
    // b is a child of parent again, so this call would close a loop; it is refused with an error.
    parent->transform()->SetParent(b->transform());
    EXPECT_EQ(log().Count(LogType::Error, "own descendant"), 1);
}

TEST_F(Finding, TemplatesInstantiateUnderAParentWithCreationInsideTheCall) {
    Templates::Register("Coin", [](GameObject* parent) {
        GameObject* root = GameObject::Create("Coin", parent);
        root->AddComponent<LifecycleProbe>("coin");
        GameObject* sparkle = GameObject::Create("Sparkle", root);
        // Switched off before the component is added, because AddComponent on an active object
        // would run the probe's creation callbacks.
        sparkle->SetActive(false);
        sparkle->AddComponent<LifecycleProbe>("sparkle");
        return root;
    });
    GameObject* pouch = GameObject::Create("Pouch");
    GameObject* coin = Templates::Instantiate("Coin", pouch);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->parent(), pouch);
    // Read before any frame has run, so both callbacks happened inside Instantiate. The inactive
    // Sparkle adds nothing to the journal.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"coin.Awake", "coin.OnEnable"}));
    EXPECT_FALSE(coin->GetComponent<LifecycleProbe>()->started());
    Step();
    EXPECT_TRUE(coin->GetComponent<LifecycleProbe>()->started());
    EXPECT_FALSE(coin->transform()->Find("Sparkle")->gameObject()->GetComponent<LifecycleProbe>()->awoken());

    GameObject* placed = Templates::Instantiate("Coin", Vector3{1, 2, 3}, Quaternion::identity(), pouch);
    EXPECT_EQ(placed->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(pouch->childCount(), 2);

    // An unknown name gives a null result and one logged error, so callers have to check what they
    // get back.
    EXPECT_EQ(Templates::Instantiate("Missing", pouch), nullptr);
    EXPECT_EQ(log().Count(LogType::Error, "no template named 'Missing'"), 1);
}

TEST_F(Finding, TemplateUnderAnInactiveParentStaysDormant) {
    Templates::Register("Probe", [](GameObject* parent) {
        GameObject* g = GameObject::Create("Probe", parent);
        g->AddComponent<LifecycleProbe>("dormant");
        return g;
    });
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    Templates::Instantiate("Probe", shelf);
    Step();
    EXPECT_TRUE(Journal().empty());
    // The held-back creation callbacks run inside this call, without waiting for a frame.
    shelf->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"dormant.Awake", "dormant.OnEnable"}));
}

Routine CountFrames(Counter* c) {
    while (true) {
        co_await NextFrame{};
        ++c->ticks;
    }
}

TEST_F(Finding, SurvivorsKeepLivingAndRunningAcrossSceneChanges) {
    world().AddScene("Next", [](Scene&) { GameObject::Create("newcomer")->AddComponent<Marker>(); });
    auto* keeper = MakeObjectWith<Counter>("Keeper");
    GameObject* keptChild = GameObject::Create("kept child", keeper->gameObject());
    // Keeping the root also keeps its child and the coroutine it runs, which the checks after the
    // load rely on.
    GameObject::DontDestroyOnLoad(keeper->gameObject());
    keeper->StartCoroutine(CountFrames(keeper));
    auto* local = MakeObjectWith<LifecycleProbe>("local", nullptr, "local");
    // Unlike a raw pointer, a Ref tests false once its target has been destroyed.
    Ref<LifecycleProbe> localRef(local);
    Step();
    // Drops the creation and start entries of the local probe, so that only its teardown is
    // compared later.
    Journal().clear();

    engine().scenes().LoadScene("Next");
    Step();
    EXPECT_EQ(engine().scenes().activeSceneName(), "Next");
    EXPECT_FALSE(localRef);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"local.OnDisable", "local.OnDestroy"}));
    ASSERT_TRUE(Ref<GameObject>(keptChild));
    StepFrames(2);
    // One tick before the load, one in the frame of the load and two after it make 4, so the
    // sequence missed no frame.
    EXPECT_EQ(keeper->ticks, 4);
    EXPECT_EQ(Object::FindObjectOfType<Counter>(), keeper);
    EXPECT_NE(Object::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper/kept child"), keptChild);
}

}  // namespace
