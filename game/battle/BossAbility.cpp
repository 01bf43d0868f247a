#include "game/battle/BossAbility.h"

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
    return "UNKNOWN";
}

bool ChargeUpBossAbility::ShouldUseAbility(const std::vector<Entity*>& allies) const {
    for (const Entity* e : allies)
        if (e && e->WantsChargeUp()) return true;
    return false;
}

bool GruntSummoningBossAbility::ShouldUseAbility(const std::vector<Entity*>& allies) const {
    for (const Entity* e : allies)
        if (e && !e->IsDead()) return false;
    return true;
}

}  // namespace game
