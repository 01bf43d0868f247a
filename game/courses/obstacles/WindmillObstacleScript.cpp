#include "game/courses/obstacles/WindmillObstacleScript.h"

#include "engine/physics/BoxCollider.h"

namespace game {

void WindmillObstacleScript::Update() {
    if (course && (!IsInActivityWindow() || IsTimeCrunchActive())) return;
    MovePieces();
}

void WindmillObstacleScript::MovePieces() {
    if (pieces.empty() || !pieces[0]) return;
    // Scaled by the frame's game time so the sails keep their speed at any frame rate and slow
    // down with the slow motion at the cup.
    pieces[0]->transform()->Rotate(engine::Vector3{speed * FrameTimeScale(), 0.0f, 0.0f});
}

BaseObstacleScript* WindmillObstacleScript::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    using engine::PrimitiveType;
    const engine::Color wood(0.55f, 0.38f, 0.22f, 1), roof = ObstacleCourseColor(context.courseNumber), sail(0.95f, 0.93f, 0.85f, 1);
    // Two legs at the lane's sides hold the tower over an opening the ball rolls through.
    for (float side : {-1.45f, 1.45f}) {
        engine::GameObject* leg = MakeObstaclePart("Leg", PrimitiveType::Cube, wood, obj, {side, 0.9f, 0.6f}, {0.9f, 1.8f, 1.2f});
        leg->AddComponent<engine::BoxCollider>();
    }
    MakeObstaclePart("Tower", PrimitiveType::Cube, wood, obj, {0.0f, 2.6f, 0.6f}, {3.8f, 1.6f, 1.2f})->AddComponent<engine::BoxCollider>();
    MakeObstaclePart("Roof", PrimitiveType::Cube, roof, obj, {0.0f, 3.6f, 0.6f}, {4.0f, 0.4f, 1.6f});
    // The sails turn about their local x, which points down the lane, so they sweep across the
    // opening in front of the tower.
    engine::GameObject* hub = MakeObstacleNode("Sails", obj, {0.0f, 2.4f, -0.2f});
    hub->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* arm = MakeObstacleNode("Sail Arm", hub);
        arm->transform()->SetLocalRotation(engine::Quaternion::Euler(45.0f + 90.0f * static_cast<float>(i), 0.0f, 0.0f));
        engine::GameObject* blade = MakeObstaclePart("Sail", PrimitiveType::Cube, sail, arm, {0.0f, 1.2f, 0.0f}, {0.1f, 2.0f, 0.6f});
        blade->AddComponent<engine::BoxCollider>();
    }
    MakeObstaclePart("Hub", PrimitiveType::Sphere, roof, hub, {}, {0.5f, 0.5f, 0.5f});

    auto* windmill = obj->AddComponent<WindmillObstacleScript>();
    ReadObstacleParameter(parameters, "speed", windmill->speed);
    windmill->pieces.emplace_back(hub);
    return windmill;
}

}  // namespace game
