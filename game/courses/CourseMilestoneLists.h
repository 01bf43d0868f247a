#pragma once
// The prizes of a course's three milestones at one difficulty, as item stacks: finishing hole 9,
// winning the course and holding every hole under par in one run. Unlock tokens are stacks of the
// count UNLOCK_MARKER, which shows them as unlocks rather than amounts. Each list is in the
// pro-shop order. Shared by the course-selection map and the after-action report.
#include <vector>

#include "game/courses/CourseDetails.h"
#include "game/items/ItemDataHolder.h"

namespace game {

inline constexpr int UNLOCK_MARKER = -2;

struct CourseMilestoneLists {
    std::vector<ItemDataHolder> holeNine;
    std::vector<ItemDataHolder> course;
    std::vector<ItemDataHolder> underPar;
};

/// `hasNextCourse`: a course follows this one, so a hardcore win shows its unlock token.
CourseMilestoneLists BuildCourseMilestoneLists(int courseIndex, bool hardcore, bool hasNextCourse,
                                               const CourseAchievementRewards& rewards);

/// The stacks of one reward list; an item the catalogue lacks is skipped with an error.
std::vector<ItemDataHolder> RewardStacks(const PurchaseCost& rewards);

}  // namespace game
