#pragma once
// A cell of the pro shop's item grid: an item slot for one listed stack with its scrap check mark
// and the open tab's at-a-glance mark (an affordable upgrade, or an affordable rarity or prestige
// step). Past the end of the lists the cell is clear and takes no touches.
#include <functional>

#include "engine/ui/Canvas.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PurchaseCost.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/ui/GameRecyclingScrollList.h"

namespace game {

class ProShopItemInventoryHolder : public DisplayItemInfo, public ICallbackCell {
public:
    using ClickCallback = std::function<void(ItemDataHolder* data)>;

    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::GameObject> scrapCheckMark;
    /// The stack shown; none past the end of the lists.
    ItemDataHolder* itemData = nullptr;
    int internalIdx = -1;

    /// Shows `stack` (none: an empty cell) as grid index `index` for the tab `tab`.
    void ConfigureCell(ItemDataHolder* stack, int index, int tab);
    void SetCellCallback(CellClickCallback callback) override;
    /// The grid's affordability test of a price (the town discounts applied).
    static bool CanAffordUpgrade(const PurchaseCost& price);
    /// Whether the tab's at-a-glance mark shows for a stack.
    static bool ShowsAtAGlance(const ItemDataHolder& stack, int tab);

protected:
    void Awake() override;

private:
    CellClickCallback callback_;
};

}  // namespace game
