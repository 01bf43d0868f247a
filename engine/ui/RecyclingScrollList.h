#pragma once
// A vertical scroll view that shows a long list through a small pool of reused cells.
//
// The data source answers how many items there are for the list's column count and fills a cell
// for an item index. Cells are made by cellFactory (or the template named cellTemplate) as the
// viewport needs them: enough rows to cover the viewport plus one, so a list of any length uses
// about (visible rows + 1) x columns cells. Rows are filled complete: the last row's cells past the
// end are handed to the source too (it shows them empty). Content and cells are laid out by the
// list itself (top-left first, row by row).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"

namespace engine {

/// Marks a component as a recycled cell (a cell object's first such component is the cell).
class IRecyclingCell {
public:
    virtual ~IRecyclingCell() = default;
};

class IRecyclingDataSource {
public:
    virtual ~IRecyclingDataSource() = default;
    virtual int GetItemCount(int columnCount) = 0;
    virtual void SetCell(IRecyclingCell& cell, int index) = 0;
};

class RecyclingScrollList : public ScrollRect {
public:
    int columnCount = 1;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    float paddingTop = 0.0f;
    /// Makes a cell object under the given parent (the content).
    std::function<GameObject*(GameObject* parent)> cellFactory;
    /// Used when no factory is set.
    std::string cellTemplate;

    IRecyclingDataSource* dataSource() const { return source_; }
    /// Sets the source and fills the list from the top.
    void SetDataSource(IRecyclingDataSource* source);
    /// Rebuilds for the source's current item count, keeping the scroll position when possible.
    void ReloadData();
    /// Back to the first item: content at the top, pooled cells refilled from item 0.
    void ReturnToFirst();
    /// Refills every visible cell from its current index.
    void RefreshVisibleCells();
    int itemCount() const { return itemCount_; }

    struct CellSlot {
        Ref<GameObject> object;
        IRecyclingCell* cell = nullptr;
        int index = -1;
    };
    const std::vector<CellSlot>& cells() const { return cells_; }
    /// Index the cell object currently shows, or -1.
    int IndexOf(const GameObject* cellObject) const;
    /// Runs for every cell made from now on and every existing one (cell-click callbacks).
    void ForEachCell(std::function<void(IRecyclingCell&)> fn);

protected:
    void ContentMoved() override;

private:
    void Layout(bool forceFill);
    void EnsurePool(int size);
    int rows() const;

    IRecyclingDataSource* source_ = nullptr;
    int itemCount_ = 0;
    std::vector<CellSlot> cells_;
    std::function<void(IRecyclingCell&)> cellSetup_;
    bool placing_ = false;
};

}  // namespace engine
