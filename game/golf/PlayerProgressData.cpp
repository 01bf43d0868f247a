/*
 * Keeps counters and achievement flags in maps where a missing key reads as zero or as not
 * complete, and drops reports while a tutorial runs.
 */
#include "game/golf/PlayerProgressData.h"

#include "game/settings/IsTutorial.h"

namespace game {

void PlayerProgressData::UpdateIndividualValue(PlayerProgressDataTypes progressType, int64_t increase,
                                               bool /*updateQuests*/) {
    if (TutorialRunning()) return;
    // A missing counter is created at 0 before the addition, so a first report of 5 stores 5.
    counters_[progressType] += increase;
}

int64_t PlayerProgressData::GetValue(PlayerProgressDataTypes progressType) const {
    auto it = counters_.find(progressType);
    return it == counters_.end() ? 0 : it->second;
}

void AchievementManager::IncreaseAchievementData(PlayerAchievementTypes achievement, int64_t /*newThreshold*/) {
    if (TutorialRunning()) return;
    complete_[achievement] = true;
}

bool AchievementManager::IsComplete(PlayerAchievementTypes achievement) const {
    auto it = complete_.find(achievement);
    return it != complete_.end() && it->second;
}

}  // namespace game
