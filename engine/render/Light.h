#pragma once
// Lights. Our lit shaders use the brightest enabled directional light (the "Sun") plus the
// ambient colour of the render settings; other lights are kept for the game to read and set.
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color(1, 1, 1, 1);
    float intensity = 1.0f;
    /// Metres; point and spot lights only.
    float range = 10.0f;

    /// The directional light that lights the scene: the render settings' sun when set and
    /// enabled, else the enabled directional light of highest intensity; none without one.
    static Light* Sun();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
