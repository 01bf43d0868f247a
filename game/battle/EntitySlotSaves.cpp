// The slot entities' rows in the run's battle record: what a party member and an enemy write, and
// how a saved one is restored over the fresh build of its slot.
#include "game/battle/BossObject.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyObject.h"
#include "game/battle/Friendly.h"

namespace game {

FriendlySaveLoad Friendly::SaveEntityData() const {
    FriendlySaveLoad out;
    static_cast<EntitySaveLoad&>(out) = Entity::SaveEntityData();
    // A member's level is not part of its row.
    out.currentLevel = 0;
    out.caddieCourseIndex = caddieLocation;
    out.hiddenId = hiddenCaddieIndex;
    out.battlesSurvived = numberOfBattlesSurvived;
    out.canUsePotion = canUsePotion;
    return out;
}

void Friendly::LoadEntitySavedData(const FriendlySaveLoad& data, int, const FriendlyObject* obj) {
    if (!GetEntityObject() || !obj) return;
    isLoaded = true;
    LoadEntityData(data);
    canUsePotion = data.canUsePotion;
    numberOfBattlesSurvived = data.battlesSurvived;
    hiddenCaddieIndex = obj->IsPlayer() ? -1 : obj->GetCaddieIndex();
    caddieLocation = obj->IsPlayer() ? -1 : obj->GetCaddieLocation();
    UpdateHealthUI();
    UpdateManaUI();
}

EnemySaveLoad Enemy::SaveEntityData() const {
    EnemySaveLoad out;
    // An empty slot is written as such, not with what an earlier fight left on it.
    if (!GetEnemyObject()) {
        out.enemyType = static_cast<int>(EnemyTypes::GROUND);
        return out;
    }
    static_cast<EntitySaveLoad&>(out) = Entity::SaveEntityData();
    out.currentLevel = mCurrentLevel;
    out.enemyType = static_cast<int>(GetEnemyType());
    out.enemyId = GetHiddenIndex();
    out.isInUse = enemyIndexIsUsed;
    out.mostLikelyAbilityToUseIndex = nextAbilityIndex;
    out.chargeUpTurnMovesLeft = turnsUntilChargeAttack;
    out.healthToStopChargeAttack = healthToStopChargeAttack;
    out.isGrunt = isGrunt;
    out.currentStage = currentBossStage;
    out.actualStage = actualBossStage;
    for (const auto& [index, turns] : bossAbilityCooldowns) out.BossAbilityCooldowns.push_back({index, turns});
    return out;
}

void Enemy::LoadEntitySavedData(const EnemySaveLoad& data, const EntityObject* enemyObj) {
    Init(enemyObj, data.currentLevel);
    // The build clears the flag.
    isGrunt = data.isGrunt;
    if (!enemyObj) return;
    currentBossStage = data.currentStage;
    actualBossStage = data.actualStage;
    nextAbilityIndex = data.mostLikelyAbilityToUseIndex;
    turnsUntilChargeAttack = data.chargeUpTurnMovesLeft;
    healthToStopChargeAttack = data.healthToStopChargeAttack;
    // A living boss takes up the stage he was in (the build starts him in his first), before his
    // saved buffs and passive charges go on top of it.
    if (const BossObject* boss = GetBossObject(); boss && data.currentHP >= 1) {
        if (const BossStages* stage = boss->Stage(currentBossStage)) InitDifferentVisualEntity(stage->CurrentEnemyReference);
        LoadBossData(*boss);
    }
    LoadEntityData(data);
    bossAbilityCooldowns.clear();
    for (const BossAbilityCooldownSerialized& c : data.BossAbilityCooldowns) bossAbilityCooldowns[c.abilityIdx] = c.abilityCooldown;
    UpdateHealthUI();
    UpdateManaUI();
}

}  // namespace game
