// The battle's side of a boss's stage change: the forced enemies' move that carries it, the exit,
// entry and end steps run from the move-end handling, clearing the other enemies, and the small
// hooks boss abilities call back into.
#include "engine/core/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossObject.h"
#include "game/battle/BossViews.h"
#include "game/battle/Enemy.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"

namespace game {

namespace {

// Builds a new list of base pointers from a typed party, because the passive data is made from
// Entity pointers. The entities themselves are not copied.
template <class T> std::vector<Entity*> AsEntities(const std::vector<T*>& list) { return {list.begin(), list.end()}; }

}  // namespace

void BattleAI::DoBossBattleEntryAbility(BattleManager& bm, Enemy& boss) { boss.BossEntryAbility(bm); }

void BattleAI::DoBossBattleExitAbility(BattleManager& bm, Enemy& boss) { boss.BossExitAbility(bm); }

// Goes by party order and does not look at health, so a dead boss is returned too. Callers that
// need a living one check IsDead themselves.
Enemy* BattleManager::FirstBoss() const {
    for (Enemy* e : enemyParty)
        if (e->IsBoss()) return e;
    return nullptr;
}

bool BattleManager::GetHardcore() const { return cs && cs->IsHardcore(); }

// Arms the stage change by giving the enemies a turn of exactly one move. With the payload "true"
// the current turn ends at once; otherwise the flags wait for the next move end, where
// HandleBossMoveEnd picks them up.
void BattleManager::BossStageTransition(const EventPayload& payload) {
    // One exit at a time: a second threshold before the exit has begun adds nothing.
    if (bossUsingExitAbility && bossJustTransition) return;
    isFriendlyTurn = false;
    movesLeftInTurn = 1;
    bossUsingExitAbility = true;
    bossJustTransition = true;
    if (aiManager) aiManager->StopBattleCoroutine();
    if (payload && *payload == "true") EndCurrentEntitiesTurn({});
}

// Walks the stage change forward by one step per move end and returns true when the move end
// belonged to it. With the exit flag and bossJustTransition set it runs the exit step, with the
// exit flag alone the entry step, and with the entry flag alone the end step, after which normal
// turns resume.
bool BattleManager::HandleBossMoveEnd() {
    if (bossUsingExitAbility) {
        if (bossJustTransition) BossExitStep();
        else BossEntryStep();
        return true;
    }
    if (bossUsingEntryAbility) {
        BossEndStep();
        if (!gameOver) ResetTurns();
        return true;
    }
    return false;
}

void BattleManager::BossExitStep() {
    SetCombatTextAnchorPoints();
    Enemy* boss = FirstBoss();
    // Cleared before the exit ability starts, so that the move end of that ability leads to
    // BossEntryStep and not back here.
    bossJustTransition = false;
    if (!boss) {
        engine::Debug::LogError("Error: a boss stage change found no boss");
        bossUsingExitAbility = false;
        if (!gameOver) ResetTurns();
        return;
    }
    if (boss->RemoveAllEnemiesOnExit()) RemoveAllEnemiesExceptBoss();
    if (!boss->IsDead()) EventManager::TriggerEvent(AllGameEvents::UNBLUR_BACKGROUND);
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
    engine::Debug::Log("DOING EXIT ABILITY");
    const BossObject* asset = boss->GetBossObject();
    // A boss past its last stage has no exit to perform; the change goes straight on, so the
    // fight is not left waiting for a move that never ends.
    if (!asset || boss->GetBossStageIndex() >= static_cast<int>(asset->BossesStages.size())) {
        BossEntryStep();
        return;
    }
    // Both branches end in the same BossExitAbility call, so a battle without an AI manager still
    // performs the exit.
    if (aiManager) aiManager->DoBossBattleExitAbility(*this, *boss);
    else boss->BossExitAbility(*this);
}

// Reached from the move end after the exit, or straight from BossExitStep when there is no exit to
// perform. Either way the exit flag is dropped here and, with a living boss, the entry flag takes
// over.
void BattleManager::BossEntryStep() {
    Enemy* boss = FirstBoss();
    if (!boss) {
        bossUsingExitAbility = false;
        if (!gameOver) ResetTurns();
        return;
    }
    // Must come first: the death check and the question whether to clear the other enemies are
    // both asked of the boss after it has changed stage.
    boss->EnteringNewStage();
    if (!boss->IsDead()) {
        if (boss->RemoveAllEnemiesOnEntry()) RemoveAllEnemiesExceptBoss();
        bossUsingExitAbility = false;
        EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
        bossUsingEntryAbility = true;
        engine::Debug::Log("DOING ENTRY ABILITY");
        if (aiManager) aiManager->DoBossBattleEntryAbility(*this, *boss);
        else boss->BossEntryAbility(*this);
        return;
    }
    // A boss that died during its exit skips its entry.
    bossUsingEntryAbility = true;
    bossUsingExitAbility = false;
    // Clears the entry flag again and returns before touching the passives, since the boss is
    // dead. The turns are reset here because HandleBossMoveEnd does not do so after an entry step.
    BossEndStep();
    if (!gameOver) ResetTurns();
}

void BattleManager::BossEndStep() {
    SetCombatTextAnchorPoints();
    engine::Debug::Log("FINISHED STAGE TRANSITION");
    bossUsingEntryAbility = false;
    HideBouncingArrow();
    Enemy* boss = FirstBoss();
    if (!boss || boss->IsDead()) return;
    const std::vector<Entity*> team = AsEntities(enemyParty);
    // The transition trigger fires before LoadBossPassives and the initial state trigger after it;
    // swapping them would change which passives are in place for each.
    boss->TriggerPassives(PassiveCriticalPointTriggers::ON_BOSS_TRANSITION, PassiveStateData(team));
    boss->LoadBossPassives();
    TriggerBossInitialState(*boss);
}

// The opening uses only the second half of a stage change: with the entry flag set, the end of the
// entry move goes directly to BossEndStep.
void BattleManager::StartBossOpening() {
    movesLeftInTurn = 1;
    bossUsingEntryAbility = true;
    Enemy* boss = FirstBoss();
    if (!boss) {
        // A boss hole listing no boss opens like any other battle.
        engine::Debug::LogError("Error: the hole battle of hole " + std::to_string(currentInGameCourse + 1) + " lists no boss");
        BossEndStep();
        if (!gameOver) ResetTurns();
        return;
    }
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
    if (aiManager) aiManager->DoBossBattleEntryAbility(*this, *boss);
    else boss->BossEntryAbility(*this);
}

// A pending exit is re-armed, so the next move end runs BossExitStep. A running entry is turned
// back into a finished exit, so the next move end runs BossEntryStep again. With neither flag set
// this just ends the turn.
void BattleManager::StartEntryOrExit() {
    if (bossUsingExitAbility) {
        bossJustTransition = true;
    } else if (bossUsingEntryAbility) {
        bossJustTransition = false;
        bossUsingEntryAbility = false;
        bossUsingExitAbility = true;
    }
    EndCurrentEntitiesTurn({});
}

// Spares every boss in the party, and skips members that are dead or have no entity object. The
// death trigger fires once for the last living boss in party order, however many enemies were
// removed, even none.
void BattleManager::RemoveAllEnemiesExceptBoss() {
    Enemy* lastBoss = nullptr;
    for (Enemy* e : enemyParty) {
        if (e->IsBoss()) lastBoss = e;
        else if (e->GetEntityObject() && !e->IsDead()) e->KillOfEnemyDiscretly();
        RecountEnemiesAlive();
    }
    if (lastBoss && !lastBoss->IsDead())
        lastBoss->TriggerPassives(PassiveCriticalPointTriggers::ON_FRIENDLY_DEATH, PassiveStateData(AsEntities(enemyParty)));
}

// Counts from zero each time, so calling it after every removal cannot count a death twice. It
// also runs the check for the end of the battle.
void BattleManager::RecountEnemiesAlive() {
    deadEnemies = 0;
    for (Enemy* e : enemyParty) deadEnemies += e->IsDead() ? 1 : 0;
    CheckIfGameEndedForEnemyTeam();
}

void BattleManager::TriggerPassiveForEnemySpawnGrunts(Entity& entity) {
    entity.TriggerPassives(PassiveCriticalPointTriggers::ON_BOSS_SPAWN, PassiveStateData(AsEntities(enemyParty)));
}

void BattleManager::TriggerBossInitialState(Entity& boss) {
    boss.TriggerPassives(PassiveCriticalPointTriggers::ON_INITIAL_STATE_LOAD, PassiveStateData(AsEntities(enemyParty)));
}

// An empty picture leaves the current portrait in place.
void BattleManager::SetNewTextLoreTransition(const BossLoreTransitionText& text, engine::Vector3 shifts, engine::SpriteRef picture) {
    if (!lorePopUp) return;
    if (picture) lorePopUp->UsePortrait(picture);
    lorePopUp->ShowLore(text, shifts);
}

// Without a pop-up the lore counts as done, so nobody waits for text that cannot appear.
bool BattleManager::IsLoreDone() const { return !lorePopUp || lorePopUp->IsComplete(); }

bool BattleManager::HasCompletedLoreSection(int index) const {
    if (!loreCompletion) return false;
    // Any course other than BOSS_HOLE_FRONT reads the second set of flags. An index outside the
    // set counts as not completed.
    const int boss = currentInGameCourse == BOSS_HOLE_FRONT ? 0 : 1;
    const std::vector<bool>& flags = (*loreCompletion)[static_cast<size_t>(boss)].TextCompletion;
    return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
}

}  // namespace game
