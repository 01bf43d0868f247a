#pragma once
// A price in materials and gold, and also a plain list of (item, amount) rewards (trades, course
// milestones). Walking it gives the material entries in display and charge order; gold is apart.
#include <string>
#include <vector>

namespace game {

class Item;

/// One (item, amount) entry. `item` is the content id; `mat` is the definition, resolved when the
/// content that holds the entry loads (course milestones resolve the id where they use it).
struct MaterialCostAmounts {
    std::string item;
    Item* mat = nullptr;
    int amount = 0;
};

struct PurchaseCost {
    std::vector<MaterialCostAmounts> MaterialCost;
    int GoldCost = 0;

    auto begin() const { return MaterialCost.begin(); }
    auto end() const { return MaterialCost.end(); }
    auto begin() { return MaterialCost.begin(); }
    auto end() { return MaterialCost.end(); }
    size_t size() const { return MaterialCost.size(); }
    bool empty() const { return MaterialCost.empty(); }
};

}  // namespace game
