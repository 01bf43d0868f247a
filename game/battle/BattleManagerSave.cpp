#include <algorithm>

#include "engine/core/Log.h"
#include "game/battle/BattleEarnings.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyObject.h"
#include "game/battle/Friendly.h"
#include "game/battle/RunFoundItems.h"
#include "game/core/AllGameEvents.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerStatManager.h"
#include "game/ui/SetAlphaHit.h"

namespace game {

namespace {

using File = SaveLoadFileNames;

constexpr float DOUBLE_ATTACK_REPLAY_DELAY = 1.0f;
constexpr int BACK_NINE_FIRST_HOLE = 9;

}  // namespace

void BattleManager::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file != File::BATTLE_SAVE_DATA) return;
    LoadBattleData(SaveLoad<BattleMangerSaveLoad>::Load(folder, file));
}

void BattleManager::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    if (file != File::BATTLE_SAVE_DATA) return;
    // The record has no place for a move whose blow has landed and whose end is still to come:
    // its end step (cost, after-ability passives, buff countdown) is settled before writing, as
    // a resume could not tell it from a finished move. A replayed second strike or stage change
    // ends its own move on resume.
    if (IsBattleSceneOpen() && !SecondStrikeOwed() && !bossUsingEntryAbility && !bossUsingExitAbility)
        for (Entity* e : LivingSide(isFriendlyTurn)) e->SettleLandedMove();
    // A run quit before its first fight would otherwise store party slots never built (no health,
    // no stats), and the resumed run's first fight would open with the party down.
    if (!partyIsSetUp) SetUpPlayerParty(PlayerStatManager::Instance()->GetCurrentTotalStats());
    SaveLoad<BattleMangerSaveLoad>::Save(SaveBattleData(), folder, file);
}

std::optional<ByteBuffer> BattleManager::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    if (file != File::BATTLE_SAVE_DATA) return std::nullopt;
    return SaveLoad<BattleMangerSaveLoad>::ConfigureBugReportData(SaveBattleData());
}

void BattleManager::PrintCurrentSaveData() { SaveLoad<BattleMangerSaveLoad>::PrintEncryptedData(SaveBattleData()); }

void BattleManager::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    if (file == File::BATTLE_SAVE_DATA) LoadBattleData(SaveLoad<BattleMangerSaveLoad>::LoadTutorialData(data));
}

bool BattleManager::SecondStrikeOwed() const {
    // The flag stays up until the move ends, so once the repeat has landed nothing is owed.
    return isDoubleAttack && !(activeEntity && activeEntity->HasLandedSecondStrike());
}

bool BattleManager::IsBattleSceneOpen() const {
    if (playerSessionType == TypeOfPlay::JUST_GOLF) return false;
    // Battles-only play counts the fight before its half has opened, but only one that exists:
    // before the first fight of the scene there is no enemy side to keep.
    return gameObject()->activeInHierarchy() || (!gameOver && playerSessionType == TypeOfPlay::JUST_BATTLE && fightSetUp_) ||
           loadedGameState;
}

BattleMangerSaveLoad BattleManager::SaveBattleData() const {
    BattleMangerSaveLoad out;
    const bool fight = IsBattleSceneOpen();
    if (inventoryManager) out.PlaySessionInventory = inventoryManager->SaveSessionInventory();
    for (const Friendly* f : friendlyParty) out.FriendlyBattleData.push_back(f->SaveEntityData());
    out.GlobalFriendlyBuffs = GlobalFriendlyBuff;
    out.GlobalEnemyDebuffs = GlobalEnemyDebuffs;
    out.GlobalFriendlyAilments = GlobalFriendlyAilments;
    out.GlobalHealing = GlobalHealing;
    out.GlobalManaHealing = GlobalManaHealing;
    out.cleanseData = cleanseData;
    out.isFriendlyTurn = isFriendlyTurn;
    out.isBossFight = isBossFight;
    out.isBattleSceneOpen = fight;
    const PlayerStatManager* stats = PlayerStatManager::Instance();
    out.playerAttackStats = stats->GetAttackStat();
    out.playerHealthStats = stats->GetHealthStat();
    out.playerManaStats = stats->GetManaStat();
    out.playerManaRegenStat = stats->GetManaRegenStat();
    out.hasUsedRevive = hasUsedRevive;
    out.currentlyUsingEntryAbility = bossUsingEntryAbility;
    out.currentlyUsingExitAbility = bossUsingExitAbility;
    if (const BattleEarnings* earnings = goldXpManager.get()) {
        out.totalPlayerXP = earnings->GetTotalXP();
        out.totalPlayerGold = earnings->GetTotalGold();
        out.currentPlayerLevel = earnings->GetPlayerLevel();
        out.numberOfUnusedStatPoints = earnings->GetNumberOfLevelsGained();
    }
    if (!fight) return out;

    // A fight read from the record and not yet opened keeps its saved enemies and earnings.
    if (loadedGameState && pendingFight_) {
        out.EnemyBattleData = pendingFight_->EnemyBattleData;
        out.currentPlayerXP = pendingFight_->currentPlayerXP;
        out.currentPlayerGold = pendingFight_->currentPlayerGold;
        out.CurrentBattleInventory = pendingFight_->CurrentBattleInventory;
    } else {
        for (const Enemy* e : enemyParty) out.EnemyBattleData.push_back(e->SaveEntityData());
        if (const BattleEarnings* earnings = goldXpManager.get()) {
            out.currentPlayerXP = earnings->GetTempXP();
            out.currentPlayerGold = earnings->GetTempGold();
            out.CurrentBattleInventory = earnings->GetTempitemData();
        }
    }
    out.gameOver = gameOver;
    // A resumed stage change replays the boss's step from its start, so no second strike is owed.
    out.isDoubleAttack = SecondStrikeOwed() && !bossUsingEntryAbility && !bossUsingExitAbility;
    out.doubleAttackAbilityIndex = doubleAttackAbilityIndex;
    out.doubleAttackEntityIndex = doubleAttackActiveEntity;
    out.doubleAttackAttackList = doubleAttackEntityList;
    return out;
}

void BattleManager::LoadBattleData(const std::optional<BattleMangerSaveLoad>& record) {
    if (!record) {
        fightAfterSaveLoad = true;
        return;
    }
    const bool fight = record->isBattleSceneOpen;
    PlayerStatManager* stats = PlayerStatManager::Instance();
    stats->SetAllStats(record->playerAttackStats, record->playerHealthStats, record->playerManaStats, record->playerManaRegenStat);
    loadedGameState = fight;
    fightAfterSaveLoad = !fight;
    isFriendlyTurn = record->isFriendlyTurn;
    if (inventoryManager) inventoryManager->LoadInSessionInventory(record->PlaySessionInventory);
    isBossFight = record->isBossFight;
    currentBossStage = record->currentBossStage;
    hasUsedRevive = record->hasUsedRevive;

    // The party is rebuilt from the run's party and player records, then takes its saved state.
    SetUpPlayerParty(stats->GetCurrentTotalStats());
    for (size_t i = 0; i < record->FriendlyBattleData.size() && i < friendlyParty.size(); ++i) {
        FriendlySaveLoad row = record->FriendlyBattleData[i];
        // Between battles nobody has acted yet.
        if (!fight) row.canUseAbility = false;
        const FriendlyObject* obj = i < PlayerPartySO.size() ? PlayerPartySO[i] : nullptr;
        Friendly* member = friendlyParty[i];
        member->LoadEntitySavedData(row, stats->GetCurrentTotalStats(), obj);
        if (obj && member->IsDead()) ++deadFriendlies;
    }
    if (isFriendlyTurn) movesLeftInTurn = truePlayerPartySize - deadFriendlies;

    bossUsingEntryAbility = record->currentlyUsingEntryAbility;
    bossUsingExitAbility = record->currentlyUsingExitAbility;
    isDoubleAttack = record->isDoubleAttack;
    doubleAttackAbilityIndex = record->doubleAttackAbilityIndex;
    doubleAttackActiveEntity = record->doubleAttackEntityIndex;
    doubleAttackEntityList = record->doubleAttackAttackList;
    if (BattleEarnings* earnings = goldXpManager.get()) {
        earnings->SetTotalXP(record->totalPlayerXP);
        earnings->SetTotalGold(record->totalPlayerGold);
        earnings->SetPlayerLevel(record->currentPlayerLevel);
        earnings->SetNumberOfLevelsGained(record->numberOfUnusedStatPoints);
    }
    gameOver = record->gameOver;
    GlobalFriendlyBuff = record->GlobalFriendlyBuffs;
    GlobalEnemyDebuffs = record->GlobalEnemyDebuffs;
    GlobalFriendlyAilments = record->GlobalFriendlyAilments;
    GlobalHealing = record->GlobalHealing;
    GlobalManaHealing = record->GlobalManaHealing;
    cleanseData = record->cleanseData;
    pendingFight_.reset();
    if (!fight) return;
    // The enemy side needs the hole it was fought on, which the golf side sets when the battle
    // half opens; until then the saved fight waits here.
    pendingFight_ = record;
}

const EntityObject* BattleManager::SavedEnemyObject(const EnemySaveLoad& row, int slot) const {
    const bool bossHole = currentInGameCourse == BOSS_HOLE_FRONT || currentInGameCourse == BOSS_HOLE_BACK;
    const HoleData* hole = CurrentHoleData();
    const EntityObject* listed = nullptr;
    if (isBossFight && hole && slot < static_cast<int>(hole->BossFight.size()))
        listed = hole->BossFight[static_cast<size_t>(slot)].EnemyRef.get();
    if (isBossFight && !bossHole) return listed;
    const int nine = currentInGameCourse >= BACK_NINE_FIRST_HOLE ? 1 : 0;
    if (const EnemyObject* enemy = GrabSpecificEnemy(static_cast<EnemyTypes>(row.enemyType), row.enemyId, nine)) return enemy;
    // A boss hole's bosses stand in its own list when the course's lists do not hold them.
    return listed;
}

void BattleManager::RestoreEnemySide() {
    const BattleMangerSaveLoad& record = *pendingFight_;
    const bool bossHole = currentInGameCourse == BOSS_HOLE_FRONT || currentInGameCourse == BOSS_HOLE_BACK;
    deadEnemies = 0;
    for (size_t i = 0; i < enemyParty.size(); ++i) {
        Enemy* enemy = enemyParty[i];
        const EnemySaveLoad* row = i < record.EnemyBattleData.size() ? &record.EnemyBattleData[i] : nullptr;
        const EntityObject* obj = row && row->isInUse ? SavedEnemyObject(*row, static_cast<int>(i)) : nullptr;
        if (row && row->isInUse && !obj)
            engine::Debug::LogError("Error: a saved enemy of type " + std::to_string(row->enemyType) + " and index " +
                                    std::to_string(row->enemyId) + " is not on this course; its slot is left empty");
        if (!obj) {
            enemy->Init(nullptr, 0);
            ++deadEnemies;
            continue;
        }
        enemy->currentBossStage = currentBossStage;
        enemy->LoadEntitySavedData(*row, obj);
        // A lord saved in the middle of his entry shows the form he had before it.
        if (bossHole && isBossFight && bossUsingEntryAbility && enemy->GetBossObject()) enemy->UpdateBossVisualBasedOnBossStage();
        if (const auto* asset = dynamic_cast<const EnemyObject*>(obj)) enemy->SetHueMaterial(*asset, isBossFight, GetHardcore());
        if (enemy->IsDead()) ++deadEnemies;
    }
    if (!isFriendlyTurn) {
        movesLeftInTurn = static_cast<int>(enemyParty.size()) - deadEnemies;
        SetBattleButtons(false);
    }
    if (BattleEarnings* earnings = goldXpManager.get()) {
        earnings->SetTempXP(record.currentPlayerXP);
        earnings->SetTempGold(record.currentPlayerGold);
        earnings->SetTempItemList(record.CurrentBattleInventory);
    }
    LoadInitialPassiveStates(true);
}

engine::Routine BattleManager::ShowResumedEarnings() {
    // The earnings screen starts listening as the battle half comes up with this: told at once,
    // it never heard, and the won fight stood with nothing to tap.
    co_await engine::NextFrame{};
    EventManager::TriggerEvent(AllGameEvents::DISPLAY_GOLD_XP);
    autoClickContinueButton = StartCoroutine(AutoContinue());
}

void BattleManager::ResumeBattle() {
    if (pendingFight_) RestoreEnemySide();
    pendingFight_.reset();
    fightSetUp_ = true;
    // The moves the acting side still owes: those who acted before the save owe none.
    for (Entity* e : LivingSide(isFriendlyTurn))
        if (e->IsAbilityUsed()) --movesLeftInTurn;
    RefreshPartyButtons();
    if (gameOver) {
        if (deadEnemies >= static_cast<int>(enemyParty.size())) {
            StartCoroutine(ShowResumedEarnings());
        } else {
            // The defeat screen again, with the revive only if the run has not used it: without
            // it the blocked screen would leave the player nothing to tap.
            Defeat();
        }
        return;
    }
    if (bossUsingExitAbility || bossUsingEntryAbility) {
        // The stage change was cut short: it starts again once the screen has settled.
        SetBattleButtons(false);
        EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
        StartCoroutine(ResumeStageChange());
        return;
    }
    if (isDoubleAttack) {
        ++movesLeftInTurn;
        StartCoroutine(HandleDoubleAttack());
        return;
    }
    if (movesLeftInTurn <= 0) {
        // Saved as the side's last move landed, before it ended: the side owes nothing more, so
        // the other side's turn is due (waiting for a move would hold the fight for good).
        movesLeftInTurn = 0;
        ResetTurns();
        return;
    }
    SetBattleButtons(isFriendlyTurn && !AIPlaysParty());
    if (!isFriendlyTurn) {
        PlayTurnWithAI(false);
    } else if (AIPlaysParty()) {
        EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
        PlayTurnWithAI(true);
    } else {
        EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    }
}

engine::Routine BattleManager::ResumeStageChange() {
    co_await engine::WaitForSeconds{RESUMED_TRANSITION_DELAY};
    StartEntryOrExit();
}

engine::Routine BattleManager::HandleDoubleAttack() {
    const std::vector<Entity*> side = Side(isFriendlyTurn);
    Entity* attacker = doubleAttackActiveEntity >= 0 && doubleAttackActiveEntity < static_cast<int>(side.size())
                           ? side[static_cast<size_t>(doubleAttackActiveEntity)]
                           : nullptr;
    const NormalAbility* ability = nullptr;
    if (attacker && doubleAttackAbilityIndex >= 0 && doubleAttackAbilityIndex < static_cast<int>(attacker->GetAbilities().size()))
        ability = attacker->GetAbilities()[static_cast<size_t>(doubleAttackAbilityIndex)].Ability;
    std::vector<Entity*> targets;
    if (ability) {
        // A heal on the party's turn or a hit on the enemies' lands on the party; else on the enemies.
        const std::vector<Entity*> targetSide = Side(ability->IsHealing == isFriendlyTurn);
        for (int slot : doubleAttackEntityList)
            if (slot >= 0 && slot < static_cast<int>(targetSide.size())) targets.push_back(targetSide[static_cast<size_t>(slot)]);
    }
    if (!ability || targets.empty()) {
        // A second strike with nothing left to strike gives its move up rather than stall the turn.
        isDoubleAttack = false;
        EventManager::TriggerEvent(AllGameEvents::END_SELECTED_TURN);
        co_return;
    }
    activeEntity = attacker;
    if (isFriendlyTurn) EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
    co_await engine::WaitForSeconds{DOUBLE_ATTACK_REPLAY_DELAY};
    SetCombatTextAnchorPoints();
    if (ability->IsHealing) attacker->Heal(targets, ability, true);
    else attacker->Attack(targets, ability, true);
}

}  // namespace game
