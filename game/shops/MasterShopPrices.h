#pragma once
// The master shop's prices: gem prices as authored, gold prices scaled to the gold a course run
// yields at the player's furthest unlocked course and rounded down to a multiple of 100, both in
// single precision and truncated toward zero, as the tiles, the pop-up and the purchase all count.
#include <cstdint>
#include <string>

#include "game/items/MasterShopTradeItemSO.h"

namespace game {

/// gold(c): the average gold of a run at `courseIndex` times c, rounded down to a multiple of 100.
int64_t MasterShopGold(float c, int courseIndex);
/// What n units of an offer cost after its discount, in its own currency.
int64_t MasterShopCharge(const MasterShopTradeItemSO& offer, int units, int courseIndex);
/// The listed price of one unit, as a tile shows it.
std::string MasterShopListedPrice(const MasterShopTradeItemSO& offer, int courseIndex);
/// The discounted price of one unit; empty when the offer has no discount.
std::string MasterShopSalePrice(const MasterShopTradeItemSO& offer, int courseIndex);

}  // namespace game
