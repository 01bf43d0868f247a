// Error reports take the current frame as their screenshot only when a renderer draws pixels.
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "services/ScreenshotSource.h"
#include "tests/support/LocalServicesScope.h"

namespace {

using namespace services;
using testing_support::LocalServicesScope;
using testing_support::TestWorld;

// Stands in for a window's backend: a 2 x 2 frame of known pixels.
class PixelBackend final : public engine::RenderBackend {
public:
    // This answer sets the backend apart from the null one, for which no picture is taken.
    bool drawsPixels() const override { return true; }
    std::string deviceName() const override { return "Test Pixels"; }
    void BeginFrame(int, int) override {}
    void DrawCamera(const engine::CameraPass&) override {}
    void DrawCanvas(const engine::Canvas2D&) override {}
    void EndFrame() override {}
    // Only the corner pixel is set, since the test looks at the PNG signature and not at the
    // picture. Returning true reports that a frame was read.
    bool ReadScreen(engine::Texture2D& out) override {
        out.Resize(2, 2);
        out.SetPixel(0, 0, engine::Color(1, 0, 0, 1));
        return true;
    }
    bool ReadRenderTexture(const engine::RenderTexture&, engine::Texture2D&) override { return false; }
};

class ScreenshotSourceTest : public ::testing::Test {
protected:
    // The headless flag belongs to the whole process, so it is saved here and put back in TearDown
    // to keep other tests unaffected. Configuring after 0 s makes reports available at once;
    // before that, CreateReport hands back no report.
    void SetUp() override {
        wasHeadless = engine::Application::isHeadless();
        engine::Application::SetHeadless(false);
        scope.standIns().reports->ConfigureAfter(0.0);
    }
    void TearDown() override { engine::Application::SetHeadless(wasHeadless); }

    // Returns the screenshot of a newly made report. The "(no report)" text keeps a missing report
    // from passing for a report with an empty screenshot.
    std::string Screenshot() {
        std::shared_ptr<ErrorReport> made;
        bool done = false;
        scope.standIns().reports->CreateReport([&](std::shared_ptr<ErrorReport> r) {
            made = std::move(r);
            done = true;
        });
        world.StepFrames(2);
        EXPECT_TRUE(done && made);
        return made ? made->screenshot : "(no report)";
    }

    TestWorld world;
    // Built from world's data folder, so world has to be declared above it.
    LocalServicesScope scope{world.dataDir().string()};
    bool wasHeadless = false;
};

TEST_F(ScreenshotSourceTest, AReportCarriesThePngOfTheFrameWhenPixelsAreDrawnAndNoneOtherwise) {
    ASSERT_TRUE(InstallScreenshotSource());
    // This case must come first, because a renderer, once made, stays for the rest of the test.
    EXPECT_EQ(Screenshot(), "") << "no renderer: no picture";
    EXPECT_EQ(engine::Engine::Current().GetModule<engine::Renderer>(), nullptr) << "the source must not make a renderer";

    // Instance() makes the renderer if there is none, unlike the GetModule lookup above.
    engine::Renderer::Instance();
    EXPECT_EQ(Screenshot(), "") << "the null backend has no pixels";

    engine::Renderer::Instance().SetBackend(std::make_unique<PixelBackend>());
    // Runs one frame with the new backend in place before a report asks for the picture.
    world.Step();
    std::string png = Screenshot();
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST(ScreenshotSourceWithoutServicesTest, InstallingBeforeTheStandInsExistIsRefused) {
    TestWorld world;
    // Clears any services left by an earlier test in the same process, so the refusal does not
    // depend on test order.
    Services::Shutdown();
    EXPECT_FALSE(InstallScreenshotSource());
}

}  // namespace
