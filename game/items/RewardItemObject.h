#pragma once
// Reward definitions: what the login calendar, the daily quests and reward codes hand out, each
// given as a definition plus an amount. For GOLD the amount is a multiple of a course run's average
// gold at the furthest course unlocked; for every other kind it is a count.
//
// Data conventions the givers rely on (checked when the content loads): a CHEST definition is a
// ChestReward; an `isRandom` definition and the "legendary_mat" definition are RandomAmountRewards
// (the latter with one entry per course, in course order); an empty `rewardName` means a
// SingleItemReward.
#include <string>
#include <vector>

#include "game/items/Item.h"

namespace game {

class MasterShopTradeItemSO;

enum class RewardType : int { GOLD = 0, GEMS = 1, ENERGY = 2, CONSUMABLE = 3, CHEST = 4, COSMETIC = 5, MATERIAL = 6 };
inline constexpr int REWARD_TYPE_COUNT = 7;

class RewardItemObject {
public:
    /// The name that marks the legendary material of the furthest course.
    static constexpr const char* LEGENDARY_MATERIAL_NAME = "legendary_mat";

    virtual ~RewardItemObject() = default;

    /// The content id the definition was loaded under; names it in logs and checks.
    std::string id;
    RewardType rType = RewardType::GOLD;
    /// The item is drawn from a list (the definition is a RandomAmountReward).
    bool isRandom = false;
    /// Display name; empty for single-item definitions.
    std::string rewardName;
    std::string rewardDescription;
    ItemSpriteData rewardSprite;

    bool IsLegendaryMaterial() const { return rType == RewardType::MATERIAL && rewardName == LEGENDARY_MATERIAL_NAME; }
};

/// That one item.
class SingleItemReward : public RewardItemObject {
public:
    Item* reward = nullptr;
};

struct RandomRewardData {
    Item* reward = nullptr;
    /// The share of the amount this entry gives.
    float amtScale = 1.0f;
};

/// One entry drawn; for the legendary material, the entry of the furthest course unlocked.
class RandomAmountReward : public RewardItemObject {
public:
    std::vector<RandomRewardData> RandomRewards;
};

/// Master-shop chests, rolled like the shop's own.
class ChestReward : public RewardItemObject {
public:
    std::vector<MasterShopTradeItemSO*> ChestRewards;
};

/// A definition with its amount, as designers fill reward lists.
struct RewardItem {
    float rewardAmount = 0.0f;
    RewardItemObject* reward = nullptr;
};

}  // namespace game
