#include "game/ui/GameRecyclingScrollList.h"

namespace game {

void GameRecyclingScrollList::ShouldScroll() {
    if (!dataSource()) {
        SetEnabled(true);
        return;
    }
    if (dataSource()->GetItemCount(columnCount) > SizeToStopScroll) {
        SetEnabled(true);
        return;
    }
    SetEnabled(false);
    ScrollUp();
    StopMovement();
}

void GameRecyclingScrollList::ScrollUp() {
    // The cells are placed from the content's movement, so returning to the first item refills them.
    ReturnToFirst();
    SetVerticalNormalizedPosition(1.0f);
    StopMovement();
}

void GameRecyclingScrollList::SetInventoryCallback(CellClickCallback callback) {
    ForEachCell([callback](engine::IRecyclingCell& cell) {
        if (auto* c = dynamic_cast<ICallbackCell*>(&cell)) c->SetCellCallback(callback);
    });
}

}  // namespace game
