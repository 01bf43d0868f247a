#pragma once
// A title text bent along a curve whose colour cycles through a list.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/Text.h"

namespace game {

inline constexpr float CURVE_TEXT_SCALE = 1.0f;
inline constexpr float CURVE_TEXT_TIME_TO_SWITCH_COLORS = 1.0f;
/// Step used to measure the curve's slope under a character.
inline constexpr float CURVE_TEXT_SLOPE_STEP = 0.0001f;

class CurveAndColorText : public engine::Component {
public:
    engine::AnimationCurve VertexCurve =
        engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}});
    float CurveScale = CURVE_TEXT_SCALE;
    engine::Ref<engine::Text> TextToCurve;
    std::vector<engine::Color> LerpColors;
    float TimeToSwitchColors = CURVE_TEXT_TIME_TO_SWITCH_COLORS;

    /// One warp pass (each frame while the text changes).
    void WarpText();

protected:
    void Start() override;

private:
    engine::Routine ColorLoop();
    engine::Routine WarpLoop();
};

}  // namespace game
