/*
 * Holds the rules that decide whether a boss move is worth making or possible, plus the heal-self
 * arithmetic. The functions only read their arguments and change no fight state.
 */
#include "game/battle/BossAbility.h"

#include <algorithm>

#include "game/battle/Entity.h"

namespace game {

const char* BossAbilityTypeName(BossAbilityType type) {
    switch (type) {
        case BossAbilityType::CHARGE_UP: return "CHARGE_UP";
        case BossAbilityType::ENEMY_REPLACEMENT: return "ENEMY_REPLACEMENT";
        case BossAbilityType::ENEMY_SUMMONING: return "ENEMY_SUMMONING";
        case BossAbilityType::BARRIER: return "BARRIER";
        case BossAbilityType::MOVEMENT: return "MOVEMENT";
        case BossAbilityType::HEAL_SELF: return "HEAL_SELF";
    }
    // Reached only by a value cast from outside the enum.
    return "UNKNOWN";
}

// One willing ally is enough; null slots are skipped and an empty list gives false.
bool ChargeUpBossAbility::ShouldUseAbility(const std::vector<Entity*>& allies) const {
    for (const Entity* e : allies)
        if (e && e->WantsChargeUp()) return true;
    return false;
}

bool GruntSummoningBossAbility::ShouldUseAbility(const std::vector<Entity*>& allies) const {
    for (const Entity* e : allies)
        if (e && !e->IsDead()) return false;
    // Also the answer for an empty list or one of nulls only.
    return true;
}

// The share is cut to a whole number: with 200 max health and 0.25, health 30 becomes 50 and 80
// stays 80.
int HealSelfHealth(int currentHealth, float maxHealth, float percentHealthReturned) {
    return std::max(currentHealth, static_cast<int>(maxHealth * percentHealthReturned));
}

bool MovementTargetIsFree(const Entity* boss, const Entity* target) {
    return target && target != boss && (target->IsDead() || !target->GetEntityObject());
}

bool ChargeUpWorthIt(int health, float maxHealth, const std::vector<float>& stageThresholds, int currentStage) {
    if (currentStage < 0 || currentStage >= static_cast<int>(stageThresholds.size())) return false;
    const float t = stageThresholds[static_cast<size_t>(currentStage)];
    const float p = currentStage == 0 ? 1.0f : stageThresholds[static_cast<size_t>(currentStage - 1)];
    const float band = maxHealth * p - maxHealth * t;
    // Equal or rising thresholds leave no band, and this keeps the division below from a zero.
    if (band <= 0.0f) return false;
    // With thresholds 0.5 and 0.25, stage 1 and 1000 max health, the band is 500 down to 250, so
    // 375 passes and 374 does not.
    return (static_cast<float>(health) - maxHealth * t) / band >= 0.5f;
}

}  // namespace game
