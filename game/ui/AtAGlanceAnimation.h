#pragma once
// A small indicator that drifts up or down while fading out, then starts again, while active.
#include "engine/core/Coroutine.h"
#include "engine/ui/Graphic.h"

namespace game {

inline constexpr float AT_A_GLANCE_MOVE_OFFSET = 5.0f;
inline constexpr float AT_A_GLANCE_TIME_TO_ANIMATE = 0.75f;

class AtAGlanceAnimation : public engine::Component {
public:
    engine::Ref<engine::Image> srcImg;
    float currentOpacity = 0.0f;
    float moveOffset = AT_A_GLANCE_MOVE_OFFSET;
    float currentMoveOffset = 0.0f;
    float timeToAnimate = AT_A_GLANCE_TIME_TO_ANIMATE;
    engine::Vector2 orginPos;

    /// A starting alpha of 0 keeps the indicator invisible.
    void SetAnimationParams(float startingAlpha, bool moveUpward);
    void ResetAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Loop();
    engine::CoroutineHandle loop_;
};

}  // namespace game
