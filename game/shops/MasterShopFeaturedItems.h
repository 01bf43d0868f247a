#pragma once
// The featured carousel at the top of the master shop: the server's limited offers and then the
// daily sale offer, one tile at a time, with index dots, the offer's name and its "Leaving in"
// countdown. It moves on by itself every few seconds; a drag takes over until it ends. Without a
// connection it shows its no-connection overlay until the next offers arrive.
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/shops/MasterShopItem.h"

namespace engine {
class EndlessScrollRow;
}

namespace game {

class ScrollSnap;

class MasterShopFeaturedItems : public engine::Component {
public:
    /// Waits before the carousel resets its scroll after it is shown, seconds.
    static constexpr float RESET_DELAY = 0.01f;

    engine::Ref<engine::GameObject> errorLoadingObject;
    engine::Ref<engine::Text> offerName;
    engine::Ref<engine::Text> offerTime;
    engine::Ref<engine::GameObject> indexParent;
    std::function<engine::Image*(engine::GameObject* parent)> indexTemplate;
    engine::Ref<engine::GameObject> itemParent;
    /// Makes a carousel tile (a tile without a name label) under the parent.
    std::function<MasterShopItem*(engine::GameObject* parent)> itemTemplate;
    engine::Ref<ScrollSnap> sp;
    /// Wraps the tile row round, so the move from the last tile to the first goes on forwards.
    engine::Ref<engine::EndlessScrollRow> endlessScroll;

    std::vector<engine::Ref<engine::Image>> itemIndexObjects;
    std::vector<engine::Ref<MasterShopItem>> currentFeaturedItems;
    int lastIdx = 0;

    void InitNewOffers(const ShopItems& offers, MasterShopItem::ViewItemPurchaseData callback, MasterShopTradeItemSO* salePotion,
                       bool isRefresh);
    void UpdateUI(int idx);
    void DisableFeaturedItems();
    bool IsDisabled() const;
    void StartDragEvent() { StopAutoScroll(); }
    void EndDragEvent();
    void StopAutoScroll();
    void ResetFeaturedListScroll();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AutoScroll();
    engine::Routine ResetAfterShown();
    void AddTile(MasterShopTradeItemSO* offer, SaleType banner, const MasterShopItem::ViewItemPurchaseData& callback);
    void StartAutoScroll();
    void MoveNow(int idx);
    /// Places the tiles in a row and hands them to the wrap-round.
    void LayOutRow();

    engine::CoroutineHandle autoScroll_;
};

}  // namespace game
