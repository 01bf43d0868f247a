#pragma once
// A grate in the floor that heats up, bursts into flame for a while and goes cold again,
// endlessly. A ball in flight that crosses the burning grate lowers the party's fire resistance
// in the next battle.
#include <array>

#include "engine/core/Gradient.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

class BallScript;

class FireGrateObstacle : public BaseObstacleScript {
public:
    enum Transition : int { HEATING = 0, BURNING = 1 };
    static constexpr const char* EMISSION = "_Emission";

    void Start() override;
    void Update() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// "TimeCrunchBallAbilityUsed": the flames pause.
    void PauseParticles(const EventPayload& payload);
    /// Once: the flames' durations and the grate's own glowing material.
    void SetUpParticles();

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    /// Battle turns of the fire-resistance change; also the flames' duration in seconds.
    int burnDuration = 3;
    float burnAmount = -0.5f;
    engine::Color grateOffColor = engine::Color(1, 1, 1, 1);
    /// Heating: entry 0 in normal play, 1 in hardcore.
    std::array<engine::Gradient, 2> GrateOnColors;
    std::array<engine::Color, 2> FirePSColors{engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)};
    float offEmission = 3.0f;
    float onEmission = 15.0f;
    engine::Ref<engine::MeshRenderer> grateMesh;
    float igniteDuration = 1.5f;
    engine::Ref<engine::ParticleSystem> parentPS;
    /// Seconds of burning; also the child flames' duration.
    float burnTriggerDuration = 2.5f;
    engine::Ref<engine::BoxCollider> burnCollider;

    bool ballInArea = false;
    engine::Ref<BallScript> bs;
    bool hasBeenBurned = false;
    std::shared_ptr<engine::Material> igniteMat;
    engine::Gradient grateOnColor;
    float currentTransitionTimer = 0.0f;
    int transitionStateIdx = HEATING;
    bool initedPS = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BurnThePartyOnce();
    template <class F> void ForEachChildSystem(F&& f);
};

}  // namespace game
