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
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
const Color kSky(0.1f, 0.1f, 0.3f, 1);
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class CourseRenderGl : public testing_support::GlTest {
protected:
    CourseRenderGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        oldContent_ = Application::contentPath();
        Application::SetContentPath(kContent.lexically_normal().string());
        DataStore::Shared().Clear();
    }
    void TearDown() override {
        DataStore::Shared().Clear();
        Application::SetContentPath(oldContent_);
        GlTest::TearDown();
    }
    std::string oldContent_;
};

}  // namespace

TEST_F(CourseRenderGl, FirstHoleOfEachCourseIsDrawn) {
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
        camObj->transform()->SetPosition(floor.center + Vector3{0, 9, -9});
        camObj->transform()->LookAt(floor.center);
        Step();
        const std::string name = "course_" + std::to_string(location) + "_hole_1.png";
        ASSERT_TRUE(Renderer::Instance().CaptureScreenshot(name));
        Step();
        EXPECT_TRUE(std::filesystem::exists(name));
        Texture2D px(1, 1);
        ASSERT_TRUE(Renderer::Instance().ReadScreen(px));
        const Color centre = px.GetPixel(kWidth / 2, kHeight / 2);
        EXPECT_FALSE(std::fabs(centre.r - kSky.r) < 0.05f && std::fabs(centre.g - kSky.g) < 0.05f && std::fabs(centre.b - kSky.b) < 0.05f)
            << "nothing drawn at the centre of " << name;
        Object::DestroyImmediate(model);
    }
}
