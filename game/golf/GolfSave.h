#pragma once
// The golf save: the state of the hole in progress, so an interrupted run resumes exactly there.
// One part per owner: the putt controller, the course-run runner and the ball.
#include <vector>

#include "game/courses/CourseRunRecords.h"
#include "game/golf/BallSave.h"
#include "game/persistence/JsonRecord.h"

namespace game {

struct PuttSave {
    bool canShoot = false;
    bool canGolf = false;
    /// One entry per equipped ability, in the ball's ability order.
    std::vector<int> abilityShotCounter;
    /// The parameters of the ability in use.
    std::vector<float> ballAbilityActiveData;
    /// Gravity well: 0 off, 1 armed, 2 pulling.
    int blackHoleState = 0;
    float blackHoleDurationRemaining = 0.0f;
};
SAVE_RECORD_JSON(PuttSave, canShoot, canGolf, abilityShotCounter, ballAbilityActiveData, blackHoleState,
                 blackHoleDurationRemaining)

struct GolfSave {
    PuttSave puttSave;
    CourseSave courseSave;
    BallSave ballSave;
};
SAVE_RECORD_JSON(GolfSave, puttSave, courseSave, ballSave)

}  // namespace game
