/*
 * Builds and runs a post that turns two lollipops about its z axis. Build lays out the parts and
 * fills in the references and timings that Awake reads, so they must be set before the object
 * wakes. Each physics step goes through MovePieces, which first counts the delay in currentTime
 * and then turns cylinderRotation. Saving and loading carry that same state, time and rotation,
 * packed into two rows.
 */
#include "game/courses/obstacles/LollipopObstacle.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameColors.h"
#include "game/core/ListExtensions.h"
#include "game/golf/BallScript.h"

namespace game {

void IndividualLollipop::SetRandomColor(engine::Color color, bool isHardcore) {
    if (!mr) return;
    // Works on a copy, because writing to the shared material would also recolour other renderers
    // that use it.
    auto copy = std::make_shared<engine::Material>(*mr->sharedMaterial());
    copy->SetColorMain(color);
    copy->SetFloat("_HsvShift", isHardcore ? HARDCORE_HSV_SHIFT : 0.0f);
    mr->SetSharedMaterial(std::move(copy));
}

void IndividualLollipop::SetHardcoreShift(bool isHardcore) {
    // Awake has already given this renderer its own copy, so writing in place changes this
    // lollipop alone and keeps its colour.
    if (mr && mr->sharedMaterial()) mr->sharedMaterial()->SetFloat("_HsvShift", isHardcore ? HARDCORE_HSV_SHIFT : 0.0f);
}

void LollipopObstacle::Start() {
    BaseObstacleScript::Start();
    // The run's difficulty may be read after the course was made; the colours stay, the shift follows it.
    for (auto& lollipop : LollipopObjects)
        if (lollipop) lollipop->SetHardcoreShift(IsHardcoreRun());
}

void LollipopObstacle::Awake() {
    // Degrees per step: the default 1.25 s gives 360 / (1.25 * 60) = 4.8. It is worked out once
    // here, so a later change to TimeToFullyRotate does not alter the speed.
    rotationPerSecond = 360.0f / (TimeToFullyRotate * STEPS_PER_SECOND);
    if (playerDetector) playerDetector->SetCallback([this](bool detected) { PlayerDetectedCallback(detected); });
    engine::GameObject* runner = engine::GameObject::Find(COURSE_OBJECT_NAME);
    course = runner ? runner->GetComponent<CourseRunView>() : nullptr;
    const bool hardcore = IsHardcoreRun();
    for (auto& lollipop : LollipopObjects)
        if (lollipop) lollipop->SetRandomColor(ListExtensions::RandomElement(GameColors::C3_OBSTACLE_COLORS()), hardcore);
}

void LollipopObstacle::FixedUpdate() {
    if (IsInActivityWindow()) MovePieces();
}

void LollipopObstacle::MovePieces() {
    // Returns before both branches, so a time crunch freezes the initial delay as well as the
    // turn.
    if (IsTimeCrunchActive()) return;
    if (currentState == TURNING) {
        // Scaled by the step so the turn keeps its game-time speed in the slow motion at the cup.
        if (cylinderRotation) cylinderRotation->transform()->Rotate(engine::Vector3{0.0f, 0.0f, rotationPerSecond * PhysicsStepScale()});
        return;
    }
    currentTime += engine::Time::fixedDeltaTime();
    // The step that ends the delay only switches state; the first turn comes on the next step.
    // With the default delay of 0, that is the second step.
    if (InitialDelayTime <= currentTime) {
        currentState = TURNING;
        currentTime = 0.0f;
    }
}

void LollipopObstacle::PlayerDetectedCallback(bool detected) {
    // Reports of the ball leaving also arrive here, as false, and are ignored.
    if (!detected || !IsThisHole() || !ballCorrectionLocation) return;
    if (auto* ball = engine::Object::FindObjectOfType<BallScript>()) ball->transform()->SetPosition(ballCorrectionLocation->transform()->position());
}

std::optional<ObstacleAndChildrenSaveLoad> LollipopObstacle::SaveObstacleData() {
    const engine::Quaternion q = cylinderRotation ? cylinderRotation->transform()->rotation() : engine::Quaternion::identity();
    ObstacleAndChildrenSaveLoad d;
    // A row holds only three position floats, so the quaternion is split: x, y and z go here with
    // the state and time, and w goes in the next row's xPos.
    d.ObstacleData.emplace_back(engine::Vector3{q.x, q.y, q.z}, currentState, currentTime);
    d.ObstacleData.emplace_back(engine::Vector3{q.w, 0.0f, 0.0f}, 0, 0.0f);
    return d;
}

void LollipopObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    // Both rows are needed to rebuild the rotation; a shorter record leaves the freshly created
    // state untouched.
    if (!obstacleData || obstacleData->ObstacleData.size() < 2) return;
    const ObstacleSaveData& a = obstacleData->ObstacleData[0];
    currentTime = a.timeElapsed;
    currentState = a.stateIdx;
    // Takes w from the second row and sets the world rotation, matching what SaveObstacleData
    // reads.
    if (cylinderRotation) cylinderRotation->transform()->SetRotation(engine::Quaternion(a.xPos, a.yPos, a.zPos, obstacleData->ObstacleData[1].xPos));
}

BaseObstacleScript* LollipopObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    using engine::PrimitiveType;
    const engine::Color stick(0.97f, 0.97f, 0.95f, 1), post = ObstacleCourseColor(context.courseNumber);
    constexpr float side = 1.5f;
    // The cylinder stands at the lane's side with its z axis up, so the lollipops sweep across
    // the lane like a turnstile.
    engine::GameObject* cylinder = MakeObstacleNode("Lollipop Cylinder", obj, {side, 0.35f, 0.0f});
    cylinder->transform()->SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    engine::GameObject* hub = MakeObstaclePart("Cylinder", PrimitiveType::Cube, post, cylinder, {0.0f, 0.0f, 0.3f}, {0.5f, 0.5f, 1.2f});
    // MakeObstaclePart adds no collider, so each solid part is given its own.
    hub->AddComponent<engine::BoxCollider>();

    auto* lollipop = obj->AddComponent<LollipopObstacle>();
    for (int i = 0; i < 2; ++i) {
        // Along the lane at the start, clear of its middle.
        engine::GameObject* arm = MakeObstacleNode("Lollipop Arm", cylinder);
        // Gives 0 and 180 degrees, so the arms point opposite ways. A candy sits 2.1 from the axis
        // and the post stands at 1.5, so when an arm lies across the lane its candy reaches 1.5 -
        // 2.1 = -0.6, past the middle.
        arm->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f * static_cast<float>(i)));
        engine::GameObject* rod = MakeObstaclePart("Stick", PrimitiveType::Cube, stick, arm, {0.0f, 1.1f, 0.0f}, {0.12f, 1.8f, 0.12f});
        rod->AddComponent<engine::BoxCollider>();
        engine::GameObject* candy = MakeObstaclePart("Lollipop", PrimitiveType::Sphere, post, arm, {0.0f, 2.1f, 0.0f}, {0.7f, 0.7f, 0.25f});
        candy->AddComponent<engine::SphereCollider>();
        auto* one = candy->AddComponent<IndividualLollipop>();
        // SetRandomColor does nothing without this reference, so it must be set before Awake hands
        // out the colours.
        one->mr = candy->GetComponent<engine::MeshRenderer>();
        lollipop->LollipopObjects.emplace_back(one);
    }
    // A ball that gets to the turning post is put back in front of it.
    engine::GameObject* detector = MakeObstacleTrigger("Lollipop Detection", obj, {side, 0.3f, 0.0f}, {0.9f, 0.6f, 0.9f});
    auto* detection = detector->AddComponent<ObstaclePlayerDetection>();
    lollipop->playerDetector = detection;
    // At 1.6 back it is outside the trigger, which reaches only 0.45 from the post, so the ball is
    // not put back inside it.
    lollipop->ballCorrectionLocation = MakeObstacleNode("Ball Correction", obj, {0.0f, 0.3f, -1.6f});
    lollipop->cylinderRotation = cylinder;
    ReadObstacleParameter(parameters, "TimeToFullyRotate", lollipop->TimeToFullyRotate);
    ReadObstacleParameter(parameters, "InitialDelayTime", lollipop->InitialDelayTime);
    return lollipop;
}

}  // namespace game
