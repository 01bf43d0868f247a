/*
 * Checks how the golf cameras answer to fingers, sliders, the ball and obstacles. Two plain tests
 * drive a drag pad and a path simulation directly, with no scene. The others share a fixture that
 * adds a camera to a putting hole and aims it at the ball; they change ball, obstacle or pan
 * state, let the code run, then read the camera transform or the materials back. Some step frames
 * first, while the out-of-bounds and see-through tests call the method and check at once, so those
 * effects must be immediate.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/GolfCameraPan.h"
#include "game/golf/TrajectoryPreview.h"
#include "tests/game/golf/PuttFixture.h"

using namespace golf_test;

namespace {

// The expected lengths fit step * step / 1000, capped at 1: 10 gives 0.1, 20 gives 0.4, and 32
// gives 1.024, which is cut to 1.
TEST(CameraDragPad, SteeringGrowsWithTheSquareOfTheDragAndSaturates) {
    game::CameraJoystickScript pad;
    struct Case {
        float step;
        float length;
    };
    for (Case c : {Case{10, 0.1f}, Case{20, 0.4f}, Case{32, 1.0f}, Case{200, 1.0f}}) {
        SCOPED_TRACE(c.step);
        // DragStep moves startPos to the finger, so it is reset for each case. Without this the 20
        // case would start at x = 110 and measure a step of 10.
        pad.startPos = {100, 100};
        pad.DragStep({100 + c.step, 100});
        EXPECT_NEAR(pad.dir.magnitude(), c.length, 1e-4f);
        EXPECT_GT(pad.dir.x, 0.0f);
    }
    // A finger that stops keeps nothing new to add until it moves: the next step is measured
    // from where it stopped.
    pad.DragStep({300, 100});
    EXPECT_EQ(pad.startPos, engine::Vector2(300, 100));

    // One finger steers by default and two do not; EnableMovement raises the accepted count to
    // two, and DisbleMovement takes that back.
    EXPECT_TRUE(pad.Steers(1));
    EXPECT_FALSE(pad.Steers(2));
    pad.EnableMovement();
    EXPECT_TRUE(pad.Steers(2)) << "a second finger while the power slider is held";
    EXPECT_FALSE(pad.Steers(3));
    pad.DisbleMovement();
    EXPECT_FALSE(pad.Steers(2));
}

TEST(JumpPuttPreview, StopsAtTheSegmentCapOrTheStepCap) {
    game::TrajectoryPreview path;
    // No gravity: the path never reaches the floor.
    path.SimulatePath({0, 1, 0}, {0, 0, 10}, 1, 0, 0.02f, {0, 0, 0});
    EXPECT_EQ(path.numSegments, 1000);
    // Keeping every twentieth step makes the other limit bite: 10000 / 20 = 500 kept points plus
    // the start, well under the 1000 cap that ended the first run.
    path.segmentStepModulo = 20;
    path.SimulatePath({0, 1, 0}, {0, 0, 10}, 1, 0, 0.02f, {0, 0, 0});
    EXPECT_EQ(path.numSegments, 1 + 500) << "10000 steps, every twentieth kept";
    // Under gravity it ends at the floor, 3 below the start.
    path.segmentStepModulo = 1;
    path.SimulatePath({0, 1, 0}, {0, 50, 10}, 1, 0, 0.02f, {0, -9.81f, 0});
    EXPECT_LT(path.numSegments, 1000);
    // The start is at y = 1, so a floor 3 below it lies at y = -2, and the last kept point must
    // have reached it.
    EXPECT_LE(path.segments[static_cast<size_t>(path.numSegments - 1)].y, -2.0f);
    EXPECT_EQ(path.segments[0], Vector3(0, 1, 0));
}

class GolfCameras : public PuttHole {
protected:
    engine::Camera* cam = nullptr;
    void SetUp() override {
        // The base set-up has to come first, because the camera is aimed at the ball it creates.
        PuttHole::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        cam = go->AddComponent<engine::Camera>();
        go->transform()->SetPosition({0, 3, -13});
        go->transform()->LookAt(ball->transform()->position());
    }
};

TEST_F(GolfCameras, PanCameraLooksDownFromItsZoomHeightInsideTheHole) {
    GameObject* panObj = GameObject::Create("Pan");
    // Inactive while it is wired, so that the pan camera has its slider, ball, camera and course
    // by the time it is switched on.
    panObj->SetActive(false);
    auto* pan = panObj->AddComponent<game::GolfCameraPan>();
    auto* zoom = GameObject::CreateWith<engine::RectTransform>("Zoom")->AddComponent<engine::Slider>();
    zoom->SetMinValue(0);
    zoom->SetMaxValue(3);
    zoom->SetValue(3);
    pan->sldr = zoom;
    pan->ball = ball->gameObject();
    pan->mainCam = cam;
    pan->cs = course;
    putt->CameraPanObj = panObj;
    // Taken before the pan starts; switching the pan object off must bring the camera back to this
    // point.
    const Vector3 before = cam->transform()->position();

    panObj->SetActive(true);
    Step();
    EXPECT_NEAR(cam->transform()->position().y, 22.5f, 1e-3f);
    EXPECT_NEAR(cam->transform()->eulerAngles().x, 90.0f, 1e-2f);

    // The test course's bounds are 2 wide and centred on x = 0, so x = 5 is pulled back to 1.
    cam->transform()->SetPosition({5, 22.5f, 0});
    Step();
    EXPECT_NEAR(cam->transform()->position().x, 1.0f, 1e-3f) << "held at the hole's edge";

    pan->ClickRotation(1);
    pan->LiftRotation(2);
    EXPECT_TRUE(pan->rotationCoroutine.running()) << "another button's release leaves the roll";
    pan->LiftRotation(1);
    EXPECT_FALSE(pan->rotationCoroutine.running());

    panObj->SetActive(false);
    EXPECT_NEAR(Vector3::Distance(cam->transform()->position(), before), 0.0f, 1e-4f);
}

TEST_F(GolfCameras, OutOfBoundsAimsAtTheBallsNewPlaceAtOnce) {
    // Before any physics step: the focus is refreshed with the carry, not at the next step.
    const Vector3 back{4.0f, 0.5f, 3.0f};
    ball->PredeterminedOutOfBounds(back);
    const Vector3 focus = back + Vector3{0, ball->ballFocusHeightOffset, 0};
    EXPECT_NEAR(Vector3::Distance(ball->ballFocusPosition, focus), 0.0f, 1e-5f);
    const Vector3 toBall = (focus - cam->transform()->position()).normalized();
    // A dot product above 0.9999 between unit vectors means the camera points within about 0.8
    // degrees of the focus.
    EXPECT_GT(Vector3::Dot(cam->transform()->forward(), toBall), 0.9999f);
}

TEST_F(GolfCameras, TheFollowCameraSwingsTowardTheBallsPath) {
    // The ball rolls off to the camera's right: the camera comes round to look along its path.
    ball->rb->SetConstraints(engine::RB_NONE);
    ball->rb->SetVelocity({3.0f, 0, 0});
    ball->autoCamera = true;
    StepFrames(10);
    // Orbited to the left of where it stood, so it now looks along the roll, not across it.
    EXPECT_LT(cam->transform()->position().x, -0.3f);
}

TEST_F(GolfCameras, APieceBetweenCameraAndBallFadesAndComesBack) {
    // The sight line from (0, 3, -13) to a ball on the tee at z = -8 passes z = -11 at a height of
    // about 1.9. The block reaches from -0.5 to 2.5 there, so it is in the way.
    GameObject* wall = Box("Block", {0, 1.0f, -11}, {2, 3, 0.5f}, "Obstacle", game::CourseLayers::OBSTACLE);
    auto mat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    wall->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
    putt->CheckSeeThrough();
    ASSERT_EQ(putt->seeThroughObjects.size(), 1u);
    auto& faded = wall->GetComponent<engine::MeshRenderer>()->materials().front();
    EXPECT_NEAR(faded->color().a, 0.2f, 1e-6f);
    EXPECT_EQ(faded->renderQueue(), 3000);

    // At x = 5 the block spans 4 to 6, clear of the sight line along x = 0, so the next check must
    // drop it from the list and restore its alpha.
    wall->transform()->SetPosition({5, 1.0f, -11});
    putt->CheckSeeThrough();
    EXPECT_TRUE(putt->seeThroughObjects.empty());
    EXPECT_EQ(faded->color().a, 1.0f);
}

TEST_F(GolfCameras, AnObstacleWhoseLooksHangBelowItsColliderFadesWhole) {
    // As the obstacles are built: the collider on the node that moves, the meshes its children.
    GameObject* block = Box("Thwomp", {0, 1.0f, -11}, {2, 3, 0.5f}, "Obstacle", game::CourseLayers::OBSTACLE);
    auto mat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    std::vector<engine::MeshRenderer*> looks;
    for (const char* name : {"Body", "Brow"}) {
        GameObject* part = GameObject::Create(name, block);
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
        looks.push_back(part->GetComponent<engine::MeshRenderer>());
    }
    putt->CheckSeeThrough();
    // One entry for two meshes: the list counts the obstacle, while the fade has to reach both
    // child renderers.
    ASSERT_EQ(putt->seeThroughObjects.size(), 1u);
    for (engine::MeshRenderer* r : looks) EXPECT_NEAR(r->materials().front()->color().a, 0.2f, 1e-6f) << r->gameObject()->name();

    block->transform()->SetPosition({5, 1.0f, -11});
    putt->CheckSeeThrough();
    EXPECT_TRUE(putt->seeThroughObjects.empty());
    for (engine::MeshRenderer* r : looks) EXPECT_EQ(r->materials().front()->color().a, 1.0f) << r->gameObject()->name();
}

}  // namespace
