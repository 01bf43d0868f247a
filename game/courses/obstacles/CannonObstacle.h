#pragma once
// A cannon that catches the ball on the hole being played, holds it at the muzzle with the camera
// behind the barrel while the timing bar sweeps, and fires it along a thrown arc to the stretch
// of the course that matches where the player stopped the arrow. Neither the activity window
// nor the time crunch applies: the cannon only acts when the ball runs into it.
#include <nlohmann/json_fwd.hpp>

#include "engine/render/ParticleSystem.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/CannonObstacleUI.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

class BallScript;

class CannonObstacle : public BaseObstacleScript {
public:
    static constexpr int DEFAULT_CANNON_ANGLE = 45;
    static constexpr float DEFAULT_TIME_FOR_ARROW_MOVEMENT = 1.0f;
    /// The camera takes its place behind a restored cannon this long after the start step.
    static constexpr float RESTORED_CAMERA_DELAY = 0.05f;
    static constexpr float RIGHT_ANGLE = 90.0f;
    enum Stage { EMPTY = 0, BALL_IN_CANNON = 1 };

    void Start() override;
    void Update() override;
    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void InitializeObstacle();
    void CalculateUIBounds();
    void BallInCannon();
    void FireCannon(float fraction);
    engine::Vector3 CalculateGoalPosition(float fraction, engine::Vector3 zoneStart, engine::Vector3 zoneEnd, float zoneStartFraction,
                                          float zoneRange) const;
    void RepositionCamera();

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    int cannonAngle = DEFAULT_CANNON_ANGLE;
    float timeForArrowMovement = DEFAULT_TIME_FOR_ARROW_MOVEMENT;
    engine::Ref<engine::Transform> cameraAnchor;
    engine::Ref<engine::Transform> worstMin, worstMax, averageMin, averageMax, bestMin, bestMax;
    engine::Ref<engine::Transform> cannonFirePoint;
    engine::Ref<engine::Transform> cannonBarrel;
    engine::Ref<engine::ParticleSystem> fireCannonPS;
    engine::Ref<engine::ParticleSystem> cannonFusePS;

    float averageStartPercent = 0.0f;
    float averageRangePercent = 0.0f;
    float bestStartPercent = 0.0f;
    float bestRangePercent = 0.0f;
    bool inited = false;
    int currentStage = EMPTY;
    engine::Ref<CannonObstacleUI> cannonUI;
    engine::Ref<BallScript> bs;

private:
    void ShowBar(float startTime, bool movingUp);
    float cameraDelay_ = -1.0f;
};

}  // namespace game
