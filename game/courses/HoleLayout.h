#pragma once
// The content of one hole of a course model: track pieces in merge groups, the cup, the ball's
// spawn, the fly-over path, out-of-bounds zones and the obstacles placed on it.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Math.h"
#include "game/courses/Courses.h"
#include "game/courses/ObstacleKinds.h"

namespace game {

/// One track piece. Kinds: "straight", "bend", "ramp", "end" and "cup" are full pieces (floor,
/// wall, wall top); "floor" is a lone floor and "wall" a lone wall.
struct TrackPieceData {
    std::string kind;
    engine::Vector3 position{};
    /// Turn about the world up, degrees.
    float rotationY = 0.0f;
    /// Floor edge length; a piece is square.
    float size = 0.0f;
    /// Height gained across a ramp, along its local forward.
    float rise = 0.0f;
    /// Sides with a wall, each of "N", "E", "S", "W" (local +z, +x, -z, -x).
    std::string walls;
    /// Decorations kept after the merge (children 3 and 4 of the piece).
    std::vector<std::string> decorations;
};

struct TrackGroupData {
    std::vector<TrackPieceData> pieces;
};

struct OutOfBoundsZoneData {
    engine::Vector3 position{};
    engine::Vector3 size{};
};

/// An obstacle placement: its kind (the obstacle's component name), where, whether it exists only
/// in hardcore play, and its designer parameters, handed to the obstacle when it is built.
struct ObstaclePlacementData {
    std::string kind;
    engine::Vector3 position{};
    float rotationY = 0.0f;
    bool hardcore = false;
    nlohmann::json parameters = nlohmann::json::object();
};

struct HoleLayout {
    int holeNumber = 0;
    engine::Vector3 ballSpawn{};
    engine::Vector3 cup{};
    std::vector<engine::Vector3> introPositions;
    std::vector<engine::Vector3> introRotations;
    std::vector<TrackGroupData> groups;
    std::vector<OutOfBoundsZoneData> outOfBounds;
    std::vector<ObstaclePlacementData> obstacles;
};

/// A course's model: its data asset and its 18 holes in play order.
struct CourseModelData {
    /// The course's `CourseDropLocation` number (4, 5 or 6).
    int courseLocation = 0;
    engine::AssetRef<Courses> course;
    std::vector<engine::AssetRef<HoleLayout>> holes;
    template <class V> void VisitRefs(V& visit) {
        visit("course", course);
        visit("holes", holes);
    }
};

/// Piece kinds with their own floor, wall and wall-top children.
bool IsFullTrackPiece(const std::string& kind);

void from_json(const nlohmann::json& j, HoleLayout& h);
void from_json(const nlohmann::json& j, CourseModelData& m);

}  // namespace game
