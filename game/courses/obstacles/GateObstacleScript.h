#pragma once
// A gate that glides between a top and a bottom point, waits, and glides back, endlessly. The
// stop volume under it (`GateEmergencyStopScript`) halts the glide and lets the ball through
// while the ball is inside, so the gate never closes on the ball.
#include "engine/physics/Collider.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

class GateObstacleScript : public BaseObstacleScript {
public:
    enum State : int { NOT_PLACED = -1, FIRST_WAIT = 0, GLIDING_DOWN = 1, GLIDING_UP = 2, WAITING_AT_END = 3 };
    /// Distance per second.
    static constexpr float DEFAULT_MOVE_SPEED = 1.0f;
    static constexpr float DEFAULT_WAIT_TO_MOVE_TIME = 0.0f;
    /// How near the end point counts as arrived.
    static constexpr float ARRIVAL_DISTANCE = 0.01f;

    void Start() override;
    void Update() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    engine::Ref<engine::GameObject> bottomTransform;
    engine::Ref<engine::GameObject> topTransform;
    engine::Ref<engine::GameObject> gate;
    bool moveDown = true;
    bool move = true;
    float moveSpeed = DEFAULT_MOVE_SPEED;
    float waitToMoveTime = DEFAULT_WAIT_TO_MOVE_TIME;
    /// Seconds waited during a wait; the game time the glide started during a glide.
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    int state = NOT_PLACED;

private:
    /// Ends a wait: the glide starts toward the other end.
    void StartGlide(int glideState);
};

/// The trigger under a gate: while the ball is inside, the gate holds still and its collider is
/// off.
class GateEmergencyStopScript : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetBallInside(bool inside);
};

}  // namespace game
