#pragma once
// A background layer that lags behind a horizontal scroll view: at the right end it sits at 0, at
// the left end it trails by parallaxAmount of the content's width.
#include "engine/ui/ScrollRect.h"

namespace game {

inline constexpr float SCROLL_PARALLAX_AMOUNT = 0.5f;

class ScrollParallaxEffect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> thisRect;
    engine::Ref<engine::ScrollRect> parentScroll;
    float parallaxAmount = SCROLL_PARALLAX_AMOUNT;
    engine::Ref<engine::RectTransform> contentRect;
    float contentWidth = 0.0f;

    void Apply();

protected:
    void Start() override;
};

}  // namespace game
