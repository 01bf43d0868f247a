/*
 * Scrolls a long list through a small pool of reused cells. ReloadData reads the item count, sizes
 * the content for the full list and calls Layout, which grows the pool through EnsurePool, finds
 * the first row to show and gives the pooled cells their positions and item indexes. Later
 * scrolling arrives through ContentMoved and runs Layout again, which then refills just the cells
 * whose index changed. The source is kept as a plain pointer, so it must stay alive for as long as
 * it is set.
 */
#include "engine/ui/RecyclingScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

int RecyclingScrollList::rows() const {
    int cols = std::max(1, columnCount);
    // Rounds up so that a partly filled last row counts: 10 items in 3 columns give (10 + 2) / 3 =
    // 4 rows.
    return (itemCount_ + cols - 1) / cols;
}

int RecyclingScrollList::IndexOf(const GameObject* go) const {
    for (auto& s : cells_)
        if (s.object.get() == go) return s.index;
    return -1;
}

void RecyclingScrollList::ForEachCell(std::function<void(IRecyclingCell&)> fn) {
    cellSetup_ = std::move(fn);
    if (!cellSetup_) return;
    for (auto& s : cells_)
        if (s.object && s.cell) cellSetup_(*s.cell);
}

void RecyclingScrollList::SetDataSource(IRecyclingDataSource* source) {
    source_ = source;
    ReturnToFirst();
}

void RecyclingScrollList::ReloadData() {
    RectTransform* c = content.get();
    if (!c) {
        Debug::LogError("Error: recycling list has no content");
        return;
    }
    itemCount_ = source_ ? std::max(0, source_->GetItemCount(std::max(1, columnCount))) : 0;
    int r = rows();
    // The spacing goes between rows and not after the last: 4 rows of 100 with spacing 10 and
    // padding 20 give 20 + 400 + 30 = 450.
    float height = paddingTop + r * cellSize.y + std::max(0, r - 1) * spacing.y;
    c->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, anchoredPosition.y grows as the content scrolls up, which is
    // how Layout reads it.
    c->SetPivot({0.5f, 1});
    c->SetSizeDelta({c->sizeDelta().x, height});
    Layout(true);
}

void RecyclingScrollList::ReturnToFirst() {
    if (RectTransform* c = content.get()) {
        StopMovement();
        ReloadData();
        c->SetAnchoredPosition({c->anchoredPosition().x, 0.0f});
        // ReloadData has just laid the cells out for the old scroll position, and setting the
        // content position directly does not raise ContentMoved, so a second Layout has to follow.
        for (auto& s : cells_) s.index = -1;
        Layout(true);
    }
}

void RecyclingScrollList::RefreshVisibleCells() {
    if (!source_) return;
    for (auto& s : cells_)
        if (s.object && s.object->activeSelf() && s.index >= 0 && s.cell) source_->SetCell(*s.cell, s.index);
}

void RecyclingScrollList::EnsurePool(int size) {
    // Drops slots whose object has been destroyed. The pool never shrinks otherwise; Layout hides
    // the cells it does not need.
    std::erase_if(cells_, [](const CellSlot& s) { return !s.object; });
    while (static_cast<int>(cells_.size()) < size) {
        GameObject* parent = content->gameObject();
        GameObject* go = cellFactory ? cellFactory(parent) : (!cellTemplate.empty() ? Templates::Instantiate(cellTemplate, parent) : nullptr);
        if (!go) {
            Debug::LogError("Error: recycling list cannot make a cell");
            return;
        }
        CellSlot slot;
        slot.object = go;
        for (auto& comp : go->components())
            if (auto* cell = dynamic_cast<IRecyclingCell*>(comp.get())) {
                slot.cell = cell;
                break;
            }
        if (!slot.cell) Debug::LogError("Error: recycling list cell has no cell component");
        if (cellSetup_ && slot.cell) cellSetup_(*slot.cell);
        cells_.push_back(slot);
    }
}

void RecyclingScrollList::ContentMoved() {
    // Ignores moves raised while Layout is still running, for example by a source that scrolls the
    // list from SetCell.
    if (!placing_) Layout(false);
}

void RecyclingScrollList::Layout(bool forceFill) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return;
    placing_ = true;
    int cols = std::max(1, columnCount);
    float rowStep = cellSize.y + spacing.y;
    int totalRows = rows();
    // The extra row covers the one partly scrolled out at the top: a viewport of 400 with a row
    // step of 110 gives 4 + 1 = 5 rows.
    int visibleRows = rowStep > 0 ? static_cast<int>(std::ceil(v->rect().height / rowStep)) + 1 : 1;
    int poolRows = std::min(totalRows, visibleRows);
    EnsurePool(poolRows * cols);
    // How far the content has been scrolled up, in its own units.
    float scrolled = std::max(0.0f, c->anchoredPosition().y - paddingTop);
    int firstRow = rowStep > 0 ? static_cast<int>(std::floor(scrolled / rowStep)) : 0;
    // Stops early enough that the pool's last row is never past the end of the list.
    firstRow = std::clamp(firstRow, 0, std::max(0, totalRows - poolRows));
    float width = c->rect().width;
    float rowWidth = cols * cellSize.x + (cols - 1) * spacing.x;
    float left = (width - rowWidth) * 0.5f;
    // Each pooled cell keeps a row slot modulo the pool, so scrolling refills only the cells that
    // wrapped round.
    for (size_t k = 0; k < cells_.size(); ++k) {
        CellSlot& s = cells_[k];
        GameObject* go = s.object.get();
        if (!go) continue;
        int slotRow = static_cast<int>(k) / cols, col = static_cast<int>(k) % cols;
        // With no rows poolRows is 0, so each cell leaves here before the modulo below could
        // divide by zero.
        if (slotRow >= poolRows) {
            go->SetActive(false);
            s.index = -1;
            continue;
        }
        // Picks the row in the window that equals slotRow modulo poolRows; the added poolRows
        // keeps the remainder from being negative. With firstRow 5 and 4 pool rows, slot 2 shows
        // row 6 and slot 1 row 5; at firstRow 6, slot 2 keeps row 6 and slot 1 jumps to row 9.
        int row = firstRow + ((slotRow - firstRow) % poolRows + poolRows) % poolRows;
        int index = row * cols + col;
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        if (rt) {
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetPivot({0, 1});
            rt->SetSizeDelta(cellSize);
            rt->SetAnchoredPosition({left + col * (cellSize.x + spacing.x), -(paddingTop + row * rowStep)});
        }
        if (!go->activeSelf()) go->SetActive(true);
        if (forceFill || s.index != index) {
            s.index = index;
            if (source_ && s.cell) source_->SetCell(*s.cell, index);
        }
    }
    placing_ = false;
}

}  // namespace engine
