#pragma once
// One fixed trade of the pro shop: materials and gold for an item, a fixed one or one drawn from a
// list of equipment. Designer data (content/shops/trades.json).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/items/Item.h"
#include "game/items/PurchaseCost.h"

namespace game {

class ItemCatalogueContent;

class ProShopTradeObject {
public:
    std::string id;
    /// The price before town discounts.
    PurchaseCost TradeCost;
    /// The possible rewards as (item, amount) entries; its gold part is not used.
    PurchaseCost RewardList;
    /// false: the reward is entry 0; true: one entry is drawn (entries must then be equipment).
    bool SelectRandomReward = false;
    std::string TradeDescription;
    /// When set (a non-empty id), the panel shows this picture as the reward instead of entry 0.
    ItemSpriteData MultiItemRefSprite;

    bool HasMultiItemSprite() const { return !MultiItemRefSprite.id.empty(); }
};

/// The trades of the content folder, in display order, loaded on first use and shared.
class ProShopTradeContent {
public:
    /// None (logged) when the content does not load.
    static const ProShopTradeContent* Shared();
    /// Reads a trades file; item ids resolve through `catalogue`. On failure `result` names the
    /// file and the trade.
    static std::unique_ptr<ProShopTradeContent> LoadFrom(const std::filesystem::path& file,
                                                         const ItemCatalogueContent& catalogue,
                                                         engine::LoadResult& result);

    std::vector<std::unique_ptr<ProShopTradeObject>> trades;
    std::vector<ProShopTradeObject*> List() const;
};

}  // namespace game
