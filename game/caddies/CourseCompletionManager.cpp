#include "game/caddies/CourseCompletionManager.h"

#include <algorithm>

namespace game {

int CourseCompletionManager::GetSpecificCourseUpgradeData(int course) const {
    auto it = IndividualCourseCompletion.find(course);
    return it == IndividualCourseCompletion.end() ? 0 : it->second;
}

void CourseCompletionManager::IncreaseCourseCounter(int course, int level) {
    level = std::clamp(level, 0, MAX_LEVEL);
    int& current = IndividualCourseCompletion[course];
    if (current < MAX_LEVEL && level == MAX_LEVEL) ++TotalCourseCompletion;
    current = level;
}

}  // namespace game
