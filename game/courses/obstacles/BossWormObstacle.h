#pragma once
// The boss worm guarding a hole: a segmented worm crawling one of five designer paths, with a
// breakable blocker in front of the cup. A ball in flight that touches it deals 1 damage and the
// worm leaps, on a 45-degree arc, onto the path its remaining health picks; the leap after the
// killing hit lands by the blocker and blows it up. From the hit until the landing the ball is
// held where it was and the camera turns to follow the leap. Each link follows the one ahead
// through a queue of recorded poses.
#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <stack>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/BaseHealthObstacleScript.h"
#include "game/courses/obstacles/DestructibleObjectScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/courses/obstacles/ObstaclePlayerDetection.h"

namespace game {

class BallScript;

struct WormPath {
    std::vector<engine::Ref<engine::Transform>> Path;
};

struct Marker {
    engine::Vector3 position{};
    engine::Quaternion rotation{};
};

/// A link's landing detector: a touch of the track reports a landing.
class BossWormBarrierDetectionObstacle : public engine::Component {
public:
    using Callback = std::function<void()>;
    void SetCallback(Callback callback) { c = std::move(callback); }
    /// A body of its own for the flight: no gravity, z position and x rotation held, swept
    /// collision tests.
    void AddRigidbody();
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool DestroyRigidbodyOnCollision = false;
    Callback c;
};

class BossWormPartObstacle : public engine::Component {
public:
    void FixedUpdate() override { UpdateMarkerList(); }
    /// Records the link's present pose.
    void UpdateMarkerList();
    /// The oldest pose, or none when the queue is empty.
    std::optional<Marker> Dequeue();
    std::optional<Marker> Peek() const;
    /// Empties the queue and records the present pose.
    void ClearMarkers();
    void AddMarker(const Marker& marker) { mQueue.push_back(marker); }
    void InitializeDetectionCallback(ObstaclePlayerDetection::DetectPlayerCallback ball, BossWormBarrierDetectionObstacle::Callback landing);
    void AddRigidbody();

    engine::Ref<ObstaclePlayerDetection> playerDetection;
    engine::Ref<BossWormBarrierDetectionObstacle> barrierDetection;
    std::deque<Marker> mQueue;
};

class BossWormObstacle : public BaseHealthObstacleScript {
public:
    static constexpr const char* RANDOM_KEY = "BossWormObstacle";
    static constexpr float DEFAULT_SPEED = 10.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION_TIME = 0.5f;
    static constexpr int NUMBER_OF_SIMULATION_POINTS = 4;
    static constexpr float LINK_SPACING_IN_RADII = 1.5f;
    static constexpr float LEAP_ANGLE = 45.0f;
    static constexpr float NODE_REACHED = 0.001f;
    /// A leap whose links have not all reported a landing by then is landed anyway, so the ball
    /// held meanwhile can come to rest.
    static constexpr float LANDING_TIME_OUT = 3.0f;
    static constexpr int WORM_LAYER = 20;
    static constexpr int PATH_COUNT = 5;
    static constexpr int FINAL_PATH = 4;
    enum Stage { RESTING = 0, HIT = 1, CRAWLING = 2, IN_AIR = 3, GONE = 4 };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void DeathAnimationOrParticles() override { currentStage = GONE; }

    void BallShot(const EventPayload& payload);
    void BallStop(const EventPayload& payload);
    void HitMaxShotCount(const EventPayload& payload);
    void PlayerHitWorm(bool hit);
    void HitNewNode();

    /// The path the next leap takes, from the health left and the path in use.
    static int PathForHealth(int health, int currentPath, int drawnMiddlePath);

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    std::vector<WormPath> WormPaths;
    float speed = DEFAULT_SPEED;
    float cameraRotationTime = DEFAULT_CAMERA_ROTATION_TIME;
    /// Makes one body link under the worm.
    std::function<engine::GameObject*(engine::GameObject* parent)> linkTemplate;
    engine::Ref<engine::GameObject> mainObject;
    engine::Ref<engine::GameObject> meshParent;
    engine::Ref<DestructibleObjectScript> holeBlocker;

    std::vector<engine::Ref<BossWormPartObstacle>> WormObstacles;
    std::vector<engine::Ref<engine::GameObject>> meshBones;  // used as a stack: the back is popped first
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<BallScript> bs;
    int currentPathIdx = 0;
    int currentPathNodeIdx = 0;
    int numberOfSimulationPoints = NUMBER_OF_SIMULATION_POINTS;
    float distanceBetweenMarkers = 0.0f;
    bool inited = false;
    int numberOfNodesHit = 0;

private:
    void CreateBodyParts(int node);
    void UpdateBodyParts(int node);
    Marker SimulateWormMarkers(engine::Vector3 point, BossWormPartObstacle* link, int& prev);
    void AttachBone(engine::GameObject* link);
    void WormMovement();
    void ToggleWormTracking(bool on);
    void Leap();
    void Land();
    void BreakBlocker();
    void BeginCameraTurn();
    engine::Vector3 Node(int path, int node) const;
    int PrevNode(int node) const;
    int NodeCount(int path) const;
    engine::Quaternion Facing(engine::Vector3 from, engine::Vector3 to) const;

    bool turningCamera_ = false;
    float cameraElapsed_ = 0.0f;
    engine::Quaternion cameraStart_{}, cameraGoal_{};
    float airTime_ = 0.0f;
};

}  // namespace game
