#pragma once
// Out-of-bounds areas with their own return points: zones inside the playing area remember
// where the ball passed, and the manager's large volume sends the ball back to the last one.
#include <functional>
#include <optional>
#include <vector>
#include "engine/physics/Collider.h"
#include "game/courses/obstacles/BaseObstacleScript.h"

namespace game {

class BallScript;

class OutOfBoundsZone : public BaseObstacleScript {
public:
    using BallEnteredZone = std::function<void(int zoneIdx)>;

    engine::Ref<engine::Transform> spawnPoint;
    std::vector<BallEnteredZone> callbacks;
    std::vector<int> zone;

    void InitZone(BallEnteredZone c, int z);
    engine::Vector3 GetSpawnPointLocation() const;

    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad*) override {}
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }
    void OnTriggerEnter(engine::Collider& other) override;
};

class OutOfBoundsZoneManager : public BaseObstacleScript {
public:
    std::vector<engine::Ref<OutOfBoundsZone>> Zones;
    int currentZoneIdx = 0;
    engine::Ref<BallScript> bs;

    void SubZoneEntered(int idx) { currentZoneIdx = idx; }

    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Binds to the hole, finds the ball and registers with each zone.
    void Start() override;
};

}  // namespace game
