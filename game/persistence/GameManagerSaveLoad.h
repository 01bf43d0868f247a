#pragma once
// The record of IN_SESSIONS_DATA: whether a course run must be resumed at the next start, and the
// version that wrote it. The golf scene and the town write it, the title reads it.
#include <string>

#include "game/persistence/JsonRecord.h"

namespace game {

struct GameManagerSaveLoad {
    bool hasActiveSession = false;
    std::string applicationVersionNumber;
};
SAVE_RECORD_JSON(GameManagerSaveLoad, hasActiveSession, applicationVersionNumber)

}  // namespace game
