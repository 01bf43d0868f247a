#pragma once
// The scene tags and physics layers the course, the ball and the obstacles agree on.
#include <string_view>

namespace game {

struct CourseLayers {
    static constexpr int BALL = 8;
    static constexpr int OUT_OF_BOUNDS = 12;
    static constexpr int BACK_TO_TEE = 17;
    // The named layers: the floor is also the surface the aim decals land on (10 and 11).
    static constexpr int TRACK = 10;
    static constexpr int BARRIER = 11;
    // A ghost putt passes through layers 9 and 15: the hole obstacles stand on 15, so it passes them.
    static constexpr int OBSTACLE = 15;
    /// The putt controller's obstacle probe: it meets the obstacles' layer only.
    static constexpr int OBSTACLE_PROBE = 16;

    /// The number of a named layer; -1 for a name the game does not use.
    static constexpr int NameToLayer(std::string_view name) {
        if (name == "Track") return TRACK;
        if (name == "Barrier") return BARRIER;
        if (name == "Obstacle") return OBSTACLE;
        return -1;
    }
};

struct CourseTags {
    static constexpr const char* BALL = "Ball";
    static constexpr const char* TRACK = "Track";
    static constexpr const char* BARRIER = "Barrier";
    static constexpr const char* OBSTACLE = "Obstacle";
    static constexpr const char* TRAP = "Trap";
    static constexpr const char* HOLE = "Hole";
    static constexpr const char* NEAR_HOLE = "NearHole";
    static constexpr const char* SLOW_MOTION = "OiJosuke";
};

}  // namespace game
