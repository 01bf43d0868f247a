#pragma once
// A worm that, after a short warning, shoots out of the ground (or out of a wall), stays out for
// a moment and withdraws, over and over. A ball in flight that hits it is caught and carried as
// the worm grows or shrinks, and let go once it has withdrawn. The worm waits to start a new
// cycle while the ball sits on its spot.
#include <nlohmann/json_fwd.hpp>

#include "engine/physics/BoxCollider.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/courses/obstacles/ObstaclePlayerDetection.h"

namespace game {

class BallScript;

class SmallWormObstacle : public BaseObstacleScript {
public:
    static constexpr float DEFAULT_INITIAL_START_DELAY = 0.0f;
    static constexpr float DEFAULT_TIME_TO_OR_FROM_PEAK = 0.5f;
    static constexpr float DEFAULT_TIME_AT_PEAK = 1.0f;
    static constexpr float DEFAULT_TIME_BETWEEN_MOVEMENT = 1.0f;
    static constexpr float DEFAULT_TIME_INDICATING_MOVEMENT = 0.8f;
    static constexpr float DEFAULT_MAX_HEIGHT = 175.0f;
    /// A held ball moves this many times the worm's growth, scaled by its full height.
    static constexpr float CARRY_FACTOR = 4.0f;
    /// A withdrawing vertical worm stops pulling the ball this many ball sizes above its base.
    static constexpr float LOWEST_CARRY_IN_BALLS = 1.5f;
    /// The collider never takes a flat shape: the smallest height scale the worm is given.
    static constexpr float MIN_HEIGHT_SCALE = 0.001f;
    enum Stage { INITIAL_DELAY = 0, WARNING = 1, RISING = 2, AT_PEAK = 3, FALLING = 4, WAITING = 5 };

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void InitPS();
    void IsTouchingBall();

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    bool isVerticalWorm = true;
    float InitialStartDelay = DEFAULT_INITIAL_START_DELAY;
    float TimeToOrFromPeak = DEFAULT_TIME_TO_OR_FROM_PEAK;
    float TimeAtPeek = DEFAULT_TIME_AT_PEAK;
    float TimeBetweenMovement = DEFAULT_TIME_BETWEEN_MOVEMENT;
    float TimeIndicatingMovement = DEFAULT_TIME_INDICATING_MOVEMENT;
    float WormMaxHeight = DEFAULT_MAX_HEIGHT;
    engine::Ref<engine::GameObject> wormScaler;
    engine::Ref<ObstaclePlayerDetection> playerDetection;
    int WallMask = 0;
    int TrackMask = 0;
    engine::Ref<engine::BoxCollider> wormCollider;
    /// The warning shown in stage 1 (the ground bulging where the worm will come out).
    engine::Ref<engine::GameObject> warningMark;

    bool isTouchingBall = false;
    engine::Ref<BallScript> bs;
    int currentStage = INITIAL_DELAY;
    float currentTime = 0.0f;
    float lastYScale = 0.0f;
    bool initedPS = false;

private:
    void SetHeightScale(float scale);
    float HeightScale() const;
    void Release();
    bool IsBall(const engine::GameObject* other) const;
};

}  // namespace game
