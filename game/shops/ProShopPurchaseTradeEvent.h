#pragma once
// The payload of "ProShopTradePurchased": a trade's price before discounts and the item it grants.
// It lives only inside the running game: items travel as their catalogue identity (rarity, type,
// index), the form the other item payloads use.
#include <optional>
#include <string>

#include "game/items/PurchaseCost.h"

namespace game {

class Item;

struct ProShopPurchaseTradeEvent {
    PurchaseCost TradeCost;
    Item* RewardItem = nullptr;
    int RewardAmount = 0;

    std::string ToJson() const;
    /// None when the text is not a payload or names an item the catalogue lacks.
    static std::optional<ProShopPurchaseTradeEvent> FromJson(const std::string& json);
};

}  // namespace game
