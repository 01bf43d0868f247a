// The golf scene drawn for real: a putt leaves its trail on screen over the lit course, the
// course's ambient motes float in the air, and the interface is drawn on top. PNGs are written
// beside the test program.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/assets/DataStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Slider.h"
#include "game/scenes/GameManager.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GolfScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"
#include "tests/support/gl/GlTest.h"

namespace {

using engine::Color;
using engine::Vector3;
using Status = game::BallScript::GolfBallStatus;

// Renders the golf scene through GL in a 270 by 480 view and judges the result from the pixels.
// The fixture saves a course run record, registers the scene and loads it, so the test starts
// inside a run. The test then waits until a putt can be taken, shoots, and lets the trail grow
// while the ball rolls. Trail points are projected through the main camera and looked up in a copy
// of the screen, which ties the trail's data to what was drawn.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

class GolfSceneGl : public testing_support::GlTest {
protected:
    GolfSceneGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that call, so it is checked here
        // before anything is built on top.
        if (HasFatalFailure()) return;
        setup_.emplace(testing_support::GameSetupOptions{.shippedContent = true, .freshDataStore = true});
        // Saved ahead of LoadSceneNow, so the record is already in place when the scene is built.
        game::CourseTEMPData run;
        run.sessionType = game::TypeOfPlay::JUST_GOLF;
        ASSERT_TRUE(game::SaveLoad<game::CourseTEMPData>::Save(run, game::SaveLoadFolderNames::TEMP_DATA_FOLDER,
                                                                game::SaveLoadFileNames::COURSE_SAVE_TEMP));
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        engine().scenes().LoadSceneNow(game::GOLF_SCENE);
        Step();
    }
    // The optional lets the game setup be released here, while the base fixture is still up.
    void TearDown() override {
        setup_.reset();
        GlTest::TearDown();
    }
    std::optional<testing_support::GameSetup> setup_;
};

TEST_F(GolfSceneGl, APuttLeavesItsTrailOnScreenAmongTheAmbientMotes) {
    auto* gm = engine::Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(gm, nullptr);
    game::CourseScript* cs = gm->coursePrefab.get();
    game::BallScript* ball = gm->bs.get();
    game::PuttingScript* putt = gm->ps.get();
    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Yes"))) << "the adverts' age question is answered first";
    cs->SkipPreview();
    // The wait ends at the first step where the ball is in PRE_SHOT and canShoot is set, and gives
    // up after 300 steps so that a stuck scene cannot hang the test.
    for (int i = 0; i < 300 && !(ball->golfStatusFlag == Status::PRE_SHOT && putt->canShoot); ++i) Step();
    ASSERT_TRUE(putt->canShoot);
    StepFrames(10);
    ASSERT_TRUE(engine::Renderer::Instance().CaptureScreenshot("golf_scene_tee.png"));

    putt->powerSlider->SetValue(3.0f);
    putt->Shoot();
    StepFrames(20);
    engine::TrailRenderer* trail = ball->bt.get();
    ASSERT_NE(trail, nullptr);
    ASSERT_GT(trail->positionCount(), 4) << "the rolling ball lays a trail";
    ASSERT_TRUE(engine::Renderer::Instance().CaptureScreenshot("golf_scene_putt.png"));
    Step();

    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
    engine::Camera* cam = engine::Camera::main();
    const Vector3 ballAt = ball->transform()->position();
    // A trail point well behind the ball, so the white ball itself is not what is seen.
    int brightBehind = 0, probed = 0;
    for (int i = 0; i < trail->positionCount(); ++i) {
        const Vector3 p = trail->GetPosition(i);
        const float behind = (p - ballAt).magnitude();
        // Keeps points from 0.6 to 1.5 units away: one at 1.0 is probed, one at 0.3 is too near
        // the ball and one at 2.0 too far.
        if (behind < 0.6f || behind > 1.5f) continue;
        const Vector3 s = cam->WorldToScreenPoint(p);
        // A depth of zero or less is not in front of the camera, and the bounds keep the GetPixel
        // call inside the 270 by 480 picture.
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= kWidth || s.y >= kHeight) continue;
        const Color c = px.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        ++probed;
        // The condition adds 1 or 0: a pixel of (0.9, 0.9, 0.9) counts, while a green one of (0.3,
        // 0.8, 0.2) does not.
        brightBehind += c.r > 0.6f && c.b > 0.6f;  // whitish, not the green of the track
    }
    // Without this check, a count of zero bright pixels could just mean that no point was looked
    // at.
    ASSERT_GT(probed, 0) << "some trail lies in view behind the ball";
    EXPECT_GT(brightBehind, 0) << "the trail is drawn over the track";

    int motes = 0;
    // A system that is not playing adds nothing, even if it still holds particles.
    for (auto* ps : engine::Object::FindObjectsOfType<engine::ParticleSystem>()) motes += ps->isPlaying() ? ps->particleCount() : 0;
    EXPECT_GT(motes, 0) << "the course's ambient particles are alive";
}

}  // namespace
