#pragma once
// The battle state of a course run (BATTLE_SAVE_DATA, temporary folder, no cloud copy): the run's
// XP, gold, level and stat points, the player's allocated stats, the run inventory, the party's
// state, the effects queued for the next battle, the revive flag and, during a fight, the whole
// fight. The town's after-action report reads the same file when the run is over.
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/EntitySaveLoad.h"
#include "game/persistence/ItemDataSaveLoad.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/TempItemDataSaveLoad.h"
#include "game/progression/AilmentData.h"
#include "game/progression/BuffDebuffInfo.h"

namespace game {

struct BattleMangerSaveLoad {
    std::vector<ItemDataSaveLoad> PlaySessionInventory;
    /// Fight in progress only: the items dropped in this fight.
    std::vector<TempItemDataSaveLoad> CurrentBattleInventory;
    /// Fight in progress only: each enemy slot, in slot order.
    std::vector<EnemySaveLoad> EnemyBattleData;
    /// Each party slot, in slot order, empty slots included.
    std::vector<FriendlySaveLoad> FriendlyBattleData;
    std::vector<BuffDebuffInfo> GlobalFriendlyBuffs;
    std::vector<BuffDebuffInfo> GlobalEnemyDebuffs;
    std::vector<AilmentData> GlobalFriendlyAilments;
    float GlobalHealing = 0.0f;
    float GlobalManaHealing = 0.0f;
    std::string cleanseData;
    bool isFriendlyTurn = false;
    bool isBossFight = false;
    bool gameOver = false;
    /// A fight was in progress when the record was written.
    bool isBattleSceneOpen = false;
    int64_t totalPlayerXP = 0;
    int64_t currentPlayerXP = 0;
    /// The player's gold when the run started plus all the run earned.
    int64_t totalPlayerGold = 0;
    int64_t currentPlayerGold = 0;
    int currentPlayerLevel = 0;
    int playerAttackStats = 0;
    int playerHealthStats = 0;
    int playerManaStats = 0;
    int playerManaRegenStat = 0;
    int numberOfUnusedStatPoints = 0;
    bool isDoubleAttack = false;
    int doubleAttackAbilityIndex = 0;
    int doubleAttackEntityIndex = 0;
    std::vector<int> doubleAttackAttackList;
    /// Never written other than 0; handed to each enemy before its own row is applied.
    int currentBossStage = 0;
    bool currentlyUsingEntryAbility = false;
    bool currentlyUsingExitAbility = false;
    bool hasUsedRevive = false;
};
SAVE_RECORD_JSON(BattleMangerSaveLoad, PlaySessionInventory, CurrentBattleInventory, EnemyBattleData, FriendlyBattleData,
                 GlobalFriendlyBuffs, GlobalEnemyDebuffs, GlobalFriendlyAilments, GlobalHealing, GlobalManaHealing,
                 cleanseData, isFriendlyTurn, isBossFight, gameOver, isBattleSceneOpen, totalPlayerXP, currentPlayerXP,
                 totalPlayerGold, currentPlayerGold, currentPlayerLevel, playerAttackStats, playerHealthStats,
                 playerManaStats, playerManaRegenStat, numberOfUnusedStatPoints, isDoubleAttack, doubleAttackAbilityIndex,
                 doubleAttackEntityIndex, doubleAttackAttackList, currentBossStage, currentlyUsingEntryAbility,
                 currentlyUsingExitAbility, hasUsedRevive)

}  // namespace game
