#pragma once
// The changing room's equipment-slot cell: an item slot that shows what the player wears in one
// slot, its empty-slot icon for a placeholder, the cosmetic marker and the customise button.
#include <functional>

#include "game/items/ItemDataHolder.h"
#include "game/items/ui/DisplayItemInfo.h"

namespace game {

class InventoryUIHolder : public DisplayItemInfo {
public:
    using CosmeticCallback = std::function<void(int itemType)>;
    using ButtonCallback = std::function<void(const ItemDataHolder& stack, bool equipped)>;

    engine::Ref<CustomButton> cosmeticInspectionCallback;
    bool isEquippmentSlot = false;
    engine::Ref<engine::GameObject> emptyIconImage;
    ItemDataHolder itemRef;
    bool isCosmetic = false;
    int tempItemType = -1;

    /// A press of the customise button calls `callback`(`tempItemType`), except on the ring and
    /// necklace cells, which have no cosmetic looks.
    void InitCosmeticButton(CosmeticCallback callback);
    /// A press of the cell calls `callback`(`itemRef`, true).
    void SetCallback(ButtonCallback callback);
    void InvokeCallback();
    void SetNewEquipment(const ItemDataHolder& stack, bool isEquipmentInventory);
    void SetCosmetic(bool flag);
    void SetCustomizeButtonActive(bool toggle);

private:
    bool ShowsPlaceholder() const;
};

}  // namespace game
