#pragma once
// The items found during a course run: enemies' drops collect here (not yet in the player's
// inventory), one slot per definition with its count, best rarity first, on the battle side's
// panel and mirrored on the golf side. The list is saved with the run's battle record and handed
// to the player's inventory by the after-action report when the run is over.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/RunFoundItems.h"
#include "game/core/EventManager.h"
#include "game/items/Item.h"
#include "game/items/ItemSaveData.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/GolfInventoryUI.h"
#include "game/items/ui/ItemSlotBuilder.h"

namespace game {

class InventoryManager : public engine::Component, public RunFoundItems {
public:
    /// The distinct definitions found, rarity greater first.
    std::vector<EquippableItems*> inventory;
    /// One slot per definition, in the same order; each slot's count is how many were found.
    std::vector<engine::Ref<DisplayItemInfo>> itemsInInventory;
    std::map<const EquippableItems*, engine::Ref<DisplayItemInfo>> ItemWithoutDuplicatesDictionary;
    engine::Ref<engine::GameObject> InventoryRootPanel;
    engine::Ref<engine::GameObject> ExitButton;
    std::string slotTemplate = item_slot::TEMPLATE;
    /// The content area that holds the slots; the scroll view is its parent.
    engine::Ref<engine::RectTransform> InventoryScrollRef;
    engine::Ref<GolfInventoryUI> golfInventoryUI;
    engine::Ref<engine::RectTransform> scrollRectRectRef;
    engine::Ref<engine::ScrollRect> scrollRectRef;

    /// The listener of "GainedItems".
    void AddToInventory(const EventPayload& payload);
    /// Adds dropped definitions in order: a found one counts up, a new one gets its slot.
    void AddItemsToInventory(const std::vector<Item*>& items);
    /// The position of a found definition of equal rarity, or where the definition keeps the
    /// rarities in descending order.
    int BinarySearchInsertItem(const EquippableItems* definition) const;
    /// Rebuilds the list from saved rows, in their order. A row naming a definition the catalogue
    /// no longer has is skipped with a warning; the rest of the run's finds load.
    void LoadInSessionInventory(const std::vector<ItemDataSaveLoad>& rows) override;
    std::vector<ItemDataSaveLoad> SaveSessionInventory() const override;
    void ToggleInventory();
    void CloseInventory();
    /// Closes the panel only when it is open.
    void ForceCloseInventory() override;
    /// Closes any open item tooltip.
    void ToggleInventoryDescription();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    DisplayItemInfo* MakeSlot(EquippableItems* definition, int position);
    void Listen(bool on);
};

}  // namespace game
