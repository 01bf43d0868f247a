// The pixelation pass drawn for real: square blocks on portrait and landscape screens, and the
// full picture at the fades' end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/PostProcess.h"
#include "tests/support/gl/GlTest.h"

using namespace game;

namespace {

constexpr int kBlock = 10;
constexpr int kLong = 200, kShort = 100;

bool Near(engine::Color a, engine::Color b, float tol) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

/// A lit sphere filling most of the picture, shaded across it so neighbouring blocks differ.
class PixelateGl : public testing_support::GlTest {
protected:
    PixelateGl(int w, int h) : GlTest(w, h) {}
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -5});
        auto* cam = camGo->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = engine::Color(0, 0, 0.3f, 1);
        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->transform()->SetRotation(engine::Quaternion::Euler(30, 40, 0));
        sun->AddComponent<engine::Light>();
        engine::CreatePrimitive(engine::PrimitiveType::Sphere, engine::Color(1, 0.8f, 0.2f, 1))
            ->transform()->SetLocalScale({3.5f, 3.5f, 3.5f});
        pass = camGo->AddComponent<PostProcess>();
        pass->mainCamera = true;
    }
    engine::Texture2D Shot() {
        Step();
        engine::Texture2D px(1, 1);
        EXPECT_TRUE(engine::Renderer::Instance().ReadScreen(px));
        return px;
    }
    /// Blocks of kBlock x kBlock pixels that are not one colour, and neighbouring blocks that differ.
    void CountBlocks(const engine::Texture2D& px, int& mixed, int& differ) const {
        mixed = differ = 0;
        for (int by = 0; by < height_ / kBlock; ++by)
            for (int bx = 0; bx < width_ / kBlock; ++bx) {
                engine::Color c = px.GetPixel(bx * kBlock, by * kBlock);
                bool one = true;
                for (int y = 0; y < kBlock; ++y)
                    for (int x = 0; x < kBlock; ++x) one = one && Near(px.GetPixel(bx * kBlock + x, by * kBlock + y), c, 0.01f);
                mixed += one ? 0 : 1;
                if (bx > 0 && !Near(px.GetPixel(bx * kBlock - 1, by * kBlock), c, 0.01f)) ++differ;
                if (by > 0 && !Near(px.GetPixel(bx * kBlock, by * kBlock - 1), c, 0.01f)) ++differ;
            }
    }
    void ExpectSquareBlocks() {
        // Twenty blocks along the long side make them 10 pixels on both axes.
        pass->pixelDensity = kLong / kBlock;
        engine::Texture2D px = Shot();
        int mixed = 0, differ = 0;
        CountBlocks(px, mixed, differ);
        EXPECT_EQ(mixed, 0) << "every 10 x 10 block is one colour";
        EXPECT_GT(differ, 20) << "and the blocks are no bigger";

        // At the fades' end the picture is whole: just as without the pass.
        pass->pixelDensity = PostProcess::FULL_PICTURE_DENSITY;
        engine::Texture2D full = Shot();
        pass->SetEnabled(false);
        engine::Texture2D plain = Shot();
        int off = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) off += Near(full.GetPixel(x, y), plain.GetPixel(x, y), 0.01f) ? 0 : 1;
        EXPECT_EQ(off, 0);
    }
    PostProcess* pass = nullptr;
};

class PortraitPixelateGl : public PixelateGl {
protected:
    PortraitPixelateGl() : PixelateGl(kShort, kLong) {}
};
class LandscapePixelateGl : public PixelateGl {
protected:
    LandscapePixelateGl() : PixelateGl(kLong, kShort) {}
};

TEST_F(PortraitPixelateGl, BlocksAreSquare) { ExpectSquareBlocks(); }
TEST_F(LandscapePixelateGl, BlocksAreSquare) { ExpectSquareBlocks(); }

}  // namespace
