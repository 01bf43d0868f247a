/*
 * Builds small canvases, brings them up to date and checks the draw list made from them: layer
 * order, items left out, and the final colours, clips and masks. UIDrawList reads the state left
 * by UIModule::UpdateNow, so the tests call that after changing objects and before building. The
 * second test drives a pointer over a card inside a scroll view and checks that drags passed on by
 * the card move the content, then sends events to the card directly from code.
 */
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::UiDriver;
using testing_support::UiTest;

class DrawListTest : public UiTest {};

TEST_F(DrawListTest, LayersAndItemsComeInDrawOrderWithFinalColoursAndClips) {
    GameObject* panel = MakeRect("panel", root(), {0, 0}, {200, 200});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask2D>();
    // Twice as wide as the panel, so the clip has something to cut. The item keeps its full 400
    // wide corners and carries the 200 wide clip rect beside them.
    Image* a = MakeImage("a", panel, {0, 0}, {400, 50});
    a->SetColor(Color(1, 0, 0, 1));
    auto sprite = std::make_shared<Sprite>();
    sprite->id = "ring";
    sprite->width = 10;
    sprite->height = 10;
    a->SetSprite(sprite);
    a->type = ImageType::Filled;
    a->SetFillAmount(0.25f);
    Image* hidden = MakeImage("hidden", panel, {0, 0}, {10, 10});
    hidden->SetColor(Color(1, 1, 1, 0));

    Canvas* top = MakeCanvas("Top", 3);
    GameObject* shape = MakeImage("shape", top->gameObject(), {0, 0}, {100, 100})->gameObject();
    shape->AddComponent<Mask>()->showMaskGraphic = false;
    auto* label = MakeRect("label", shape, {0, 0}, {100, 100})->AddComponent<Text>();
    // Tags produce no glyphs of their own, so this text gives two, "h" and "i", both inside the
    // green tag.
    label->SetText("<color=#00FF00>hi</color>");
    // A nested canvas with its own sorting order draws as its own layer.
    GameObject* nested = MakeRect("nested", root(), {0, 0}, {50, 50});
    auto* nc = nested->AddComponent<Canvas>();
    nc->overrideSorting = true;
    nc->SetSortingOrder(1);
    MakeImage("badge", nested, {0, 0}, {20, 20});

    UIModule::UpdateNow();
    auto layers = UIDrawList::Build();
    // The layers come back in sorting order, 0, 1 and 3, although Top was made before the nested
    // canvas.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].canvas, canvas);
    EXPECT_EQ(layers[1].canvas, nc);
    EXPECT_EQ(layers[2].canvas, top);

    ASSERT_EQ(layers[0].items.size(), 1u) << "the fully transparent image is left out";
    const UIDrawItem& item = layers[0].items[0];
    EXPECT_EQ(item.spriteId, "ring");
    // The group's alpha is already multiplied in: 1 * 0.5 = 0.5.
    EXPECT_EQ(item.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(item.imageType, ImageType::Filled);
    EXPECT_FLOAT_EQ(item.fillAmount, 0.25f);
    EXPECT_TRUE(item.clipped);
    EXPECT_NEAR(item.clipRect.width, 200, 0.01f);
    EXPECT_NEAR(item.corners[2].x - item.corners[0].x, 400, 0.01f);

    ASSERT_EQ(layers[2].items.size(), 2u);
    EXPECT_TRUE(layers[2].items[0].isMask);
    EXPECT_FALSE(layers[2].items[0].showMaskGraphic);
    const UIDrawItem& text = layers[2].items[1];
    EXPECT_EQ(text.kind, DrawKind::Text);
    // The numbers in maskItems are indices into the same layer's items. Index 0 is the shape,
    // listed as a mask even though its own graphic is not shown.
    EXPECT_EQ(text.maskItems, std::vector<int>{0});
    ASSERT_EQ(text.glyphs.size(), 2u);
    EXPECT_EQ(text.glyphs[0].codepoint, U'h');
    EXPECT_EQ(text.glyphs[1].colors[2], Color(0, 1, 0, 1));

    // A fading group and a state tint reach a text's glyphs and lines as they reach an image.
    auto* faded = MakeRect("faded", panel, {0, 0}, {100, 100})->AddComponent<Text>();
    faded->SetText("<s>ok</s>");
    faded->SetColor(Color(1, 1, 1, 0.8f));
    faded->transitionTint = Color(0.5f, 0.5f, 0.5f, 1);
    UIModule::UpdateNow();
    const UIDrawLayer base = UIDrawList::BuildLayer(*canvas);
    ASSERT_EQ(base.items.size(), 2u);
    const UIDrawItem& fadedItem = base.items[1];
    ASSERT_FALSE(fadedItem.glyphs.empty());
    // Colour is text colour times tint, 1 * 0.5 = 0.5. Alpha is text alpha times group alpha, 0.8
    // * 0.5 = 0.4. The strike-through line gets the same result.
    EXPECT_EQ(fadedItem.glyphs[0].colors[0], Color(0.5f, 0.5f, 0.5f, 0.4f));
    ASSERT_FALSE(fadedItem.lines.empty());
    EXPECT_EQ(fadedItem.lines[0].color, Color(0.5f, 0.5f, 0.5f, 0.4f));

    // Edited vertices are what is drawn, until the text is laid out again.
    label->textInfo().characterInfo[0].vertices[0] += Vector3(0, 7, 0);
    label->UpdateVertexData();
    // The earlier item, text, refers into layers and is not changed by this new build, so it still
    // holds the position from before the edit.
    float raised = UIDrawList::BuildLayer(*top).items[1].glyphs[0].corners[0].y;
    EXPECT_NEAR(raised - text.glyphs[0].corners[0].y, 7, 1e-3f);
}

namespace {

/// A card that hands every drag on to the scroll view above it.
class PassDrags : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                  public IDragHandler, public IEndDragHandler, public IPointerClickHandler {
public:
    int clicks = 0;
    bool clickWasDrag = false;
    // The search starts at the card's parent. The forwarding methods use the result without a
    // check, so the card must sit under a ScrollRect.
    ScrollRect* Parent() const { return gameObject()->parent()->GetComponentInParent<ScrollRect>(); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Parent()->OnInitializePotentialDrag(e); }
    void OnBeginDrag(PointerEventData& e) override { Parent()->OnBeginDrag(e); }
    void OnDrag(PointerEventData& e) override { Parent()->OnDrag(e); }
    void OnEndDrag(PointerEventData& e) override { Parent()->OnEndDrag(e); }
    void OnPointerClick(PointerEventData& e) override {
        ++clicks;
        clickWasDrag = e.dragging;
    }
};

}  // namespace

TEST_F(DrawListTest, HandlersCanPassDragsOnAndPressesCanBeMadeByCode) {
    GameObject* view = MakeRect("view", root(), {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->content = Rect(MakeRect("content", view, {0, 0}, {1200, 400}));
    auto* card = MakeImage("card", scroll->content->gameObject(), {0, 0}, {100, 100})->gameObject()->AddComponent<PassDrags>();
    UiDriver ui(world());
    // The final false keeps the pointer down, so the position is read before any movement that
    // follows a release. Content 1200 wide in a 400 wide view can move 400 either way from the
    // centre, so -150 is not limited by an edge.
    ui.Drag(Screen({0, 0}), Screen({-150, 0}), 6, false);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, -150, 0.01f);
    ui.Release();
    // The card handles both, so it hears the release as a click that says it was a drag.
    EXPECT_EQ(card->clicks, 1);
    EXPECT_TRUE(card->clickWasDrag);

    auto* trigger = card->gameObject()->AddComponent<EventTrigger>();
    int downs = 0;
    trigger->On(EventTriggerType::PointerDown).AddListener([&](BaseEventData&) { ++downs; });
    PointerEventData d;
    // The click reaches the card's own handler and brings the count to 2. The EventTrigger listens
    // for PointerDown alone, so it hears just the second call.
    EXPECT_TRUE(ExecuteEvents::Execute(card->gameObject(), d, EventTriggerType::PointerClick));
    ExecuteEvents::Execute(card->gameObject(), d, EventTriggerType::PointerDown);
    EXPECT_EQ(card->clicks, 2);
    EXPECT_EQ(downs, 1);
    // The card also handles drags, but the search begins at content and goes up, never down to
    // children, so it finds the view.
    EXPECT_EQ(ExecuteEvents::GetEventHandler(scroll->content->gameObject(), EventTriggerType::Drag), view);
}
