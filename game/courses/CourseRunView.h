#pragma once
// What hole obstacles read of the course-run runner on the object "Course": the zero-based hole
// being played and whether a time crunch holds every obstacle still.
#include "engine/core/Core.h"

namespace game {

class CourseRunView : public engine::Component {
public:
    /// The zero-based hole being played.
    virtual int CurrentHole() const = 0;
    /// While set, obstacles stop advancing.
    virtual bool TimeCrunchActive() const = 0;
};

}  // namespace game
