#pragma once
// A pot on the track that breaks when the ball rolls into it, flinging its shards away from the
// ball, and grants a heal or a mana heal in the next battle. Any hole, any ball phase, also
// during a time crunch: the pot has no motion to freeze.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/golf/abilities/BallAbility.h"

namespace game {

class BallScript;

class PotBoost : public BaseObstacleScript {
public:
    static constexpr const char* RANDOM_KEY = "PotBoost";
    static constexpr float DEFAULT_EXPLOSION_DURATION = 2.0f;
    static constexpr float DEFAULT_AFTER_EXPLOSION_DURATION = 0.5f;
    static constexpr float DEFAULT_FORCE_MULTIPLIER = 2.0f;
    static constexpr float DEFAULT_MAX_FORCE = 40.0f;
    static constexpr float DEFAULT_MIN_FORCE = 2.0f;
    static constexpr int SHARD_COUNT = 6;

    void Awake() override;
    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);
    /// A pot grants a heal or a mana heal, of a non-negative amount whose bounds are in order.
    static void CheckParameters(const nlohmann::json& parameters);

    std::vector<engine::Ref<engine::Rigidbody>> BreakablePotPieces;
    engine::Ref<engine::MeshRenderer> mr;
    BallAbility::EnhancedAbilityType boostType = BallAbility::EnhancedAbilityType::BUFF;
    engine::Ref<engine::GameObject> breakableParent;
    engine::Ref<engine::GameObject> potGlow;
    /// Makes the break particles under the pot; returns their object.
    std::function<engine::GameObject*(engine::GameObject* parent)> breakParticleTemplate;
    float explosionDuration = DEFAULT_EXPLOSION_DURATION;
    float afterExplosionDuration = DEFAULT_AFTER_EXPLOSION_DURATION;
    float explosionForceMultiplier = DEFAULT_FORCE_MULTIPLIER;
    float maxExplosiveForce = DEFAULT_MAX_FORCE;
    float minExplosiveForce = DEFAULT_MIN_FORCE;
    engine::ForceMode explosiveForceType = engine::ForceMode::Impulse;
    float minHealingOrMana = 0.0f;
    float maxHealingOrMana = 0.0f;
    engine::Ref<BallScript> bs;
    bool exploded = false;

private:
    void Break();
};

}  // namespace game
