#include "game/progression/AchievementManager.h"

#include "game/settings/IsTutorial.h"

namespace game {

void AchievementManager::IncreaseAchievementData(PlayerAchievementTypes achievement, int64_t newThreshold) {
    if (TutorialRunning()) return;
    reported_[achievement] = newThreshold;
    if (static_cast<int>(achievement) >= TIERED_ACHIEVEMENT_COUNT) complete_[achievement] = true;
}

bool AchievementManager::IsComplete(PlayerAchievementTypes achievement) const {
    auto it = complete_.find(achievement);
    return it != complete_.end() && it->second;
}

int64_t AchievementManager::LastReported(PlayerAchievementTypes achievement) const {
    auto it = reported_.find(achievement);
    return it == reported_.end() ? 0 : it->second;
}

}  // namespace game
