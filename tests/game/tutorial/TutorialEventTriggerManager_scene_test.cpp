/*
 * Checks the gate that stands between the player's finger and the golf controls during the
 * tutorial. A transparent blocker over the canvas takes each touch, and the gate on it passes the
 * touch to the camera or to the slider, depending on what is allowed and whether the touch began
 * on the knob. Tally components stand in for both controls, and a last test puts a real slider
 * behind the gate.
 */
#include "game/tutorial/TutorialEventTriggerManager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Application.h"
#include "engine/ui/Slider.h"

#include "game/ui/SceneWidgets.h"
#include "tests/support/UiDriver.h"

using namespace game;
namespace sw = game::scene_widgets;

namespace {

/// Stands in for the camera pad or the shot slider: counts what reaches it by kind.
class DragTally : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    // Reading a kind with [] adds it with a count of 0, so an empty() check must come before such
    // reads, or after a clear().
    std::map<std::string, int> heard;
    void OnPointerDown(engine::PointerEventData&) override { ++heard["down"]; }
    void OnBeginDrag(engine::PointerEventData&) override { ++heard["begin"]; }
    void OnDrag(engine::PointerEventData&) override { ++heard["drag"]; }
    void OnEndDrag(engine::PointerEventData&) override { ++heard["end"]; }
};

class TutorialGateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui = std::make_unique<testing_support::UiDriver>(world());
        engine::GameObject* canvas = sw::OverlayCanvas("Golf");
        // Neither tally is on the canvas, so the driver's touches can reach them only when the
        // gate forwards them.
        camera = engine::GameObject::Create("Camera Pad")->AddComponent<DragTally>();
        slider = engine::GameObject::Create("Slider")->AddComponent<DragTally>();
        // The slider's own event trigger hears what the gate passes to it.
        sliderTrigger = slider->gameObject()->AddComponent<engine::EventTrigger>();
        sliderTrigger->On(engine::EventTriggerType::BeginDrag).AddListener([this](engine::BaseEventData&) { ++triggerBegins; });
        knob = sw::Panel("Knob", canvas, {0.5f, 0.0f}, {0.0f, 100.0f}, {120.0f, 120.0f});
        sw::Fill(knob, engine::Color(1, 1, 1, 1));
        // Made after the knob and under the same parent, so it lies on top and takes the touches
        // meant for the knob.
        engine::GameObject* blocker = sw::FullPanel("Blocker", canvas);
        // Switched off while the gate is wired. A gate that wakes without its controls disables
        // itself, so its fields must be set before the object is turned on.
        blocker->SetActive(false);
        // Fully transparent but still a target for touches, so the player sees the game beneath
        // it.
        auto* image = sw::Fill(blocker, engine::Color(0, 0, 0, 0));
        gate = blocker->AddComponent<TutorialEventTriggerManager>();
        gate->playerCameraScript = camera;
        gate->playerSliderScript = slider;
        gate->GolfSlider = sw::RectOf(knob);
        gate->GolfCanvas = canvas->GetComponent<engine::GraphicRaycaster>();
        gate->BlockAllPlayerInput = image;
        blocker->SetActive(true);
        Step();
    }
    engine::Vector2 OnKnob() const { return testing_support::UiDriver::ScreenCentre(knob); }
    // Far above the knob, which is only 120 high, so touches here count as beside it.
    engine::Vector2 OffKnob() const { return OnKnob() + engine::Vector2{0.0f, 400.0f}; }

    std::unique_ptr<testing_support::UiDriver> ui;
    DragTally* camera = nullptr;
    DragTally* slider = nullptr;
    engine::EventTrigger* sliderTrigger = nullptr;
    engine::GameObject* knob = nullptr;
    TutorialEventTriggerManager* gate = nullptr;
    int triggerBegins = 0;
};

TEST_F(TutorialGateTest, WithOnlyShootingAllowedOnlyADragFromTheKnobDrivesTheSlider) {
    gate->SetCanShootBall(true);
    // A drag beside the knob reaches nothing: shooting needs the knob, and moving the camera has
    // not been allowed.
    ui->Drag(OffKnob(), OffKnob() + engine::Vector2{200.0f, 0.0f});
    EXPECT_TRUE(camera->heard.empty());
    EXPECT_TRUE(slider->heard.empty());

    // The knob reaches 60 below its centre, so a drag of 80 ends outside it.
    ui->Drag(OnKnob(), OnKnob() + engine::Vector2{0.0f, -80.0f});
    EXPECT_TRUE(camera->heard.empty());
    EXPECT_EQ(slider->heard["down"], 1);
    EXPECT_EQ(slider->heard["begin"], 1);
    EXPECT_GT(slider->heard["drag"], 0);
    // The end lands off the knob but still reaches the slider: the knob is what was selected.
    EXPECT_EQ(slider->heard["end"], 1);
    // The event trigger shares the slider's object and must hear the forwarded drag too, once and
    // not twice.
    EXPECT_EQ(triggerBegins, 1);
}

TEST_F(TutorialGateTest, ATouchOnTheKnobNeverMovesTheCameraAndOffItTheCameraMovesWhenAllowed) {
    gate->SetMoveCamera(true);
    ui->Drag(OnKnob(), OnKnob() + engine::Vector2{0.0f, -40.0f});
    EXPECT_TRUE(slider->heard.empty());
    // The knob is kept for shooting even while shooting is not allowed, so the touch is dropped
    // and not handed to the camera.
    EXPECT_EQ(camera->heard["down"], 0);
    EXPECT_EQ(camera->heard["begin"], 0);

    // The reads above left zero entries in the map; the counts start afresh for the second drag.
    camera->heard.clear();
    ui->Drag(OffKnob(), OffKnob() + engine::Vector2{200.0f, 0.0f});
    EXPECT_EQ(camera->heard["down"], 1);
    EXPECT_EQ(camera->heard["begin"], 1);
    EXPECT_EQ(camera->heard["end"], 1);
    EXPECT_TRUE(slider->heard.empty());
}

TEST_F(TutorialGateTest, FullControlLetsTouchesPastTheBlockerAndForwardsNothing) {
    gate->SetMoveCamera(true);
    gate->SetCanShootBall(true);
    gate->SetCompleteControlOfGame(true);
    EXPECT_FALSE(gate->BlockAllPlayerInput->raycastTarget);
    // With the blocker out of the way nothing lies at this spot, so the hit test finds no object
    // at all.
    EXPECT_EQ(ui->HitAt(OffKnob()), nullptr);
    // The handlers are called directly because the driver's touches no longer land on the gate.
    // Even then it must pass nothing on, or a control would hear each drag twice.
    engine::PointerEventData direct;
    gate->OnBeginDrag(direct);
    gate->OnEndDrag(direct);
    EXPECT_TRUE(camera->heard.empty());
    EXPECT_TRUE(slider->heard.empty());
}

TEST_F(TutorialGateTest, AGateWithoutItsControlsSwitchesItselfOff) {
    engine::GameObject* lone = engine::GameObject::Create("Lone Blocker");
    lone->SetActive(false);
    auto* loneGate = lone->AddComponent<TutorialEventTriggerManager>();
    // The camera alone is set; the slider, knob, canvas and image are left null.
    loneGate->playerCameraScript = camera;
    lone->SetActive(true);
    // Only the component goes off; its object stays active.
    EXPECT_FALSE(loneGate->enabled());
}

// The real power slider behind the gate, on a small portrait window (the canvas scaled to under
// half): a quick finger must not leave the knob behind.
TEST_F(TutorialGateTest, TheKnobStaysUnderAQuickFingerToTheEndOfItsTrack) {
    // The screen size is global too, so it is kept here and restored at the end of the test.
    const int oldW = engine::Application::screenWidth(), oldH = engine::Application::screenHeight();
    engine::Application::SetScreen(489, 870, 60);
    engine::GameObject* canvas = sw::OverlayCanvas("Small Golf");
    engine::GameObject* track = sw::Panel("Power Slider", canvas, {0.5f, 0.0f}, {0.0f, 300.0f}, {600.0f, 50.0f});
    sw::Fill(track, engine::Color(0.3f, 0.3f, 0.3f, 1));
    auto* power = track->AddComponent<engine::Slider>();
    engine::GameObject* handle = sw::Panel("Handle", sw::FullPanel("Handle Area", track), {0.0f, 0.5f}, {0, 0}, {60.0f, 80.0f});
    sw::Fill(handle, engine::Color(1, 1, 1, 1));
    sw::RectOf(handle)->SetPivot({0.5f, 0.5f});
    // The same rect serves as the slider's handle and as the gate's knob, so the gate tests
    // touches against a handle that moves as it is dragged.
    power->handleRect = sw::RectOf(handle);
    power->SetMaxValue(8.0f);
    engine::GameObject* blocker = sw::FullPanel("Small Blocker", canvas);
    blocker->SetActive(false);
    auto* image = sw::Fill(blocker, engine::Color(0, 0, 0, 0));
    auto* smallGate = blocker->AddComponent<TutorialEventTriggerManager>();
    smallGate->playerCameraScript = camera;
    smallGate->playerSliderScript = power;
    smallGate->GolfSlider = power->handleRect;
    smallGate->GolfCanvas = canvas->GetComponent<engine::GraphicRaycaster>();
    smallGate->BlockAllPlayerInput = image;
    blocker->SetActive(true);
    smallGate->SetCanShootBall(true);
    Step();

    using testing_support::UiDriver;
    // Brings the interface up to date so that the positions measured next are those of the small
    // screen.
    engine::UIModule::UpdateNow();
    const engine::Vector2 start = UiDriver::ScreenCentre(handle);
    // The handle starts at the left end, so the right end is its mirror image about the track's
    // centre: a start of 100 and a centre of 250 would give 400.
    const float trackEnd = UiDriver::ScreenCentre(track).x + (UiDriver::ScreenCentre(track).x - start.x);
    // Each move is wider than the knob on this screen.
    ui->Drag(start, start + engine::Vector2{120.0f, 0.0f}, 3, false);
    EXPECT_NEAR(UiDriver::ScreenCentre(handle).x, start.x + 120.0f, 1.0f);
    // Positions count from the start of the drag, so this is one jump back of 80, from 120 to 40.
    ui->MoveTo(start + engine::Vector2{40.0f, 0.0f});
    EXPECT_NEAR(UiDriver::ScreenCentre(handle).x, start.x + 40.0f, 1.0f) << "and back again";
    // Far beyond the 489 pixel screen: the handle stops at the end of the track and the value at
    // its maximum of 8.
    ui->MoveTo(start + engine::Vector2{900.0f, 0.0f});
    EXPECT_NEAR(UiDriver::ScreenCentre(handle).x, trackEnd, 1.0f);
    EXPECT_FLOAT_EQ(power->value(), 8.0f);
    ui->Release();
    EXPECT_TRUE(camera->heard.empty());
    engine::Application::SetScreen(oldW, oldH, 60);
}

}  // namespace
