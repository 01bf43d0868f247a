#pragma once
// A vent that blows gusts across the hole: the wind volume grows from the vent to the far end,
// stays, then its tail travels away, and after a pause the next gust starts. A ball in flight in
// the wind is pushed along the vent's forward direction.
#include "engine/render/ParticleSystem.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/courses/obstacles/ObstaclePlayerDetection.h"

namespace game {

class BallScript;

class WindVentObstacle : public BaseObstacleScript {
public:
    enum State : int { FRONT_ADVANCING = 0, FULL_WIND = 1, TAIL_LEAVING = 2, PAUSE = 3 };
    /// The push a ball in flight gets when it enters the wind.
    static constexpr float ENTRY_IMPULSE = 10.0f;
    static constexpr const char* SHORT_VOLUME_ERROR = "ERROR: The distance from START to END MUST BE GREATER THAN: ";

    void Update() override;
    void Start() override;
    void FixedUpdate() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    /// The wind volume's contacts with the ball.
    void BallContact(bool entered);
    void PauseParticles(const EventPayload& payload);
    void RestartParticles();

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    engine::Ref<engine::ParticleSystem> parentSystem;
    engine::Ref<engine::ParticleSystem> childSystem;
    engine::Ref<engine::GameObject> startTrigger;
    engine::Ref<engine::GameObject> endTrigger;
    engine::Ref<engine::GameObject> ventObject;
    float windForce = 20.0f;
    float idleTime = 1.5f;
    float timeBetweenBlow = 1.25f;
    float windVelocity = 15.0f;
    float distAndScale = 0.0f;
    bool isBallInWind = false;
    float totalTimeOfWind = 0.0f;
    float singleLegDuration = 0.0f;
    float currentElapsedTime = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int stateIdx = FRONT_ADVANCING;
    engine::Ref<BallScript> bs;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVolumeLength(float z);
    /// Turns the volume about world up and moves its pivot to the other end (`toFarEnd`) or back.
    void FlipVolume(bool toFarEnd);
    /// The volume's pose for the state and time it holds (a restore lands mid-cycle).
    void PoseVolumeForState();
    bool flipped_ = false;
};

}  // namespace game
