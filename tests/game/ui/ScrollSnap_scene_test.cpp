/*
 * Builds scroll views in code, advances a simulated world and checks the positions, indices and
 * events that result. The snapping tests share one route: MakeList wires a scroll view, its
 * content, a centre marker and a ScrollSnap, LookAt shifts the content, and a step lets the
 * component work out its target again. The set-up creates the event bus before the listener that
 * records tutorial steps. The later tests leave ScrollSnap aside and use the same canvas for other
 * components: a recycling list, a looping tween, a parallax layer, drag forwarding and a minimum
 * height.
 */
#include "game/ui/ScrollSnap.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/IsTutorial.h"
#include "game/ui/CenterScrollContent.h"
#include "game/ui/GameRecyclingScrollList.h"
#include "game/ui/PassScrollEventsToParent.h"
#include "game/ui/ScrollParallaxEffect.h"
#include "game/ui/ScreenStaticTween.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Item i sits at x = i * 200 in the content, so the content rests on it at x = -200 * i. The
// literal positions in the tests (390, 610, -500) are chosen against this step and must change
// with it.
constexpr float ITEM_STEP = 200.0f;

// The cast is unchecked, so the object must have been created with a RectTransform, as MakeRect
// does.
engine::RectTransform* RectOf(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos = {}) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetAnchoredPosition(pos);
    return go;
}

// Keeps the payloads of the tutorial progression event in the order they arrive, so a test can
// check both how many were raised and what they carried. An event without a payload is kept as an
// empty string.
class StepTally : public engine::Component {
public:
    std::vector<std::string> steps;
    void OnEnable() override {
        EventManager::StartListening(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, EventHandler::Of(this, &StepTally::Heard));
    }
    void Heard(const EventPayload& p) { steps.push_back(p.value_or("")); }
};

class ScrollSnapTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The bus comes first because StepTally registers with it as soon as it is enabled.
        engine::GameObject::Create("Bus")->AddComponent<EventManager>();
        tally = engine::GameObject::Create("Tally")->AddComponent<StepTally>();
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    /// A horizontal list of `count` items ITEM_STEP apart, starting at x = 0 in the content.
    ScrollSnap* MakeList(int count, bool hasNoPadding) {
        engine::GameObject* view = MakeRect("View", canvas);
        // Unrestricted, so the view's edge spring does not fight the glides under test.
        view->AddComponent<engine::ScrollRect>()->movementType = engine::ScrollRect::MovementType::Unrestricted;
        engine::GameObject* content = MakeRect("Content", view);
        view->GetComponent<engine::ScrollRect>()->content = RectOf(content);
        engine::GameObject* centre = MakeRect("Centre", view);
        engine::GameObject* holder = engine::GameObject::Create("Snap");
        // The holder stays inactive while the fields are filled in, so that the component first
        // wakes with its content, marker and padding flag already set.
        holder->SetActive(false);
        auto* snap = holder->AddComponent<ScrollSnap>();
        snap->scrollPnl = RectOf(content);
        snap->centerPivot = RectOf(centre);
        snap->centerOnImage = true;
        snap->hasNoPadding = hasNoPadding;
        // A padded list is authored; a list without padding gets its items at run time.
        if (!hasNoPadding)
            for (int i = 0; i < count; ++i)
                snap->buttons.push_back(MakeRect("Item" + std::to_string(i), content, {i * ITEM_STEP, 0}));
        holder->SetActive(true);
        Step();
        // A padded list must have its buttons before this call. The list without padding is still
        // empty here and grows afterwards through AddNewButton, which exercises the run-time path.
        snap->Init();
        if (hasNoPadding)
            for (int i = 0; i < count; ++i)
                snap->AddNewButton(MakeRect("Item" + std::to_string(i), content, {i * ITEM_STEP, 0}));
        return snap;
    }
    /// Puts the content so that the centre marker sees content x = `x`.
    static void LookAt(ScrollSnap* s, float x) { s->scrollPnl->SetAnchoredPosition({-x, 0}); }
    StepTally* tally = nullptr;
    engine::GameObject* canvas = nullptr;
};

// In a padded list the first and last entries are only padding, so with five items the target
// stays within 1 to 3. Looking at 390 picks item 2 at 400, while 800 is exactly on item 4 and
// still gives 3. GetCurrentLookedAtButton counts from the first real item and is therefore one
// lower.
TEST_F(ScrollSnapTest, PaddedListRestsOnlyOnRealItems) {
    auto* s = MakeList(5, false);
    struct Case { float lookAt; int nearest; };
    for (Case c : {Case{0, 1}, Case{-500, 1}, Case{390, 2}, Case{610, 3}, Case{800, 3}, Case{5000, 3}}) {
        LookAt(s, c.lookAt);
        Step();
        EXPECT_EQ(s->minButtonNum, c.nearest) << c.lookAt;
        EXPECT_EQ(s->GetCurrentLookedAtButton(), c.nearest - 1);
    }
}

TEST_F(ScrollSnapTest, EqualDistancesGoToTheLowerIndex) {
    auto* s = MakeList(6, true);
    // x = 300 is 100 away from both item 1 at 200 and item 2 at 400. Without padding, both indices
    // below are the same number.
    LookAt(s, 300);
    Step();
    EXPECT_EQ(s->minButtonNum, 1);
    EXPECT_EQ(s->GetCurrentLookedAtButton(), 1);
}

TEST_F(ScrollSnapTest, ShortListKeepsItsTargetAndGlidesBackToIt) {
    auto* s = MakeList(4, false);
    // A duration of zero sets the target to item 2 without a visible glide, which gives the next
    // lines a known target to keep.
    s->MoveToSpecificIndex(2, 0.0f);
    Step();
    // With tracking, x = 100 would select an item nearer than item 2 at 400. The target has to
    // stay 2, so that ending the drag brings the content back to -400.
    LookAt(s, 100);
    Step();
    EXPECT_EQ(s->minButtonNum, 2) << "four items or fewer are not tracked";
    s->StartDrag();
    s->EndDrag();
    world().StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(s->scrollPnl->anchoredPosition().x, -2 * ITEM_STEP);
    EXPECT_FALSE(s->gliding());
}

TEST_F(ScrollSnapTest, GlideTimingAndReplacement) {
    auto* s = MakeList(6, true);
    s->MoveToSpecificIndex(5, 1.0f);
    world().StepSeconds(0.5f);
    float midway = s->scrollPnl->anchoredPosition().x;
    // Item 5 rests at -1000, so half of a one-second linear glide is -500. The tolerance of 20
    // units equals 0.02 s of travel at this speed and absorbs the frame length.
    EXPECT_NEAR(midway, -500.0f, 20.0f);
    // No duration is given, so the default of 0.5 s applies. After 0.25 s the content should be
    // halfway between about -500 and -200, near -350.
    s->MoveToSpecificIndex(1);
    world().StepSeconds(0.25f);
    EXPECT_NEAR(s->scrollPnl->anchoredPosition().x, (midway + -200.0f) / 2.0f, 20.0f)
        << "the new glide starts where the old one was abandoned and takes 0.5 s";
    // Together with the 0.25 s before, this is 0.55 s, just past the end of the glide, so the
    // position must be exact.
    world().StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(s->scrollPnl->anchoredPosition().x, -200.0f);

    s->ResetScroll();
    EXPECT_FLOAT_EQ(s->scrollPnl->anchoredPosition().x, 0.0f) << "ResetScroll lands at once";
    EXPECT_FALSE(s->gliding());
}

TEST_F(ScrollSnapTest, EndDragDuringAGlideDoesNotRestartIt) {
    auto* s = MakeList(6, true);
    s->MoveToSpecificIndex(3, 1.0f);
    world().StepSeconds(0.2f);
    // Item 3 rests at -600, so 0.4 s into the one-second glide the content should be near -240. A
    // glide started afresh here, with its own start and duration, would miss that.
    s->EndDrag();
    world().StepSeconds(0.2f);
    EXPECT_NEAR(s->scrollPnl->anchoredPosition().x, -0.4f * 600.0f, 20.0f);
}

TEST_F(ScrollSnapTest, EveryFinishedGlideSignalsTheTutorial) {
    auto* s = MakeList(6, true);
    s->ResetScroll();
    Step();
    EXPECT_TRUE(tally->steps.empty()) << "outside the tutorial nothing is raised";
    // The presence of this component is what turns the signal on; the same ResetScroll raised
    // nothing before it existed.
    engine::GameObject::Create("Tutorial")->AddComponent<IsTutorial>();
    s->ResetScroll();
    Step();
    s->MoveToSpecificIndex(2, 0.1f);
    world().StepSeconds(0.2f);
    // One entry comes from the immediate ResetScroll and one from the 0.1 s glide, so a move that
    // lands at once counts as a finished glide too.
    EXPECT_EQ(tally->steps, (std::vector<std::string>{"13", "13"}));
}

TEST_F(ScrollSnapTest, AddedItemsCountAtOnceAndClearingEmptiesTheList) {
    auto* s = MakeList(2, true);
    // Going from two items to six also takes the list past the four-item limit, above which the
    // nearest item is tracked.
    for (int i = 2; i < 6; ++i) s->AddNewButton(MakeRect("Extra", s->scrollPnl->gameObject(), {i * ITEM_STEP, 0}));
    // Read without a step in between: the count has to be right as soon as AddNewButton returns.
    EXPECT_EQ(s->numberButtonsActive, 6);
    LookAt(s, 1000);
    Step();
    EXPECT_EQ(s->minButtonNum, 5);
    s->ClearAllButtons();
    EXPECT_EQ(s->numberButtonsActive, 0);
    s->EndDrag();
    EXPECT_FALSE(s->gliding()) << "nothing to glide to";

    // The target is still 5 from before the clearing, and a list of one item is not tracked.
    // EndDrag itself therefore has to bring the index back into range. The item lies at 200, so
    // the content ends at -200 although its index is 0.
    s->AddNewButton(MakeRect("Again", s->scrollPnl->gameObject(), {ITEM_STEP, 0}));
    s->EndDrag();
    world().StepSeconds(0.2f);
    EXPECT_EQ(s->minButtonNum, 0) << "the stale target goes to the item that is left";
    EXPECT_FLOAT_EQ(s->scrollPnl->anchoredPosition().x, -ITEM_STEP);
    // Only index 0 exists now, so the request must be refused with a single logged error.
    s->MoveToSpecificIndex(3);
    EXPECT_EQ(log().Count(engine::LogType::Error, "ScrollSnap: no item 3"), 1);
}

// Only the item count matters to the test, so filling a cell does nothing.
class CountSource : public engine::IRecyclingDataSource {
public:
    int count = 0;
    int GetItemCount(int) override { return count; }
    void SetCell(engine::IRecyclingCell&, int) override {}
};

TEST_F(ScrollSnapTest, RecyclingListScrollsOnlyAboveItsLimit) {
    engine::GameObject* go = MakeRect("List", canvas);
    auto* list = go->AddComponent<GameRecyclingScrollList>();
    list->content = RectOf(MakeRect("Content", go));
    list->SizeToStopScroll = 5;
    list->ShouldScroll();
    EXPECT_TRUE(list->enabled()) << "no data source";
    CountSource source;
    // The limit is inclusive: five items with a limit of 5 stop the scrolling, and six start it
    // again.
    source.count = 5;
    list->SetDataSource(&source);
    // Gives the list some motion, so that the zero velocity checked below must come from
    // ShouldScroll. Stopping also puts the list back at normalised position 1.
    list->SetVelocity({0, 300});
    list->ShouldScroll();
    EXPECT_FALSE(list->enabled());
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(list->velocity(), engine::Vector2::zero());
    source.count = 6;
    list->ShouldScroll();
    EXPECT_TRUE(list->enabled());
}

TEST_F(ScrollSnapTest, ScreenStaticTweenReachesTheEndThenJumpsBack) {
    engine::GameObject* go = MakeRect("Static", canvas);
    go->SetActive(false);
    auto* tween = go->AddComponent<ScreenStaticTween>();
    tween->staticRect = RectOf(go);
    tween->EndPos = {300, 0};
    go->SetActive(true);
    world().StepSeconds(2.99f);
    EXPECT_NEAR(RectOf(go)->anchoredPosition().x, 300.0f, 3.0f);
    // Three more frames carry the tween past its end, where it jumps back to the start instead of
    // returning gradually.
    StepFrames(3);
    EXPECT_LT(RectOf(go)->anchoredPosition().x, 10.0f);
    // Deactivating must freeze the rect where it is, neither moving it on nor resetting it.
    go->SetActive(false);
    float at = RectOf(go)->anchoredPosition().x;
    StepFrames(10);
    EXPECT_FLOAT_EQ(RectOf(go)->anchoredPosition().x, at);
}

TEST_F(ScrollSnapTest, ParallaxLayerLagsByHalfTheContentWidthAtTheLeftEnd) {
    engine::GameObject* view = MakeRect("View", canvas);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = MakeRect("Content", view);
    RectOf(content)->SetSizeDelta({1000, 100});
    scroll->content = RectOf(content);
    engine::GameObject* layer = MakeRect("Layer", canvas);
    layer->SetActive(false);
    auto* parallax = layer->AddComponent<ScrollParallaxEffect>();
    parallax->thisRect = RectOf(layer);
    parallax->parentScroll = scroll;
    layer->SetActive(true);
    Step();
    scroll->SetHorizontalNormalizedPosition(0.0f);
    // Read straight after the scroll position is set, with no step between, so the layer has to
    // follow within that call. The content is 1000 wide, which makes the lag at the left end 500.
    EXPECT_FLOAT_EQ(RectOf(layer)->anchoredPosition().x, -500.0f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(RectOf(layer)->anchoredPosition().x, 0.0f);
}

TEST_F(ScrollSnapTest, NestedElementsHandTheirDragsToTheOuterList) {
    engine::GameObject* lone = MakeRect("Lone", canvas);
    EXPECT_FALSE(lone->AddComponent<PassScrollEventsToParent>()->enabled()) << "no scroll view above";

    engine::GameObject* view = MakeRect("View", canvas);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = MakeRect("Content", view);
    scroll->content = RectOf(content);
    // The card sits two levels below the scroll view, so the component must search upwards beyond
    // its direct parent, and do so as soon as it is added.
    auto* pass = MakeRect("Card", content)->AddComponent<PassScrollEventsToParent>();
    EXPECT_EQ(pass->scroll.get(), scroll);
    engine::PointerEventData e;
    pass->OnBeginDrag(e);
    EXPECT_TRUE(scroll->isDragging());
    pass->OnEndDrag(e);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollSnapTest, CentredContentIsAtLeastAsTallAsItsFrame) {
    engine::GameObject* frame = MakeRect("Frame", canvas);
    RectOf(frame)->SetSizeDelta({100, 640});
    engine::GameObject* content = MakeRect("Content", frame);
    content->SetActive(false);
    auto* centre = content->AddComponent<CenterScrollContent>();
    centre->le = content->AddComponent<engine::LayoutElement>();
    centre->objParent = RectOf(frame);
    content->SetActive(true);
    // No step runs after the activation, so the frame's height must be copied while the object is
    // being enabled.
    EXPECT_FLOAT_EQ(centre->le->minHeight, 640.0f);
}

}  // namespace
