#pragma once
// The payload of "LoreSectionCompleted": which lore text of which boss of the course was shown.
#include "game/persistence/JsonRecord.h"

namespace game {

struct LoreCompletionEvent {
    int bossIndex = 0;
    int loreIndex = 0;
    /// Each stage has an entry and an exit text.
    int bossStageCount = 0;
};
SAVE_RECORD_JSON(LoreCompletionEvent, bossIndex, loreIndex, bossStageCount)

}  // namespace game
