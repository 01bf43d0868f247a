#pragma once
// Wraps a horizontal row of items round endlessly inside a scroll view: an item that leaves the
// viewport by more than half the row's length reappears at the other end, so dragging or
// gliding never reaches an edge. Put it on the scroll view's object (movement Unrestricted).
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect;

class EndlessScrollRow : public Component {
public:
    /// Takes over placing the items (the content's layout group and size fitter are switched off,
    /// so the row keeps the size and places they gave it).
    void Init(const std::vector<RectTransform*>& items);
    /// Forgets the items and switches back on what `Init` switched off, so a new row lays out again.
    void Reset();
    const std::vector<Ref<RectTransform>>& items() const { return items_; }
    /// Distance after which the row repeats (item step x item count), canvas units.
    float period() const { return period_; }

protected:
    void LateUpdate() override;

private:
    std::vector<Ref<RectTransform>> items_;
    std::vector<Ref<Component>> switchedOff_;
    float period_ = 0.0f;
};

}  // namespace engine
