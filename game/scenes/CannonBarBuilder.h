#pragma once
// The golf scene's cannon timing bar: hidden until a cannon holds the ball; a press anywhere on
// its panel fires.
#include "engine/core/Core.h"

namespace game {

class CannonObstacleUI;

namespace cannon_bar {

CannonObstacleUI* Build(engine::GameObject* parent);

}  // namespace cannon_bar
}  // namespace game
