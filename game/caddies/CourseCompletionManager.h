#pragma once
// Course mastery: each course's level (0 to 5) and the global count of mastered courses.
#include <map>

#include "game/core/Singleton.h"

namespace game {

class CourseCompletionManager : public Singleton<CourseCompletionManager> {
public:
    static constexpr int MAX_LEVEL = 5;
    /// Mastery level by course location number.
    std::map<int, int> IndividualCourseCompletion;
    /// How many of the global bonuses are reached.
    int TotalCourseCompletion = 0;

    /// The mastery level of course location `course` (course number + 4); 0 when unknown.
    int GetSpecificCourseUpgradeData(int course) const;
    /// Sets course location `course`'s mastery level; reaching the top level for the first time
    /// adds one to the mastered courses.
    void IncreaseCourseCounter(int course, int level);
};

}  // namespace game
