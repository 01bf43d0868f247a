/*
 * Turns the chosen offers into list indexes and those into encrypted text. Offers are matched by
 * pointer, so they must be the very objects held in the lists passed in, and an index holds only
 * while the order of those lists stays the same.
 */
#include "game/shops/MasterShopSerializeFeaturedOffers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/persistence/AESEncryption.h"

namespace game {

MasterShopFeaturedItemsSerialized MasterShopSerializeFeaturedOffers::Serialize(const std::vector<MasterShopTradeItemSO*>& chests,
                                                                              const std::vector<MasterShopTradeItemSO*>& colossalPotions) const {
    MasterShopFeaturedItemsSerialized out;
    for (MasterShopTradeItemSO* offer : ChestOffers) {
        auto at = std::find(chests.begin(), chests.end(), offer);
        // A null choice is refused even if the list itself holds a null. Skipped offers leave no
        // gap: three choices with one unknown give two indexes, in the chosen order.
        if (at == chests.end() || !offer) {
            engine::Debug::LogError(std::string("Error: Unknown chest found. Name of: ") + (offer ? offer->itemName : ""));
            continue;
        }
        out.chestOffers.push_back(static_cast<int>(at - chests.begin()));
    }
    auto potion = std::find(colossalPotions.begin(), colossalPotions.end(), ColossalPotionOffer);
    if (potion == colossalPotions.end() || !ColossalPotionOffer)
        engine::Debug::LogError("Error: Colossal potion is not found.");
    else
        out.colossalIdx = static_cast<int>(potion - colossalPotions.begin());
    return out;
}

std::string MasterShopSerializeFeaturedOffers::PrintSerializedItemData(const std::vector<MasterShopTradeItemSO*>& chests,
                                                                     const std::vector<MasterShopTradeItemSO*>& colossalPotions) const {
    // The record becomes JSON text first, and that whole text is encrypted.
    const std::string encrypted = AESEncryption::EncryptDataString(nlohmann::ordered_json(Serialize(chests, colossalPotions)).dump());
    engine::Debug::Log(SERVER_INPUT_TEXT);
    // The colour tags belong to the log line only; the returned text is without them.
    engine::Debug::Log("<color=green>" + encrypted + "</color>");
    return encrypted;
}

}  // namespace game
