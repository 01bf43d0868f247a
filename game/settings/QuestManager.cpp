/*
 * Drops the waiting tracker entries once the player turns the tracker off.
 */
#include "game/settings/QuestManager.h"

namespace game {

void QuestManager::UpdateQuestSettings(QuestUpdateSettings setting) {
    if (setting == QuestUpdateSettings::NONE) QuestProgress.clear();
}

}  // namespace game
