#pragma once
// The recycled cell of the scrolling inventory grids: an item slot showing one owned stack, faded
// out and untouchable past the end of the list, with the better/worse mark against what the player
// wears in the same slot.
#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingScrollList.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ui/DisplayItemInfo.h"

namespace game {

class InventoryUIHolderDynamicScroll : public DisplayItemInfo, public engine::IRecyclingCell {
public:
    using ButtonCallback = std::function<void(const ItemDataHolder& stack, bool equipped)>;

    engine::Ref<engine::CanvasGroup> cg;
    /// The stack shown; no definition past the end of the list.
    ItemDataHolder itemRef;
    int internalIdx = -1;

    int Index() const { return internalIdx; }
    void SetIndex(int index) { internalIdx = index; }
    /// A press of the cell calls `callback`(`itemRef`, false).
    void SetCallback(ButtonCallback callback);
    /// Shows `stack` (none: the cell past the end of the list) as cell `cellIndex`.
    void ConfigureCell(const ItemDataHolder* stack, int cellIndex);
    /// Mark 0 when the stack's total beats the worn item's of its slot, 1 when below, none when
    /// equal; materials and consumables get none.
    void UpdateAtAGlance();
    const ItemDataHolder& GetItemRef() const { return itemRef; }
};

}  // namespace game
