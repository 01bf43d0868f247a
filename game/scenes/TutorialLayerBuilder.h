#pragma once
// The tutorial's layer of the two tutorial scenes: its canvas with the tap catcher, the arrow, the
// text box and the exit controls, the manager running the scene's sections from content/tutorial,
// and in the golf tutorial the input gate over the golf screen.
#include "game/persistence/SaveData.h"

namespace game {

class PuttingScript;
class SaveLoadManager;

namespace tutorial_layer {

inline constexpr const char* TOWN_CONTENT = "tutorial/town_tutorial.json";
inline constexpr const char* GOLF_CONTENT = "tutorial/golf_tutorial.json";

/// Builds the town tutorial's layer; the returned row (the tutorial record) goes last in the
/// scene's save rows, so the sections' snapshots override what the rows before it loaded.
SaveData BuildTown(SaveLoadManager* saves);
/// Builds the golf tutorial's layer and the gate over `putt`'s camera pad and power slider.
SaveData BuildGolf(SaveLoadManager* saves, PuttingScript* putt);

}  // namespace tutorial_layer

}  // namespace game
