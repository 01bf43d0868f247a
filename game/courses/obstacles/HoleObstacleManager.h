#pragma once
// A hole's obstacles and the saving and restoring of their states with the course run.
#include <vector>

#include "engine/core/Core.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleSaveData.h"

namespace game {

class HoleObstacleManager : public engine::Component {
public:
    /// One entry per normal obstacle, then (hardcore only) per hardcore obstacle; an obstacle that
    /// saves nothing gives an entry without rows.
    HoleObstacleSaveLoad GetObstacleSaveData(int holeIdx, bool isHardcore) const;
    /// Restores nothing when the record's count does not match this hole's obstacles.
    void LoadObstacleSaveData(const HoleObstacleSaveLoad& data);
    /// Obstacles a time crunch counts as frozen.
    int GetNumberOfFrozenObstacles(bool isHardcore) const;

    std::vector<engine::Ref<BaseObstacleScript>> NormalObstacles;
    std::vector<engine::Ref<BaseObstacleScript>> HardcoreObstacles;
};

}  // namespace game
