#pragma once
// The designer's printer of the featured-offer payload from chosen offers: their indexes in the
// catalogue's chest and colossal-potion lists, as the encrypted compact JSON the server publishes.
#include <string>
#include <vector>

#include "game/items/MasterShopTradeItemSO.h"
#include "game/shops/MasterShopSaleSaveData.h"

namespace game {

class MasterShopSerializeFeaturedOffers {
public:
    static constexpr const char* SERVER_INPUT_TEXT = "USE THE FOLLOWING STRING AS THE INPUT FOR THE SERVER";

    std::vector<MasterShopTradeItemSO*> ChestOffers;
    MasterShopTradeItemSO* ColossalPotionOffer = nullptr;

    /// The payload of the chosen offers; one the lists lack is left out with an error in the log.
    MasterShopFeaturedItemsSerialized Serialize(const std::vector<MasterShopTradeItemSO*>& chests,
                                                const std::vector<MasterShopTradeItemSO*>& colossalPotions) const;
    /// Logs the server input line and the encrypted payload; returns the encrypted text.
    std::string PrintSerializedItemData(const std::vector<MasterShopTradeItemSO*>& chests,
                                        const std::vector<MasterShopTradeItemSO*>& colossalPotions) const;
};

}  // namespace game
