/*
 * Fills one inventory cell and reports clicks on it by index. ConfigureCell binds a stack or
 * blanks the cell, and ShowsAtAGlance decides whether the mark appears for the current tab. The
 * cell keeps a pointer to the stack, which must stay valid until the cell is configured again.
 */
#include "game/shops/ProShopItemInventoryHolder.h"

#include "game/shops/ProShopManager.h"
#include "game/shops/ProShopPrices.h"

namespace game {

void ProShopItemInventoryHolder::Awake() {
    if (callbackButton)
        callbackButton->onClick.AddListener([this] {
            // Both are read at the click, so the callback may be set after Awake, and a blank cell
            // ignores clicks.
            if (callback_ && itemData) callback_(internalIdx);
        });
}

void ProShopItemInventoryHolder::SetCellCallback(CellClickCallback callback) { callback_ = std::move(callback); }

bool ProShopItemInventoryHolder::CanAffordUpgrade(const PurchaseCost& price) { return ProShopPrices::CanAffordUpgrade(price); }

bool ProShopItemInventoryHolder::ShowsAtAGlance(const ItemDataHolder& stack, int tab) {
    const game::Item* item = stack.GetItem();
    if (!item) return false;
    if (tab == ProShopManager::UPGRADE_TAB) {
        // A null price means no upgrade is offered, so there is no mark.
        const PurchaseCost* price = ProShopPrices::UpgradePrice(stack);
        return price && CanAffordUpgrade(*price);
    }
    if (tab == ProShopManager::REFORGE_TAB) {
        // Reforging is marked only at exactly the maximum level and with a further step to take;
        // the price is looked up after that.
        if (stack.GetLevel() != stack.MaxLevel() || !ProShopManager::HasStep(stack)) return false;
        const PurchaseCost* price = ProShopPrices::ReforgePrice(stack, ProShopManager::STEP_PATH_INDEX);
        return price && CanAffordUpgrade(*price);
    }
    return false;
}

void ProShopItemInventoryHolder::ConfigureCell(ItemDataHolder* stack, int index, int tab) {
    internalIdx = index;
    // A stack without an item is treated like no stack at all.
    itemData = stack && stack->GetItem() ? stack : nullptr;
    // A blank cell is made transparent and deaf to input while its object stays active.
    if (cg) {
        cg->alpha = itemData ? 1.0f : 0.0f;
        cg->interactable = itemData != nullptr;
        cg->blocksRaycasts = itemData != nullptr;
    }
    // Clears both marks, since the cell may have shown another stack before.
    if (!itemData) {
        if (scrapCheckMark) scrapCheckMark->SetActive(false);
        SetAtAGlanceSprite(-1, false);
        return;
    }
    SetNewItemInfo(stack->GetItem(), stack->GetLevel(), stack->GetCount(), stack->GetEquipped(), stack->GetPrestiges());
    SetLockIcon(stack->GetLocked());
    if (scrapCheckMark) scrapCheckMark->SetActive(stack->ShouldDelete());
    // The mark rises: the first at-a-glance picture, moving upward.
    if (ShowsAtAGlance(*stack, tab))
        SetAtAGlanceSprite(0, true);
    else
        SetAtAGlanceSprite(-1, false);
}

}  // namespace game
