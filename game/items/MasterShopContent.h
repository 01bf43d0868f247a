#pragma once
// The master shop's designer data (content/shops), loaded once per process and shared by
// reference: the offers, the four tabs' permanent offers, and the catalogue's chest and
// colossal-potion lists that the server's limited offers index. A file is a JSON object with
// "offers" (records with an "id") and optionally "tabs" (four lists of offer ids, in tab order),
// "chests" and "colossalPotions" (lists of offer ids). A reference that names no record, a reward
// naming a missing item, a negative weight or a chest whose weights sum to 0 fails the load with
// the file and the id.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/core/AllGameConstants.h"
#include "game/items/MasterShopTradeItemSO.h"

namespace game {

class ItemCatalogueContent;

class MasterShopContent {
public:
    /// The shop data of the game's content folder, loaded on first use; none (logged) when it does not load.
    static const MasterShopContent* Shared();
    static std::unique_ptr<MasterShopContent> LoadFrom(const std::filesystem::path& fileOrFolder, const ItemCatalogueContent& items,
                                                       engine::LoadResult& result);

    /// The offer of that id; none when the content has none.
    MasterShopTradeItemSO* Find(const std::string& id) const;
    const std::vector<std::unique_ptr<MasterShopTradeItemSO>>& offers() const { return offers_; }

    std::array<ShopItems, AllGameConstants::NUMBER_OF_MASTER_SHOP_TABS> permanentShopItems;
    std::vector<MasterShopTradeItemSO*> AllGameItemChests;
    std::vector<MasterShopTradeItemSO*> AllGameColossalPotionsTrades;

private:
    std::vector<std::unique_ptr<MasterShopTradeItemSO>> offers_;
    std::map<std::string, MasterShopTradeItemSO*, std::less<>> byId_;
};

}  // namespace game
