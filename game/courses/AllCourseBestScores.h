#pragma once
// The course best scores and unlocks (COURSE_SAVE_DATA, persistent and cloud-synced): per course
// and difficulty the best hole scores, the milestone flags and the best totals, plus the last
// choice made on the course-selection map.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "game/core/TypeOfPlay.h"
#include "game/courses/Courses.h"

namespace game {

struct HoleBestScore {
    HoleBestScore() = default;
    HoleBestScore(int score, int flag) : bestScore(score), parStatusFlag(flag) {}
    /// -1: none yet.
    int bestScore = -1;
    int parStatusFlag = 0;
};

struct CourseDifficultyBestScores {
    std::vector<HoleBestScore> HoleInfo = std::vector<HoleBestScore>(HOLES_PER_COURSE);
    bool hasBeatenCourse = false;
    bool hasParedEveryHole = false;
    bool hasUnderParedEveryHoleSuccessively = false;
    bool hasBeatenHole9 = false;
    int highestSuccessivePar = 0;
    /// INT_MAX: none yet.
    int bestSuccessivePar = NO_BEST_SCORE;
    int bestOverallPar = NO_BEST_SCORE;
};

struct CourseBestScores {
    std::array<LoreSpeechBubbleCompletion, 2> LoreSpeechCompletion{};
    std::array<CourseDifficultyBestScores, 2> CourseDifficultyScores{};
};

struct AllCourseBestScores {
    std::vector<CourseBestScores> AllCourseInfo;
    int currentHighestCourseUnlocked = 0;
    bool hasBeatenAllCourses = false;
    bool skipFront9 = false;
    bool isHardcore = false;
    TypeOfPlay sessionType = TypeOfPlay::GOLF_AND_BATTLE;
    int courseIdx = 0;
    /// Fingerprint of the last finished run whose results these records already hold; the town
    /// saves this record after every other one it changes, so a run found here again after a cut
    /// is only cleared away, never applied a second time. Empty: none.
    std::string appliedRunStamp;
};

void to_json(nlohmann::ordered_json& j, const AllCourseBestScores& d);
void to_json(nlohmann::json& j, const AllCourseBestScores& d);
void from_json(const nlohmann::ordered_json& j, AllCourseBestScores& d);
void from_json(const nlohmann::json& j, AllCourseBestScores& d);

}  // namespace game
