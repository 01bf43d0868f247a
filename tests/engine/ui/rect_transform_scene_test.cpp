/*
 * Checks how anchors, pivots, offsets, parents, rotation and scale turn into places on the screen.
 * Rectangles are set up through their local values and then read back as world rectangles, corners
 * or local points. One table is measured at two window sizes to separate the values that scale
 * from those that must not. The other tests work with distances from a known centre, so their
 * expected numbers can be followed by hand.
 */
#include "engine/ui/Layout.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing_support::UiTest;

namespace {

// One row of inputs in canvas units with the two results in pixels; a rectangle is x, y of its
// bottom-left corner, then width and height, with y pointing up.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected world rect (screen pixels) at 1080 x 1920 and at 540 x 960 (scale 0.5).
    engine::Rect big, small;
};

}  // namespace

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsAndPivotsUnderTwoWindowSizes) {
    // In the bottom-right row the anchor is (1080, 0), so the pivot lands at (1050, 40); it is the
    // bottom-right corner, so x starts at 1050 - 60 = 990. With stretched anchors sizeDelta is
    // added to the parent's size: 1080 - 100 = 980.
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}, {220, 455, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1850, 100, 50}, {5, 925, 50, 25}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-30, 40}, {60, 60}, {990, 40, 60, 60}, {495, 20, 30, 30}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}, {25, 50, 490, 860}},
        {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {0, 1770, 1080, 150}, {0, 885, 540, 75}},
    };
    std::vector<RectTransform*> rects;
    for (auto& c : cases) {
        auto* rt = Rect(GameObject::CreateWith<RectTransform>(c.what, root()));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rects.push_back(rt);
    }
    // Runs over the same rectangles both times without setting them again, so the second pass
    // shows what the resize alone did. The anchored position must stay as it was set, since it is
    // in canvas units and only the pixels halve.
    auto check = [&](bool big) {
        for (size_t i = 0; i < rects.size(); ++i) {
            engine::Rect want = big ? cases[i].big : cases[i].small;
            engine::Rect got = rects[i]->worldRect();
            EXPECT_NEAR(got.x, want.x, 0.01f) << cases[i].what;
            EXPECT_NEAR(got.y, want.y, 0.01f) << cases[i].what;
            EXPECT_NEAR(got.width, want.width, 0.01f) << cases[i].what;
            EXPECT_NEAR(got.height, want.height, 0.01f) << cases[i].what;
            EXPECT_EQ(rects[i]->anchoredPosition(), cases[i].anchoredPosition) << cases[i].what;
        }
    };
    check(true);
    Application::SetScreen(540, 960, 60);
    // The frame lets the canvas take up the new window size; both sides are halved, so the scale
    // is 0.5.
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    check(false);
}

TEST_F(RectTransformTest, CornersOrderAndOffsets) {
    auto* rt = Rect(MakeRect("r", root(), {100, 50}, {200, 100}));
    Vector3 c[4];
    rt->GetWorldCorners(c);
    Vector2 centre = Screen({100, 50});
    EXPECT_EQ(c[0], Vector3(centre.x - 100, centre.y - 50, 0));  // bottom-left
    EXPECT_EQ(c[1], Vector3(centre.x - 100, centre.y + 50, 0));  // top-left
    EXPECT_EQ(c[2], Vector3(centre.x + 100, centre.y + 50, 0));  // top-right
    EXPECT_EQ(c[3], Vector3(centre.x + 100, centre.y - 50, 0));  // bottom-right

    // Moving the upper offset by 20 shifts the right edge alone: the width goes from 200 to 220
    // while the left edge stays 100 left of the old centre.
    rt->SetOffsetMax(rt->offsetMax() + Vector2{20, 0});
    EXPECT_EQ(rt->sizeDelta(), Vector2(220, 100));
    EXPECT_NEAR(rt->worldRect().xMax(), centre.x + 120, 0.01f);
    EXPECT_NEAR(rt->worldRect().x, centre.x - 100, 0.01f);
}

TEST_F(RectTransformTest, ReparentKeepsWorldPlaceOrLocalValues) {
    auto* a = Rect(MakeRect("a", root(), {-200, 0}, {300, 300}));
    auto* b = Rect(MakeRect("b", root(), {200, 0}, {300, 300}));
    auto* child = Rect(MakeRect("child", a->gameObject(), {10, 20}, {50, 50}));
    Vector3 before = child->worldCenter();

    child->SetParent(b, true);
    EXPECT_NEAR(child->worldCenter().x, before.x, 0.01f);
    // The parents lie 400 apart, so keeping the world place turns the local x of 10 into -390.
    EXPECT_NEAR(child->anchoredPosition().x, 10 - 400, 0.01f);

    child->SetParent(a, false);
    // Without keeping the world place, -390 now counts from a, so the child jumps 400 to the left
    // until its first local position is set again.
    EXPECT_NEAR(child->anchoredPosition().x, 10 - 400, 0.01f) << "local values are kept";
    child->SetAnchoredPosition({10, 20});
    EXPECT_NEAR(child->worldCenter().x, before.x, 0.01f);
}

TEST_F(RectTransformTest, ScreenPointToLocalFollowsRotationAndMirror) {
    auto* rt = Rect(MakeRect("r", root(), {0, 0}, {200, 100}));
    rt->SetLocalScale({-1, 1, 1});
    Vector2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(rt, Screen({50, 10}), nullptr, local));
    // The mirrored x axis turns 50 to the right into -50, while y is untouched.
    EXPECT_NEAR(local.x, -50, 0.01f);
    EXPECT_NEAR(local.y, 10, 0.01f);
    rt->SetLocalScale({1, 1, 1});
    // After a quarter turn anticlockwise the local x axis points up the screen, so a point 80
    // above the centre is local (80, 0).
    rt->SetLocalEulerAngles({0, 0, 90});
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(rt, Screen({0, 80}), nullptr, local));
    EXPECT_NEAR(local.x, 80, 0.01f);
    EXPECT_NEAR(local.y, 0, 0.01f);
    // The turned rectangle covers 100 across and 200 up: 90 sideways is beyond the half width of
    // 50, while 90 upwards is within the half height of 100.
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(rt, Screen({90, 0})));
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(rt, Screen({0, 90})));
}
