#pragma once
// Insect swarms that fly a loop of nodes and push a ball in flight along their heading: the swarm
// an egg hatches (idle until then, cleared by the group's explosion) and the standalone swarm
// that flies from the start. Their pushes go on during a time crunch; only the flight stops.
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/courses/obstacles/BaseObstacleScript.h"

namespace game {

class BallScript;

struct SwarmNodeData {
    engine::Ref<engine::Transform> node;
    /// Units per second while flying toward this node.
    float speedFromNode = 0.0f;
};

/// The flight both swarms share: toward the target node, then on to the next, wrapping.
class SwarmFlight : public BaseObstacleScript {
public:
    static constexpr float DEFAULT_SWARM_FORCE = 10.0f;
    static constexpr float ARRIVED_DISTANCE = 0.1f;
    /// The push a ball in flight gets as it enters an egg swarm.
    static constexpr float ENTRY_IMPULSE = 10.0f;

    void SetTargetNodeData();
    void IncreaseNodeIndex();
    void MovePieces() override;
    void FixedUpdate() override;
    void OnTriggerExit(engine::Collider& other) override;

    std::vector<SwarmNodeData> nodePositions;
    float swarmForce = DEFAULT_SWARM_FORCE;
    engine::Ref<BallScript> bs;
    int currentNodeIdx = 0;
    engine::Vector3 currentTargetNodePos{};
    float currentSpeed = 0.0f;
    bool isTouchingBall = false;

protected:
    bool BallInFlight();
    bool IsBall(const engine::Collider& other) const;
};

class EggInsectSwarmObstacle : public SwarmFlight {
public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad*) override {}
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }

    void ResetInsectSwarm();
    void ClearAndHideInsects();
    ObstacleSaveData SaveInsectData() const;
    void LoadInsectState(const ObstacleSaveData& row);
    void PlayPS();

    engine::Ref<engine::ParticleSystem> bugLoopPS;
    engine::Ref<engine::ParticleSystem> bugExplosionPS;
    engine::Ref<engine::SphereCollider> sc;
    engine::Ref<engine::TrailRenderer> tr;
    bool shouldMove = false;
    bool hasExploded = false;
};

class InsectSwarmObstacle : public SwarmFlight {
public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
};

}  // namespace game
