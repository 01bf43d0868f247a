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
    /// Takes over placing the items (the content's layout group is switched off).
    void Init(const std::vector<RectTransform*>& items);
    /// Forgets the items.
    void Reset();
    const std::vector<Ref<RectTransform>>& items() const { return items_; }
    /// Distance after which the row repeats (item step x item count), canvas units.
    float period() const { return period_; }

protected:
    void LateUpdate() override;

private:
    std::vector<Ref<RectTransform>> items_;
    float period_ = 0.0f;
};

}  // namespace engine
