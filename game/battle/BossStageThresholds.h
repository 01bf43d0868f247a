#pragma once
// The stage thresholds of a boss inside its health loss. A soft threshold only moves the stage the
// thresholds have reached (the enemy side starts the change at its next run); a hard one pins
// health at the threshold and starts the change at once, and until the change starts no damage
// pushes health below it.
#include <vector>

namespace game {

struct BossStageThreshold {
    /// Health fraction at or below which the stage ends.
    float ThresholdToChangeStage = 0.5f;
    bool isHardThreshold = false;
};

/// The boss's stage progress, as its enemy fields hold it.
struct BossStageProgress {
    int currentBossStage = 0;
    int actualBossStage = 0;
    bool justTransitionedHardThreshold = false;
};

struct BossDamageOutcome {
    int health = 0;
    /// "BossStageExitTransition" with "false" is due.
    bool raiseExitTransition = false;
    /// The hit plays no hit animation.
    bool skipHitAnimation = false;
};

/// Applies the thresholds to `health` (already lowered by the hit) of a boss of `maxHealth`.
BossDamageOutcome ApplyBossStageThresholds(const std::vector<BossStageThreshold>& stages, BossStageProgress& progress, int health,
                                           float maxHealth);

}  // namespace game
