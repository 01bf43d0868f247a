// The town hub drawn for real, with its energy widget: a full recharge bar in the energy colour
// over the town picture. The PNG is written beside the test program.
#include <cstdlib>
#include <optional>

#include "engine/assets/DataStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/live/EnergyManager.h"
#include "game/live/TimeManager.h"
#include "game/scenes/HomeTownScene.h"
#include "game/town/TownManagerScript.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"
#include "tests/support/gl/GlTest.h"

namespace {

using engine::Color;

// Renders the town hub through GL and checks two pixels of the result, one in the energy bar and
// one in the sky. The fixture starts the local services and sets their configuration before it
// loads the scene. The test waits for the server time, taps the title away and lets the picture
// settle before it reads the screen.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

class HomeTownGl : public testing_support::GlTest {
protected:
    HomeTownGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        setup_.emplace(testing_support::GameSetupOptions{.shippedContent = true, .freshDataStore = true});
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath());
        services_->standIns().config->SetValues(std::map<std::string, std::string>{{"VersionNumber", "1.030r"}});
        world().AddScene(game::HOME_TOWN_SCENE, game::BuildHomeTownScene);
        engine().scenes().LoadSceneNow(game::HOME_TOWN_SCENE);
        Step();
    }
    // The base goes first, while the services and the setup still exist; those two then go in the
    // reverse order of their creation.
    void TearDown() override {
        GlTest::TearDown();
        services_.reset();
        setup_.reset();
    }
    std::optional<testing_support::GameSetup> setup_;
    std::unique_ptr<testing_support::LocalServicesScope> services_;
};

TEST_F(HomeTownGl, TheTownIsDrawnWithItsEnergyWidget) {
    auto* time = game::TimeManager::Instance();
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return time->hasPulledTime; }));
    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    // The title takes some frames to leave, and until then it could cover the pixels read below.
    StepFrames(60);
    auto* energy = game::EnergyManager::Instance();
    // A full bar guarantees that its centre, where the colour is read, lies in the filled part.
    ASSERT_EQ(energy->EnergyTimer->text(), "FULL");
    ASSERT_TRUE(engine::Renderer::Instance().CaptureScreenshot("home_town.png"));

    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
    const engine::Vector2 bar = testing_support::UiDriver::ScreenCentre(energy->EnergyFillImage->gameObject());
    const Color fill = px.GetPixel(static_cast<int>(bar.x), static_cast<int>(bar.y));
    // Strong green with little blue tells the fill from the sky: (0.9, 0.9, 0.1) passes, while a
    // sky blue fails on its blue part.
    EXPECT_GT(fill.g, 0.8f);
    EXPECT_LT(fill.b, 0.3f) << "the full bar is drawn in the energy colour";
    const engine::Vector2 sky = testing_support::UiDriver::ScreenCentre(
        engine::Object::FindObjectOfType<game::TownManagerScript>()->TownScrollObject->gameObject());
    // The height comes to 480 - 20 = 460, close to the top edge, where the picture shows sky; only
    // x is taken from the town object's centre.
    const Color town = px.GetPixel(static_cast<int>(sky.x), static_cast<int>(kHeight - 20));
    EXPECT_GT(town.b, 0.6f) << "the town's sky shows once the title is gone";
}

}  // namespace
