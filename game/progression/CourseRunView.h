#pragma once
// What hole obstacles read of the course-run runner on the object "Course": the zero-based hole
// being played, whether a time crunch holds every obstacle still and whether the run is hardcore.
#include "engine/core/Core.h"

namespace game {

class CourseRunView : public engine::Component {
public:
    /// The zero-based hole being played.
    virtual int CurrentHole() const = 0;
    /// While set, obstacles stop advancing.
    virtual bool TimeCrunchActive() const = 0;
    /// Hardcore play, which recolours some obstacles.
    virtual bool IsHardcore() const { return false; }
    /// Set while an obstacle moves the camera; the putt camera stays still meanwhile.
    virtual bool ObstacleMoveCamera() const { return false; }
    virtual void SetObstacleMoveCamera(bool) {}
};

}  // namespace game
