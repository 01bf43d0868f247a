#include "game/courses/obstacles/PendulumObstacleScript.h"

#include <cmath>

#include "engine/physics/SphereCollider.h"

namespace game {

void PendulumObstacleScript::Update() {
    if (IsInActivityWindow()) MovePieces();
}

void PendulumObstacleScript::MovePieces() {
    if (pieces.empty() || !pieces[0]) return;
    // The frame's share of game time keeps the swing the same at any frame rate and slows it in
    // the slow motion at the cup.
    const float degrees = std::cos(engine::Time::time() * frequency) * amplitude * FrameTimeScale();
    pieces[0]->transform()->Rotate(engine::Vector3{0.0f, 0.0f, degrees});
}

BaseObstacleScript* PendulumObstacleScript::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    using engine::PrimitiveType;
    const engine::Color frame(0.35f, 0.35f, 0.40f, 1), bob = ObstacleCourseColor(context.courseNumber);
    constexpr float pivotHeight = 2.9f, rod = 2.4f, side = 1.2f;
    for (float z : {-0.5f, 0.5f}) MakeObstaclePart("Post", PrimitiveType::Cube, frame, obj, {side, pivotHeight * 0.5f, z}, {0.15f, pivotHeight, 0.15f});
    MakeObstaclePart("Beam", PrimitiveType::Cube, frame, obj, {side, pivotHeight, 0.0f}, {0.15f, 0.15f, 1.2f});
    // Hung from the lane's side, it swings across the lane's middle.
    engine::GameObject* arm = MakeObstacleNode("Pendulum Arm", obj, {side, pivotHeight, 0.0f});
    MakeObstaclePart("Rod", PrimitiveType::Cube, frame, arm, {0.0f, -rod * 0.5f, 0.0f}, {0.08f, rod, 0.08f});
    engine::GameObject* weight = MakeObstaclePart("Bob", PrimitiveType::Sphere, bob, arm, {0.0f, -rod, 0.0f}, {0.9f, 0.9f, 0.9f});
    weight->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);

    auto* pendulum = obj->AddComponent<PendulumObstacleScript>();
    ReadObstacleParameter(parameters, "amplitude", pendulum->amplitude);
    ReadObstacleParameter(parameters, "frequency", pendulum->frequency);
    pendulum->pieces.emplace_back(arm);
    return pendulum;
}

}  // namespace game
