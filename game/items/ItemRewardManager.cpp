/*
 * Translates between a reward definition and its position in one list, in both directions. A
 * stored index is nothing but that position, so reordering the list changes what existing indexes
 * mean.
 */
#include "game/items/ItemRewardManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/items/RewardContent.h"

namespace game {

// Matches by pointer, and the first position wins for a duplicate. The -1 for an unregistered
// reward is itself out of range for GetRewardItemFromIndex.
int ItemRewardManager::GetItemIndex(const RewardItemObject* reward) const {
    if (!reward) return -1;
    auto it = std::find(AllRewardItems.begin(), AllRewardItems.end(), reward);
    return it == AllRewardItems.end() ? -1 : static_cast<int>(it - AllRewardItems.begin());
}

RewardItemObject* ItemRewardManager::GetRewardItemFromIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= AllRewardItems.size()) {
        engine::Debug::LogError("Error: no reward at index " + std::to_string(index) + " of " +
                                std::to_string(AllRewardItems.size()) + " in the reward registry");
        return nullptr;
    }
    return AllRewardItems[static_cast<size_t>(index)];
}

void ItemRewardManager::EnsureContent() {
    if (!AllRewardItems.empty()) return;
    if (const RewardContent* content = RewardContent::Shared()) AllRewardItems = content->rewards();
}

}  // namespace game
