#include "game/caddies/CourseCompletionManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

void CourseCompletionManager::LoadCourseCompletion(CourseCompletionSaveLoadData data) {
    if (data.IndividualCourseCompletion.size() < IndividualCourseCompletion.size())
        data.IndividualCourseCompletion.resize(IndividualCourseCompletion.size(), 0);
    IndividualCourseCompletion = std::move(data.IndividualCourseCompletion);
    TotalCourseCompletion = data.TotalCourseCompletion;
}

CourseCompletionSaveLoadData CourseCompletionManager::SaveCourseCompletion() const {
    return {IndividualCourseCompletion, TotalCourseCompletion};
}

int CourseCompletionManager::GetSpecificCourseUpgradeData(int course) const {
    if (course < 0 || static_cast<size_t>(course) >= IndividualCourseCompletion.size()) return 0;
    return IndividualCourseCompletion[static_cast<size_t>(course)];
}

void CourseCompletionManager::IncreaseCourseCounter(int course, int level) {
    if (course < 0) return;
    level = std::clamp(level, 0, MAX_COURSE_CADDIE_REWARDS);
    if (static_cast<size_t>(course) >= IndividualCourseCompletion.size())
        IndividualCourseCompletion.resize(static_cast<size_t>(course) + 1, 0);
    int& current = IndividualCourseCompletion[static_cast<size_t>(course)];
    if (current != MAX_COURSE_CADDIE_REWARDS && level == MAX_COURSE_CADDIE_REWARDS) IncreaseGlobalCounter();
    current = level;
}

void CourseCompletionManager::IncreaseGlobalCounter() {
    ++TotalCourseCompletion;
    engine::Debug::Log("INCREASED GLOBAL LEVEL!!");
}

}  // namespace game
