#pragma once
// A turning cylinder carrying lollipops: it waits its initial delay, then turns at a steady rate
// about its own z axis. A ball that reaches the detection volume on the hole being played is put
// back at the correction point. The cylinder's turn is saved with the course run.
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/courses/obstacles/ObstaclePlayerDetection.h"

namespace game {

class BallScript;

/// One lollipop of the cylinder, coloured at random from the course's obstacle colours.
class IndividualLollipop : public engine::Component {
public:
    /// Hue shift of a lollipop in hardcore play (degrees).
    static constexpr float HARDCORE_HSV_SHIFT = 90.0f;
    void SetRandomColor(engine::Color color, bool isHardcore);
    void SetHardcoreShift(bool isHardcore);
    engine::Ref<engine::MeshRenderer> mr;
};

class LollipopObstacle : public BaseObstacleScript {
public:
    static constexpr float DEFAULT_TIME_TO_FULLY_ROTATE = 1.25f;
    static constexpr float DEFAULT_INITIAL_DELAY_TIME = 0.0f;
    /// Physics steps per second the turn per step is counted against.
    static constexpr float STEPS_PER_SECOND = 60.0f;
    enum State : int { WAITING = 0, TURNING = 1 };

    void Start() override;
    void FixedUpdate() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void PlayerDetectedCallback(bool detected);

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    float TimeToFullyRotate = DEFAULT_TIME_TO_FULLY_ROTATE;
    float InitialDelayTime = DEFAULT_INITIAL_DELAY_TIME;
    std::vector<engine::Ref<IndividualLollipop>> LollipopObjects;
    engine::Ref<ObstaclePlayerDetection> playerDetector;
    engine::Ref<engine::GameObject> ballCorrectionLocation;
    engine::Ref<engine::GameObject> cylinderRotation;

    /// Degrees per physics step once created.
    float rotationPerSecond = 360.0f;
    int currentState = WAITING;
    float currentTime = 0.0f;

protected:
    void Awake() override;
};

}  // namespace game
