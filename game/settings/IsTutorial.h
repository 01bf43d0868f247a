#pragma once
// The tutorial marker lives with the ground every area stands on.
#include "game/core/IsTutorial.h"
