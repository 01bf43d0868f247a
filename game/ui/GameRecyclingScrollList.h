#pragma once
// The toolkit's recycling list with what the game's screens add: it scrolls only while it holds
// more than SizeToStopScroll items, returns to its top, refreshes its visible cells and hands a
// cell-click callback to its cells.
#include <functional>

#include "engine/ui/RecyclingScrollList.h"

namespace game {

/// Called with the item index of the cell tapped.
using CellClickCallback = std::function<void(int index)>;

/// A recycled cell that reports taps.
class ICallbackCell : public engine::IRecyclingCell {
public:
    virtual void SetCellCallback(CellClickCallback callback) = 0;
};

class GameRecyclingScrollList : public engine::RecyclingScrollList {
public:
    int SizeToStopScroll = 0;

    /// Enables dragging when the source holds more than SizeToStopScroll items; otherwise
    /// disables it, returns to the top and stops any movement.
    void ShouldScroll();
    void ScrollUp();
    void UpdateAllViewedCells() { RefreshVisibleCells(); }
    void SetInventoryCallback(CellClickCallback callback);
};

}  // namespace game
