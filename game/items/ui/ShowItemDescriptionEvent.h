#pragma once
// The payload of "ItemDescription". Item widgets raise it to open a tooltip host's panel; raised
// with neither rectangle nor item it closes any open tooltip.
#include <string>

namespace game {

struct ShowItemDescriptionEvent {
    /// The JSON of a payload with neither rectangle nor item: "close the tooltip".
    static std::string CloseJson();
};

}  // namespace game
