// Frames drawn straight into the window's own framebuffer against frames drawn offscreen and
// copied: the same pixels, read back the same way, before and after the window is swapped.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

class WindowFrameGl : public testing_support::GlTest {
protected:
    WindowFrameGl() : GlTest(kWidth, kHeight) {}

    /// A lit cube in fog, a see-through quad over it, a second camera over part of the frame,
    /// and UI drawn through a stencil mask: every way the frame is written.
    void BuildScene() {
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->transform()->SetPosition({0, 0, -5});
        auto* cam = camGo->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0.1f, 0.2f, 0.6f, 1);
        GameObject* sun = GameObject::Create("Sun");
        sun->SetTag("Sun");
        sun->transform()->SetRotation(Quaternion::Euler(30, 20, 0));
        sun->AddComponent<Light>();
        RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
        RenderSettings::fog = true;
        RenderSettings::fogStartDistance = 3;
        RenderSettings::fogEndDistance = 9;
        GameObject* cube = CreatePrimitive(PrimitiveType::Cube, Color(1, 0.4f, 0.1f, 1));
        cube->transform()->SetRotation(Quaternion::Euler(20, 30, 0));
        GameObject* glass = CreatePrimitive(PrimitiveType::Quad, Color(0.2f, 1, 0.2f, 0.5f));
        glass->transform()->SetPosition({0.5f, 0, -1});
        auto seeThrough = std::make_shared<Material>(Shader::Find("Fairlune/LitTransparent"));
        seeThrough->SetColor("_Color", Color(0.2f, 1, 0.2f, 0.5f));
        glass->GetComponent<MeshRenderer>()->SetSharedMaterial(seeThrough);
        GameObject* insetGo = GameObject::Create("Inset Camera");
        insetGo->transform()->SetPosition({0, 0, -8});
        auto* inset = insetGo->AddComponent<Camera>();
        inset->depth = 1;
        inset->clearFlags = CameraClearFlags::Depth;
        inset->rect = Rect(0.6f, 0.6f, 0.4f, 0.4f);
        ui_ = Renderer::Instance().AddUiPass([](Canvas2D& c) {
            c.DrawRect({4, 4, 50, 20}, Color(1, 1, 1, 0.5f));
            c.SetStencil({Canvas2D::Stencil::Op::Write, 1});
            c.DrawRect({20, 30, 40, 40}, Color(1, 1, 1, 1));
            c.SetStencil({Canvas2D::Stencil::Op::Test, 1});
            c.DrawRect({0, 0, kWidth, kHeight}, Color(1, 0, 1, 1));
            c.SetStencil({Canvas2D::Stencil::Op::Off, 0});
            c.DrawText({"Putt", {10, kHeight - 10}, 20, Color(1, 1, 0, 1)});
        });
    }
    void TearDown() override {
        if (ui_ >= 0 && Engine::HasCurrent()) Renderer::Instance().RemoveUiPass(ui_);
        GlTest::TearDown();
    }

    Texture2D Frame() {
        Step();
        Texture2D px(1, 1);
        EXPECT_TRUE(Renderer::Instance().ReadScreen(px));
        return px;
    }

    /// Pixels whose colour differs, or -1 when the sizes do.
    static int Differing(const Texture2D& a, const Texture2D& b) {
        if (a.width() != b.width() || a.height() != b.height()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                n += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
            }
        return n;
    }

    int ui_ = -1;
};

TEST_F(WindowFrameGl, TheWindowHoldsDepthAndStencilSoFramesNeedNoCopy) {
    EXPECT_TRUE(surface_->hasDepthStencil());
}

TEST_F(WindowFrameGl, AFrameDrawnIntoTheWindowReadsAsTheOffscreenOne) {
    BuildScene();
    Frame();
    const Texture2D direct = Frame();
    // The same scene through the offscreen buffer and its copy.
    Renderer::Instance().SetBackend(std::make_unique<GLRenderBackend>());
    Frame();
    const Texture2D copied = Frame();
    EXPECT_EQ(Differing(direct, copied), 0);
    // The scene really drew: the mask's magenta, the cube, the background.
    EXPECT_GT(direct.GetPixel(40, 50).r, 0.9f);
    EXPECT_LT(direct.GetPixel(40, 50).g, 0.1f);
    EXPECT_GT(direct.GetPixel(kWidth / 2, kHeight / 2).r, 0.3f);
    EXPECT_GT(direct.GetPixel(kWidth - 30, 6).b, 0.4f);
}

TEST_F(WindowFrameGl, TheShownFrameStillReadsAfterTheSwap) {
    BuildScene();
    const Texture2D drawn = Frame();
    // Error reports take their screenshot between frames, after the window was swapped.
    surface_->Swap();
    Texture2D shown(1, 1);
    ASSERT_TRUE(Renderer::Instance().ReadScreen(shown));
    EXPECT_EQ(Differing(drawn, shown), 0);
}

TEST_F(WindowFrameGl, AScreenOfAnotherSizeThanTheWindowIsDrawnOffscreen) {
    BuildScene();
    const Texture2D whole = Frame();
    Application::SetScreen(kWidth / 2, kHeight, 60);
    const Texture2D half = Frame();
    ASSERT_EQ(half.width(), kWidth / 2);
    ASSERT_EQ(half.height(), kHeight);
    // The camera fills the smaller screen: its background in the corner, the mask's magenta kept.
    EXPECT_GT(half.GetPixel(kWidth / 2 - 2, 2).b, 0.4f);
    EXPECT_GT(half.GetPixel(40, 50).r, 0.9f);
    // And back to the window's size.
    Application::SetScreen(kWidth, kHeight, 60);
    EXPECT_EQ(Differing(Frame(), whole), 0);
}

}  // namespace
