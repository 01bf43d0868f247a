#pragma once
// Base of every hole obstacle: binds to its hole at its first frame, and tells its subclass
// whether it may move (the activity window, the time crunch) and whether its hole is being played.
#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "game/courses/obstacles/ObstacleSaveData.h"
#include "game/progression/CourseRunView.h"

namespace game {

class BaseObstacleScript : public engine::Component {
public:
    /// Obstacles of holes this far from the hole being played (by the runner's numbering) move.
    static constexpr int ACTIVITY_WINDOW = 2;
    static constexpr const char* HOLE_CONTAINER_MARK = "Track";
    static constexpr const char* COURSE_OBJECT_NAME = "Course";

    /// The physics step and frame the obstacles' per-step and per-frame turns are tuned for.
    static constexpr float REFERENCE_PHYSICS_STEP = 0.02f;
    static constexpr float REFERENCE_FRAME_TIME = 1.0f / 60.0f;

    /// This physics step against the tuned one: a per-step turn times this keeps its speed in game
    /// time, and so slows with the slow motion at the cup.
    static float PhysicsStepScale();
    /// This frame's game time against the tuned frame: the same for per-frame turns.
    static float FrameTimeScale();

    /// |one-based hole - zero-based current hole| <= 2.
    static bool InActivityWindow(int oneBasedHole, int zeroBasedCurrentHole);

    /// The start step: binds to the hole. Overrides run this first.
    void Start() override;
    virtual void MovePieces() = 0;
    /// Restores a saved state; an entry without rows (or none) leaves the fresh state.
    virtual void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) = 0;
    /// The current state, or none when the state lives elsewhere.
    virtual std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() = 0;

    /// Finds the hole (first ancestor named with "Track") and the runner on "Course".
    void BindToHole();
    /// Inside the activity window of the runner's current hole; false without a runner.
    bool IsInActivityWindow() const;
    /// The obstacle's hole is the one being played.
    bool IsThisHole() const;
    bool IsTimeCrunchActive() const;
    /// The runner's hardcore flag; false without a runner.
    bool IsHardcoreRun() const { return course && course->IsHardcore(); }
    /// In the window and not frozen by a time crunch.
    bool ShouldMovePieces() const { return IsInActivityWindow() && !IsTimeCrunchActive(); }

    std::vector<engine::Ref<engine::GameObject>> pieces;
    int myHoleIndex = 0;
    engine::Ref<CourseRunView> course;
};

}  // namespace game
