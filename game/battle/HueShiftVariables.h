#pragma once
// An entity's colour shifts: hue shift (degrees), saturation factor and brightness factor for its
// normal look, as a boss or on a hardcore run, and as a boss on a hardcore run.
#include "engine/core/Math.h"

namespace game {

struct HueShiftVariables {
    engine::Vector3 normHSV{0, 1, 1};
    engine::Vector3 bossHSV{0, 1, 1};
    engine::Vector3 HCbossHSV{0, 1, 1};

    /// The triple for an entity: the normal one when it is neither a boss nor on a hardcore run,
    /// the boss one when exactly one of the two holds, the hardcore boss one when both do.
    engine::Vector3 For(bool isBoss, bool isHardcore) const {
        if (isBoss && isHardcore) return HCbossHSV;
        return isBoss || isHardcore ? bossHSV : normHSV;
    }
};

}  // namespace game
