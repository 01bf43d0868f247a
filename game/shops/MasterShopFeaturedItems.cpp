/*
 * Builds the carousel's tiles and dots from a list of offers, then keeps the selected dot, the
 * name and the countdown in step with the tile in view. InitNewOffers fills currentFeaturedItems
 * through AddTile, and a tile's place in that vector is also its dot's index. lastIdx is the
 * shared cursor: UpdateUI moves it and the AutoScroll coroutine works out the next tile from it. A
 * rebuild, a drag, the error overlay and hiding the object each stop that coroutine.
 */
#include "game/shops/MasterShopFeaturedItems.h"

#include "engine/ui/EndlessScrollRow.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/ui/ScrollSnap.h"

namespace game {

namespace C = AllGameConstants;

void MasterShopFeaturedItems::InitNewOffers(const ShopItems& offers, MasterShopItem::ViewItemPurchaseData callback,
                                            MasterShopTradeItemSO* salePotion, bool isRefresh) {
    if (errorLoadingObject) errorLoadingObject->SetActive(false);
    // A waiting AutoScroll holds an index worked out for the old list, so it ends before the list
    // is replaced.
    StopAutoScroll();
    // Hidden at once: destruction waits for the frame's end, and the row's layout must not count them.
    for (auto& tile : currentFeaturedItems)
        if (tile) {
            tile->gameObject()->SetActive(false);
            engine::Object::Destroy(tile->gameObject());
        }
    currentFeaturedItems.clear();
    // AddTile registers each new tile with sp, so the old buttons must go first or sp's indices
    // would stop matching currentFeaturedItems.
    if (sp) sp->ClearAllButtons();
    if (endlessScroll) endlessScroll->Reset();
    for (MasterShopTradeItemSO* offer : offers.items)
        if (offer) AddTile(offer, SaleType::LIMITED, callback);
    if (salePotion) AddTile(salePotion, SaleType::SALE, callback);

    // Dots are pooled and never removed: with five dots and three tiles, dots 3 and 4 are hidden
    // below. A null from the template is stored too, which lets the loop end.
    const size_t count = currentFeaturedItems.size();
    while (itemIndexObjects.size() < count && indexTemplate && indexParent) itemIndexObjects.emplace_back(indexTemplate(indexParent.get()));
    for (size_t i = 0; i < itemIndexObjects.size(); ++i) {
        if (!itemIndexObjects[i]) continue;
        itemIndexObjects[i]->gameObject()->SetActive(i < count);
        itemIndexObjects[i]->SetColor(GameColors::MASTER_SHOP_UNSELECTED_INDEX);
    }
    if (count > 0 && !isRefresh && itemIndexObjects[0]) itemIndexObjects[0]->SetColor(GameColors::MASTER_SHOP_SELECTED_INDEX);
    if (sp) sp->Init();
    LayOutRow();
    // While hidden, this part is left to OnEnable. With no tiles, UpdateUI(0) shows the overlay
    // and StartAutoScroll then does nothing.
    if (gameObject()->activeInHierarchy()) {
        lastIdx = 0;
        UpdateUI(0);
        MoveNow(0);
        StartAutoScroll();
    }
}

void MasterShopFeaturedItems::LayOutRow() {
    if (!endlessScroll) return;
    std::vector<engine::RectTransform*> row;
    for (auto& tile : currentFeaturedItems)
        if (tile) row.push_back(dynamic_cast<engine::RectTransform*>(tile->transform()));
    endlessScroll->Init(row);
}

// The empty price text makes InitShopItem leave the price labels alone. The tile joins sp and the
// vector together, which keeps their order equal.
void MasterShopFeaturedItems::AddTile(MasterShopTradeItemSO* offer, SaleType banner, const MasterShopItem::ViewItemPurchaseData& callback) {
    if (!itemTemplate || !itemParent) return;
    MasterShopItem* tile = itemTemplate(itemParent.get());
    if (!tile) return;
    tile->InitCallback(callback);
    tile->InitShopItem(offer, "", banner, "");
    if (sp) sp->AddNewButton(tile->gameObject());
    currentFeaturedItems.emplace_back(tile);
}

// An index past the end of a filled row changes nothing: with four tiles, 4 is ignored while -1
// brings up the overlay.
void MasterShopFeaturedItems::UpdateUI(int idx) {
    if (idx < 0 || idx >= static_cast<int>(currentFeaturedItems.size()) || !currentFeaturedItems[static_cast<size_t>(idx)]) {
        // An index past the tiles is what a drag reports on an empty row; a negative one switches off.
        if (idx < 0 || currentFeaturedItems.empty()) DisableFeaturedItems();
        return;
    }
    // The old dot is cleared before the new one is lit, so a call with idx equal to lastIdx still
    // ends with the dot selected.
    if (lastIdx >= 0 && lastIdx < static_cast<int>(itemIndexObjects.size()) && itemIndexObjects[static_cast<size_t>(lastIdx)])
        itemIndexObjects[static_cast<size_t>(lastIdx)]->SetColor(GameColors::MASTER_SHOP_UNSELECTED_INDEX);
    lastIdx = idx;
    if (idx < static_cast<int>(itemIndexObjects.size()) && itemIndexObjects[static_cast<size_t>(idx)])
        itemIndexObjects[static_cast<size_t>(idx)]->SetColor(GameColors::MASTER_SHOP_SELECTED_INDEX);
    const MasterShopItem& tile = *currentFeaturedItems[static_cast<size_t>(idx)];
    if (offerName) offerName->SetText(tile.GetItemName());
    if (offerTime) offerTime->SetText("Leaving in " + tile.GetCurrentTimeRemaining());
}

void MasterShopFeaturedItems::DisableFeaturedItems() {
    StopAutoScroll();
    if (errorLoadingObject) errorLoadingObject->SetActive(true);
}

// The overlay's own active flag is the only record of this state; with no overlay object the
// carousel counts as enabled.
bool MasterShopFeaturedItems::IsDisabled() const { return errorLoadingObject && errorLoadingObject->activeSelf(); }

void MasterShopFeaturedItems::EndDragEvent() {
    if (currentFeaturedItems.empty()) {
        DisableFeaturedItems();
        return;
    }
    UpdateUI(sp ? sp->GetCurrentLookedAtButton() + 1 : 0);
    StartAutoScroll();
}

void MasterShopFeaturedItems::StopAutoScroll() {
    if (autoScroll_.running()) autoScroll_.Stop();
    autoScroll_ = {};
}

// Stopping first means repeated calls leave one coroutine running, not several.
void MasterShopFeaturedItems::StartAutoScroll() {
    StopAutoScroll();
    if (!IsDisabled() && !currentFeaturedItems.empty()) autoScroll_ = StartCoroutine(AutoScroll());
}

void MasterShopFeaturedItems::MoveNow(int idx) {
    if (sp && idx < static_cast<int>(currentFeaturedItems.size())) sp->MoveToSpecificIndex(idx, 0.0f);
}

engine::Routine MasterShopFeaturedItems::AutoScroll() {
    co_await engine::WaitForSeconds{C::MASTER_SHOP_TIME_BETWEEN_FEATURE_ITEMS};
    while (!currentFeaturedItems.empty()) {
        // lastIdx is read afresh on each pass, so a position set by UpdateUI in between is
        // respected. With four tiles, 3 gives 4, which wraps to 0.
        int next = lastIdx + 1;
        if (next >= static_cast<int>(currentFeaturedItems.size())) next = 0;
        if (sp) sp->MoveToSpecificIndex(next);
        co_await engine::WaitForSeconds{C::MASTER_SHOP_AUTO_SCROLL};
        // The dot and texts change after the scroll wait, not when the move begins.
        UpdateUI(next);
        co_await engine::WaitForSeconds{C::MASTER_SHOP_TIME_BETWEEN_FEATURE_ITEMS};
    }
}

void MasterShopFeaturedItems::ResetFeaturedListScroll() {
    EndDragEvent();
    // The scroll goes back to its start before the move, so the first tile ends up centred.
    if (sp) sp->ResetScrollPosition();
    MoveNow(0);
    // The position is read from sp again after the move, so the dot and name follow where the row
    // now stands.
    EndDragEvent();
}

void MasterShopFeaturedItems::Start() {
    if (!IsDisabled()) MoveNow(0);
}

void MasterShopFeaturedItems::OnEnable() {
    if (!IsDisabled()) StartCoroutine(ResetAfterShown());
}

void MasterShopFeaturedItems::OnDisable() { StopAutoScroll(); }

engine::Routine MasterShopFeaturedItems::ResetAfterShown() {
    co_await engine::WaitForSeconds{RESET_DELAY};
    // The overlay may have come up during the wait, so the state is tested a second time.
    if (IsDisabled()) co_return;
    // Offers that came while the shop was closed were laid out with no tile in view, all in one
    // place: the row is placed again now that its tiles take part in the layout.
    LayOutRow();
    ResetFeaturedListScroll();
}

}  // namespace game
