#pragma once
// The one items-gained pop-up of a scene: a screen that hands the player items queues the owned
// stacks, then shows them once as a row of slots, best first, with the gain-item sound. Slots are
// made as the queue needs them and reused, never destroyed.
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Singleton.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ui/ProShopItemGainedUIHolder.h"

namespace game {

class MoreItemsPopUpScript : public Singleton<MoreItemsPopUpScript> {
public:
    static constexpr const char* SLOT_TEMPLATE = "ItemGainedSlot";
    /// The row's start: the left end of the horizontal scroll.
    static constexpr float ROW_START = 0.0f;

    engine::Ref<engine::RectTransform> ScrollContentTransform;
    engine::Ref<engine::ScrollRect> ItemScrollRect;
    engine::Ref<engine::GameObject> ScrollContentParent;
    std::string MoreGainedItemSlotsUI = SLOT_TEMPLATE;
    engine::Ref<engine::GameObject> ItemHolder;
    std::vector<ItemDataHolder> itemData;
    std::vector<engine::Ref<ProShopItemGainedUIHolder>> InventoryHolders;
    int totalNumberOfActiveInventorySlots = 0;

    void AddItemToList(const ItemDataHolder& stack);
    /// Shows the whole queue, best first.
    void DisplayUI();
    /// Closes and empties the pop-up.
    void ExitUI();
    /// Hides the slots in use.
    void CleanUp();

    /// Makes the pop-up (hidden) under a canvas object: the dimmed panel, the row and its close button.
    static MoreItemsPopUpScript* Build(engine::GameObject* canvas);

protected:
    void OnDisable() override;
};

}  // namespace game
