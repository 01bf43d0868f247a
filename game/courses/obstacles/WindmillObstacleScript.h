#pragma once
// A windmill whose sails (the first piece) turn at a steady rate about their own x axis.
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

class WindmillObstacleScript : public BaseObstacleScript {
public:
    /// Degrees per frame of 1/60 s of game time.
    static constexpr float DEFAULT_SPEED = 1.0f;

    void Update() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad*) override {}
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    float speed = DEFAULT_SPEED;
};

}  // namespace game
