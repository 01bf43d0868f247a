#pragma once
// Fading the pieces that hide the ball: a renderer's materials switched to alpha blending at a
// low alpha, or back to opaque.
#include "engine/core/Core.h"

namespace game {

/// `blendMode` is the material's "_Mode" value (0 opaque, 3 transparent).
void SetMaterialsFaded(engine::GameObject* go, bool faded, float blendMode, float fadedAlpha);

}  // namespace game
