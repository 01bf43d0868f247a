/*
 * Turns the JSON of a hole and of a course model into plain structs, and rejects bad content by
 * throwing while it loads. Track pieces go through one helper that checks each of them; obstacles
 * are matched against the shared kind list and then against their kind's own parameter check.
 * Groups, zones and obstacles are appended, so the target should be a freshly constructed struct.
 * After a throw it is only partly filled and should be dropped.
 */
#include "game/courses/HoleLayout.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "game/core/CourseDropLocation.h"
#include "game/core/CourseJson.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

bool IsFullTrackPiece(const std::string& kind) {
    return kind == "straight" || kind == "bend" || kind == "ramp" || kind == "end" || kind == "cup";
}

namespace {

// A missing key gives an empty list, so both intro lists are optional in the JSON.
std::vector<engine::Vector3> ReadPoints(const nlohmann::json& j, const char* key) {
    std::vector<engine::Vector3> out;
    if (auto it = j.find(key); it != j.end())
        for (const auto& p : *it) out.push_back(coursejson::ToVector3(p));
    return out;
}

TrackPieceData ReadPiece(const nlohmann::json& j) {
    TrackPieceData p;
    engine::ReadField(j, "kind", p.kind);
    coursejson::ReadVector3(j, "position", p.position);
    engine::ReadField(j, "rotationY", p.rotationY);
    engine::ReadField(j, "size", p.size);
    engine::ReadField(j, "rise", p.rise);
    engine::ReadField(j, "walls", p.walls);
    engine::ReadField(j, "decorations", p.decorations);
    // "floor" and "wall" are accepted by name because they build a single child and so don't count
    // as full pieces.
    if (!IsFullTrackPiece(p.kind) && p.kind != "floor" && p.kind != "wall") throw std::invalid_argument("unknown track piece kind \"" + p.kind + "\"");
    // FloorHeight divides by the size, so zero must not get past this point.
    if (p.size <= 0.0f) throw std::invalid_argument("track piece \"" + p.kind + "\" needs a positive size");
    // The builder puts the first decoration on the left and any later one on the right, so a third
    // would land on the second.
    if (p.decorations.size() > 2) throw std::invalid_argument("a track piece keeps at most two decorations");
    return p;
}

}  // namespace

void from_json(const nlohmann::json& j, HoleLayout& h) {
    engine::ReadField(j, "holeNumber", h.holeNumber);
    coursejson::ReadVector3(j, "ballSpawn", h.ballSpawn);
    coursejson::ReadVector3(j, "cup", h.cup);
    h.introPositions = ReadPoints(j, "introPositions");
    h.introRotations = ReadPoints(j, "introRotations");
    if (auto it = j.find("groups"); it != j.end())
        for (const auto& g : *it) {
            TrackGroupData group;
            for (const auto& p : g.at("pieces")) group.pieces.push_back(ReadPiece(p));
            h.groups.push_back(std::move(group));
        }
    if (h.groups.empty()) throw std::invalid_argument("a hole needs at least one track group");
    if (auto it = j.find("outOfBounds"); it != j.end())
        for (const auto& z : *it) {
            OutOfBoundsZoneData zone;
            coursejson::ReadVector3(z, "position", zone.position);
            coursejson::ReadVector3(z, "size", zone.size);
            h.outOfBounds.push_back(zone);
        }
    if (auto it = j.find("obstacles"); it != j.end())
        for (const auto& o : *it) {
            ObstaclePlacementData p;
            engine::ReadField(o, "kind", p.kind);
            coursejson::ReadVector3(o, "position", p.position);
            engine::ReadField(o, "rotationY", p.rotationY);
            engine::ReadField(o, "hardcore", p.hardcore);
            if (auto pit = o.find("parameters"); pit != o.end()) p.parameters = *pit;
            const auto& kinds = KnownObstacleKinds();
            if (std::find(kinds.begin(), kinds.end(), p.kind) == kinds.end()) throw std::invalid_argument("unknown obstacle kind \"" + p.kind + "\"");
            // A kind without a check is accepted as it is. A check also runs when "parameters" is
            // absent, and then sees the default empty object.
            if (ObstacleParameterCheck check = FindObstacleParameterCheck(p.kind)) {
                try {
                    check(p.parameters);
                } catch (const std::exception& e) {
                    // Earlier obstacles are already in the list, so its size is the zero-based
                    // index of this one: the third entry is reported as obstacle 2.
                    throw std::invalid_argument("obstacle " + std::to_string(h.obstacles.size()) + " (" + p.kind + "): " + e.what());
                }
            }
            h.obstacles.push_back(std::move(p));
        }
}

void from_json(const nlohmann::json& j, CourseModelData& m) {
    engine::ReadField(j, "courseLocation", m.courseLocation);
    // The upper bound is excluded: 4, 5 and 6 pass, 7 throws.
    if (m.courseLocation < FIRST_COURSE_DROP_LOCATION || m.courseLocation >= FIRST_COURSE_DROP_LOCATION + COURSE_COUNT)
        throw std::out_of_range("courseLocation must be 4, 5 or 6");
    engine::ReadField(j, "course", m.course);
    engine::ReadField(j, "holes", m.holes);
    if (m.holes.size() != HOLES_PER_COURSE) throw std::invalid_argument("a course model needs exactly 18 holes");
}

}  // namespace game
