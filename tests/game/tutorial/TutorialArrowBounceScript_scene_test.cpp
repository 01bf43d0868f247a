/*
 * Checks where the tutorial arrow stands and how it moves. A table test covers the pure placement
 * function, which takes the target's centre, both sizes and an anchor. The scene tests then point
 * a live arrow at targets on another canvas and step frames to see it bounce, follow, stop and
 * hide. InitArrow starts or ends the pointing, and the frames after it do the rest.
 */
#include "game/tutorial/TutorialArrowBounceScript.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// The cast is unchecked, so the object must have been created with a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos = {}) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetSizeDelta(size);
    RectOf(go)->SetAnchoredPosition(pos);
    return RectOf(go);
}

class TutorialArrowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Target and arrow sit on separate canvases, so the arrow's position has to be carried
        // from one to the other.
        gameCanvas = engine::GameObject::CreateWith<engine::RectTransform>("GameCanvas");
        gameCanvas->AddComponent<engine::Canvas>();
        tutorialCanvasObject = engine::GameObject::CreateWith<engine::RectTransform>("TutorialCanvas");
        auto* tutorialCanvas = tutorialCanvasObject->AddComponent<engine::Canvas>();
        arrowRect = MakeRect("Arrow", tutorialCanvasObject, {20.0f, 20.0f});
        arrow = engine::GameObject::Create("ArrowScript")->AddComponent<TutorialArrowBounceScript>();
        arrow->bouncingArrowTransform = arrowRect;
        arrow->tutorialCanvas = tutorialCanvas;
        // The length of the outward stroke, which the bounce test's limits are built on.
        arrow->movementOffset = 10.0f;
    }
    engine::GameObject* gameCanvas = nullptr;
    engine::GameObject* tutorialCanvasObject = nullptr;
    engine::RectTransform* arrowRect = nullptr;
    TutorialArrowBounceScript* arrow = nullptr;
};

TEST(TutorialArrowPlacement, EachAnchorStandsTheHalfSizesApartAndFacesTheTarget) {
    struct Case {
        TutorialArrowAnchor anchor;
        engine::Vector2 position;
        // The angle is the direction from target to arrow plus 90 degrees. TOP_RIGHT is offset by
        // (60, 30), which is 26.57 + 90 = 116.57; BOTTOM_LEFT gives -153.43 + 90 = -63.43 and is
        // not wrapped to a positive angle.
        float angle;
    };
    // A 100 x 40 target at (10, 5) and a 20 x 20 arrow: 60 apart sideways, 30 up or down.
    const Case cases[] = {
        {TutorialArrowAnchor::LEFT, {-50.0f, 5.0f}, 270.0f},      {TutorialArrowAnchor::RIGHT, {70.0f, 5.0f}, 90.0f},
        {TutorialArrowAnchor::ABOVE, {10.0f, 35.0f}, 180.0f},     {TutorialArrowAnchor::UNDER, {10.0f, -25.0f}, 0.0f},
        {TutorialArrowAnchor::TOP_RIGHT, {70.0f, 35.0f}, 116.57f}, {TutorialArrowAnchor::TOP_LEFT, {-50.0f, 35.0f}, 243.43f},
        {TutorialArrowAnchor::BOTTOM_RIGHT, {70.0f, -25.0f}, 63.43f}, {TutorialArrowAnchor::BOTTOM_LEFT, {-50.0f, -25.0f}, -63.43f},
        {static_cast<TutorialArrowAnchor>(42), {10.0f, 5.0f}, 90.0f},
    };
    // The last case is a value outside the enum: the arrow gets no offset and stays on the
    // target's centre, turned to 90.
    for (const Case& c : cases) {
        const TutorialArrowPlacement placed = PlaceTutorialArrow({10.0f, 5.0f}, {100.0f, 40.0f}, {20.0f, 20.0f}, c.anchor);
        EXPECT_NEAR(placed.position.x, c.position.x, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(placed.position.y, c.position.y, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(placed.angle, c.angle, 0.01f) << static_cast<int>(c.anchor);
    }
}

TEST_F(TutorialArrowTest, PointsAtATargetOnAnotherCanvasAndBouncesOutwardAndBack) {
    engine::RectTransform* target = MakeRect("Target", gameCanvas, {100.0f, 40.0f}, {30.0f, -20.0f});
    arrow->InitArrow(target, TutorialArrowAnchor::TOP_LEFT);
    ASSERT_TRUE(arrowRect->gameObject()->activeSelf());
    // The half sizes add up to 60 across and 30 up, so TOP_LEFT of (30, -20) is (30 - 60, -20 +
    // 30) = (-30, 10).
    EXPECT_NEAR(arrowRect->anchoredPosition().x, -30.0f, 1e-2f);
    EXPECT_NEAR(arrowRect->anchoredPosition().y, 10.0f, 1e-2f);
    EXPECT_NEAR(arrowRect->localEulerAngles().z, 243.43f, 0.05f);

    // Halfway through the slow outward stroke the arrow has moved half the stroke away from the target.
    StepFrames(15);
    const engine::Vector2 mid = arrowRect->anchoredPosition();
    const float away = std::hypot(mid.x + 30.0f, mid.y - 10.0f);
    // Half of the 10 unit stroke is 5; the wide band from 2 to 8 leaves room for easing and frame
    // timing.
    EXPECT_GT(away, 2.0f);
    EXPECT_LT(away, 8.0f);
    // Outward from the top left corner means further left and further up, never across the target.
    EXPECT_LT(mid.x, -30.0f);
    EXPECT_GT(mid.y, 10.0f);
    // A full out-and-back swing brings it home again.
    StepFrames(48);
    const engine::Vector2 back = arrowRect->anchoredPosition();
    // 63 frames in all need not end exactly on the resting point, so a few units of slack are
    // allowed.
    EXPECT_LT(std::hypot(back.x + 30.0f, back.y - 10.0f), 3.0f);
}

TEST_F(TutorialArrowTest, NoTargetHidesTheArrowAndStopsTheBounce) {
    engine::RectTransform* target = MakeRect("Target", gameCanvas, {100.0f, 40.0f});
    arrow->InitArrow(target, TutorialArrowAnchor::ABOVE);
    // Lets the bounce get under way, so that the arrow is hidden in the middle of a stroke.
    StepFrames(12);
    arrow->InitArrow(nullptr, TutorialArrowAnchor::ABOVE);
    EXPECT_FALSE(arrowRect->gameObject()->activeSelf());
    // Taken right after hiding; a bounce still running would shift it during the next 18 frames.
    const engine::Vector2 stopped = arrowRect->anchoredPosition();
    StepFrames(18);
    EXPECT_FLOAT_EQ(arrowRect->anchoredPosition().x, stopped.x);
    EXPECT_FLOAT_EQ(arrowRect->anchoredPosition().y, stopped.y);
}

TEST_F(TutorialArrowTest, FollowsATargetThatMovesAfterItWasPointedAt) {
    engine::RectTransform* target = MakeRect("Building", gameCanvas, {100.0f, 40.0f}, {30.0f, 20.0f});
    arrow->InitArrow(target, TutorialArrowAnchor::UNDER);
    Step();
    // A town view still gliding into place carries the building away.
    target->SetAnchoredPosition({130.0f, 20.0f});
    Step();
    EXPECT_NEAR(arrowRect->anchoredPosition().x, 130.0f, 1e-2f) << "still under the building";
    // Rest is 30 below the centre, at 20 - 30 = -10, and the bounce only takes it lower, so y has
    // an upper limit while x must match.
    EXPECT_LT(arrowRect->anchoredPosition().y, 20.0f - 30.0f + 1e-2f);
    arrow->InitArrow(nullptr, TutorialArrowAnchor::UNDER);
    target->SetAnchoredPosition({300.0f, 20.0f});
    Step();
    EXPECT_NEAR(arrowRect->anchoredPosition().x, 130.0f, 1e-2f) << "a hidden arrow follows nothing";
}

// A replayed step can name a control this visit never shows: no arrow points at the empty place
// until the control shows, and then it points at it.
TEST_F(TutorialArrowTest, ATargetNotOnScreenGetsNoArrowUntilItShows) {
    // A child for the arrow to show and hide. Its own active flag is checked, which hiding a
    // parent would not change.
    engine::GameObject* art = MakeRect("Art", arrowRect->gameObject(), {20.0f, 20.0f})->gameObject();
    engine::GameObject* screen = MakeRect("Report", gameCanvas, {400.0f, 400.0f})->gameObject();
    engine::RectTransform* close = MakeRect("Close", screen, {100.0f, 40.0f}, {50.0f, -80.0f});
    // Only the parent is switched off. The button's own flag stays on, so the arrow has to look at
    // the whole chain above its target.
    screen->SetActive(false);
    arrow->InitArrow(close, TutorialArrowAnchor::UNDER);
    Step();
    EXPECT_FALSE(art->activeSelf());
    screen->SetActive(true);
    // No second InitArrow call is made: the arrow keeps its target and notices on a later frame
    // that it has come into view.
    Step();
    EXPECT_TRUE(art->activeSelf());
    EXPECT_NEAR(arrowRect->anchoredPosition().x, 50.0f, 1e-2f) << "under the control";
    screen->SetActive(false);
    Step();
    EXPECT_FALSE(art->activeSelf()) << "hidden again with it";
}

}  // namespace
