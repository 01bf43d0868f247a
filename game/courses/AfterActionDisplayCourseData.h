#pragma once
// The results of one finished run on one course and difficulty, as the merge into the best scores
// returns them to the after-action report.
#include <array>
#include <string>
#include <vector>

#include "game/courses/CourseDetails.h"

namespace game {

struct AfterActionDisplayCourseData {
    /// Every hole of this course and difficulty holds a stored best, for the first time.
    bool beatCourse = false;
    bool underParedEveryHole = false;
    bool beatenHole9 = false;
    bool improvedSuccessiveScore = false;
    bool improvedOverallScore = false;
    int bestSuccessiveScore = NO_BEST_SCORE;
    int bestOverallPar = NO_BEST_SCORE;
    /// This run's 18 hole scores summed, an unplayed hole counting -1.
    int prevScore = 0;
    std::vector<bool> BetterScore;
    std::vector<int> CoursePars;
    std::array<HoleData, HOLES_PER_COURSE> BestScores{};
    int holeInOnesCount = 0;
    int underParCount = 0;
    std::string courseSplash;
    std::string courseName;
    bool alreadyUnlokedBack9 = false;
    bool alreadyUnderparredHoles = false;
    bool alreadyBeatCourse = false;
    CourseAchievementRewards possiblRewards;
};

}  // namespace game
