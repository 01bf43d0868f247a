#pragma once
// The settings text rules live with the ground every area stands on.
#include "game/core/SettingsText.h"
