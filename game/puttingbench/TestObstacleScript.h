#pragma once
// A bench obstacle that sways sideways; it saves and restores nothing.
#include <optional>

#include "game/courses/obstacles/BaseObstacleScript.h"

namespace game {

class TestObstacleScript : public BaseObstacleScript {
public:
    float amp = 0.01f;
    float freq = 1.0f;

    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad*) override {}
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }

protected:
    void Update() override { MovePieces(); }

private:
    float elapsed_ = 0.0f;
};

}  // namespace game
