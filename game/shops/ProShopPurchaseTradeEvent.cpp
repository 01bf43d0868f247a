/*
 * Turns a trade purchase into JSON text and back, writing an item as three catalogue integers
 * instead of a pointer. ToJson and FromJson must agree on the key names, since the reader looks
 * them up with at(), which throws when one is absent. FromJson gives one answer, nullopt, to
 * malformed text, missing keys, wrong types and unresolved items, so a caller never receives a
 * half-filled event.
 */
#include "game/shops/ProShopPurchaseTradeEvent.h"

#include <nlohmann/json.hpp>

#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"

namespace game {

namespace {

using nlohmann::ordered_json;

ordered_json ItemJson(const Item* item) {
    // A null item becomes JSON null, which ReadItem turns back into a null pointer and FromJson
    // then rejects.
    if (!item) return nullptr;
    return {{"itemRarity", static_cast<int>(item->Rarity)},
            {"itemType", static_cast<int>(item->TypeOfItem)},
            {"hiddenItemId", item->hiddenIndex}};
}

Item* ReadItem(const ordered_json& j) {
    if (!j.is_object()) return nullptr;
    return ItemReferenceManager::Instance()->FindStoredItem(j.at("itemRarity").get<int>(), j.at("itemType").get<int>(),
                                                            j.at("hiddenItemId").get<int>());
}

}  // namespace

std::string ProShopPurchaseTradeEvent::ToJson() const {
    ordered_json materials = ordered_json::array();
    // The text id of an entry is not written, so an entry read back has just mat and amount filled
    // in.
    for (const MaterialCostAmounts& entry : TradeCost)
        materials.push_back({{"mat", ItemJson(entry.mat)}, {"amount", entry.amount}});
    ordered_json j{{"TradeCost", {{"MaterialCost", materials}, {"GoldCost", TradeCost.GoldCost}}},
                   {"RewardItem", ItemJson(RewardItem)},
                   {"RewardAmount", RewardAmount}};
    return j.dump();
}

std::optional<ProShopPurchaseTradeEvent> ProShopPurchaseTradeEvent::FromJson(const std::string& json) {
    // The last argument turns parse exceptions off; bad text yields a discarded value, tested on
    // the next line.
    const ordered_json j = ordered_json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        ProShopPurchaseTradeEvent e;
        const ordered_json& cost = j.at("TradeCost");
        e.TradeCost.GoldCost = cost.at("GoldCost").get<int>();
        for (const ordered_json& m : cost.at("MaterialCost")) {
            MaterialCostAmounts entry;
            entry.mat = ReadItem(m.at("mat"));
            entry.amount = m.at("amount").get<int>();
            // One unresolved material drops the whole event, since keeping the rest would
            // understate the price.
            if (!entry.mat) return std::nullopt;
            e.TradeCost.MaterialCost.push_back(entry);
        }
        e.RewardItem = ReadItem(j.at("RewardItem"));
        e.RewardAmount = j.at("RewardAmount").get<int>();
        if (!e.RewardItem) return std::nullopt;
        return e;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace game
