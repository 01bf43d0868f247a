#pragma once
// What the areas below the course run read of its runner on the object "Course": the hole
// obstacles the zero-based hole being played, whether a time crunch holds every obstacle still and
// whether the run is hardcore; the XP, gold and drop rolls the play type, the strokes under par and
// the run's bonus shares; the fight has the hole scored when its battles are over.
#include "engine/core/Core.h"
#include "game/core/MiscAlterationTypes.h"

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
    /// Golf-only play: no battles follow rests.
    virtual bool IsJustGolf() const { return false; }
    /// Strokes under par over the holes played so far, never below 0.
    virtual int GetUnderPar() const { return 0; }
    /// The run's bonus share of a kind; 0.1 adds 10 %.
    virtual float GetMiscBonus(MiscAlterationTypes) const { return 0.0f; }
    /// Scores the hole in play once its battles are over.
    virtual void UpdateComplete() {}
};

}  // namespace game
