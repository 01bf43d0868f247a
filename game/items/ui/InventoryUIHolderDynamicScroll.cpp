/*
 * Fills one reusable cell of a scrolling item list and compares its stack with what is worn.
 * ConfigureCell copies the stack into itemRef, and both the press callback and UpdateAtAGlance
 * read that copy, so the cell has to be configured first.
 */
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"

#include "game/core/AllGameConstants.h"
#include "game/items/PlayerInventoryManager.h"

namespace game {

void InventoryUIHolderDynamicScroll::SetCallback(ButtonCallback callback) {
    // itemRef is read at the moment of the press, so one listener serves each stack the cell is
    // given later.
    if (callbackButton) callbackButton->onClick.AddListener([this, callback = std::move(callback)] { callback(itemRef, false); });
    CleanUp(false, 0);
}

void InventoryUIHolderDynamicScroll::ConfigureCell(const ItemDataHolder* stack, int cellIndex) {
    internalIdx = cellIndex;
    itemRef = stack ? *stack : ItemDataHolder();
    const bool shown = stack && stack->GetItem();
    if (cg) {
        cg->alpha = shown ? 1.0f : 0.0f;
        cg->interactable = shown;
        cg->blocksRaycasts = shown;
    }
    if (!shown) return;
    SetNewItemInfo(stack->GetItem(), stack->GetLevel(), stack->GetCount(), false, stack->GetPrestiges());
    SetLockIcon(stack->GetLocked());
}

void InventoryUIHolderDynamicScroll::UpdateAtAGlance() {
    const game::Item* item = itemRef.GetItem();
    if (!item) return;
    if (!IsEquipmentType(item->TypeOfItem)) {
        SetAtAGlanceSprite(-1, false);
        return;
    }
    const std::vector<int>& slots = AllGameConstants::ENUM_TO_EQUIP_INDEX();
    const size_t type = static_cast<size_t>(item->TypeOfItem);
    // A type past the table takes its last entry: with 10 entries, type 12 reads slots[9]. A
    // negative entry becomes a huge index, fails the size check below and leaves the worn total at
    // 0.
    const size_t slot = static_cast<size_t>(slots[type < slots.size() ? type : slots.size() - 1]);
    const auto& worn = PlayerInventoryManager::Instance()->PlayerEquipment;
    const int wornTotal = slot < worn.size() ? worn[slot].GetTotalStats() : 0;
    const int total = itemRef.GetTotalStats();
    if (total > wornTotal)
        SetAtAGlanceSprite(0, true);
    else if (total < wornTotal)
        SetAtAGlanceSprite(1, false);
    else
        SetAtAGlanceSprite(-1, false);
}

}  // namespace game
