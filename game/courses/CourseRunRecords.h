#pragma once
// The stored state of a course run: the run record the town writes when a run starts and the
// golf scene at every save. JSON keys are the field names,
// written in declared order; enumerations are numbers; fields a text lacks keep their fresh values.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <vector>

#include "game/core/TypeOfPlay.h"
#include "game/courses/Courses.h"
#include "game/courses/obstacles/ObstacleSaveData.h"
#include "game/golf/GolfSave.h"
#include "game/golf/abilities/BallAbilitySerializeData.h"
#include "game/persistence/JsonRecord.h"
#include "game/progression/DailyEvents.h"

namespace game {

struct CourseTEMPSave {
    /// Strokes; -1 unplayed.
    int currentScore = -1;
    /// 0 none, 1 under par, 2 par, 3 over par.
    int currentParStatusFlag = 0;
};
SAVE_RECORD_JSON(CourseTEMPSave, currentScore, currentParStatusFlag)

struct CourseTEMPData {
    std::vector<CourseTEMPSave> courseTempHoleData;
    int activeCourse = 0;
    bool isHardcore = false;
    bool skipFrontNine = false;
    bool hasTakenShot = false;
    TypeOfPlay sessionType = TypeOfPlay::GOLF_AND_BATTLE;
    DailyEvents DailyBonuses;
    HoleObstacleSaveLoad holeObstacle;
    std::array<LoreSpeechBubbleCompletion, 2> LoreSpeechCompletion{};
    BallAbilitySerializeData BallAbilityData;
};

void to_json(nlohmann::ordered_json& j, const CourseTEMPData& d);
void to_json(nlohmann::json& j, const CourseTEMPData& d);
void from_json(const nlohmann::ordered_json& j, CourseTEMPData& d);
void from_json(const nlohmann::json& j, CourseTEMPData& d);

}  // namespace game
