#pragma once
// Builds the scene's error catcher: the error button and list, the input blocker and the
// fatal-error screen, on an overlay above every other canvas.
#include "engine/core/Core.h"

namespace game {

class DebuggerManager;
class SaveLoadManager;

namespace error_catcher {

/// The overlay's sorting order: above every other canvas, the adverts' cover included.
inline constexpr int SORTING_ORDER = 32000;

/// Call from a scene builder before the save manager's object is activated, so that a record
/// failing to load at the scene's start reaches the catcher.
DebuggerManager* Build(SaveLoadManager* saveManager);

}  // namespace error_catcher
}  // namespace game
