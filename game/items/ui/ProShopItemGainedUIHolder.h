#pragma once
// One slot of the items-gained pop-up's row: an item slot showing a received stack; a tap opens the
// item's tooltip.
#include "engine/ui/RectTransform.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ui/DisplayItemInfo.h"

namespace game {

class ProShopItemGainedUIHolder : public DisplayItemInfo {
public:
    /// Where the tooltip attaches.
    engine::Ref<engine::RectTransform> UIParent;
    ItemDataHolder tempHolder;

    /// Shows the stack's definition, level, count and prestiges (not equipped) and keeps it.
    void SetNewProShopUpgradeItem(const ItemDataHolder& data);
    /// Raises "ItemDescription" for the stack: the equipment view for equipment, otherwise the
    /// player's total count of the item.
    void MoreInfoCallback();

protected:
    void Awake() override;
};

}  // namespace game
