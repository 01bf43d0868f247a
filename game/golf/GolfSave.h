#pragma once
// The golf save: the state of the hole in progress, so an interrupted run resumes exactly there.
// One part per owner: the putt controller, the course-run runner and the ball.
#include <vector>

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

struct CourseSave {
    float percentComplete = 0.0f;
    int currentHole = 0;
    int parStatusHole = 0;
    int parStatus = 0;
    int currentParScore = 0;
    bool previewingHole = false;
    std::vector<int> holeActivated;
    bool firstHole = true;
    int underParValue = 0;
    int currentActualParValue = 0;
    bool hasUsedMulligan = false;
    std::vector<float> BallAbilityMiscBonuses = std::vector<float>(4, 0.0f);
};
SAVE_RECORD_JSON(CourseSave, percentComplete, currentHole, parStatusHole, parStatus, currentParScore, previewingHole,
                 holeActivated, firstHole, underParValue, currentActualParValue, hasUsedMulligan,
                 BallAbilityMiscBonuses)

struct GolfSave {
    PuttSave puttSave;
    CourseSave courseSave;
    BallSave ballSave;
};
SAVE_RECORD_JSON(GolfSave, puttSave, courseSave, ballSave)

}  // namespace game
