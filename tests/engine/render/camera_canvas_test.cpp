/*
 * Checks that a canvas tied to a camera is sized and centred over the pixels that camera draws, be
 * they on the screen or in a render texture, and that it covers the whole screen when it has no
 * camera. Each test sets the screen size, builds a canvas through MakeCanvas and calls FitToScreen
 * before reading the rectangle. A later change of the camera's target is followed by another fit.
 * The last test sends a pointer query through the event system to show that a canvas drawn into a
 * texture cannot be touched.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CameraCanvasTest : public testing_support::EngineTest {
protected:
    // A null camera is allowed and leaves the canvas in camera mode with nothing to follow.
    Canvas* MakeCanvas(Camera* cam) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
        auto* canvas = go->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cam;
        return canvas;
    }
    // The cast succeeds because MakeCanvas creates its object with a RectTransform.
    static RectTransform* RT(Canvas* c) { return dynamic_cast<RectTransform*>(c->transform()); }
};

TEST_F(CameraCanvasTest, ACameraCanvasCoversThePartOfTheScreenItsCameraDraws) {
    Application::SetScreen(200, 100, 60);
    auto* cam = GameObject::Create("Right Camera")->AddComponent<Camera>();
    // The rect is in fractions of the target: the right half of 200 x 100 starts at x = 100 and is
    // 100 wide, so its centre is (150, 50).
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    Canvas* canvas = MakeCanvas(cam);
    canvas->FitToScreen();
    EXPECT_EQ(RT(canvas)->sizeDelta(), Vector2(100, 100));
    EXPECT_EQ(RT(canvas)->position(), Vector3(150, 50, 0));
}

TEST_F(CameraCanvasTest, WithoutACameraItCoversTheScreen) {
    Application::SetScreen(200, 100, 60);
    Canvas* noCamera = MakeCanvas(nullptr);
    noCamera->FitToScreen();
    EXPECT_EQ(RT(noCamera)->sizeDelta(), Vector2(200, 100));
}

TEST_F(CameraCanvasTest, ACameraDrawingIntoATextureLaysItsCanvasOutOverItsPartOfTheTexture) {
    Application::SetScreen(200, 100, 60);
    auto* cam = GameObject::Create("Texture Camera")->AddComponent<Camera>();
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    cam->targetTexture = std::make_shared<RenderTexture>(64, 32);
    Canvas* toTexture = MakeCanvas(cam);
    toTexture->FitToScreen();
    // Fractions now apply to the 64 x 32 texture, not the screen: 0.5 * 64 = 32 wide, centred at
    // 32 + 16 = 48.
    EXPECT_EQ(RT(toTexture)->sizeDelta(), Vector2(32, 32));
    EXPECT_EQ(RT(toTexture)->position(), Vector3(48, 16, 0));
}

TEST_F(CameraCanvasTest, ThePointerReachesACameraCanvasOnlyWhenItsCameraDrawsOnScreen) {
    Application::SetScreen(200, 100, 60);
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas(cam);
    canvas->gameObject()->AddComponent<GraphicRaycaster>();
    GameObject* image = GameObject::CreateWith<RectTransform>("Image", canvas->gameObject());
    // Anchors at opposite corners with a zero size delta stretch the image over the whole canvas.
    dynamic_cast<RectTransform*>(image->transform())->SetAnchors({0, 0}, {1, 1});
    dynamic_cast<RectTransform*>(image->transform())->SetSizeDelta({0, 0});
    image->AddComponent<Image>();
    canvas->FitToScreen();
    auto hitAtCentre = [&] {
        PointerEventData d;
        d.position = {100, 50};
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(d, hits);
        // The image must be the front hit, not merely somewhere in the list.
        return !hits.empty() && hits.front().gameObject.get() == image;
    };
    EXPECT_TRUE(hitAtCentre());
    // Drawn into a texture, the canvas is nowhere on the screen for the pointer to touch.
    cam->targetTexture = std::make_shared<RenderTexture>(64, 32);
    canvas->FitToScreen();
    EXPECT_FALSE(hitAtCentre());
}

}  // namespace
