#pragma once
// The registry of reward definitions: a reward's identity in calendars, reward codes and quests is
// its index here. The list is designer data: a scene may set it before the registry wakes; otherwise
// it takes the shared content definitions (content/rewards).
#include <vector>

#include "game/core/Singleton.h"
#include "game/items/RewardItemObject.h"

namespace game {

class ItemRewardManager : public Singleton<ItemRewardManager> {
public:
    std::vector<RewardItemObject*> AllRewardItems;

    /// The reward's index in the list; -1 when it is not registered.
    int GetItemIndex(const RewardItemObject* reward) const;
    /// The reward at that index; none (with an error naming the index) outside the list.
    RewardItemObject* GetRewardItemFromIndex(int index) const;
    int GetTotalRewardCount() const { return static_cast<int>(AllRewardItems.size()); }
    /// Takes the shared content definitions when no scene set the list.
    void EnsureContent();

protected:
    void Awake() override { EnsureContent(); }
};

}  // namespace game
