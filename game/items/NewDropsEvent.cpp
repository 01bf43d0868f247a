/*
 * Turns the definitions dropped by one roll into JSON text and back, writing rarity, type and
 * hidden index for each so that the catalogue can find the same definition again.
 */
#include "game/items/NewDropsEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/items/ItemReferenceManager.h"

namespace game {

std::string NewDropsEvent::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Item* item : itemsDropped) {
        // A null drop is skipped, so the list can come out shorter than itemsDropped.
        if (!item) continue;
        list.push_back({{"itemRarity", static_cast<int>(item->Rarity)},
                        {"itemType", static_cast<int>(item->TypeOfItem)},
                        {"hiddenItemId", item->hiddenIndex}});
    }
    return nlohmann::json{{"itemsDropped", list}}.dump();
}

NewDropsEvent NewDropsEvent::FromJson(const std::string& text) {
    NewDropsEvent event;
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("itemsDropped") || !doc["itemsDropped"].is_array()) {
        engine::Debug::LogError("Error: a GainedItems payload that is not a list of drops: " + text);
        return event;
    }
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    for (const nlohmann::json& entry : doc["itemsDropped"]) {
        // A missing field becomes -1 and goes to the lookup like any other number.
        const int rarity = entry.value("itemRarity", -1);
        const int type = entry.value("itemType", -1);
        const int index = entry.value("hiddenItemId", -1);
        if (Item* item = catalogue->FindStoredItem(rarity, type, index)) event.itemsDropped.push_back(item);
    }
    return event;
}

}  // namespace game
