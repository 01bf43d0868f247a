#pragma once
// The steps every reward giver (login calendar, daily quests, reward codes) shares: adding a reward
// to the table of gained items, handing that table out, and describing a reward in the item
// tooltip. Givers differ only in the key of the random stream their chest draws use, and in the
// furthest course unlocked they read off their course map.
//
// Gold, gems and energy are credited while the table is filled; their placeholder items enter it
// only to be shown.
#include <string>
#include <utility>
#include <vector>

#include "game/items/RewardItemObject.h"

namespace game {

class ItemDescriptionPanelFiller;

/// The items one collection gains, in the order each was first added.
class RewardTable {
public:
    /// Raises the item's count by `count`, adding it at the end when it is not in the table yet.
    void Add(Item* item, int count);
    int CountOf(const Item* item) const;
    const std::vector<std::pair<Item*, int>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<Item*, int>> entries_;
};

class RewardGiver {
public:
    /// `randomKey` names the giver's random stream; `maxCourseUnlocked` is the course map's index.
    RewardGiver(std::string randomKey, int maxCourseUnlocked);

    /// A course run's average gold at the furthest course unlocked.
    float AverageGold() const;
    /// Adds one reward of amount `amt` to the table, crediting currencies and energy at once.
    void AddItemsToRewards(RewardTable& ItemsGained, const RewardItemObject* reward, float amt) const;
    /// Queues every entry on the items-gained pop-up, puts what is not a currency in the inventory
    /// (carts and balls counting towards the rarity counters) and shows the pop-up.
    void HandOutRewards(const RewardTable& ItemsGained) const;
    /// The legendary material of the furthest course unlocked; none when the definition lacks it.
    Item* LegendaryMaterialOf(const RewardItemObject& reward) const;

    /// The giver's handler of "ItemDescription": a reward cell's definition or an item in the
    /// tooltip, with the player's count where it helps; an empty payload closes it.
    void ShowItemDescriptionUI(const std::string& eventData, ItemDescriptionPanelFiller& tooltip) const;

private:
    void AddChest(RewardTable& ItemsGained, const ChestReward& chest, int draws) const;
    void CreditCurrencyDraw(const Item* drawn) const;

    std::string randomKey_;
    int maxCourseUnlocked_;
};

}  // namespace game
