/*
 * Converts the three save structs to and from JSON. Write and Read are templates over the JSON
 * type, so the plain and ordered overloads at the end share one body and keep the same keys.
 * Nested lists are left to the library, which calls these overloads again for each element, from
 * hole to obstacles to rows.
 */
#include "game/courses/obstacles/ObstacleSaveData.h"

#include <nlohmann/json.hpp>

#include "game/persistence/JsonRecord.h"

namespace game {

namespace {

template <class J, class T> void Get(const J& j, const char* key, T& out) {
    SaveRecordRead(j, key, out);
}

// Written in field order at every depth, as the course-run record is; read by name.
template <class J> void Write(J& j, const ObstacleSaveData& d) {
    // Starts from an empty object, dropping whatever j held. Only ordered_json keeps the order of
    // the assignments below; plain json sorts its keys.
    j = J::object();
    j["xPos"] = d.xPos;
    j["yPos"] = d.yPos;
    j["zPos"] = d.zPos;
    j["stateIdx"] = d.stateIdx;
    j["timeElapsed"] = d.timeElapsed;
}

template <class J> void Read(const J& j, ObstacleSaveData& d) {
    // Resets first, so a field that Get leaves unset holds its default rather than a value from an
    // earlier use of d.
    d = {};
    Get(j, "xPos", d.xPos);
    Get(j, "yPos", d.yPos);
    Get(j, "zPos", d.zPos);
    Get(j, "stateIdx", d.stateIdx);
    Get(j, "timeElapsed", d.timeElapsed);
}

template <class J> void Write(J& j, const ObstacleAndChildrenSaveLoad& d) {
    j = J::object();
    // Assigning the vector converts each row through to_json for ObstacleSaveData.
    j["ObstacleData"] = d.ObstacleData;
}

template <class J> void Read(const J& j, ObstacleAndChildrenSaveLoad& d) {
    d = {};
    Get(j, "ObstacleData", d.ObstacleData);
}

template <class J> void Write(J& j, const HoleObstacleSaveLoad& d) {
    j = J::object();
    j["currentHoleIdx"] = d.currentHoleIdx;
    j["isHardcore"] = d.isHardcore;
    j["HoleObstacleData"] = d.HoleObstacleData;
}

template <class J> void Read(const J& j, HoleObstacleSaveLoad& d) {
    d = {};
    Get(j, "currentHoleIdx", d.currentHoleIdx);
    Get(j, "isHardcore", d.isHardcore);
    Get(j, "HoleObstacleData", d.HoleObstacleData);
}

}  // namespace

// The library finds these by argument-dependent lookup, so they must stay in the same namespace as
// the structs.
void to_json(nlohmann::json& j, const ObstacleSaveData& d) { Write(j, d); }
void to_json(nlohmann::ordered_json& j, const ObstacleSaveData& d) { Write(j, d); }
void from_json(const nlohmann::json& j, ObstacleSaveData& d) { Read(j, d); }
void from_json(const nlohmann::ordered_json& j, ObstacleSaveData& d) { Read(j, d); }
void to_json(nlohmann::json& j, const ObstacleAndChildrenSaveLoad& d) { Write(j, d); }
void to_json(nlohmann::ordered_json& j, const ObstacleAndChildrenSaveLoad& d) { Write(j, d); }
void from_json(const nlohmann::json& j, ObstacleAndChildrenSaveLoad& d) { Read(j, d); }
void from_json(const nlohmann::ordered_json& j, ObstacleAndChildrenSaveLoad& d) { Read(j, d); }
void to_json(nlohmann::json& j, const HoleObstacleSaveLoad& d) { Write(j, d); }
void to_json(nlohmann::ordered_json& j, const HoleObstacleSaveLoad& d) { Write(j, d); }
void from_json(const nlohmann::json& j, HoleObstacleSaveLoad& d) { Read(j, d); }
void from_json(const nlohmann::ordered_json& j, HoleObstacleSaveLoad& d) { Read(j, d); }

}  // namespace game
