/*
 * Assembles the prize lists of a course's three milestones. BuildCourseMilestoneLists adds unlock
 * tokens from the item reference manager and material stacks from RewardStacks, then sorts each
 * list.
 */
#include "game/courses/CourseMilestoneLists.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/items/Item.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/ItemSorts.h"

namespace game {

namespace {

void AddToken(std::vector<ItemDataHolder>& list, Item* token) {
    // A null token is dropped, so callers can pass the result of a failed lookup straight in.
    if (token) list.emplace_back(token, UNLOCK_MARKER, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, false);
}

void Sort(std::vector<ItemDataHolder>& list) {
    // The comparison is three-way, hence the test against 0. The stable sort keeps items that
    // compare equal in the order they were added.
    std::stable_sort(list.begin(), list.end(),
                     [](const ItemDataHolder& a, const ItemDataHolder& b) { return ProShopSort::Compare(a, b) < 0; });
}

}  // namespace

std::vector<ItemDataHolder> RewardStacks(const PurchaseCost& rewards) {
    std::vector<ItemDataHolder> out;
    const ItemCatalogueContent* catalogue = ItemCatalogueContent::Shared();
    for (const MaterialCostAmounts& r : rewards) {
        // Without a catalogue every reward counts as unknown: each one is logged and the result is
        // empty.
        Item* item = catalogue ? catalogue->Find(r.item) : nullptr;
        if (!item) {
            engine::Debug::LogError("Error: course reward names the unknown item \"" + r.item + "\"");
            continue;
        }
        out.emplace_back(item, r.amount, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, false);
    }
    return out;
}

CourseMilestoneLists BuildCourseMilestoneLists(int courseIndex, bool hardcore, bool hasNextCourse,
                                               const CourseAchievementRewards& rewards) {
    CourseMilestoneLists lists;
    ItemReferenceManager* refs = ItemReferenceManager::Instance();
    AddToken(lists.holeNine, refs->UnlockStartAtBackNine);
    // An index outside the two tokens gives null, which AddToken then leaves out.
    const auto tokenAt = [](const std::array<Item*, 2>& tokens, int i) -> Item* {
        return i >= 0 && static_cast<size_t>(i) < tokens.size() ? tokens[static_cast<size_t>(i)] : nullptr;
    };
    // A normal win shows the hardcore token of the same course; a hardcore win shows the normal
    // token of the next one. For course 0 that is HardcoreCourseUnlock[0] or
    // NormalCourseUnlock[1].
    if (!hardcore)
        AddToken(lists.course, tokenAt(refs->HardcoreCourseUnlock, courseIndex));
    else if (hasNextCourse)
        AddToken(lists.course, tokenAt(refs->NormalCourseUnlock, courseIndex + 1));
    AddToken(lists.course, refs->UnlockJustBattleMode);
    AddToken(lists.course, refs->UnlockJustGolfMode);
    for (ItemDataHolder& s : RewardStacks(rewards.BeatenCourse)) lists.course.push_back(std::move(s));
    lists.underPar = RewardStacks(rewards.UnderParredCourseSuccessively);
    Sort(lists.holeNine);
    Sort(lists.course);
    Sort(lists.underPar);
    return lists;
}

}  // namespace game
