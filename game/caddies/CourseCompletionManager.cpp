#include "game/caddies/CourseCompletionManager.h"

namespace game {

int CourseCompletionManager::GetSpecificCourseUpgradeData(int course) const {
    auto it = IndividualCourseCompletion.find(course);
    return it == IndividualCourseCompletion.end() ? 0 : it->second;
}

}  // namespace game
