/*
 * Keeps a mastery level per course and a separate count of courses that reached the top, and
 * derives progress figures from the live caddie lists. The count is stored and loaded rather than
 * recomputed, so it depends on IncreaseCourseCounter noticing the step to the top level. One
 * course number indexes both the mastery list and the caddie lists.
 */
#include "game/caddies/CourseCompletionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/caddies/CaddieManager.h"

namespace game {

void CourseCompletionManager::LoadCourseCompletion(CourseCompletionSaveLoadData data) {
    // The minimum is the current list's length, so a load does not shrink a list that
    // IncreaseCourseCounter has grown.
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
    // Compared before the overwrite: going from 4 to 5 adds one to the count, while setting 5
    // again adds nothing.
    if (current != MAX_COURSE_CADDIE_REWARDS && level == MAX_COURSE_CADDIE_REWARDS) IncreaseGlobalCounter();
    current = level;
}

void CourseCompletionManager::IncreaseGlobalCounter() {
    ++TotalCourseCompletion;
    engine::Debug::Log("INCREASED GLOBAL LEVEL!!");
}

namespace {
struct ListLevels {
    size_t caddies = 0;
    int contractedLevels = 0;
};
ListLevels LevelsOf(int course) {
    ListLevels out;
    const auto& lists = CaddieManager::Instance()->CaddieList;
    if (course < 0 || static_cast<size_t>(course) >= lists.size()) return out;
    for (const CaddieObject* c : lists[static_cast<size_t>(course)].ListOfCaddiesOnThisCourse) {
        if (!c) continue;
        ++out.caddies;
        // Uncontracted caddies still count in the divisor: with four caddies of 40 levels each and
        // one contracted at level 20, completion is 20 / 160 = 0.125.
        if (c->isPermPurchased) out.contractedLevels += c->caddieLevel;
    }
    return out;
}
}  // namespace

float CourseCompletionManager::GetSpecificCoursePercentageCompletion(int course) const {
    const ListLevels l = LevelsOf(course);
    if (l.caddies == 0) return 0.0f;
    return static_cast<float>(l.contractedLevels) / static_cast<float>(l.caddies * CaddieObject::MAX_LEVEL);
}

int CourseCompletionManager::LevelsNeededForLevelUp(int course) const {
    const ListLevels l = LevelsOf(course);
    const int level = GetSpecificCourseUpgradeData(course);
    if (l.caddies == 0 || level >= MAX_COURSE_CADDIE_REWARDS) return 0;
    // At mastery level 2 with 60 contracted levels this gives 24 x 2 + 24 - 60 = 12.
    return LEVELS_PER_MASTERY * level + LEVELS_PER_MASTERY - l.contractedLevels;
}

}  // namespace game
