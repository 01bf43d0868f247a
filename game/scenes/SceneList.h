#pragma once
// The game's scenes, registered by name with the engine.
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace game {

/// In build order; the first one is where the game starts.
const std::vector<std::string>& SceneNames();
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace game
