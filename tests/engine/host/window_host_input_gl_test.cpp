// The pointer's whole way in the window: SDL events pushed onto SDL's own queue, through the
// host's coordinate change and the input layer, to the widgets the event system hits.
#include <SDL.h>

#include "engine/host/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gl/WindowDriver.h"

using namespace engine;
using testing_support::WindowDriver;

namespace {

/// Where the game saw the pointer, frame by frame.
class PointerLog : public Component {
public:
    // Points at the fixture's list, which survives the scene being torn down. It has to be set
    // before the first Update, which uses it without a check.
    std::vector<Vector2>* seen = nullptr;

protected:
    void Update() override { seen->push_back(Input::mousePosition()); }
};

// Builds a small canvas with two buttons and a slider, then lets WindowDriver push SDL events from
// steps played during the run. Results land in fixture members, because the widgets are gone once
// the run ends. Positions are asked of the live layout inside the steps, since they depend on the
// size of the window.
class WindowHostInputGl : public testing_support::EngineTest {
protected:
    void SetUp() override {
        WindowDriver::UseOffscreenWhenNoDisplay();
        EngineTest::SetUp();
        InputFeed::Reset();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
        // Two buttons mirrored top and bottom on the left: a lost y flip clicks the wrong one.
        top = MakeButton("Top", canvas, {0.05f, 0.75f}, {0.35f, 0.85f}, &topClicks);
        // The centres lie at 0.8 and 0.2 of the height, so a missing flip turns one into the
        // other: 1 - 0.8 = 0.2.
        bottom = MakeButton("Bottom", canvas, {0.05f, 0.15f}, {0.35f, 0.25f}, &bottomClicks);
        // The track lies between the buttons in height, so a drag along it crosses neither of
        // them.
        GameObject* track = Area("Track", canvas, {0.2f, 0.45f}, {0.9f, 0.5f});
        track->AddComponent<Image>();
        slider = track->AddComponent<Slider>();
        // Stretched over the whole track, so the handle can travel its full length.
        GameObject* handleArea = Area("Handle Area", track, {0, 0}, {1, 1});
        GameObject* handle = GameObject::CreateWith<RectTransform>("Handle", handleArea);
        dynamic_cast<RectTransform*>(handle->transform())->SetSizeDelta({20, 20});
        handle->AddComponent<Image>();
        slider->handleRect = dynamic_cast<RectTransform*>(handle->transform());
        canvas->AddComponent<PointerLog>()->seen = &seen;
    }

    // The anchors are fractions of the parent, and a zero size delta adds nothing to them, so the
    // area follows its parent when the window changes size.
    static GameObject* Area(const std::string& name, GameObject* parent, Vector2 min, Vector2 max) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetAnchors(min, max);
        rt->SetSizeDelta({0, 0});
        return go;
    }
    static GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 min, Vector2 max, int* clicks) {
        GameObject* go = Area(name, parent, min, max);
        go->AddComponent<Image>();
        // The listener keeps a raw pointer to the counter, so the counter has to outlive the
        // button. The fixture's members do.
        go->AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
        return go;
    }

    // Worked out from the layout at the moment of the call, so it is correct after a resize but
    // can only be used while the slider exists.
    Vector2 AlongTrack(float f) const { return WindowDriver::Across(slider->gameObject(), f); }

    GameObject* top = nullptr;
    GameObject* bottom = nullptr;
    Slider* slider = nullptr;
    int topClicks = 0;
    int bottomClicks = 0;
    std::vector<Vector2> seen;
};

TEST_F(WindowHostInputGl, AQuickClickBetweenTwoFramesIsOneClickWhereThePointerIs) {
    Vector2 at;
    std::vector<WindowDriver::StepFn> steps = {
        [] {},
        [&] {
            // Taken inside the run, after one empty frame, because there is no window size to
            // measure against before that.
            at = WindowDriver::ScreenCentre(top) + Vector2{7, -5};  // off the button's centre too
            WindowDriver::Click(at);
        },
        [] {},
        [] {},
    };
    ASSERT_EQ(WindowDriver::Run(engine(), steps, 5), 0);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 0);
    ASSERT_GE(seen.size(), 3u);
    // The click is pushed in frame 1, so the game sees the pointer there in frame 2. SDL mouse
    // positions are whole numbers, hence the small tolerance.
    EXPECT_NEAR(seen[2].x, at.x, 1.5f);
    EXPECT_NEAR(seen[2].y, at.y, 1.5f);
}

TEST_F(WindowHostInputGl, AClickWithAFocusLossRightAfterItStillCounts) {
    std::vector<WindowDriver::StepFn> steps = {
        [] {},
        [&] {
            WindowDriver::Click(bottom);
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            // The focus loss is queued behind the press and release, and all of them are handled
            // before the next frame. Clearing input on focus loss must not throw away the click
            // that came first.
            SDL_PushEvent(&e);
        },
        [] {},
        [] {},
    };
    WindowDriver::Run(engine(), steps, 5);
    EXPECT_EQ(bottomClicks, 1);
    EXPECT_EQ(topClicks, 0);
}

TEST_F(WindowHostInputGl, ADragMovesTheSliderToThePointer) {
    std::vector<WindowDriver::StepFn> steps = {[] {}};
    // The end points are passed as functions because this list is built before the window opens;
    // they are measured when the steps run.
    WindowDriver::Then(steps, WindowDriver::Drag([&] { return AlongTrack(0.1f); }, [&] { return AlongTrack(0.75f); }));
    WindowDriver::Wait(steps, 2);
    // Read inside the run: the host tears the scene down when it ends.
    float value = -1.0f;
    steps.push_back([&] { value = slider->value(); });
    // The limit is one frame more than there are steps, so the step that reads the slider is sure
    // to be played.
    WindowDriver::Run(engine(), steps, static_cast<int64_t>(steps.size()) + 1);
    EXPECT_NEAR(value, 0.75f, 0.03f);
    EXPECT_EQ(topClicks + bottomClicks, 0);
}

TEST_F(WindowHostInputGl, ATouchTapsTheButtonUnderTheFinger) {
    std::vector<WindowDriver::StepFn> steps = {
        [] {},
        [&] { WindowDriver::Finger(SDL_FINGERDOWN, 3, WindowDriver::ScreenCentre(top) + Vector2{-9, 4}); },
        [&] { WindowDriver::Finger(SDL_FINGERUP, 3, WindowDriver::ScreenCentre(top) + Vector2{-9, 4}); },
        [] {},
    };
    // Down and up use the same finger id and the same offset from the centre, so this is a tap
    // with no movement. One click also shows that the touch was not counted a second time as a
    // mouse press.
    WindowDriver::Run(engine(), steps, 5);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 0);
}

TEST_F(WindowHostInputGl, AResizeInTheMiddleOfADragKeepsThePointerOnThePicture) {
    int width0 = 0, height0 = 0;
    float value = -1.0f;
    std::vector<WindowDriver::StepFn> steps = {
        [] {},
        [&] {
            // Read inside the run, since the size is that of the open window. The resize step and
            // the checks after the run both work from it.
            width0 = Application::screenWidth();
            height0 = Application::screenHeight();
            WindowDriver::MouseMove(AlongTrack(0.2f));
            // The button stays down from here, through the resize, until the release at 0.9, so
            // the slider has to keep its drag across the change of size.
            WindowDriver::MouseButton(AlongTrack(0.2f), true);
        },
        [&] { WindowDriver::MouseMove(AlongTrack(0.4f)); },
        [&] { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width0 * 3 / 4, height0 * 3 / 4); },
        [] {},
        [&] {
            // The layout has followed the new size; points are taken from it afresh.
            WindowDriver::MouseMove(AlongTrack(0.6f));
        },
        [&] { WindowDriver::MouseMove(AlongTrack(0.9f)); },
        [&] { WindowDriver::MouseButton(AlongTrack(0.9f), false); },
        [&] { value = slider->value(); },
    };
    WindowDriver::Run(engine(), steps, 10);
    // A driver that refuses the resize leaves the width as it was, and the checks below would then
    // say nothing, so the test is skipped.
    if (Application::screenWidth() == width0) GTEST_SKIP() << "this video driver cannot resize its window";
    EXPECT_EQ(Application::screenHeight(), height0 * 3 / 4);
    // The point 0.9 along the track is at 0.2 + 0.9 * 0.7 = 0.83 of the width. Scaled by the old
    // width after shrinking to three quarters, it would fall at 0.62, about 0.6 along the track
    // and well outside the tolerance.
    EXPECT_NEAR(value, 0.9f, 0.03f);
}

}  // namespace

