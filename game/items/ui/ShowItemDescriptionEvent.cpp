/*
 * Turns the tooltip request into one JSON string, so it can travel as an event's text payload. The
 * pointers become an instance id and a small catalogue record.
 */
#include "game/items/ui/ShowItemDescriptionEvent.h"

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"
#include "game/items/Item.h"

namespace game {

std::string ShowItemDescriptionEvent::ToJson() const {
    // Starts as JSON null, so a request without an item still has the itemReference key.
    nlohmann::ordered_json item = nullptr;
    if (itemReference)
        item = {{"itemRarity", static_cast<int>(itemReference->Rarity)},
                {"itemType", static_cast<int>(itemReference->TypeOfItem)},
                {"hiddenItemId", itemReference->hiddenIndex},
                {"id", itemReference->id}};
    nlohmann::ordered_json rect = nullptr;
    // A number that names the rectangle's object; the address itself is not written.
    if (rectReference) rect = rectReference->GetInstanceID();
    nlohmann::ordered_json j{{"rectReference", rect},           {"itemReference", item}, {"amountRemaining", amountRemaining},
                             {"path", static_cast<int>(path)},   {"level", level},        {"courseIndexOffset", courseIndexOffset},
                             {"rewardIndex", rewardIndex}};
    return j.dump();
}

}  // namespace game
