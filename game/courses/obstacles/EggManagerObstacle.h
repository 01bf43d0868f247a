/*
 * Splits a timed obstacle into a manager that owns the cycle and eggs that act it out.
 * EggManagerObstacle holds one state number and one elapsed time beside its list of eggs, while
 * the eggs take both as arguments, so eggs given the same pair stand at the same point of the
 * cycle. The detector knows nothing of the manager and reports through a plain callback.
 */
#pragma once
// An egg group: its eggs grow, settle, shake three times and hatch insect swarms together. When
// the group's detector body is knocked into a wall it raises the insect explosion; every group
// then waits a moment and starts over with fresh eggs.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/EggInsectSwarmObstacle.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

// Has no field for the current state or clock; UpdateState receives them on each call. What an egg
// does keep is its scales, rotations and stage timings.
class EggInsectObstacle : public BaseObstacleScript {
public:
    static constexpr const char* RANDOM_KEY = "EggInsectObstacle";
    static constexpr float DEFAULT_OVERSIZE_SCALE = 1.25f;
    static constexpr float DEFAULT_MAX_ROTATION = 60.0f;
    static constexpr float DEFAULT_MIN_ROTATION = 8.0f;
    static constexpr float INITIAL_SCALE = 0.1f;
    static constexpr float BROKEN_SHELL_SECONDS = 0.5f;

    void InitTimes(const std::array<float, 4>& times);
    void UpdateState(int state, float elapsed);
    void LoadCurrentState(int state, const ObstacleSaveData& swarmRow);
    void SetEggScale(float scale);
    void GenerateNewShakeRotation();
    void CalculateNewRotationGoal();
    void PlayPS();
    ObstacleSaveData SaveObstacleState() const;

    // The base hooks for moving, loading and saving are empty, so asking an egg for its data
    // through SaveObstacleData yields nullopt. An egg's state travels by single rows instead:
    // SaveObstacleState returns one and LoadCurrentState takes one.
    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad*) override {}
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }

    engine::Ref<engine::GameObject> egg;
    /// Makes the broken shell under the egg obstacle.
    std::function<engine::GameObject*(engine::GameObject* parent)> brokenEgg;
    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::BoxCollider> bc;
    engine::Ref<EggInsectSwarmObstacle> insects;
    engine::Ref<engine::SphereCollider> rbSc;
    float overScaleoverSizeScale = DEFAULT_OVERSIZE_SCALE;
    float maxRotation = DEFAULT_MAX_ROTATION;
    float minRotation = DEFAULT_MIN_ROTATION;

    // Four slots against the seven values of State, so a state number is not a valid index as it
    // stands: SHAKE_3 is 4, one past the last slot. A fifth timing would need this type and the
    // parameter of InitTimes changed together.
    std::array<float, 4> stateTimes{};
    engine::Vector3 initialScale{INITIAL_SCALE, INITIAL_SCALE, INITIAL_SCALE};
    engine::Vector3 overScale{};
    engine::Quaternion startingRotation{};
    engine::Quaternion currentRotation{};
    // Two goals, so rotationIdx has to stay 0 or 1 wherever it indexes this array; operator[] does
    // not check.
    std::array<engine::Quaternion, 2> goalRotations{};
    int rotationIdx = 0;
    float rotationAmount = 0.0f;

private:
    void Hatch();
    void ResetRbSc(bool on);
};

/// Knocked into a wall, it raises the insect explosion and returns to its place.
class EggInsectBarrierDetection : public engine::Component {
public:
    static constexpr float RESET_SCALE = 0.8f;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Calling an empty std::function throws std::bad_function_call, so this needs a target before
    // it is invoked.
    std::function<void()> callback;
    engine::Ref<engine::Rigidbody> rb;
};

class EggManagerObstacle : public BaseObstacleScript {
public:
    static constexpr float DEFAULT_TIME_TO_OVERSIZE = 1.5f;
    static constexpr float DEFAULT_TIME_TO_CORRECT_SIZE = 0.5f;
    static constexpr float DEFAULT_TIME_TO_ROTATE = 0.25f;
    static constexpr float DEFAULT_TIME_TO_WAIT_FOR_EXPLOSION = 0.75f;
    // Unscoped, so the values convert to the int that stateIdx and UpdateState use without a cast.
    // The shakes are consecutive, 2 to 4, which keeps range tests and stepping by one possible.
    enum State { GROW = 0, SETTLE = 1, SHAKE_1 = 2, SHAKE_2 = 3, SHAKE_3 = 4, FLIGHT = 5, WAIT = 6 };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void InsectExploded(const EventPayload& payload);

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);
    static BaseObstacleScript* BuildStandaloneSwarm(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    float timeToOversize = DEFAULT_TIME_TO_OVERSIZE;
    float timeToCorrectSize = DEFAULT_TIME_TO_CORRECT_SIZE;
    float timeToRotate = DEFAULT_TIME_TO_ROTATE;
    float timeToWaitForExplosion = DEFAULT_TIME_TO_WAIT_FOR_EXPLOSION;
    std::vector<engine::Ref<EggInsectObstacle>> Eggs;
    int stateIdx = GROW;
    float elapsedTime = 0.0f;
};

}  // namespace game
