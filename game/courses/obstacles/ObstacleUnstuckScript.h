#pragma once
// A volume that nudges a slow ball sideways so it cannot stay wedged against an obstacle.
#include "engine/core/Core.h"

namespace game {

class ObstacleUnstuckScript : public engine::Component {
public:
    static constexpr float DEFAULT_FORCE_MOD = 5.0f;
    /// Balls faster than this are left alone.
    static constexpr float MAX_NUDGE_SPEED = 10.0f;

    void OnTriggerStay(engine::Collider& other) override;

    float forceMod = DEFAULT_FORCE_MOD;
};

}  // namespace game
