#pragma once
// The golf scene's canvas for obstacle health bars and hit numbers, with the two templates it
// makes them from.
#include "engine/core/Core.h"

namespace game {

class HealthObstaclesCanvas;

namespace health_canvas {

inline constexpr const char* BAR_TEMPLATE = "Health Obstacle Bar";
inline constexpr const char* HIT_TEMPLATE = "Health Obstacle Hit Number";
/// A hit number stays this long, in game seconds, then removes itself.
inline constexpr float HIT_NUMBER_SECONDS = 0.9f;

/// Registers the templates (once per process) and builds the canvas under `parent`.
HealthObstaclesCanvas* Build(engine::GameObject* parent);

}  // namespace health_canvas
}  // namespace game
