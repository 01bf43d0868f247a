#pragma once
// The saved state of the battle's slot entities, nested in the run's battle record: the shared
// entity fields first, then an enemy's or a party member's own.
#include <vector>

#include "game/battle/DebuffBuffData.h"
#include "game/battle/Passives.h"
#include "game/persistence/JsonRecord.h"
#include "game/progression/AilmentData.h"
#include "game/progression/Stats.h"

namespace game {

struct EntitySaveLoad {
    int currentHP = 0;
    int currentMP = 0;
    Stats currentStats;
    /// The has-acted flag of the current turn (true: the entity has acted).
    bool canUseAbility = false;
    int currentLevel = 0;
    int enrageStacks = 0;
    int maxShield = 0;
    int currentShield = 0;
    std::vector<DebuffBuffData> CurrentDebuffs;
    std::vector<DebuffBuffData> CurrentBuffs;
    std::vector<AilmentData> CurrentAilments;
    std::vector<PassiveSaveLoadData> PassiveData;
};

SAVE_RECORD_JSON(EntitySaveLoad, currentHP, currentMP, currentStats, canUseAbility, currentLevel, enrageStacks, maxShield,
                 currentShield, CurrentDebuffs, CurrentBuffs, CurrentAilments, PassiveData)

struct BossAbilityCooldownSerialized {
    int abilityIdx = 0;
    int abilityCooldown = 0;
};

SAVE_RECORD_JSON(BossAbilityCooldownSerialized, abilityIdx, abilityCooldown)

/// One enemy slot; an empty slot is saved not in use.
struct EnemySaveLoad : EntitySaveLoad {
    int enemyType = 0;
    int enemyId = 0;
    bool isInUse = false;
    int mostLikelyAbilityToUseIndex = -1;
    int chargeUpTurnMovesLeft = -1;
    int healthToStopChargeAttack = -1;
    bool isGrunt = false;
    int currentStage = 0;
    int actualStage = 0;
    std::vector<BossAbilityCooldownSerialized> BossAbilityCooldowns;
};

SAVE_RECORD_JSON(EnemySaveLoad, currentHP, currentMP, currentStats, canUseAbility, currentLevel, enrageStacks, maxShield,
                 currentShield, CurrentDebuffs, CurrentBuffs, CurrentAilments, PassiveData, enemyType, enemyId, isInUse,
                 mostLikelyAbilityToUseIndex, chargeUpTurnMovesLeft, healthToStopChargeAttack, isGrunt, currentStage, actualStage,
                 BossAbilityCooldowns)

/// One party slot (empty slots included).
struct FriendlySaveLoad : EntitySaveLoad {
    int caddieCourseIndex = 0;
    int hiddenId = 0;
    /// Battles this member survived during the run: its experience.
    int battlesSurvived = 0;
    bool canUsePotion = false;
};

SAVE_RECORD_JSON(FriendlySaveLoad, currentHP, currentMP, currentStats, canUseAbility, currentLevel, enrageStacks, maxShield,
                 currentShield, CurrentDebuffs, CurrentBuffs, CurrentAilments, PassiveData, caddieCourseIndex, hiddenId,
                 battlesSurvived, canUsePotion)

}  // namespace game
