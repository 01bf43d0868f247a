#pragma once
// A cloud that drifts to a random spot over the track, hangs there, drops a poison ball that
// splashes into a pool, and moves on once the pool has dried up. A ball entering a pool on the
// hole being played poisons the party for the next battle. Runs only on its own hole and stands
// still during a time crunch; a ball being aimed under the cloud holds the drop in the air.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/courses/obstacles/ObstaclePlayerDetection.h"

namespace game {

class BallScript;

class PoisonCloudObstacle : public BaseObstacleScript {
public:
    static constexpr const char* RANDOM_KEY = "PoisonCloudObstacle";
    static constexpr const char* NO_SPOT_WARNING =
        "ERROR!!!!!! The poison pool was unable to be contained in the track - disabling object. FIX IT!";
    static constexpr int DEFAULT_DAMAGE_PERCENT = 10;
    static constexpr int DEFAULT_DAMAGE_TURNS = 2;
    static constexpr float DEFAULT_POISON_SIZE = 1.0f;
    static constexpr float POOL_HEIGHT_SCALE = 0.1f;
    static constexpr int SPOT_DRAWS = 50;
    static constexpr float FULL_TURN = 360.0f;
    enum Stage { INITIAL_DELAY = 0, MOVING = 1, HOVERING = 2, DROPPING = 3, POOL = 4, WAITING = 5 };

    void Awake() override;
    void Start() override;
    void Update() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;

    void SpawnNewPoisonMesh();
    void RandomizePoison();
    void MoveObjectIntoBounds();
    void PlayerDetectionCallback(bool hit);

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    float InitalTimeDelay = 0.0f;
    float TimeBetweenPoisons = 0.0f;
    float TimeToMoveToNextPoisonSpot = 0.0f;
    float TimeBeforeDroppingPoison = 0.0f;
    float TimeForPoisonToDrop = 0.0f;
    float TimeForPoisonToRemain = 0.0f;
    int ailmentDamagePercentHealth = DEFAULT_DAMAGE_PERCENT;
    int ailmentDamageOverTurns = DEFAULT_DAMAGE_TURNS;
    engine::Ref<engine::BoxCollider> maxBounds;
    engine::Ref<ObstaclePlayerDetection> spawnVolume;
    std::vector<engine::Ref<ObstaclePlayerDetection>> PoisonMeshes;
    engine::Ref<engine::GameObject> poisonBall;
    engine::Ref<engine::MeshRenderer> poisonBallMesh;
    engine::Ref<engine::MeshRenderer> poisonCloudRend;
    engine::Ref<engine::MeshFilter> poisonCloudFilter;
    int trackMask = 0;
    std::shared_ptr<engine::Mesh> defaultMesh, poisoningMesh;
    std::shared_ptr<engine::Material> defaultMaterial, poisoningMaterial;
    float poisonSize = DEFAULT_POISON_SIZE;

    int currentStage = INITIAL_DELAY;
    float currentTime = 0.0f;
    engine::Vector3 currPos{};
    engine::Vector3 goalPos{};
    int currentUsedMeshIdx = 0;
    float randomOrientation = 0.0f;
    float randomXPos = 0.0f;
    float randomZPos = 0.0f;
    engine::Ref<BallScript> bs;

private:
    engine::GameObject* Pool() const;
    /// The cloud object that moves (the obstacle's own object).
    engine::Transform* Cloud() const { return transform(); }
    void ShowDroppingLook(bool dropping);
    void PlaceBallForDrop();
};

}  // namespace game
