#pragma once
// The scene's ball as obstacles reach it: looked up when first needed, since an obstacle may be
// created before the golf half that holds the ball.
#include "engine/core/Core.h"
#include "game/golf/BallScript.h"

namespace game {

inline BallScript* SceneBall(engine::Ref<BallScript>& cache) {
    if (!cache) cache = engine::Object::FindObjectOfType<BallScript>();
    return cache.get();
}

}  // namespace game
