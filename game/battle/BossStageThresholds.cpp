/*
 * Works out what a hit does to a boss's health and stage. The cases are tested in a fixed order: a
 * hard change still waiting, death in the last stage, no threshold reached, a hard threshold, then
 * a run through soft ones. Progress is kept by the caller between hits: actualBossStage moves on
 * here, while currentBossStage is only read.
 */
#include "game/battle/BossStageThresholds.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {

/// Health at a threshold: never 0, so a pinned boss is still alive.
int PinnedAt(float threshold, float maxHealth) {
    // The product is cut, not rounded: 0.5 of 75 gives 37, and 0.5 of 1 gives 0, which becomes 1.
    const int h = static_cast<int>(threshold * maxHealth);
    return h == 0 ? 1 : h;
}

std::string StageLine(const BossStageProgress& p) {
    return "IN STAGE: " + std::to_string(p.currentBossStage) + " MOVING TO STAGE: " + std::to_string(p.actualBossStage + 1);
}

}  // namespace

BossDamageOutcome ApplyBossStageThresholds(const std::vector<BossStageThreshold>& stages, BossStageProgress& p, int health, float maxHealth) {
    BossDamageOutcome out;
    out.health = health;
    const int last = static_cast<int>(stages.size()) - 1;
    auto threshold = [&](int stage) { return stage >= 0 && stage <= last ? stages[static_cast<size_t>(stage)].ThresholdToChangeStage : 0.0f; };
    auto isHard = [&](int stage) { return stage >= 0 && stage <= last && stages[static_cast<size_t>(stage)].isHardThreshold; };

    // While a hard change waits, the hit's own result is ignored and raiseExitTransition stays
    // false, so the change is not raised again.
    if (p.justTransitionedHardThreshold) {
        out.health = PinnedAt(threshold(p.currentBossStage), maxHealth);
        out.skipHitAnimation = true;
        return out;
    }
    // Only the last stage dies here. In an earlier hard stage with threshold 0.5 and 200 maximum
    // health, a hit down to 0 is pinned back to 100.
    if (p.actualBossStage >= last && health < 1) {
        engine::Debug::Log("BOSS IS DED");
        out.raiseExitTransition = true;
        out.skipHitAnimation = true;
        return out;
    }
    const float r = static_cast<float>(health) / maxHealth;
    if (r > threshold(p.actualBossStage)) {
        engine::Debug::Log(std::to_string(r) + " " + std::to_string(threshold(p.actualBossStage)));
        engine::Debug::Log("NO THRESHOLD REACHED");
        return out;
    }
    if (isHard(p.actualBossStage)) {
        out.health = PinnedAt(threshold(p.actualBossStage), maxHealth);
        engine::Debug::Log("HARD THRESHOLD REACHED NEW HEALTH: " + std::to_string(out.health));
        engine::Debug::Log(StageLine(p));
        p.justTransitionedHardThreshold = true;
        p.actualBossStage += 1;
        // No stage follows the last one, so the pin gives way to 0.
        if (p.actualBossStage > last) out.health = 0;
        out.raiseExitTransition = true;
        return out;
    }
    engine::Debug::Log("SOFT THRESHOLD REACHED!");
    // One hit may cross several stages. With soft thresholds 0.75, 0.5 and 0, a ratio of 0.3 moves
    // stage 0 to 1 and then to 2, where 0.3 is above 0.
    while (true) {
        engine::Debug::Log("IN HERE SOFT THRESHOLD REACHED!");
        engine::Debug::Log(StageLine(p));
        p.actualBossStage += 1;
        if (p.actualBossStage > last) {
            out.health = 0;
            break;
        }
        if (isHard(p.actualBossStage)) {
            // A hard stage stops the run at the threshold of the stage just left: with 0.75 soft,
            // then a hard stage, and 1000 maximum health, a hit down to 300 leaves 750.
            out.health = PinnedAt(threshold(p.actualBossStage - 1), maxHealth);
            p.justTransitionedHardThreshold = true;
            engine::Debug::Log("HARD IN SOFT THRESHOLD REACHED!");
            engine::Debug::Log(StageLine(p));
            out.raiseExitTransition = true;
            break;
        }
        if (r > threshold(p.actualBossStage)) break;
    }
    return out;
}

}  // namespace game
