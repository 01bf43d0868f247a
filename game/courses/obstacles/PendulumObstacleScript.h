#pragma once
// A pendulum: the first piece swings about its own z axis. It keeps swinging through a time
// crunch and saves nothing.
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

class PendulumObstacleScript : public BaseObstacleScript {
public:
    /// Degrees added per frame of 1/60 s at the top of the swing.
    static constexpr float DEFAULT_AMPLITUDE = 1.0f;
    /// Radians of the swing per second of game time.
    static constexpr float DEFAULT_FREQUENCY = 1.0f;

    void Update() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad*) override {}
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    float amplitude = DEFAULT_AMPLITUDE;
    float frequency = DEFAULT_FREQUENCY;
};

}  // namespace game
