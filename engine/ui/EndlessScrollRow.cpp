/*
 * Keeps a row of items centred round the viewport by moving stragglers one whole period at a time.
 * Init lets the layout place the items once, switches it off and measures the period; LateUpdate
 * then compares each item with the viewport's centre. Reset undoes Init.
 */
#include "engine/ui/EndlessScrollRow.h"

#include <cmath>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void EndlessScrollRow::Init(const std::vector<RectTransform*>& items) {
    Reset();
    auto* scroll = GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (content) {
        // Must come before the switching off, since the period below is measured from the places
        // this layout gives.
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        auto off = [this](Component* c) {
            // Components already off are not recorded, so Reset does not turn them on.
            if (!c->enabled()) return;
            c->SetEnabled(false);
            switchedOff_.emplace_back(c);
        };
        for (auto* g : content->gameObject()->GetComponents<LayoutGroup>()) off(g);
        for (auto* f : content->gameObject()->GetComponents<ContentSizeFitter>()) off(f);
    }
    for (auto* i : items)
        if (i) items_.emplace_back(i);
    if (items_.size() >= 2) {
        // The first two items stand for the spacing of all: three items 120 apart give a period of
        // 360, in either direction.
        float step = items_[1]->anchoredPosition().x - items_[0]->anchoredPosition().x;
        period_ = std::fabs(step) * static_cast<float>(items_.size());
    } else if (items_.size() == 1) {
        period_ = items_[0]->rect().width;
    }
}

void EndlessScrollRow::Reset() {
    for (auto& c : switchedOff_)
        if (c) c->SetEnabled(true);
    switchedOff_.clear();
    items_.clear();
    period_ = 0.0f;
}

void EndlessScrollRow::LateUpdate() {
    auto* scroll = GetComponent<ScrollRect>();
    RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (!view || period_ <= 0.0f) return;
    float centre = view->rect().center().x;
    for (auto& ref : items_) {
        RectTransform* item = ref.get();
        if (!item) continue;
        // Where the item's centre sits along the viewport, in the viewport's units.
        float x = view->InverseTransformPoint(item->worldCenter()).x - centre;
        // The period is in viewport units but anchoredPosition is in the parent's, so it goes
        // through world space to allow for different scales.
        Vector3 unit = view->TransformVector({period_, 0, 0});
        Transform* parent = item->parent();
        float shift = parent ? parent->InverseTransformVector(unit).x : unit.x;
        // With a period of 500, an item at -260 moves to 240. One step is made per frame.
        Vector2 p = item->anchoredPosition();
        if (x < -period_ * 0.5f) p.x += shift;
        else if (x > period_ * 0.5f) p.x -= shift;
        else continue;
        item->SetAnchoredPosition(p);
    }
}

}  // namespace engine
