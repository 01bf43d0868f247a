/*
 * Sways a transform along x by adding a small cosine-weighted step to its position each call.
 */
#include "game/puttingbench/TestObstacleScript.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void TestObstacleScript::MovePieces() {
    elapsed_ += engine::Time::deltaTime();
    transform()->SetPosition(transform()->position() + engine::Vector3{freq * std::cos(elapsed_) * amp, 0.0f, 0.0f});
}

}  // namespace game
