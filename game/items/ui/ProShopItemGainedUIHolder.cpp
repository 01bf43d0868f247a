/*
 * Shows one received stack in an item slot and turns a tap into a tooltip event.
 * `SetNewProShopUpgradeItem` keeps a copy of the stack, and `MoreInfoCallback` later builds the
 * event from that copy.
 */
#include "game/items/ui/ProShopItemGainedUIHolder.h"

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"

namespace game {

void ProShopItemGainedUIHolder::Awake() {
    // Without an assigned anchor, the tooltip attaches to the slot itself.
    if (!UIParent) UIParent = static_cast<engine::RectTransform*>(transform());
    if (callbackButton) callbackButton->onClick.AddListener([this] { MoreInfoCallback(); });
}

void ProShopItemGainedUIHolder::SetNewProShopUpgradeItem(const ItemDataHolder& data) {
    tempHolder = data;
    SetNewItemInfo(data.GetItem(), data.GetLevel(), data.GetCount(), false, data.GetPrestiges());
}

void ProShopItemGainedUIHolder::MoreInfoCallback() {
    const game::Item* item = tempHolder.GetItem();
    // A slot whose stack has no item raises no event.
    if (!item) return;
    ShowItemDescriptionEvent event;
    event.rectReference = UIParent.get();
    event.itemReference = item;
    // Equipment sends a marker that selects its view; other items send the formatted amount owned,
    // not the amount just gained.
    event.amountRemaining = ItemReferenceManager::Instance()->IsEquippable(item->TypeOfItem)
                                ? ShowItemDescriptionEvent::EQUIPMENT_VIEW
                                : HelperFunctions::FormatNumber(PlayerInventoryManager::Instance()->GetItemCount(tempHolder));
    event.path = tempHolder.GetPath();
    event.level = tempHolder.GetLevel();
    event.courseIndexOffset = tempHolder.GetPrestiges();
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, event.ToJson());
}

}  // namespace game
