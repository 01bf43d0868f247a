#pragma once
// One difficulty of a course: pars, enemy bounds and boss lists of its 18 holes, plus the
// run-time best results the course-selection map keeps in it.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <climits>
#include <vector>

#include "game/golf/HoleData.h"
#include "game/items/PurchaseCost.h"

namespace game {

inline constexpr int ELEMENTAL_TYPE_COUNT = 6;
inline constexpr int NO_BEST_SCORE = INT_MAX;

/// The milestone prizes of one difficulty: for winning the course and for holding every hole
/// under par in one run.
struct CourseAchievementRewards {
    PurchaseCost BeatenCourse;
    PurchaseCost UnderParredCourseSuccessively;
};

class CourseDetails {
public:
    int totalPar = 0;
    std::array<bool, ELEMENTAL_TYPE_COUNT> CourseElementalTypes{};
    std::array<HoleData, HOLES_PER_COURSE> CourseHoles{};
    bool hasBeatenCourse = false;
    bool hasParedEveryHole = false;
    bool hasParedEveryDevScore = false;
    bool hasBeatenHole9 = false;
    bool hasUnderParredEveryHoleSuccessively = false;
    int bestParSingleRun = NO_BEST_SCORE;
    int bestPar = NO_BEST_SCORE;
    int highestSuccessiveParStreak = 0;
    int totalScore = 0;
    CourseAchievementRewards CourseRewards;
};

void from_json(const nlohmann::json& j, BossFightData& b);
void from_json(const nlohmann::json& j, HoleData& h);
void from_json(const nlohmann::json& j, CourseDetails& d);

}  // namespace game
