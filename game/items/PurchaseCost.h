#pragma once
// One (item, amount) pair: a price in materials, or a reward of a trade or a course milestone.
// The item is named by its content id and looked up in the catalogue where it is used.
#include <string>

namespace game {

struct PurchaseCost {
    std::string item;
    int amount = 0;
};

}  // namespace game
