/*
 * Shows the item worn in one equipment slot and reports presses on the cell and on its customise
 * button. SetNewEquipment stores the stack in itemRef and the item's type in tempItemType; the
 * button listeners read both at the time of the press, so callbacks registered once keep working
 * as the equipment changes. The same itemRef decides whether the cell counts as empty, so
 * SetCustomizeButtonActive should follow SetNewEquipment.
 */
#include "game/items/ui/InventoryUIHolder.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AllGameConstants.h"

namespace game {

void InventoryUIHolder::InitCosmeticButton(CosmeticCallback callback) {
    // The cell's place among its siblings tells which slot it is, so it must already be in its
    // final place.
    const int position = transform()->GetSiblingIndex();
    if (position == AllGameConstants::HIERARCHY_INDEX_OF_RING || position == AllGameConstants::HIERARCHY_INDEX_OF_NECKLACE) return;
    if (!cosmeticInspectionCallback) return;
    cosmeticInspectionCallback->onClick.AddListener([this, callback = std::move(callback)] { callback(tempItemType); });
}

void InventoryUIHolder::SetCallback(ButtonCallback callback) {
    if (callbackButton) callbackButton->onClick.AddListener([this, callback = std::move(callback)] { callback(itemRef, true); });
    CleanUp(false, 0);
}

void InventoryUIHolder::InvokeCallback() {
    if (callbackButton) callbackButton->Press();
}

bool InventoryUIHolder::ShowsPlaceholder() const {
    // The namespace is spelled out because the inherited picture member Item hides the class name.
    const game::Item* item = itemRef.GetItem();
    // An empty slot may still hold a definition, one with no drop location, whose picture and type
    // remain usable.
    return !item || item->CourseDropLocation == CourseDropLocation::NONE;
}

void InventoryUIHolder::SetNewEquipment(const ItemDataHolder& stack, bool isEquipmentInventory) {
    // Stored first, because ShowsPlaceholder below reads itemRef and not the argument.
    itemRef = stack;
    const game::Item* item = stack.GetItem();
    if (isEquipmentInventory) {
        const bool placeholder = ShowsPlaceholder();
        if (emptyIconImage) {
            emptyIconImage->SetActive(placeholder);
            // The empty slot shows what belongs in it, faint.
            if (placeholder && item)
                ShowItemPicture(emptyIconImage->GetComponent<engine::Image>(), item->ItemSprite, PictureSlotOf(*item),
                                emptyIconImage->GetComponentInChildren<engine::Text>(true));
        }
        const int type = item ? static_cast<int>(item->TypeOfItem) : -1;
        // The cosmetic marker survives only a change to another real item of the same type. A
        // different type or an empty slot clears it.
        if (type != tempItemType || placeholder) {
            isCosmetic = false;
            SetCosmetic(false);
        }
        tempItemType = type;
    }
    SetNewItemInfo(item, stack.GetLevel(), 1, false, stack.GetPrestiges());
    // Sized once the item's own picture is in: sized before, it took the last item's size.
    if (isEquipmentInventory)
        if (engine::Image* picture = Item.get()) {
            picture->SetNativeSize();
            const auto* equipment = dynamic_cast<const EquippableItems*>(item);
            // Anything that is not equipment goes back to the zero offset, so the previous item's
            // offset does not linger.
            if (auto* rect = picture->rectTransform()) rect->SetAnchoredPosition(equipment ? equipment->EquippedOffset : engine::Vector2{});
        }
}

void InventoryUIHolder::SetCosmetic(bool flag) {
    isCosmetic = flag;
    // A cell with too few children has no marker to switch and only keeps the flag.
    if (AllGameConstants::HIERARCHY_COSMETIC_ICON_INDEX < gameObject()->childCount())
        gameObject()->GetChild(AllGameConstants::HIERARCHY_COSMETIC_ICON_INDEX)->SetActive(flag);
}

void InventoryUIHolder::SetCustomizeButtonActive(bool toggle) {
    CustomButton* button = cosmeticInspectionCallback.get();
    if (!button) return;
    button->gameObject()->SetActive(toggle);
    // On an empty slot the button can be visible, but it takes no presses and its first child is
    // hidden.
    const bool usable = !ShowsPlaceholder();
    button->SetInteractable(usable);
    if (button->gameObject()->childCount() > 0) button->gameObject()->GetChild(0)->SetActive(usable);
}

}  // namespace game
