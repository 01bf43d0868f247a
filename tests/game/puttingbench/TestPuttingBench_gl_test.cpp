/*
 * Plays a short piece of the putting bench with the real OpenGL renderer and takes two pictures of
 * it. The fixture points the application at the project's content and clears the designer data on
 * both sides of the test. The test then confirms an ability from the bar, shoots, and captures the
 * confirmation window and the rolling ball. It calls the bench's methods directly, and frames are
 * stepped so that each state is drawn before its capture.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/assets/DataLoader.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/puttingbench/TestBall.h"
#include "game/puttingbench/TestPutting.h"
#include "game/scenes/SceneList.h"
#include "game/scenes/TestPuttingScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class BenchGl : public testing_support::GlTest {
protected:
    BenchGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        oldContent_ = Application::contentPath();
        const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../content";
        Application::SetContentPath(content.lexically_normal().string());
        testing_support::ClearDesignerData();
    }
    void TearDown() override {
        testing_support::ClearDesignerData();
        Application::SetContentPath(oldContent_);
        GlTest::TearDown();
    }
    std::string oldContent_;
};

TEST_F(BenchGl, PlaysAHoleWithAnAbilityFromTheBar) {
    game::RegisterScenes(engine().scenes());
    engine().scenes().LoadScene(game::TEST_PUTTING_SCENE);
    // The scene load is only requested above; the objects can be found after a few frames have
    // passed.
    StepFrames(5);
    auto* putt = Object::FindObjectOfType<game::TestPutting>();
    auto* ball = Object::FindObjectOfType<game::TestBall>();
    ASSERT_TRUE(putt && ball);
    ball->ballAbility[1]->ready = true;
    putt->UpdateAllAbilityUI();
    // This opens the confirmation window without using the ability, and that window is the subject
    // of the first picture.
    putt->ActivateAbility(1);
    StepFrames(2);
    ASSERT_TRUE(Renderer::Instance().CaptureScreenshot("bench_confirm.png"));
    putt->UseBallAbilityButton();
    // Chosen before the power is set, since the smash changes the range the slider allows.
    putt->SmashPutt(false);
    putt->powerSlider->SetValue(6.0f);
    putt->Shoot();
    StepFrames(40);
    ASSERT_TRUE(Renderer::Instance().CaptureScreenshot("bench_rolling.png"));
    // One more frame goes by before the two files are looked for on disk.
    Step();
    EXPECT_TRUE(std::filesystem::exists("bench_confirm.png"));
    EXPECT_TRUE(std::filesystem::exists("bench_rolling.png"));
    // Forty frames after the shot the ball must still be rolling, or the second picture would show
    // it at rest.
    EXPECT_EQ(ball->golfStatusFlag, game::TestBall::GolfBallStatus::MID_SHOT);
}

}  // namespace
