/*
 * Turns a tier's price record into upgrade, reforge and scrap tables, then links the material ids
 * in them to item definitions. This takes two passes: reading stores ids and checks numbers, and
 * resolving fills in the pointers, which stay null until then. Bad content throws and leaves the
 * tables partly filled, so they should not be used after an exception.
 */
#include "game/items/ProShopTablesContent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace game {

namespace {

using nlohmann::json;

// Both parts are optional: {"gold": 50} costs 50 gold and no materials. Materials keep their order
// from the record, which is the order a walk over the price gives.
PurchaseCost ReadPrice(const json& j) {
    PurchaseCost price;
    price.GoldCost = j.value("gold", 0);
    for (const json& m : j.value("materials", json::array())) {
        MaterialCostAmounts entry;
        entry.item = m.at(0).get<std::string>();
        entry.amount = m.at(1).get<int>();
        if (entry.amount < 0) throw std::runtime_error("a price names a negative amount of \"" + entry.item + "\"");
        price.MaterialCost.push_back(std::move(entry));
    }
    if (price.GoldCost < 0) throw std::runtime_error("a price has a negative gold part");
    return price;
}

// Position is the only key: the outer index is the rarity and the inner one the price entry. A
// rarity without prices therefore still needs an empty list, or later rarities would move down.
std::vector<UpgradeItemPerLevelCost> ReadPriceLists(const json& record, const char* key) {
    std::vector<UpgradeItemPerLevelCost> out;
    for (const json& rarity : record.value(key, json::array())) {
        UpgradeItemPerLevelCost& list = out.emplace_back();
        for (const json& price : rarity) list.UpgradeCost.push_back(ReadPrice(price));
    }
    return out;
}

}  // namespace

void ReadProShopPrices(const json& record, ProShopItemData& tier) {
    tier.ItemUpgradeData.ItemUpgradeCosts = ReadPriceLists(record, "upgrade");
    tier.ItemReforgeCostData.ItemReforgeCost = ReadPriceLists(record, "reforge");
    // The scrap table is built by appending, so a second read would double it without this; the
    // other two tables are replaced by assignment.
    tier.ItemScrapData.ItemScrapAmounts.clear();
    for (const json& rarity : record.value("scrap", json::array())) {
        ScrapMaterialAmounts& levels = tier.ItemScrapData.ItemScrapAmounts.emplace_back();
        for (const json& level : rarity) {
            ScrapData& data = levels.MatAmount.emplace_back();
            for (const json& e : level) {
                ScrapAmounts amount;
                amount.materialId = e.at(0).get<std::string>();
                amount.lowerBound = e.at(1).get<int>();
                amount.upperBound = e.at(2).get<int>();
                // Equal bounds are allowed and give a fixed amount: 2 to 2 passes, 3 to 1 throws.
                if (amount.lowerBound < 0 || amount.upperBound < amount.lowerBound)
                    throw std::runtime_error("scrap bounds of \"" + amount.materialId + "\" must satisfy 0 <= lower <= upper");
                data.EachMaterialAmount.push_back(std::move(amount));
            }
        }
    }
}

void ResolveProShopPrices(std::vector<ProShopItemData>& tiers, const std::function<Item*(const std::string&)>& find,
                          const std::function<bool(const Item*)>& isMaterial) {
    for (size_t t = 0; t < tiers.size(); ++t) {
        const std::string where = "prices of tier " + std::to_string(t);
        // Throws instead of returning null, so once the whole function returns, every entry in the
        // tables has its definition.
        auto need = [&](const std::string& id) {
            Item* item = find(id);
            if (!item) throw std::runtime_error(where + " refer to missing id \"" + id + "\"");
            return item;
        };
        for (auto* lists : {&tiers[t].ItemUpgradeData.ItemUpgradeCosts, &tiers[t].ItemReforgeCostData.ItemReforgeCost})
            for (UpgradeItemPerLevelCost& rarity : *lists)
                for (PurchaseCost& price : rarity.UpgradeCost)
                    for (MaterialCostAmounts& entry : price) entry.mat = need(entry.item);
        for (ScrapMaterialAmounts& rarity : tiers[t].ItemScrapData.ItemScrapAmounts)
            for (ScrapData& level : rarity.MatAmount)
                for (ScrapAmounts& entry : level.EachMaterialAmount) {
                    entry.MaterialToGiveBack = need(entry.materialId);
                    // Only scrap yields must be in the material list; upgrade and reforge prices
                    // may name any item that exists.
                    if (!isMaterial(entry.MaterialToGiveBack))
                        throw std::runtime_error(where + ": scrap gives back \"" + entry.materialId + "\", which is not in the material list");
                }
    }
}

}  // namespace game
