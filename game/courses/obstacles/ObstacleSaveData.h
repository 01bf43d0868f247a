/*
 * Defines nested plain records with no behaviour of their own, plus the JSON hooks for them. Only
 * the forward declarations of the JSON library are included, which keeps its full header out of
 * files that just pass records around.
 */
#pragma once
// Saved obstacle states carried in the course-run record: one row per state, one list of rows
// per obstacle, and one hole's list of obstacles.
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/core/Math.h"

namespace game {

// What the fields mean is up to the obstacle that writes them. LollipopObstacle puts quaternion
// parts in the position, and OutOfBoundsZoneManager keeps its zone index in stateIdx, so a row can
// only be read by the class that saved it.
struct ObstacleSaveData {
    ObstacleSaveData() = default;
    ObstacleSaveData(engine::Vector3 position, int state, float time)
        : xPos(position.x), yPos(position.y), zPos(position.z), stateIdx(state), timeElapsed(time) {}
    // For states without a place; the position stays zero.
    ObstacleSaveData(int state, float time) : stateIdx(state), timeElapsed(time) {}
    engine::Vector3 position() const { return {xPos, yPos, zPos}; }

    float xPos = 0.0f;
    float yPos = 0.0f;
    float zPos = 0.0f;
    int stateIdx = 0;
    float timeElapsed = 0.0f;
};

/// One obstacle's rows: its own first, then its parts'.
struct ObstacleAndChildrenSaveLoad {
    std::vector<ObstacleSaveData> ObstacleData;
};

struct HoleObstacleSaveLoad {
    HoleObstacleSaveLoad() = default;
    // Leaves HoleObstacleData empty, to be filled afterwards.
    HoleObstacleSaveLoad(int holeIdx, bool hardcore) : currentHoleIdx(holeIdx), isHardcore(hardcore) {}
    int currentHoleIdx = 0;
    bool isHardcore = false;
    std::vector<ObstacleAndChildrenSaveLoad> HoleObstacleData;
};

// Each struct needs all four overloads, since plain and ordered json are separate types.
void to_json(nlohmann::json& j, const ObstacleSaveData& d);
void to_json(nlohmann::ordered_json& j, const ObstacleSaveData& d);
void from_json(const nlohmann::json& j, ObstacleSaveData& d);
void from_json(const nlohmann::ordered_json& j, ObstacleSaveData& d);
void to_json(nlohmann::json& j, const ObstacleAndChildrenSaveLoad& d);
void to_json(nlohmann::ordered_json& j, const ObstacleAndChildrenSaveLoad& d);
void from_json(const nlohmann::json& j, ObstacleAndChildrenSaveLoad& d);
void from_json(const nlohmann::ordered_json& j, ObstacleAndChildrenSaveLoad& d);
void to_json(nlohmann::json& j, const HoleObstacleSaveLoad& d);
void to_json(nlohmann::ordered_json& j, const HoleObstacleSaveLoad& d);
void from_json(const nlohmann::json& j, HoleObstacleSaveLoad& d);
void from_json(const nlohmann::ordered_json& j, HoleObstacleSaveLoad& d);

}  // namespace game
