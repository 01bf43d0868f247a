#pragma once
// The daily quests' save records: the four slots and the charges (QUEST_DATA), and the quest
// sub-record of the time record, which holds the moment of the next daily reset.
#include <cstdint>
#include <vector>

#include "game/persistence/JsonDateTime.h"
#include "game/persistence/JsonRecord.h"

namespace game {

/// One slot on disk; all zero is an empty slot (TIER1, NONE).
struct IndividualQuestSaveData {
    int questTier = 0;
    int questType = 0;
    int64_t questProgress = 0;
    int64_t questGoal = 0;
    bool isCompleted = false;
    bool isCollected = false;
};
SAVE_RECORD_JSON(IndividualQuestSaveData, questTier, questType, questProgress, questGoal, isCompleted, isCollected)

struct QuestSaveData {
    /// Four slots; a record with fewer reads the missing ones as empty.
    std::vector<IndividualQuestSaveData> questData = std::vector<IndividualQuestSaveData>(4);
    int dailyResetChargesRemaining = 1;
};
SAVE_RECORD_JSON(QuestSaveData, questData, dailyResetChargesRemaining)

/// The field `questData` of the time record. The name notwithstanding, it holds the next reset
/// moment; 0 means quests were never generated.
struct QuestTimeSaveData {
    JsonDateTime LastUTCTimeQuestsReset;
};
SAVE_RECORD_JSON(QuestTimeSaveData, LastUTCTimeQuestsReset)

}  // namespace game
