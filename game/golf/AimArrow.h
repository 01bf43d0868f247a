#pragma once
// One aim arrow: a decal projected onto the track; its field of view sets its size.
#include "engine/core/Core.h"

namespace game {

class AimArrow : public engine::Component {
public:
    static constexpr float FULL_FOV = 15.0f;
    static constexpr float SMALL_FOV = 5.0f;
    float fieldOfView = SMALL_FOV;
};

}  // namespace game
