#pragma once
// The payload of "BallShot". Its listeners ignore it; the power is always LOW.
#include <string>

namespace game {

struct GolfShotEvent {
    enum class ShotPower : int { LOW = 0, MED = 1, HIGH = 2 };
    ShotPower power = ShotPower::LOW;
    std::string ToJson() const { return "{\"power\":" + std::to_string(static_cast<int>(power)) + "}"; }
};

}  // namespace game
