#pragma once
// The game's scenes, registered by name with the engine.
#include "game/core/SceneNames.h"

namespace engine {
class SceneManager;
}

namespace game {

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace game
