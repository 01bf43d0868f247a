/*
 * Keeps one slot per item definition in a scrolling list and opens or closes the panel around it.
 * The dictionary finds the slot to update for a known definition, while the vector holds the slots
 * in display order. A new slot is entered in both, and its place in the vector matches its sibling
 * index.
 */
#include "game/items/ui/GolfInventoryUI.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"

namespace game {

void GolfInventoryUI::AddNewItem(const EquippableItems* definition, int64_t count, int position) {
    if (auto it = ItemWithoutDuplicatesDictionary.find(definition); it != ItemWithoutDuplicatesDictionary.end() && it->second) {
        it->second->SetCount(count, false);
        return;
    }
    item_slot::Register();
    engine::GameObject* parent = scrollRectRef ? scrollRectRef->gameObject() : gameObject();
    engine::GameObject* go = engine::Templates::Instantiate(slotTemplate, parent);
    auto* slot = go ? go->GetComponent<DisplayItemInfo>() : nullptr;
    if (!slot) return;
    slot->SetNewItemInfo(definition, 0, 1, false, 0);
    slot->SetCount(count, false);
    // A position past the end appends: 9 with three slots becomes 3. The insert below needs this
    // bound.
    const int at = std::clamp(position, 0, static_cast<int>(itemsInInventory.size()));
    go->transform()->SetSiblingIndex(at);
    itemsInInventory.insert(itemsInInventory.begin() + at, slot);
    ItemWithoutDuplicatesDictionary[definition] = slot;
}

void GolfInventoryUI::ToggleInventory() {
    engine::GameObject* panel = gameObject();
    const bool show = !panel->activeSelf();
    panel->SetActive(show);
    if (!show) return;
    if (scrollRectRef) {
        // The layout is rebuilt before scrolling because the normalized position depends on the
        // content's height.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRectRef.get());
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRectRef.get());
    }
    if (scroll) scroll->SetVerticalNormalizedPosition(1.0f);
}

void GolfInventoryUI::ToggleInventoryDescription() {
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, ShowItemDescriptionEvent::CloseJson());
}

}  // namespace game
