#pragma once
// The battle state of a course run (BATTLE_SAVE_DATA, temporary folder, no cloud copy): the run's
// XP, gold, level and stat points, the player's allocated stats, the run inventory, the party's
// state, the effects queued for the next battle and, during a fight, the whole fight. Records of
// the fight whose shape belongs to the entities are kept as their JSON, so every field the golf
// scene wrote survives a read and a write.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/ItemSaveData.h"
#include "game/persistence/JsonRecord.h"

namespace game {

/// One party slot as the battle saved it; the entity's own fields are carried in `entity`.
struct FriendlySaveLoad {
    int caddieCourseIndex = 0;
    int hiddenId = 0;
    /// Battles this member survived during the run: its experience.
    int battlesSurvived = 0;
    bool canUsePotion = false;
    /// The entity's own saved fields (health, mana, stats, buffs and the rest), as stored.
    nlohmann::ordered_json entity = nlohmann::ordered_json::object();
};

void to_json(nlohmann::ordered_json& j, const FriendlySaveLoad& d);
void to_json(nlohmann::json& j, const FriendlySaveLoad& d);
void from_json(const nlohmann::ordered_json& j, FriendlySaveLoad& d);
void from_json(const nlohmann::json& j, FriendlySaveLoad& d);

struct BattleMangerSaveLoad {
    std::vector<ItemDataSaveLoad> PlaySessionInventory;
    nlohmann::json CurrentBattleInventory = nlohmann::json::array();
    nlohmann::json EnemyBattleData = nlohmann::json::array();
    std::vector<FriendlySaveLoad> FriendlyBattleData;
    nlohmann::json GlobalFriendlyBuffs = nlohmann::json::array();
    nlohmann::json GlobalEnemyDebuffs = nlohmann::json::array();
    nlohmann::json GlobalFriendlyAilments = nlohmann::json::array();
    float GlobalHealing = 0.0f;
    float GlobalManaHealing = 0.0f;
    std::string cleanseData;
    bool isFriendlyTurn = false;
    bool isBossFight = false;
    bool gameOver = false;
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
