#pragma once
// The golf side's list of the items found this run: a scrollable column of item slots that
// mirrors the battle side's list (the battle side's `InventoryManager` tells it every change).
#include <map>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/items/Item.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/ItemSlotBuilder.h"

namespace game {

class GolfInventoryUI : public engine::Component {
public:
    /// The content area that holds the slots.
    engine::Ref<engine::RectTransform> scrollRectRef;
    engine::Ref<engine::ScrollRect> scroll;
    std::string slotTemplate = item_slot::TEMPLATE;
    std::vector<engine::Ref<DisplayItemInfo>> itemsInInventory;
    std::map<const EquippableItems*, engine::Ref<DisplayItemInfo>> ItemWithoutDuplicatesDictionary;

    /// Sets the count of the definition's slot, or makes its slot at `position` among the others.
    void AddNewItem(const EquippableItems* definition, int64_t count, int position);
    /// Shows or hides the panel; on showing, the list starts at the top.
    void ToggleInventory();
    /// Closes any open item tooltip.
    void ToggleInventoryDescription();
};

}  // namespace game
