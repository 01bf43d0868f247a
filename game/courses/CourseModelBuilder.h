#pragma once
// Builds a course model from content, laid out by position: child 0 the front nine and child 1
// the back nine, each with 9 hole containers named with "Track"; a container holds the hole
// object (child 0 / child 0), its obstacles, hardcore-only objects, out-of-bounds zones and its
// track set (child 4, merge groups plus the cup). The model root carries the course combiner and
// the hole list; building runs the merge.
#include <string_view>

#include "engine/core/Core.h"
#include "game/courses/HoleLayout.h"

namespace game {

class CourseModelBuilder {
public:
    static constexpr int OBSTACLES_CHILD = 1;
    static constexpr int HARDCORE_CHILD = 2;
    static constexpr int OUT_OF_BOUNDS_CHILD = 3;
    static constexpr float CUP_TRIGGER_RADIUS = 0.15f;
    static constexpr float NEAR_HOLE_RADIUS = 2.0f;
    static constexpr float SLOW_MOTION_RADIUS = 1.0f;

    /// The model of `model` under `parent` (scene root when none), merged unless told otherwise.
    static engine::GameObject* Build(const CourseModelData& model, engine::GameObject* parent = nullptr, bool combine = true);
    /// Loads the enemy, course, hole and model catalogues in reference order and numbers each
    /// course's enemies; false (errors logged) when any fails.
    static bool LoadCourseContent();
    /// The model record of a course by its `CourseDropLocation` number, or none (with an error).
    static const CourseModelData* FindModel(int courseDropLocation);
};

}  // namespace game
