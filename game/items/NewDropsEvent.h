#pragma once
// The payload of "GainedItems": the definitions one roll dropped. It travels as JSON text inside
// the running game only (never stored); each definition is written as its catalogue identity
// (rarity, type, index), which every listener resolves through the catalogue.
#include <string>
#include <vector>

namespace game {

class Item;

struct NewDropsEvent {
    std::vector<Item*> itemsDropped;

    std::string ToJson() const;
    /// Reads a payload; an identity the catalogue does not hold is left out with a warning, and
    /// text that is not a payload gives an empty list with an error.
    static NewDropsEvent FromJson(const std::string& text);
};

}  // namespace game
