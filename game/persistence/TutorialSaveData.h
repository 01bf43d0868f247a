#pragma once
// The record of TUTORIAL_PROGRESS_DATA: where the tutorial stands and which scene the title opens
// while it is not completed.
#include <string>

#include "game/persistence/JsonRecord.h"

namespace game {

struct TutorialSaveData {
    int lastSection = 0;
    bool tutorialIsCompleted = false;
    std::string tutorialSceneName = "CharacterCreatorScene";
};
SAVE_RECORD_JSON(TutorialSaveData, lastSection, tutorialIsCompleted, tutorialSceneName)

}  // namespace game
