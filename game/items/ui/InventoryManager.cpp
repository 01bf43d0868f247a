/*
 * Collects the equipment found during a run and shows it as slots. Drops arrive through the
 * ITEMS_GAINED event, are decoded to definitions, and either raise the count of an existing slot
 * or get a new one at their sorted place. The definition list, the slot list and the slots'
 * sibling order share one position, and the dictionary finds a definition's slot directly. Each
 * addition is passed on to the golf side's list. Saving walks the slots in order, and loading
 * appends the rows in that same order.
 */
#include "game/items/ui/InventoryManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "game/core/AllGameEvents.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/ItemSorts.h"
#include "game/items/NewDropsEvent.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"

namespace game {

void InventoryManager::Awake() {
    if (InventoryRootPanel) InventoryRootPanel->SetActive(false);
    if (ExitButton) ExitButton->SetActive(false);
    if (InventoryScrollRef) {
        if (engine::Transform* parent = InventoryScrollRef->parent()) {
            // The cast is unchecked, so the parent of the content area must have a RectTransform.
            scrollRectRectRef = static_cast<engine::RectTransform*>(parent);
            scrollRectRef = parent->gameObject()->GetComponent<engine::ScrollRect>();
        }
    }
}

// Subscribing follows the enabled state, so drops announced while this component is disabled are
// not collected here.
void InventoryManager::OnEnable() { Listen(true); }

void InventoryManager::OnDisable() { Listen(false); }

void InventoryManager::Listen(bool on) {
    EventManager::Listen(on, this, {{AllGameEvents::ITEMS_GAINED, &InventoryManager::AddToInventory}});
}

void InventoryManager::AddToInventory(const EventPayload& payload) {
    AddItemsToInventory(NewDropsEvent::FromJson(payload.value_or("")).itemsDropped);
}

void InventoryManager::AddItemsToInventory(const std::vector<Item*>& items) {
    for (Item* item : items) {
        auto* definition = dynamic_cast<EquippableItems*>(item);
        // Only equipment can be kept as a found item (and stored as one); designer data holds
        // nothing else in drop tables.
        if (!definition) {
            // A null item also ends up here, since the cast of null is null, and is logged as
            // "none".
            engine::Debug::LogWarning("Warning: a dropped item that is not equipment was not kept: " + (item ? item->id : std::string("none")));
            continue;
        }
        if (auto it = ItemWithoutDuplicatesDictionary.find(definition); it != ItemWithoutDuplicatesDictionary.end() && it->second) {
            it->second->IncCount();
            // No slot is inserted for a repeat, so -1 goes out in place of a position, together
            // with the new total.
            if (golfInventoryUI) golfInventoryUI->AddNewItem(definition, it->second->GetCount(), -1);
            continue;
        }
        const int p = BinarySearchInsertItem(definition);
        inventory.insert(inventory.begin() + p, definition);
        MakeSlot(definition, p);
        if (golfInventoryUI) golfInventoryUI->AddNewItem(definition, 1, p);
    }
}

// Needs the list already ordered by BattleInventorySort::Compare, where a negative result means
// the listed item comes first. Say the ranks are 5, 3, 1 and 2 is added: the middle 3 comes first,
// so low becomes 2; then 1 comes after, so high becomes 1, and the loop ends with position 2,
// between 3 and 1. An empty list gives 0.
int InventoryManager::BinarySearchInsertItem(const EquippableItems* definition) const {
    int low = 0;
    int high = static_cast<int>(inventory.size()) - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int order = BattleInventorySort::Compare(*inventory[static_cast<size_t>(mid)], *definition);
        // An equal item is enough to stop, so the new one goes in directly before it; the order
        // among equals does not tell which was found first.
        if (order == 0) return mid;
        if (order < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return low;
}

// The caller has already put the definition in inventory at this position. The position must not
// exceed the current number of slots, as it is also the insertion point in itemsInInventory.
DisplayItemInfo* InventoryManager::MakeSlot(EquippableItems* definition, int position) {
    item_slot::Register();
    engine::GameObject* parent = InventoryScrollRef ? InventoryScrollRef->gameObject() : gameObject();
    engine::GameObject* go = engine::Templates::Instantiate(slotTemplate, parent);
    DisplayItemInfo* slot = go ? go->GetComponent<DisplayItemInfo>() : nullptr;
    if (!slot) {
        engine::Debug::LogError("Error: the found-items slot template \"" + slotTemplate + "\" makes no item slot");
        return nullptr;
    }
    // A found item starts at level 0, with no prestiges and a count of one; loading overwrites the
    // count afterwards.
    slot->SetNewItemInfo(definition, 0, 1, false, 0);
    // Instantiate has just added the slot to the parent, so it is moved to its sorted place among
    // the children.
    go->transform()->SetSiblingIndex(position);
    itemsInInventory.insert(itemsInInventory.begin() + position, slot);
    ItemWithoutDuplicatesDictionary[definition] = slot;
    return slot;
}

void InventoryManager::LoadInSessionInventory(const std::vector<ItemDataSaveLoad>& rows) {
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    for (const ItemDataSaveLoad& row : rows) {
        // Rarity, type and index together identify a definition; the saved drop location is not
        // needed for the lookup.
        EquippableItems* definition = catalogue->GetItem(row.itemRarity, row.itemType, row.hiddenItemId);
        if (!definition) {
            engine::Debug::LogWarning("Warning: a found item of rarity " + std::to_string(row.itemRarity) + ", type " +
                                      std::to_string(row.itemType) + " and index " + std::to_string(row.hiddenItemId) +
                                      " is no longer in the catalogue; it was left out of the run");
            continue;
        }
        // A definition stored twice keeps one slot holding both counts.
        if (auto it = ItemWithoutDuplicatesDictionary.find(definition); it != ItemWithoutDuplicatesDictionary.end() && it->second) {
            // Two rows of 2 and 3 for one definition end as a single slot showing 5.
            it->second->SetCount(it->second->GetCount() + row.itemCount, false);
            if (golfInventoryUI) golfInventoryUI->AddNewItem(definition, it->second->GetCount(), -1);
            continue;
        }
        const int i = static_cast<int>(inventory.size());
        // Rows are appended without sorting. Later binary searches therefore rely on the rows
        // having been saved in sorted order.
        inventory.push_back(definition);
        if (DisplayItemInfo* slot = MakeSlot(definition, i)) slot->SetCount(row.itemCount, false);
        if (golfInventoryUI) golfInventoryUI->AddNewItem(definition, row.itemCount, i);
    }
}

std::vector<ItemDataSaveLoad> InventoryManager::SaveSessionInventory() const {
    std::vector<ItemDataSaveLoad> rows;
    for (const engine::Ref<DisplayItemInfo>& slot : itemsInInventory) {
        // A slot that is gone or holds no item yields no row.
        if (!slot || !slot->GetItem()) continue;
        const Item& item = *slot->GetItem();
        rows.push_back({static_cast<int>(item.CourseDropLocation), static_cast<int>(item.Rarity), static_cast<int>(item.TypeOfItem),
                        item.hiddenIndex, slot->GetCount()});
    }
    return rows;
}

void InventoryManager::ToggleInventory() {
    // The tooltip is closed whether the panel is about to open or to close.
    ToggleInventoryDescription();
    // A missing panel counts as closed, so the toggle then takes the opening path.
    const bool show = !(InventoryRootPanel && InventoryRootPanel->activeSelf());
    if (InventoryRootPanel) InventoryRootPanel->SetActive(show);
    if (ExitButton) ExitButton->SetActive(show);
    if (!show) return;
    if (InventoryScrollRef) {
        // The layout has to be current before the scroll position is set, because that position is
        // a fraction of the content's height. The second pass starts from the sizes the first one
        // left.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(InventoryScrollRef.get());
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(InventoryScrollRef.get());
    }
    if (scrollRectRef) scrollRectRef->SetVerticalNormalizedPosition(1.0f);
}

// Unlike ToggleInventory, this leaves an open tooltip alone.
void InventoryManager::CloseInventory() {
    if (InventoryRootPanel) InventoryRootPanel->SetActive(false);
    if (ExitButton) ExitButton->SetActive(false);
}

void InventoryManager::ForceCloseInventory() {
    // The check is essential, since toggling a closed panel would open it. Going through the
    // toggle closes the tooltip as well.
    if (InventoryRootPanel && InventoryRootPanel->activeSelf()) ToggleInventory();
}

void InventoryManager::ToggleInventoryDescription() {
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, ShowItemDescriptionEvent::CloseJson());
}

}  // namespace game
