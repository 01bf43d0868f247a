/*
 * Places images, buttons and scroll views on a canvas, feeds them pointer input, and checks which
 * object is hit and which events it receives. Hit tests go through HitAt, which turns a canvas
 * point into a screen point and asks a UiDriver. Gestures go through a UiDriver kept for the whole
 * test, or through InputFeed followed by Step when touches or the wheel are needed. Results are
 * read from Recorder logs, click counters, tints and content positions.
 */
#include <memory>

#include "engine/input/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::UiDriver;
using testing_support::UiTest;

namespace {

/// Records every pointer event it gets, as "kind:object".
class Recorder : public Component, public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                 public IPointerUpHandler, public IPointerClickHandler {
public:
    // Owned by the test, not by the Recorder. It must be set before the first event, since Add
    // uses it without a check, and several recorders may share one log to show the order between
    // objects.
    std::vector<std::string>* log = nullptr;
    void Add(const char* k) { log->push_back(std::string(k) + ":" + gameObject()->name()); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
};

SpriteRef HalfTransparentSprite() {
    auto s = std::make_shared<Sprite>();
    s->id = "half";
    s->width = 2;
    s->height = 1;
    // One alpha value per pixel, width * height = 2 in total.
    s->alpha = {0, 255};  // left pixel clear, right pixel opaque
    return s;
}

}  // namespace

class EventSystemTest : public UiTest {
protected:
    GameObject* HitAt(Vector2 canvasPoint) { return UiDriver(world()).HitAt(Screen(canvasPoint)); }
};

TEST_F(EventSystemTest, TopmostTargetIsHitBySiblingOrderAndCanvasSorting) {
    MakeImage("back", root(), {0, 0}, {400, 400});
    MakeImage("front", root(), {100, 0}, {200, 200});
    // Front covers x from 0 to 200 and back from -200 to 200, so 150 lies in both and -150 in back
    // alone.
    EXPECT_EQ(HitAt({150, 0})->name(), "front");
    EXPECT_EQ(HitAt({-150, 0})->name(), "back");
    Rect(root()->transform()->Find("back")->gameObject())->SetAsLastSibling();
    EXPECT_EQ(HitAt({150, 0})->name(), "back") << "the last sibling draws on top";

    Canvas* over = MakeCanvas("Overlay", 5);
    MakeImage("popup", over->gameObject(), {0, 0}, {100, 100});
    EXPECT_EQ(HitAt({0, 0})->name(), "popup");
    over->SetSortingOrder(-1);
    EXPECT_EQ(HitAt({0, 0})->name(), "back") << "a lower sorting order is behind";

    // A nested canvas with its own sorting order is hit as its own layer.
    GameObject* nested = MakeRect("nested", root(), {-150, 0}, {60, 60});
    auto* nc = nested->AddComponent<Canvas>();
    nc->overrideSorting = true;
    nc->SetSortingOrder(2);
    MakeImage("badge", nested, {0, 0}, {60, 60});
    MakeImage("cover", root(), {-150, 0}, {80, 80});
    // Cover is a later sibling and larger, but it belongs to the canvas with order 0. The badge's
    // canvas has order 2 and is hit first.
    EXPECT_EQ(HitAt({-150, 0})->name(), "badge");

    auto* noTarget = MakeImage("decor", root(), {0, 0}, {50, 50});
    // Decor is drawn over back at this point, but an image that is not a raycast target is passed
    // over and the hit goes to what lies behind.
    noTarget->raycastTarget = false;
    EXPECT_EQ(HitAt({0, 0})->name(), "back");
}

TEST_F(EventSystemTest, AlphaThresholdLetsTouchesThroughClearPixels) {
    MakeImage("below", root(), {0, 0}, {400, 400});
    Image* img = MakeImage("shape", root(), {0, 0}, {200, 100});
    img->SetSprite(HalfTransparentSprite());
    EXPECT_EQ(HitAt({-50, 0})->name(), "shape") << "threshold 0 hits the whole rect";
    img->alphaHitTestMinimumThreshold = 0.5f;
    // The 200 wide image maps x = -50 to the sprite's left pixel, alpha 0, which is under the 0.5
    // threshold. At x = 50 it maps to the right pixel, alpha 255, and is hit.
    EXPECT_EQ(HitAt({-50, 0})->name(), "below");
    EXPECT_EQ(HitAt({50, 0})->name(), "shape");
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksLimitHits) {
    MakeImage("below", root(), {0, 0}, {600, 600});
    GameObject* panel = MakeRect("panel", root(), {0, 0}, {200, 200});
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeImage("button", panel, {0, 0}, {100, 100});
    EXPECT_EQ(HitAt({0, 0})->name(), "button");
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt({0, 0})->name(), "below");
    auto* own = panel->transform()->Find("button")->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(HitAt({0, 0})->name(), "button") << "a group that ignores its parents decides alone";
    // The override is removed at once, not at the end of a frame, so the next checks depend on the
    // panel's group alone.
    Object::DestroyImmediate(own);
    group->blocksRaycasts = true;
    group->interactable = false;
    EXPECT_EQ(HitAt({0, 0})->name(), "button") << "not interactable still blocks";

    // A child sticking out of a clipping parent is only hit inside the clip.
    panel->AddComponent<RectMask2D>();
    MakeImage("wide", panel, {0, 0}, {500, 50});
    // The panel spans -100 to 100 and the wide image -250 to 250. Point 90 is inside both, 200
    // only inside the image, so it is hit there only once the mask is disabled.
    EXPECT_EQ(HitAt({90, 0})->name(), "wide");
    EXPECT_EQ(HitAt({200, 0})->name(), "below");
    panel->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(HitAt({200, 0})->name(), "wide");
}

TEST_F(EventSystemTest, PointerEventsEnterDownUpClickExit) {
    std::vector<std::string> log;
    Image* a = MakeImage("a", root(), {-200, 0}, {100, 100});
    a->gameObject()->AddComponent<Recorder>()->log = &log;
    Image* b = MakeImage("b", root(), {200, 0}, {100, 100});
    b->gameObject()->AddComponent<Recorder>()->log = &log;
    UiDriver ui(world());

    ui.Tap(Screen({-200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"enter:a", "down:a", "up:a", "click:a"}));
    log.clear();
    // Press on a, slide to b and release: no click anywhere.
    ui.Press(Screen({-200, 0}));
    ui.MoveTo(Screen({200, 0}));
    ui.Release();
    // There is no second enter:a, because the pointer was still over a after the tap. The up event
    // goes to the object that was pressed, even though the pointer is now over b.
    EXPECT_EQ(log, (std::vector<std::string>{"down:a", "exit:a", "enter:b", "up:a"}));
}

TEST_F(EventSystemTest, DragsBubbleToTheScrollViewWhileTheButtonKeepsTaps) {
    GameObject* view = MakeRect("view", root(), {0, 0}, {400, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = MakeRect("content", view, {0, 0}, {400, 1200});
    // Anchors and pivot at the top edge make the anchored y equal to the distance scrolled. A size
    // delta of 0 across gives the view's full width. With 1200 of content in a 400 view the range
    // is 0 to 800, the limit checked further down.
    Rect(content)->SetAnchors({0, 1}, {1, 1});
    Rect(content)->SetPivot({0.5f, 1});
    Rect(content)->SetSizeDelta({0, 1200});
    scroll->content = Rect(content);
    MakeImage("cardImage", content, {0, -200}, {300, 100});
    Button* card = content->transform()->Find("cardImage")->gameObject()->AddComponent<Button>();
    int clicks = 0;
    card->onClick.AddListener([&] { ++clicks; });
    UiDriver ui(world());

    ASSERT_TRUE(ui.Click(card->gameObject()));
    EXPECT_EQ(clicks, 1);

    Vector2 start = UiDriver::ScreenCentre(card->gameObject());
    // The pointer is held at the end of the drag so the content can be compared with the finger's
    // 200 exactly, before inertia adds to it.
    ui.Drag(start, start + Vector2{0, 200}, 8, false);
    EXPECT_NEAR(Rect(content)->anchoredPosition().y, 200, 0.01f) << "the content follows the finger";
    ui.Release();
    EXPECT_EQ(clicks, 1) << "a drag is not a click";
    float afterDrag = Rect(content)->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    world().StepFrames(30);
    EXPECT_GT(Rect(content)->anchoredPosition().y, afterDrag + 1.0f) << "glides on with inertia";
    // Five seconds give the glide time to die out and any overshoot time to spring back. The half
    // unit added to 800 allows for the spring's last remainder.
    world().StepSeconds(5);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    EXPECT_LE(Rect(content)->anchoredPosition().y, 800.0f + 0.5f) << "elastic edge pulls back";

    // A swipe shorter than the drag threshold is still a tap.
    ui.Drag(UiDriver::ScreenCentre(card->gameObject()), UiDriver::ScreenCentre(card->gameObject()) + Vector2{0, 5}, 2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, DisabledScrollViewLetsDragsReachTheNextHandler) {
    GameObject* outer = MakeRect("outer", root(), {0, 0}, {600, 600});
    auto* outerScroll = outer->AddComponent<ScrollRect>();
    outer->AddComponent<Image>();
    GameObject* outerContent = MakeRect("outerContent", outer, {0, 0}, {600, 2000});
    outerScroll->content = Rect(outerContent);
    outerScroll->horizontal = false;
    GameObject* inner = MakeRect("inner", outerContent, {0, 0}, {300, 300});
    auto* innerScroll = inner->AddComponent<ScrollRect>();
    inner->AddComponent<Image>();
    innerScroll->content = Rect(MakeRect("innerContent", inner, {0, 0}, {300, 900}));
    innerScroll->horizontal = false;
    // Only the component is disabled. The inner view's image still takes the hit, so the drag
    // starts on inner and has to pass its disabled ScrollRect to reach the outer one.
    innerScroll->SetEnabled(false);
    UiDriver ui(world());
    ui.Drag(Screen({0, 0}), Screen({0, 100}), 8, false);
    EXPECT_NEAR(Rect(outerContent)->anchoredPosition().y, 100, 0.01f);
    ui.Release();
    EXPECT_EQ(Rect(inner->transform()->Find("innerContent")->gameObject())->anchoredPosition().y, 0.0f);
}

TEST_F(EventSystemTest, TouchesAreSeparatePointersAndCounted) {
    std::vector<std::string> log;
    MakeImage("a", root(), {-200, 0}, {100, 100})->gameObject()->AddComponent<Recorder>()->log = &log;
    MakeImage("b", root(), {200, 0}, {100, 100})->gameObject()->AddComponent<Recorder>()->log = &log;
    InputFeed::SetMousePresent(false);
    InputFeed::TouchDown(1, Screen({-200, 0}));
    InputFeed::TouchDown(2, Screen({200, 0}));
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    // The mouse is ignored while a finger is down: no double delivery.
    InputFeed::MouseButton(0, true);
    // Both fingers lift in the same step as the mouse press. A count of exactly one click per
    // object shows that neither the other finger nor the mouse added one.
    InputFeed::TouchUp(1, Screen({-200, 0}));
    InputFeed::TouchUp(2, Screen({200, 0}));
    Step();
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click:a"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click:b"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit:a"), 1) << "a lifted finger leaves";
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatWasPressed) {
    auto* button = MakeImage("closer", root(), {0, 0}, {200, 200})->gameObject()->AddComponent<Button>();
    GameObject* go = button->gameObject();
    // The button is destroyed inside its own click callback, while the event system is still
    // handling that release. The pointer is captured by value, so the listener does not depend on
    // the button to find the object.
    button->onClick.AddListener([go] { Object::DestroyImmediate(go); });
    std::vector<std::string> log;
    MakeImage("under", root(), {0, 0}, {400, 400})->gameObject()->AddComponent<Recorder>()->log = &log;
    // Under was made after the button and would cover it. Moved to first, it gets no tap until the
    // button is gone.
    Rect(root()->transform()->Find("under")->gameObject())->SetAsFirstSibling();
    UiDriver ui(world());
    ui.Tap(Screen({0, 0}));
    EXPECT_EQ(root()->transform()->Find("closer"), nullptr);
    ui.Tap(Screen({0, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "click:under"), 1) << "the next tap reaches what was below";
}

TEST_F(EventSystemTest, PressedButtonsTintAndTheWheelScrolls) {
    Image* img = MakeImage("tinted", root(), {0, 300}, {200, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    // Without a fade the tint changes at once, so it can be compared right after each press,
    // release or SetInteractable call.
    button->colors.fadeDuration = 0.0f;
    UiDriver ui(world());
    ui.Press(Screen({0, 300}));
    EXPECT_EQ(img->transitionTint, button->colors.pressedColor);
    ui.Release();
    EXPECT_EQ(img->transitionTint, button->colors.highlightedColor) << "the mouse still hovers";
    button->SetInteractable(false);
    EXPECT_EQ(img->transitionTint, button->colors.disabledColor);

    GameObject* view = MakeRect("view", root(), {0, -300}, {400, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 30;
    GameObject* content = MakeRect("content", view, {0, 0}, {400, 1000});
    // Pivot and anchors at the top make the anchored y start at 0 and grow as the list moves on,
    // up to 1000 - 400 = 600.
    Rect(content)->SetPivot({0.5f, 1});
    Rect(content)->SetAnchors({0.5f, 1}, {0.5f, 1});
    scroll->content = Rect(content);
    InputFeed::MouseMove(Screen({0, -300}));
    InputFeed::MouseScroll({0, -2});
    Step();
    // Two notches at a sensitivity of 30 give 2 * 30 = 60, with the sign turned so that wheel down
    // raises the content.
    EXPECT_NEAR(Rect(content)->anchoredPosition().y, 60, 0.01f) << "wheel down moves the list on";
    scroll->scrollSensitivity = ScrollRect::DEFAULT_SCROLL_SENSITIVITY;
    InputFeed::MouseScroll({0, -1});
    Step();
    // The check starts from the 60 already scrolled and asks for at least 30 more from one notch,
    // so it holds for any default of at least a row.
    EXPECT_GE(Rect(content)->anchoredPosition().y, 60 + 30) << "a notch of a list left at the default moves it by a row, not a pixel";
}
