// Draws the hole of each obstacle kind through SDL's offscreen driver, once with the obstacle and
// once without, and writes the pictures beside the test program.
#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/assets/DataLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/courses/obstacles/ObstaclePlacement.h"
#include "game/golf/HoleScript.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../../content";

class ObstaclesGl : public testing_support::GlTest {
protected:
    ObstaclesGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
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
    /// The share of pixels that differ between two pictures of the same view.
    static float Changed(const Texture2D& a, const Texture2D& b) {
        int changed = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.1f) ++changed;
            }
        return static_cast<float>(changed) / static_cast<float>(kWidth * kHeight);
    }

    /// The sun, the main camera and the first course, as the golf scene lights and holds them.
    void SetUpCourse() {
        ASSERT_TRUE(game::CourseModelBuilder::LoadCourseContent());
        GameObject* sun = GameObject::Create("Sun");
        sun->SetTag("Sun");
        sun->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
        sun->AddComponent<Light>();
        RenderSettings::ambientLight = Color(0.4f, 0.4f, 0.4f, 1);
        camObj = GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        auto* cam = camObj->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0.1f, 0.1f, 0.3f, 1);
        model = game::CourseModelBuilder::Build(*game::CourseModelBuilder::FindModel(4));
    }

    /// The normal (not hardcore-only) placement of `kind` on one-based `hole`, or on the first
    /// hole holding one when `hole` is 0.
    GameObject* Placement(const std::string& kind, int hole = 0) const {
        auto& holes = model->GetComponent<game::HoleReferenceHolderScript>()->holes;
        for (size_t h = 0; h < holes.size(); ++h) {
            if (hole != 0 && static_cast<int>(h) != hole - 1) continue;
            for (auto* p : holes[h]->gameObject()->parent()->parent()->GetComponentsInChildren<game::ObstaclePlacement>())
                if (p->kind == kind && !p->hardcore) return p->gameObject();
        }
        return nullptr;
    }

    /// Draws the obstacle's hole from `distance` behind it, with and without it, and checks that
    /// at least `share` of the pixels change.
    void ExpectSeen(GameObject* obstacle, const std::string& kind, float distance = 6.0f, float share = 0.01f) {
        // The hole as a normal run shows it, without its hardcore-only obstacle.
        obstacle->parent()->parent()->transform()->Find("Hardcore Objects")->gameObject()->SetActive(false);
        const Vector3 at = obstacle->transform()->position();
        camObj->transform()->SetPosition(at - obstacle->transform()->forward() * distance + Vector3{1.5f, 4.5f, 0} * (distance / 6.0f));
        camObj->transform()->LookAt(at + Vector3{0, 0.6f, 0});
        Step();
        ASSERT_TRUE(Renderer::Instance().CaptureScreenshot("obstacle_" + kind + ".png"));
        Step();
        Texture2D with(1, 1), without(1, 1);
        ASSERT_TRUE(Renderer::Instance().ReadScreen(with));
        obstacle->SetActive(false);
        Step();
        ASSERT_TRUE(Renderer::Instance().ReadScreen(without));
        obstacle->SetActive(true);
        EXPECT_GT(Changed(with, without), share) << "the obstacle does not show";
    }

    GameObject* camObj = nullptr;
    GameObject* model = nullptr;
    std::string oldContent_;
};

}  // namespace

TEST_F(ObstaclesGl, EachMachineAndTrapIsSeenOnItsHole) {
    SetUpCourse();
    struct Shot { int hole; const char* kind; };
    const Shot shots[] = {{4, "PressurePlateManagerObstacle"}, {7, "LollipopObstacle"}, {9, "QuickSandObstacle"},
                          {11, "ThwompObstacle"},            {12, "GateObstacleScript"}, {13, "WindVentObstacle"},
                          {14, "WindmillObstacleScript"},     {15, "FireGrateObstacle"}, {16, "GumdropObstacle"},
                          {17, "PendulumObstacleScript"}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.kind);
        GameObject* obstacle = Placement(s.kind, s.hole);
        ASSERT_NE(obstacle, nullptr);
        ExpectSeen(obstacle, s.kind);
    }
    Object::DestroyImmediate(model);
}

TEST_F(ObstaclesGl, EachCreatureAndHealthObstacleIsSeenOnItsHole) {
    SetUpCourse();
    // Smaller than the machines, so seen from closer; a swarm is a handful of specks.
    struct Shot { const char* kind; float share; };
    const Shot shots[] = {{"EggManagerObstacle", 0.002f}, {"InsectSwarmObstacle", 0.0005f}, {"BossWormObstacle", 0.01f},
                          {"CannonObstacle", 0.01f},      {"JellybeanStackObstacle", 0.01f}, {"PoisonCloudObstacle", 0.01f},
                          {"SmallWormObstacle", 0.002f},  {"PotBoost", 0.01f}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.kind);
        GameObject* obstacle = Placement(s.kind);
        ASSERT_NE(obstacle, nullptr);
        ExpectSeen(obstacle, s.kind, 3.0f, s.share);
    }
    Object::DestroyImmediate(model);
}
