/*
 * Drives a script that swings a scroll view between two widgets and, once told the game starts,
 * pans it back to the left edge. The fixture builds a small town picture inside a view and keeps
 * the script's object inactive until a test turns it on, since activation is what sets the swing
 * going. Tests then step frame by frame, record the view's normalized position and look at time
 * windows of that record. Target positions are checked apart from the timing, by asking for a
 * pan's end point directly.
 */
#include "game/ui/FlavorStartScript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// The cast is unchecked, so it may be used only on objects created with a RectTransform, as the
// ones in this fixture are.
engine::RectTransform* RectOf(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

/// A town picture 3000 wide in a view 1000 wide: its left edge at the view's at position 0, so
/// 2000 units of it scroll. The golf cart's centre lies 2000 from the picture's left edge, the
/// clubhouse's 700.
class FlavorStartTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The 60 frames a second set here are what Record and RangeOf count on when they turn
        // seconds into frames.
        engine::Application::SetScreen(1080, 1920, 60);
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* viewGo = engine::GameObject::CreateWith<engine::RectTransform>("Town View", canvas);
        RectOf(viewGo)->SetSizeDelta({1000, 500});
        view = viewGo->AddComponent<engine::ScrollRect>();
        // Only horizontal movement without inertia is left, so a change of position comes from the
        // script and not from the view drifting on.
        view->vertical = false;
        view->inertia = false;
        view->movementType = engine::ScrollRect::MovementType::Clamped;
        engine::GameObject* mask = engine::GameObject::CreateWith<engine::RectTransform>("Mask", viewGo);
        RectOf(mask)->SetSizeDelta({1000, 500});
        engine::GameObject* content = engine::GameObject::CreateWith<engine::RectTransform>("Town", viewGo);
        Pin(RectOf(content), {0, 0.5f}, {0, 0}, {3000, 500});
        view->content = RectOf(content);
        engine::GameObject* cart = engine::GameObject::CreateWith<engine::RectTransform>("Golf Cart", content);
        // Pivoted at its corner, so its centre is not where it is placed.
        Pin(RectOf(cart), {0, 0}, {1950, -50}, {100, 100});
        engine::GameObject* club = engine::GameObject::CreateWith<engine::RectTransform>("Club House", content);
        Pin(RectOf(club), {0.5f, 0.5f}, {700, 0}, {300, 200});
        engine::GameObject* far = engine::GameObject::CreateWith<engine::RectTransform>("Far Hill", content);
        Pin(RectOf(far), {0.5f, 0.5f}, {2900, 0}, {50, 50});
        farHill = RectOf(far);

        holder = engine::GameObject::Create("Flavor");
        // The script is added and wired while its object is inactive. Were the object active, the
        // script could start before its references are set, and the tests could not choose the
        // moment the swing begins.
        holder->SetActive(false);
        script = holder->AddComponent<FlavorStartScript>();
        script->mScrollTransform = RectOf(viewGo);
        script->TownScrollObject = view;
        script->TownScrollContent = RectOf(content);
        script->maskTransform = RectOf(mask);
        script->GolfCartRect = RectOf(cart);
        script->ClubHouseRect = RectOf(club);
    }
    /// Anchored to the parent's left middle, at `pos` from there.
    static void Pin(engine::RectTransform* rt, engine::Vector2 pivot, engine::Vector2 pos, engine::Vector2 size) {
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
    }
    float X() const { return view->horizontalNormalizedPosition(); }
    /// The view's position each frame for `seconds`.
    std::vector<float> Record(float seconds) {
        std::vector<float> xs;
        // Adding a half rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 1.3 s gives 78 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Step();
            xs.push_back(X());
        }
        return xs;
    }
    // Lowest and highest position in the window from `from` up to but not including `to`, in
    // seconds since the record began. The window must hold at least one frame and end within the
    // record, because neither is checked: 0.9 to 1.1 reads entries 54 to 65.
    static std::pair<float, float> RangeOf(const std::vector<float>& xs, float from, float to) {
        auto a = xs.begin() + static_cast<long>(from * 60.0f), b = xs.begin() + static_cast<long>(to * 60.0f);
        return {*std::min_element(a, b), *std::max_element(a, b)};
    }

    engine::ScrollRect* view = nullptr;
    engine::RectTransform* farHill = nullptr;
    engine::GameObject* holder = nullptr;
    FlavorStartScript* script = nullptr;
};

TEST_F(FlavorStartTest, APanCentresItsTargetInTheWindowFromWhereverTheViewIs) {
    Step();
    // The view's pivot is in its middle, so half its width of 1000 to the left is its edge. The
    // same point comes back as -500 in the view's own coordinates below.
    engine::Vector3 viewLeft = FlavorStartScript::GetWidgetWorldPoint(*script->mScrollTransform) - engine::Vector3(500, 0, 0);
    EXPECT_NEAR(FlavorStartScript::GetWidgetWorldPoint(*script->GolfCartRect).x - viewLeft.x, 2000, 0.01f)
        << "the centre, whatever the pivot";
    EXPECT_NEAR(FlavorStartScript::GetWorldPointInWidget(*script->mScrollTransform, viewLeft).x, -500, 0.01f);

    // The expected position is the target's centre less half the view, over the 2000 units that
    // scroll. The cart gives (2000 - 500) / 2000 = 0.75 and the clubhouse (700 - 500) / 2000 =
    // 0.1, wherever the view stands. The far hill gives 2400 / 2000 = 1.2, which Clamped cuts to 1
    // and Unrestricted keeps. Without a target the pan goes to 0.
    struct Case {
        const char* what;
        engine::RectTransform* target;
        float from;
        engine::ScrollRect::MovementType movement;
        float expected;
    } cases[] = {
        {"cart from the start", script->GolfCartRect.get(), 0.0f, engine::ScrollRect::MovementType::Clamped, 0.75f},
        {"clubhouse from the cart", script->ClubHouseRect.get(), 0.75f, engine::ScrollRect::MovementType::Clamped, 0.1f},
        {"clubhouse from the end", script->ClubHouseRect.get(), 1.0f, engine::ScrollRect::MovementType::Elastic, 0.1f},
        {"past the end, clamped", farHill, 0.0f, engine::ScrollRect::MovementType::Clamped, 1.0f},
        {"past the end, unrestricted", farHill, 0.0f, engine::ScrollRect::MovementType::Unrestricted, 1.2f},
        {"no target", nullptr, 0.6f, engine::ScrollRect::MovementType::Clamped, 0.0f},
    };
    for (const Case& c : cases) {
        view->movementType = c.movement;
        view->SetHorizontalNormalizedPosition(c.from);
        EXPECT_NEAR(script->PanTarget(c.target).x, c.expected, 1e-3f) << c.what;
    }
}

TEST_F(FlavorStartTest, TheViewSwingsBetweenTheCartAndTheClubhouse) {
    holder->SetActive(true);
    std::vector<float> xs = Record(0.3f);
    EXPECT_EQ(X(), 0.0f) << "still before the first pan";
    EXPECT_FALSE(script->looping.running());
    // The 180 frames added to the first 18 make 198, just enough for the windows below that end at
    // 3.3 s.
    auto more = Record(3.0f);
    xs.insert(xs.end(), more.begin(), more.end());
    // 0.35 s, then 0.65 s to the cart; a moment there; 0.65 s to the clubhouse, 0.65 s back.
    EXPECT_NEAR(RangeOf(xs, 0.9f, 1.1f).second, 0.75f, 0.015f) << "at the cart";
    EXPECT_NEAR(RangeOf(xs, 1.5f, 1.8f).first, 0.1f, 0.015f) << "at the clubhouse";
    EXPECT_NEAR(RangeOf(xs, 2.1f, 2.45f).second, 0.75f, 0.015f) << "back at the cart";
    // The window opens once the cart is reached, so the lowest point allowed is the clubhouse's
    // 0.1 and not the start's 0.
    EXPECT_GT(RangeOf(xs, 1.0f, 3.3f).first, 0.09f) << "never back to the start";
    EXPECT_LT(RangeOf(xs, 0.3f, 3.3f).second, 0.76f) << "never past the cart";
    EXPECT_TRUE(script->looping.running());

    // Asking again while a pan runs changes nothing.
    engine::CoroutineHandle running = script->looping;
    script->StartMovement();
    EXPECT_EQ(script->looping, running);
}

TEST_F(FlavorStartTest, TheTitleTapEndsTheSwingWithOnePanToTheStart) {
    holder->SetActive(true);
    Record(1.3f);  // on the way to the clubhouse
    float at = X();
    // The pan must still be well away from 0, or the ratios checked below would say little.
    ASSERT_GT(at, 0.2f);
    script->StartGameScroll();
    // The tap shortens nothing by itself: it sets the duration of the last pan to half a second
    // and marks the loop to end.
    EXPECT_FLOAT_EQ(script->ScrollToUISpeed, 0.5f);
    EXPECT_TRUE(script->endLoop);
    auto xs = Record(0.25f);
    EXPECT_LT(xs.back(), at * 0.6f) << "half-way over half a second";
    EXPECT_GT(xs.back(), at * 0.4f);
    // Together with the quarter second above this makes 0.65 s, past the end of the half-second
    // pan.
    Record(0.4f);
    EXPECT_NEAR(X(), 0.0f, 0.011f);
    EXPECT_FALSE(script->looping.running()) << "no pan after it";
    EXPECT_TRUE(script->fromStart) << "flipped by the last pan's end";
    Record(2.0f);
    EXPECT_NEAR(X(), 0.0f, 0.011f) << "the view stays at the start";
}

TEST_F(FlavorStartTest, NothingPansWhileTheObjectIsInactiveOrWithoutAView) {
    // Asking for a pan on an inactive object must leave no coroutine behind.
    script->StartMovement();
    EXPECT_FALSE(script->looping.running());
    // Only the script loses its view. The fixture's own pointer still reads the position, which
    // shows that nothing moved.
    script->TownScrollObject = nullptr;
    holder->SetActive(true);
    Record(1.0f);
    EXPECT_FALSE(script->looping.running());
    EXPECT_EQ(X(), 0.0f);
}

}  // namespace
