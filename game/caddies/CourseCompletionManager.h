#pragma once
// Course mastery: each course's level (0 to 5) and the global count of mastered courses, stored
// in COURSE_CADDIE_PROGRESS by CourseCompletionSaveLoad.
#include <vector>

#include "game/core/Singleton.h"
#include "game/persistence/JsonRecord.h"

namespace game {

/// The mastery record: a level per course location value, and the mastered-course count.
struct CourseCompletionSaveLoadData {
    std::vector<int> IndividualCourseCompletion;
    int TotalCourseCompletion = 0;
};
SAVE_RECORD_JSON(CourseCompletionSaveLoadData, IndividualCourseCompletion, TotalCourseCompletion)

class CourseCompletionManager : public Singleton<CourseCompletionManager> {
public:
    static constexpr int MAX_COURSE_CADDIE_REWARDS = 5;
    /// One entry per course location value, NONE to CANDY_KINGDOM.
    static constexpr int COURSE_LOCATIONS = 7;

    /// Mastery level by course location number (course number + 4).
    std::vector<int> IndividualCourseCompletion = std::vector<int>(COURSE_LOCATIONS, 0);
    /// How many courses have reached the top level: the global bonuses unlocked.
    int TotalCourseCompletion = 0;

    /// Adopts a stored record; a shorter list is padded with zeros, a longer one kept whole.
    void LoadCourseCompletion(CourseCompletionSaveLoadData data);
    CourseCompletionSaveLoadData SaveCourseCompletion() const;
    /// The mastery level of course location `course`; 0 when unknown.
    int GetSpecificCourseUpgradeData(int course) const;
    const std::vector<int>& GetAllCourseCompletions() const { return IndividualCourseCompletion; }
    int GetGlobalCourseUpgradeCount() const { return TotalCourseCompletion; }
    /// Sets course location `course`'s mastery level; reaching the top level for the first time
    /// adds one to the mastered courses.
    void IncreaseCourseCounter(int course, int level);
    void IncreaseGlobalCounter();
    /// The contracted caddies' summed levels of a course's list over the list's whole 40 levels
    /// each; 0 for an empty list.
    float GetSpecificCoursePercentageCompletion(int course) const;
    /// Levels the course's contracted caddies still need for its next mastery level; 0 when
    /// maxed or when the course has no caddies.
    int LevelsNeededForLevelUp(int course) const;
    float GetGlobalPercentCompletion() const {
        return static_cast<float>(TotalCourseCompletion) / static_cast<float>(GetTotalNumberOfGlobalUpgrades());
    }
    static constexpr int GetTotalNumberOfGlobalUpgrades() { return GLOBAL_UPGRADES; }
    static constexpr int GLOBAL_UPGRADES = 3;
    /// Summed contracted levels that make one mastery level.
    static constexpr int LEVELS_PER_MASTERY = 24;
};

}  // namespace game
