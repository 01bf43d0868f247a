#pragma once
// The interface pieces live with the interface area, so screens of every area can use them.
#include "game/ui/SceneWidgets.h"
