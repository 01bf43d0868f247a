// The shared button drawn for real: a button that cannot be pressed, by its own flag or by a
// canvas group above it, shows both its face and its label faded, and comes back when it can.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/gl/GlTest.h"
#include "tests/support/UiDriver.h"

using namespace game::scene_widgets;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Draws through a real GL context and reads the pixels back, with a camera and an overlay canvas
// ready for each test.
class ButtonDisabledLookGl : public testing_support::GlTest {
protected:
    ButtonDisabledLookGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        // A fatal failure in the base only returns from the base's SetUp, so it is checked here
        // before anything is built on it.
        if (HasFatalFailure()) return;
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        auto* cam = camGo->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        // A black background adds nothing to the red channel that Look measures.
        cam->backgroundColor = engine::Color(0, 0, 0, 1);
        canvas = OverlayCanvas("Canvas");
    }
    engine::Texture2D Shot() {
        // The frames let a change of colour settle before the screen is read.
        StepFrames(20);
        engine::Texture2D px(1, 1);
        EXPECT_TRUE(engine::Renderer::Instance().ReadScreen(px));
        return px;
    }
    /// The face's colour beside the label, and the label's brightest pixel.
    static std::pair<float, float> Look(const engine::Texture2D& px, const engine::Button* b) {
        const engine::Vector2 c = testing_support::UiDriver::ScreenCentre(b->gameObject());
        // The face is sampled 50 pixels to the side and 15 off the centre line, outside the 41 by
        // 21 pixel area searched for the label. The label takes the maximum, because most pixels
        // there lie between the strokes of the letters.
        const float face = px.GetPixel(static_cast<int>(c.x) - 50, static_cast<int>(c.y) + 15).r;
        float label = 0;
        for (int y = -10; y <= 10; ++y)
            for (int x = -20; x <= 20; ++x) label = std::max(label, px.GetPixel(static_cast<int>(c.x) + x, static_cast<int>(c.y) + y).r);
        return {face, label};
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(ButtonDisabledLookGl, ADisabledButtonFadesItsFaceAndItsLabel) {
    engine::Button* on = ButtonAt("OK", canvas, {0.5f, 0.5f}, {0, 300}, [] {});
    engine::Button* off = ButtonAt("OK", canvas, {0.5f, 0.5f}, {0, 0}, [] {});
    engine::GameObject* group = FullPanel("Locked", canvas);
    engine::Button* locked = ButtonAt("OK", group, {0.5f, 0.5f}, {0, -300}, [] {});
    // `off` is disabled by its own flag, while `locked` keeps its flag and is disabled through the
    // group above it.
    off->SetInteractable(false);
    auto* lock = group->AddComponent<engine::CanvasGroup>();
    lock->interactable = false;

    engine::Texture2D px = Shot();
    const auto [onFace, onLabel] = Look(px, on);
    // The enabled button must be clearly lit for the ratios below to mean anything. With a label
    // at 0.9, a faded one has to stay under 0.54.
    ASSERT_GT(onFace, 0.1f);
    ASSERT_GT(onLabel, 0.8f);
    for (const engine::Button* b : {off, locked}) {
        const auto [face, label] = Look(px, b);
        EXPECT_LT(face, onFace * 0.6f);
        EXPECT_LT(label, onLabel * 0.6f) << "the label fades with the face";
    }

    // Each lock is lifted the way it was set, and both buttons must match the enabled one again to
    // within 0.02.
    off->SetInteractable(true);
    lock->interactable = true;
    px = Shot();
    for (const engine::Button* b : {off, locked}) {
        const auto [face, label] = Look(px, b);
        EXPECT_NEAR(face, onFace, 0.02f);
        EXPECT_NEAR(label, onLabel, 0.02f);
    }
}

}  // namespace
