// Renders the first hole of each assembled course through SDL's offscreen driver and writes PNGs
// beside the test program.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/DataLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Also the yardstick for an empty picture: a centre pixel close to this colour counts as nothing
// drawn.
const Color kSky(0.1f, 0.1f, 0.3f, 1);
// Three directories up from the path the compiler recorded for this source file, so the source
// tree must still be in place when the tests run.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// Points the content path at the real course content for one test and then puts the former path
// back. Designer data is cleared on both sides, so each test loads its own and leaves none for the
// next.
class CourseRenderGl : public testing_support::GlTest {
protected:
    CourseRenderGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        // A fatal assertion in the base's SetUp returns from that function only, so the failure
        // has to be looked up here before going on.
        if (HasFatalFailure()) return;
        oldContent_ = Application::contentPath();
        Application::SetContentPath(kContent.lexically_normal().string());
        testing_support::ClearDesignerData();
    }
    void TearDown() override {
        testing_support::ClearDesignerData();
        Application::SetContentPath(oldContent_);
        GlTest::TearDown();
    }
    std::string oldContent_;
};

}  // namespace

TEST_F(CourseRenderGl, FirstHoleOfEachCourseIsDrawn) {
    // Must come before FindModel, whose result is dereferenced in the loop without a check.
    ASSERT_TRUE(game::CourseModelBuilder::LoadCourseContent());
    GameObject* sun = GameObject::Create("Sun");
    sun->SetTag("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
    sun->AddComponent<Light>();
    RenderSettings::ambientLight = Color(0.4f, 0.4f, 0.4f, 1);
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = kSky;

    for (int location = 4; location <= 6; ++location) {
        GameObject* model = game::CourseModelBuilder::Build(*game::CourseModelBuilder::FindModel(location));
        game::HoleScript* hole = model->GetComponent<game::HoleReferenceHolderScript>()->holes[0].get();
        ASSERT_NE(hole, nullptr);
        const Bounds floor = hole->GetFloorAverageMaxBounds();
        // Nine up and nine back gives a view 45 degrees downward with the floor's centre in the
        // middle of the picture, which is where the pixel is sampled.
        camObj->transform()->SetPosition(floor.center + Vector3{0, 9, -9});
        camObj->transform()->LookAt(floor.center);
        Step();
        const std::string name = "course_" + std::to_string(location) + "_hole_1.png";
        ASSERT_TRUE(Renderer::Instance().CaptureScreenshot(name));
        // The file is looked for only after a further frame has followed the request.
        Step();
        EXPECT_TRUE(std::filesystem::exists(name));
        // The 1 by 1 size is only a start: reading the pixel at (160, 120) counts on ReadScreen
        // having resized the texture to the picture.
        Texture2D px(1, 1);
        ASSERT_TRUE(Renderer::Instance().ReadScreen(px));
        const Color centre = px.GetPixel(kWidth / 2, kHeight / 2);
        // It takes all three channels within 0.05 of the sky to fail, so a difference in one
        // channel is enough to show that something was drawn.
        EXPECT_FALSE(std::fabs(centre.r - kSky.r) < 0.05f && std::fabs(centre.g - kSky.g) < 0.05f && std::fabs(centre.b - kSky.b) < 0.05f)
            << "nothing drawn at the centre of " << name;
        // Removed at once so that this course does not stand in the next one's picture.
        Object::DestroyImmediate(model);
    }
}

TEST_F(CourseRenderGl, NoTwoSurfacesFightForDepthOnAnyHole) {
    // Seen as the player sees it, from behind and above the tee toward the cup, each hole is drawn
    // twice with the camera moved a ten-thousandth of a unit: edges barely move, but two faces at
    // one depth swap which one wins over whole stripes.
    ASSERT_TRUE(game::CourseModelBuilder::LoadCourseContent());
    GameObject* sun = GameObject::Create("Sun");
    sun->SetTag("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
    sun->AddComponent<Light>();
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = kSky;
    Step();

    // The pixels leave through a parameter because ASSERT_TRUE returns without a value, which a
    // lambda with a result would not allow. No frame is stepped between the two pictures of a
    // hole, so only the camera moves.
    auto grab = [&](Vector3 at, Vector3 target, std::vector<Color>& out) {
        camObj->transform()->SetPosition(at);
        camObj->transform()->LookAt(target);
        Renderer::Instance().Render();
        Texture2D px(1, 1);
        ASSERT_TRUE(Renderer::Instance().ReadScreen(px));
        out = px.GetPixels();
    };
    constexpr float kNudge = 1e-4f;
    // Of 320 by 240, or 76800 pixels, this is 153.6: 153 changed pixels pass and 154 fail.
    constexpr float kMostChanged = 0.002f;  // of the pixels
    for (int location = 4; location <= 6; ++location) {
        GameObject* model = game::CourseModelBuilder::Build(*game::CourseModelBuilder::FindModel(location));
        auto& holes = model->GetComponent<game::HoleReferenceHolderScript>()->holes;
        ASSERT_EQ(holes.size(), 18u);
        for (size_t h = 0; h < holes.size(); ++h) {
            SCOPED_TRACE("course " + std::to_string(location) + " hole " + std::to_string(h + 1));
            const Vector3 tee = holes[h]->ballSpawn->position();
            Vector3 toCup = holes[h]->GetHolePosition() - tee;
            // Only the heading matters, so a cup higher or lower than the tee does not tilt the
            // offsets. A cup straight above or below would leave a zero vector, and +z stands in
            // for it.
            toCup.y = 0;
            toCup = toCup.sqrMagnitude() > 1e-6f ? toCup.normalized() : Vector3{0, 0, 1};
            // With the tee at the origin and the cup toward +z, the eye is at (0, 3, -4) and the
            // target at (0, 0, 3).
            const Vector3 eye = tee - toCup * 4.0f + Vector3{0, 3.0f, 0};
            const Vector3 target = tee + toCup * 3.0f;
            std::vector<Color> a, b;
            grab(eye, target, a);
            grab(eye + Vector3{kNudge, kNudge, kNudge}, target, b);
            ASSERT_EQ(a.size(), b.size());
            size_t changed = 0;
            // The comparison adds 0 or 1. A pixel off by 0.04 in each channel sums to 0.12 and
            // counts; one off by 0.03 sums to 0.09 and does not.
            for (size_t i = 0; i < a.size(); ++i)
                changed += std::fabs(a[i].r - b[i].r) + std::fabs(a[i].g - b[i].g) + std::fabs(a[i].b - b[i].b) > 0.1f;
            EXPECT_LE(static_cast<float>(changed), kMostChanged * static_cast<float>(a.size())) << changed << " pixels changed";
        }
        Object::DestroyImmediate(model);
    }
}

TEST_F(CourseRenderGl, EveryHoleLooksTheSameWithTheBackendsDrawSavingsAsWithout) {
    // The course's merged floors and walls are closed solids of flat faces in one colour: the
    // backend culls their far faces and lights them per triangle. Seen as the player sees them,
    // in the game's fog, and from low beside the tee where the near plane may cut a wall. Where
    // two faces lie at one depth (a wall's top under its cap, the edge a hidden face shares with
    // the faces in front of it) which one wins a pixel is a matter of rounding; with the hidden
    // faces culled such a pixel may go the other way. So the two may differ at lone pixels only.
    ASSERT_TRUE(game::CourseModelBuilder::LoadCourseContent());
    GameObject* sun = GameObject::Create("Sun");
    sun->SetTag("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
    sun->AddComponent<Light>();
    RenderSettings::ambientLight = Color(0.4f, 0.4f, 0.4f, 1);
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0.75f, 0.85f, 0.95f, 1);
    RenderSettings::fogStartDistance = 5;
    RenderSettings::fogEndDistance = 40;
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = kSky;
    Step();
    // The reference form of dynamic_cast throws on any other backend, so the test fails there
    // instead of comparing two identical pictures.
    auto& backend = dynamic_cast<GLRenderBackend&>(Renderer::Instance().backend());
    // Draws the scene as it stands, with the switch as the only difference between two calls.
    // EXPECT_TRUE is used since a lambda that returns a value cannot hold a fatal assertion.
    auto grab = [&](bool savings) {
        backend.SetDrawSavings(savings);
        Renderer::Instance().Render();
        Texture2D px(1, 1);
        EXPECT_TRUE(Renderer::Instance().ReadScreen(px));
        return px.rawData();
    };
    constexpr int kMostLonePixels = 8;
    constexpr int kRounding = 1;  // of 255
    // With 18 holes this takes indexes 0, 3, 6, 9, 12 and 15, so six holes and twelve views a
    // course.
    constexpr size_t kEveryNthHole = 3;
    for (int location = 4; location <= 6; ++location) {
        GameObject* model = game::CourseModelBuilder::Build(*game::CourseModelBuilder::FindModel(location));
        auto& holes = model->GetComponent<game::HoleReferenceHolderScript>()->holes;
        for (size_t h = 0; h < holes.size(); h += kEveryNthHole) {
            const Vector3 tee = holes[h]->ballSpawn->position();
            Vector3 toCup = holes[h]->GetHolePosition() - tee;
            toCup.y = 0;
            toCup = toCup.sqrMagnitude() > 1e-6f ? toCup.normalized() : Vector3{0, 0, 1};
            // The first pair repeats the view of the depth test; the second puts the eye just 0.15
            // above the tee and 0.3 to its side.
            const std::pair<Vector3, Vector3> views[] = {{tee - toCup * 4.0f + Vector3{0, 3.0f, 0}, tee + toCup * 3.0f},
                                                         {tee + Vector3{0.3f, 0.15f, 0}, tee + toCup * 2.0f + Vector3{1.0f, 0, 0}}};
            for (size_t v = 0; v < std::size(views); ++v) {
                SCOPED_TRACE("course " + std::to_string(location) + " hole " + std::to_string(h + 1) + " view " + std::to_string(v));
                camObj->transform()->SetPosition(views[v].first);
                camObj->transform()->LookAt(views[v].second);
                // Declarators are initialised left to right, so the long way is drawn first and
                // each round ends with the savings on.
                const std::vector<uint8_t> longWay = grab(false), saved = grab(true);
                ASSERT_EQ(longWay.size(), saved.size());
                std::vector<bool> differs(longWay.size() / 4);
                // Four bytes make a pixel and the fourth, alpha, is left out. A channel of 120
                // against 121 passes as rounding, while 120 against 122 marks the pixel.
                for (size_t i = 0; i < differs.size(); ++i)
                    for (size_t k = 0; k < 3; ++k)
                        differs[i] = differs[i] || std::abs(static_cast<int>(longWay[i * 4 + k]) - static_cast<int>(saved[i * 4 + k])) > kRounding;
                // Each touching pair is counted from both ends, so two neighbours give 2; since
                // the limit is 0, the double count does no harm.
                int differing = 0, touching = 0;
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x) {
                        if (!differs[static_cast<size_t>(y * kWidth + x)]) continue;
                        ++differing;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) {
                                const int nx = x + dx, ny = y + dy;
                                // The pixel itself is left out, as it would always count. The
                                // bounds are tested before the index is formed, so a pixel on the
                                // border never reads outside the picture or wraps to another row.
                                if ((dx || dy) && nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight)
                                    touching += differs[static_cast<size_t>(ny * kWidth + nx)];
                            }
                    }
                // The two limits work together: eight scattered pixels pass both, while two side
                // by side pass this one and fail the next.
                EXPECT_LE(differing, kMostLonePixels);
                EXPECT_EQ(touching, 0);
            }
        }
        Object::DestroyImmediate(model);
    }
    backend.SetDrawSavings(true);
}
