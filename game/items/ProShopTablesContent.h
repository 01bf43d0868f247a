#pragma once
// Reading the pro shop's tables of a tier from the item content ("prices" records) and resolving
// the materials they name once the whole catalogue is loaded. Designer mistakes throw with a text
// naming the table and entry; the catalogue loader adds the file and record.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/items/ItemStatTables.h"

namespace game {

class Item;

/// Fills the three price tables of `tier` from one "prices" record:
/// "upgrade" and "reforge": per rarity a list of prices {"gold": n, "materials": [[id, amount], ...]};
/// "scrap": per rarity, per level, a list of [material id, lower bound, upper bound].
void ReadProShopPrices(const nlohmann::json& record, ProShopItemData& tier);

/// Resolves every material id of the tables. `find` gives the definition of an id (none when
/// missing); `isMaterial` tells whether a definition is in the material list (scrap yields must be).
void ResolveProShopPrices(std::vector<ProShopItemData>& tiers, const std::function<Item*(const std::string&)>& find,
                          const std::function<bool(const Item*)>& isMaterial);

}  // namespace game
