#pragma once
// The payload of "ItemDescription". Item widgets raise it to open a tooltip host's panel; raised
// with neither rectangle nor item it closes any open tooltip. It lives only inside the running game:
// the rectangle travels as its object's instance id and the item as its catalogue identity
// (rarity, type, index), the form the found-items payload uses too, with its content id for the
// items no list holds (the unlock tokens).
#include <cstdint>
#include <string>

#include "game/core/ItemEnums.h"

namespace engine {
class RectTransform;
}

namespace game {

class Item;

struct ShowItemDescriptionEvent {
    /// "-1": equipment view; "-2": description view; any other text: a count view showing it.
    static constexpr const char* EQUIPMENT_VIEW = "-1";
    static constexpr const char* DESCRIPTION_VIEW = "-2";

    engine::RectTransform* rectReference = nullptr;
    const Item* itemReference = nullptr;
    std::string amountRemaining;
    ItemBuildPaths path = ItemBuildPaths::HEALTH_MAIN;
    int level = 0;
    int courseIndexOffset = 0;
    int rewardIndex = -1;

    std::string ToJson() const;
    /// The JSON of a payload with neither rectangle nor item: "close the tooltip".
    static std::string CloseJson() { return ShowItemDescriptionEvent{}.ToJson(); }
};

}  // namespace game
