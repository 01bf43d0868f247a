/*
 * Turns an offer's authored cost into the amount to charge and the price texts. Gold costs pass
 * through MasterShopGold first, so units and discounts apply to a figure already rounded to
 * hundreds.
 */
#include "game/shops/MasterShopPrices.h"

#include <algorithm>
#include <cmath>

#include "game/core/AllGameConstants.h"
#include "game/core/HelperFunctions.h"

namespace game {

int64_t MasterShopGold(float c, int courseIndex) {
    const std::vector<int>& averages = AllGameConstants::AVERAGE_GOLD_EARNED_PER_COURSE();
    if (averages.empty()) return 0;
    // An index outside the table uses its nearest end, so a course past the last one is priced
    // like the last.
    const size_t i = static_cast<size_t>(std::clamp(courseIndex, 0, static_cast<int>(averages.size()) - 1));
    const float avg = static_cast<float>(averages[i]);
    // With an average of 1234 and c of 1.5, 1851 / 100 is floored to 18 and gives 1800.
    return static_cast<int64_t>(std::floor(avg * c / 100.0f) * 100.0f);
}

int64_t MasterShopCharge(const MasterShopTradeItemSO& offer, int units, int courseIndex) {
    const float n = static_cast<float>(units);
    const float c = offer.currencyType == CurrencyTypes::GEMS ? offer.ItemCost * n
                                                             : static_cast<float>(MasterShopGold(offer.ItemCost, courseIndex)) * n;
    // Truncated once, after units and discount: 2 units of a 5-gem offer at 25% off cost 10 - 2.5,
    // so 7, though one unit costs 3.
    return static_cast<int64_t>(c - c * offer.percentOff);
}

std::string MasterShopListedPrice(const MasterShopTradeItemSO& offer, int courseIndex) {
    if (offer.currencyType == CurrencyTypes::GEMS) return HelperFunctions::FormatNumber(static_cast<int64_t>(offer.ItemCost));
    return HelperFunctions::FormatNumber(MasterShopGold(offer.ItemCost, courseIndex));
}

std::string MasterShopSalePrice(const MasterShopTradeItemSO& offer, int courseIndex) {
    if (offer.percentOff <= 0.0f) return "";
    if (offer.currencyType == CurrencyTypes::GEMS)
        return HelperFunctions::FormatNumber(static_cast<int64_t>(offer.ItemCost - offer.percentOff * offer.ItemCost));
    // Same steps as MasterShopCharge for one unit, so the two agree.
    const float g = static_cast<float>(MasterShopGold(offer.ItemCost, courseIndex));
    return HelperFunctions::FormatNumber(static_cast<int64_t>(g - g * offer.percentOff));
}

}  // namespace game
