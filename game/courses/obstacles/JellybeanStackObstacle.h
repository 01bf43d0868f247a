#pragma once
// A pile of jellybeans blocking the way. The first bump damages it and the ball bounces off;
// once the ball has left, the pile is passable and the next pass through finishes it, bursting
// the beans away from the ball. An upgraded smash putt passes through at once with a bonus hit.
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/courses/obstacles/BaseHealthObstacleScript.h"
#include "game/courses/obstacles/IndividualJellybean.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

class BallScript;

class JellybeanStackObstacle : public BaseHealthObstacleScript {
public:
    /// The stage rules assume this health: one bump, one pass.
    static constexpr int REQUIRED_MAX_HEALTH = 2;
    enum Stage { SOLID = 0, PASSABLE = 1, DESTROYED = 2 };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void DeathAnimationOrParticles() override;

    void ChangeDamageBonus(const EventPayload& payload);
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);
    /// The stack's health must be 2.
    static void CheckParameters(const nlohmann::json& parameters);

    std::vector<engine::Ref<IndividualJellybean>> JellybeanObjects;
    engine::Ref<engine::BoxCollider> bCollider;
    engine::Ref<engine::ParticleSystem> jellyBeanHit;
    bool isDying = false;
    int bonusDamageTaken = 0;
    engine::Ref<BallScript> bs;

private:
    bool IsBallOnThisHole(const engine::GameObject* other) const;
};

}  // namespace game
