/*
 * Start reads the content's width once and subscribes to the scroll view, whose every change then
 * repositions the layer through Apply.
 */
#include "game/ui/ScrollParallaxEffect.h"

namespace game {

void ScrollParallaxEffect::Start() {
    if (!parentScroll || !thisRect) return;
    contentRect = parentScroll->content;
    contentWidth = contentRect ? contentRect->rect().width : 0.0f;
    engine::Ref<ScrollParallaxEffect> self(this);
    parentScroll->onValueChanged.AddListener([self](engine::Vector2) {
        if (self) self->Apply();
    });
    Apply();
}

void ScrollParallaxEffect::Apply() {
    if (!parentScroll || !thisRect) return;
    // With amount 0.5 and width 2000, position 0 gives -1000, 0.5 gives -500 and 1 gives 0.
    float x = (parentScroll->horizontalNormalizedPosition() - 1.0f) * parallaxAmount * contentWidth;
    thisRect->SetAnchoredPosition({x, 0.0f});
}

}  // namespace game
