#pragma once
// The master shop's stored records: the daily-sale row (kept inside the time record) and the
// limited-offer payload the server publishes.
#include <vector>

#include "game/persistence/JsonDateTime.h"
#include "game/persistence/JsonRecord.h"

namespace game {

struct MasterShopSaleSaveData {
    /// Index of the sale offer among the consumables tab's permanent offers; -1: none drawn yet.
    int potionIdx = -1;
    /// The discount fraction of the sale offer.
    float potionSale = 0.0f;
    /// When the next sale is due (UTC), the name notwithstanding.
    JsonDateTime lastTimeGeneratedPotion;

    MasterShopSaleSaveData() = default;
    MasterShopSaleSaveData(int idx, float sale, JsonDateTime next) : potionIdx(idx), potionSale(sale), lastTimeGeneratedPotion(next) {}
};
SAVE_RECORD_JSON(MasterShopSaleSaveData, potionIdx, potionSale, lastTimeGeneratedPotion)

/// The limited offers: indexes into the catalogue's colossal-potion and chest offer lists.
struct MasterShopFeaturedItemsSerialized {
    int colossalIdx = 0;
    std::vector<int> chestOffers;
};
SAVE_RECORD_JSON(MasterShopFeaturedItemsSerialized, colossalIdx, chestOffers)

}  // namespace game
