#pragma once
// What the course-run save row needs of the golf scene's manager: the run's lore progress and
// ball-ability loadout. The manager sits above the courses, so the row reaches it only through this.
#include <array>

#include "game/courses/CourseRunRecords.h"
#include "game/golf/abilities/BallAbilitySerializeData.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class CourseSessionHolder : public RequiresSaveLoad {
public:
    virtual std::array<LoreSpeechBubbleCompletion, 2>& GetLoreData() = 0;
    virtual const BallAbilitySerializeData& GetBallAbilityData() const = 0;
    virtual void SetBallAbilityData(const BallAbilitySerializeData& data) = 0;
};

}  // namespace game
