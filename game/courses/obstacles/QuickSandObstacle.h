#pragma once
// A quicksand pit: a ball inside is pulled toward the middle and slowed at every physics step;
// once it is slow near the middle it is thrown out at the exit point. The pull works on any hole
// and through a time crunch; only the surface's scrolling keeps to the activity window. Its
// state lives in the ball, so it saves nothing.
#include "engine/render/MeshRenderer.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

class BallScript;

class QuickSandObstacle : public BaseObstacleScript {
public:
    static constexpr float DEFAULT_QUICK_SAND_FORCE = 5.0f;
    static constexpr float DEFAULT_EJECTION_FORCE = 10.0f;
    /// Share of the horizontal speed lost at each physics step.
    static constexpr float DEFAULT_QUICK_SAND_SLOW = 0.5f;
    static constexpr float DEFAULT_CENTER_RADIUS = 1.5f;
    /// Below this recorded speed a ball near the middle is thrown out.
    static constexpr float EJECT_SPEED = 2.0f;
    /// How far above the exit point the ball comes out.
    static constexpr float EJECT_LIFT = 2.0f;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad*) override {}
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    float quickSandForce = DEFAULT_QUICK_SAND_FORCE;
    float ejectionForce = DEFAULT_EJECTION_FORCE;
    float quickSandSlow = DEFAULT_QUICK_SAND_SLOW;
    /// Texture offset units per second.
    engine::Vector2 meshScrollSpeed{};
    engine::Ref<engine::GameObject> quickSandExitPosition;
    float quickSandCenterRadius = DEFAULT_CENTER_RADIUS;
    engine::Ref<engine::MeshRenderer> msScrolling;
    engine::Ref<engine::MeshRenderer> msTransparent;

    engine::Ref<BallScript> bs;
    engine::Vector2 meshScroll{};
    bool isBallInQuicksand = false;

protected:
    void Awake() override;
};

}  // namespace game
