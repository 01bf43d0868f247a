#include "game/items/ui/ShowItemDescriptionEvent.h"

#include <nlohmann/json.hpp>

namespace game {

std::string ShowItemDescriptionEvent::CloseJson() {
    // The record's fields in order, at their defaults.
    nlohmann::ordered_json j{{"rectReference", nullptr}, {"itemReference", nullptr}, {"amountRemaining", ""}, {"path", 0},
                             {"level", 0}, {"courseIndexOffset", 0}, {"rewardIndex", -1}};
    return j.dump();
}

}  // namespace game
