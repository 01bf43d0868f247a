#pragma once
// What the ball reads of the course-run runner: the play type, the hole being played with its par
// and its HoleScript, and the final-shot confirmation text it shows when the mercy rule drops the
// ball into the cup. The runner implements it, and with it what the obstacles read.
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Core.h"
#include "game/progression/CourseRunView.h"

namespace game {

class HoleScript;

class GolfCourseView : public CourseRunView {
public:
    /// `holePar` of the hole being played.
    virtual int CurrentHolePar() const = 0;
    /// The hole being played; null before the course is built.
    virtual HoleScript* CurrentHoleScript() const = 0;
    virtual void ShowFinalShotConfirmation() = 0;

    // What the putt controller reads and sets.
    /// The hole's fly-over preview runs.
    virtual bool PreviewingHole() const = 0;
    /// An obstacle holds the camera still.
    virtual bool ObstacleMoveCamera() const = 0;
    virtual void SetHasTakenShot() = 0;
    /// The look-at-hole camera glide runs.
    virtual bool LerpingCamera() const = 0;
    /// A drag ends a look at the hole that is not gliding.
    virtual void StopLookAtHole() = 0;
    virtual void ActivateLookAtHole() = 0;
    /// Holes counted toward equipped ability i's cooldown.
    virtual int HoleActivated(int i) const = 0;
    virtual void SetHoleActivated(int i, int holes) = 0;
    /// The bounds the top-down pan camera is kept inside.
    virtual engine::Bounds GetCurrentHoleBounds() const = 0;
    /// The template of the course's ambient particle effect; empty when none.
    virtual std::string AmbientParticleTemplate() const { return {}; }
};

}  // namespace game
