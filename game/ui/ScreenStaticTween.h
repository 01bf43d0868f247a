#pragma once
// Slides a rectangle from StartPos to EndPos over TimeBetweenPoints, jumps back and repeats, for
// as long as it is active.
#include "engine/core/Coroutine.h"
#include "engine/ui/RectTransform.h"

namespace game {

inline constexpr float SCREEN_STATIC_TIME_BETWEEN_POINTS = 3.0f;

class ScreenStaticTween : public engine::Component {
public:
    engine::Ref<engine::RectTransform> staticRect;
    engine::Vector2 StartPos;
    engine::Vector2 EndPos;
    float TimeBetweenPoints = SCREEN_STATIC_TIME_BETWEEN_POINTS;

    void StopMovement();

protected:
    void OnEnable() override;
    void OnDisable() override { StopMovement(); }

private:
    engine::Routine Loop();
    engine::CoroutineHandle loop_;
};

}  // namespace game
