#pragma once
// One hole of the built course: its number, the ball's start, the cup, its obstacles, the
// hardcore-only objects, the fly-over path, the run's score and its merged track colliders.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Core.h"
#include "engine/physics/MeshCollider.h"
#include "game/core/HiddenInt.h"

namespace game {

class HoleObstacleManager;

class HoleScript : public engine::Component {
public:
    static constexpr const char* BALL_SPAWN_NAME = "BallSpawn";
    /// The track set's place among the hole container's children.
    static constexpr int TRACK_SET_CHILD = 4;

    void Awake() override;
    void OnEnable() override;

    void AssignMeshColliders(engine::GameObject* floor, engine::GameObject* wall, engine::GameObject* wallTop);
    void SetTrackInteractability(bool interactable);
    /// Bounds enclosing every floor collider; the hole must have one.
    engine::Bounds GetFloorAverageMaxBounds() const;
    engine::Transform* GetHoleCenter() const { return holeCenterTransform.get(); }
    engine::Vector3 GetHolePosition() const;
    void InitHardModeObstacles(bool hardcore);

    int holeIndex = -1;
    engine::Ref<engine::Transform> ballSpawn;
    engine::Ref<engine::Transform> holeCenterTransform;
    engine::Ref<HoleObstacleManager> obstacleManager;
    engine::Ref<engine::GameObject> hardcoreObjs;
    std::vector<engine::Vector3> introPositions;
    std::vector<engine::Vector3> introRotations;
    HiddenInt actualScore = 0;
    int holeParStatusFlag = -1;
    bool completed = false;
    bool inited = false;
    std::vector<engine::Ref<engine::MeshCollider>> floorMesh;
    std::vector<engine::Ref<engine::MeshCollider>> wallMesh;
    std::vector<engine::Ref<engine::MeshCollider>> wallTopsMesh;

private:
    void FindHoleCenter();
};

}  // namespace game
