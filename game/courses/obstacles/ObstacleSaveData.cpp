#include "game/courses/obstacles/ObstacleSaveData.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
template <class T>
void Get(const nlohmann::json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

void to_json(nlohmann::json& j, const ObstacleSaveData& d) {
    j = nlohmann::json{{"xPos", d.xPos}, {"yPos", d.yPos}, {"zPos", d.zPos}, {"stateIdx", d.stateIdx}, {"timeElapsed", d.timeElapsed}};
}

void from_json(const nlohmann::json& j, ObstacleSaveData& d) {
    d = {};
    Get(j, "xPos", d.xPos);
    Get(j, "yPos", d.yPos);
    Get(j, "zPos", d.zPos);
    Get(j, "stateIdx", d.stateIdx);
    Get(j, "timeElapsed", d.timeElapsed);
}

void to_json(nlohmann::json& j, const ObstacleAndChildrenSaveLoad& d) { j = nlohmann::json{{"ObstacleData", d.ObstacleData}}; }

void from_json(const nlohmann::json& j, ObstacleAndChildrenSaveLoad& d) {
    d = {};
    Get(j, "ObstacleData", d.ObstacleData);
}

void to_json(nlohmann::json& j, const HoleObstacleSaveLoad& d) {
    j = nlohmann::json{{"currentHoleIdx", d.currentHoleIdx}, {"isHardcore", d.isHardcore}, {"HoleObstacleData", d.HoleObstacleData}};
}

void from_json(const nlohmann::json& j, HoleObstacleSaveLoad& d) {
    d = {};
    Get(j, "currentHoleIdx", d.currentHoleIdx);
    Get(j, "isHardcore", d.isHardcore);
    Get(j, "HoleObstacleData", d.HoleObstacleData);
}

}  // namespace game
