#pragma once
// The reward definitions of the content folder (content/rewards), loaded once per process and shared
// by reference like every designer asset. A file is a JSON object whose "rewards" member lists the
// definitions in registry order (files in name order), so a remote payload's index names one.
//
// A record has an "id", "rType" (RewardType number), "isRandom", "rewardName", "rewardDescription",
// "rewardSprite" ({"color", "label"}) and what its kind needs: "ChestRewards" (chest offer ids) for
// CHEST; "RandomRewards" ([{"reward": item id, "amtScale"}]) when random or the legendary material
// (one entry per course at least); "reward" (item id) for CONSUMABLE, COSMETIC, other MATERIAL
// rewards and any with an empty name. Anything missing or naming nothing fails the load with the
// file and the id.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/items/RewardItemObject.h"

namespace game {

class ItemCatalogueContent;
class MasterShopContent;

class RewardContent {
public:
    /// The definitions of the game's content folder, loaded on first use; none (logged) when they do not load.
    static const RewardContent* Shared();
    static std::unique_ptr<RewardContent> LoadFrom(const std::filesystem::path& fileOrFolder, const ItemCatalogueContent& items,
                                                   const MasterShopContent& shop, engine::LoadResult& result);

    /// The definition of that id; none when the content has no such definition.
    RewardItemObject* Find(const std::string& id) const;
    /// Every definition in registry order.
    const std::vector<RewardItemObject*>& rewards() const { return order_; }

private:
    std::vector<std::unique_ptr<RewardItemObject>> owned_;
    std::vector<RewardItemObject*> order_;
    std::map<std::string, RewardItemObject*, std::less<>> byId_;
};

}  // namespace game
