#pragma once
// What the ball abilities ask of the course-run runner beyond what the putt controller does:
// the time-crunch flag, the run's misc bonuses for the next battle, the obstacles a time crunch
// froze, and the hole a debug run started on. The runner implements it beside GolfCourseView.
#include "game/golf/abilities/BallAbilityData.h"

namespace game {

class BallAbilityCourseView {
public:
    virtual ~BallAbilityCourseView() = default;
    /// While set, every hole obstacle stands still.
    virtual void SetTimeCrunchActive(bool active) = 0;
    /// XP, GOLD, ITEM_FIND or ITEM_RARITY bonus for the next battle.
    virtual void IncreaseMiscBonus(MiscAlterationTypes type, float amount) = 0;
    virtual int GetNumberOfFrozenObstacles() const = 0;
    /// The hole index a debug run starts on; -1 when none.
    virtual int DebugStartHole() const = 0;
};

}  // namespace game
