#pragma once
// The game's scenes by name, in build order, for the code that loads a scene by its index.
#include <string>
#include <vector>

namespace game {

/// In build order; the first one is where the game starts.
const std::vector<std::string>& SceneNames();

}  // namespace game
