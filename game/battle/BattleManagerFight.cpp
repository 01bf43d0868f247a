/*
 * Runs the turn loop of a battle. StartBattle fills the enemy slots and opens the first turn; a
 * move started by PerformAbility or the AI comes back as an END_SELECTED_TURN event, where
 * EndCurrentEntitiesTurn counts it off and calls ResetTurns when none are left. Deaths arrive as
 * ENTITY_DEATH events and raise the dead counts that decide the end of the fight. Events and
 * passives can change gameOver, so it is tested again after steps that may kill. SetSides has to
 * come first, as the other steps work on its slots.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "game/battle/BattleEarnings.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossViews.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyObject.h"
#include "game/battle/Friendly.h"
#include "game/battle/RunFoundItems.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/IsTutorial.h"
#include "game/core/RandomNumber.h"
#include "game/progression/PlayerStatManager.h"

namespace game {

namespace {

void Raise(const char* name, const char* payload) { EventManager::TriggerEvent(name, payload); }
void Raise(const char* name) { EventManager::TriggerEvent(name); }

void TutorialProgress(const char* step) {
    if (TutorialRunning()) Raise(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, step);
}

template <class T> std::vector<Entity*> AsEntities(const std::vector<T*>& list) { return {list.begin(), list.end()}; }

}  // namespace

// Seats both sides and introduces their members to each other. It can run again: the lists are
// rebuilt, not added to.
void BattleManager::SetSides(std::vector<Friendly*> party, std::vector<Enemy*> enemies) {
    friendlyParty = std::move(party);
    enemyParty = std::move(enemies);
    const std::vector<Entity*> friends = AsEntities(friendlyParty);
    const std::vector<Entity*> foes = AsEntities(enemyParty);
    // Each entity learns its slot, its mates without itself, and the whole other side. In a party
    // of A, B and C, B gets position 1 and the mates A and C.
    auto link = [&](const std::vector<Entity*>& own, const std::vector<Entity*>& other) {
        for (size_t i = 0; i < own.size(); ++i) {
            Entity* e = own[i];
            e->entityGroupListPosition = static_cast<int>(i);
            e->FriendlyEntities.clear();
            for (Entity* mate : own)
                if (mate != e) e->FriendlyEntities.push_back(mate);
            e->EnemyEntities = other;
            e->SetBattleLog(battleLog);
        }
    };
    link(friends, foes);
    link(foes, friends);
    for (Friendly* f : friendlyParty) f->battleManager = this;
    for (Enemy* e : enemyParty) e->battleManager = this;
}

// Builds every party slot anew and resets both counts. Slots without an object are initialised
// with null and left out of truePlayerPartySize: four slots with two objects give a size of 2 and
// no dead. The enemy side differs, as it counts its empty slots as dead. A caller restoring a
// saved party must count the fallen again afterwards.
void BattleManager::SetUpPlayerParty(int currentTotalStats) {
    truePlayerPartySize = 0;
    deadFriendlies = 0;
    for (size_t i = 0; i < friendlyParty.size(); ++i) {
        const FriendlyObject* obj = i < PlayerPartySO.size() ? PlayerPartySO[i] : nullptr;
        if (obj) ++truePlayerPartySize;
        friendlyParty[i]->Init(obj, currentTotalStats);
        if (obj && obj->IsPlayer() && playerEquipmentSource) friendlyParty[i]->SetPlayerEquips(playerEquipmentSource());
    }
    // StartBattle builds the party only while this is unset, so a later fight takes the members as
    // the last one left them.
    partyIsSetUp = true;
}

void BattleManager::InitializeEnemyParty() {
    currentBossStage = 0;
    if (currentCourse) {
        if (const HoleData* hole = CurrentHoleData()) {
            if (isBossFight) {
                InitEnemyTeamBossFight();
            } else {
                const int count = RandomNumber::Instance()->GetRandomInt(RANDOM_STREAM, hole->lowerboundEnemySpawn, hole->upperboundEnemySpawn + 1);
                InitEnemyTeamNormalFight(count);
            }
        }
    }
    // The slots left empty are the dead ones from the start. Counting them, rather than taking
    // the slots less the drawn count, keeps a count above the slots from putting victory out of
    // reach.
    deadEnemies = 0;
    // With five slots and a line-up of three, deadEnemies starts at 2 and reaches 5, the number
    // victory asks for, after three kills. A slot without a level of its own takes the current
    // hole number.
    for (size_t i = 0; i < enemyParty.size(); ++i) {
        const EntityObject* obj = i < enemyLineUp.size() ? enemyLineUp[i] : nullptr;
        const int level = i < enemyLevels.size() ? enemyLevels[i] : currentInGameCourse;
        enemyParty[i]->Init(obj, level);
        enemyParty[i]->SetAbilityUsed(false);
        if (!obj) ++deadEnemies;
        else if (const auto* enemy = dynamic_cast<const EnemyObject*>(obj)) {
            if (isBossFight) enemyParty[i]->UpdateBossVisualBasedOnBossStage();
            enemyParty[i]->SetHueMaterial(*enemy, isBossFight, GetHardcore());
        }
    }
    // The flag is set when a load brought no open fight, so the load passives run in the first
    // fight after it and not in the next ones.
    LoadInitialPassiveStates(fightAfterSaveLoad);
}

// Triggers the load passives of the living on both sides, handing each its own full side with the
// dead included. Both lists are built before their loops, so a passive cannot disturb the
// iteration. Without loadedGame it only clears the flag.
void BattleManager::LoadInitialPassiveStates(bool loadedGame) {
    if (loadedGame) {
        const std::vector<Entity*> party = AsEntities(friendlyParty);
        for (Entity* e : party)
            if (!e->IsDead()) e->TriggerPassives(PassiveCriticalPointTriggers::ON_INITIAL_STATE_LOAD, PassiveStateData(party));
        const std::vector<Entity*> enemies = AsEntities(enemyParty);
        for (Entity* e : enemies)
            if (!e->IsDead()) e->TriggerPassives(PassiveCriticalPointTriggers::ON_INITIAL_STATE_LOAD, PassiveStateData(enemies));
    }
    fightAfterSaveLoad = false;
}

// StartBattle asks for this at each fight; the guard keeps the handlers from being registered
// again, since a handler run twice would count one move or one death as two.
void BattleManager::Listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    namespace E = AllGameEvents;
    EventManager::Listen(on, this,
                         {{E::END_SELECTED_TURN, &BattleManager::EndCurrentEntitiesTurn},
                          {E::ENTITY_DEATH, &BattleManager::EntityDied},
                          {E::DOUBLE_ATTACK, &BattleManager::EntityDoubleAttack},
                          {E::BOSS_EXIT_TRANSITION, &BattleManager::BossStageTransition},
                         {E::ABILITY_FIRST_CLICK, &BattleManager::AbilityUIFirstClick},
                         {E::ABILITY_SECOND_CLICK, &BattleManager::SelectAbilityEvent},
                         {E::ABILITY_HOLD_CLICK, &BattleManager::AbilityUIHoldClick}});
}

void BattleManager::StartBattle() {
    isGoingBackToGolfing = false;
    if (!partyIsSetUp) SetUpPlayerParty(PlayerStatManager::Instance()->GetCurrentTotalStats());
    reanchorCombatText = false;
    Listen(true);
    HideBouncingArrow();
    // A resumed fight must leave before the resets below, which would wipe the turn, the boss
    // flags and the outcome read from the save.
    if (loadedGameState) {
        ResumeBattle();
        StartCoroutine(ApplyQueuedEffects());
        loadedGameState = false;
        return;
    }
    fightSetUp_ = true;
    const bool bossHole = currentInGameCourse == BOSS_HOLE_FRONT || currentInGameCourse == BOSS_HOLE_BACK;
    // Only the hole battles of holes 9 and 18 hold bosses, and there the bosses' entry comes first.
    isFriendlyTurn = !(bossHole && isBossFight);
    gameOver = false;
    isDoubleAttack = false;
    activeEntity = nullptr;
    bossUsingExitAbility = bossJustTransition = bossUsingEntryAbility = false;
    // A story left open when the last fight ended would cover this one.
    if (lorePopUp) lorePopUp->Close();
    InitializeEnemyParty();
    if (ToggleAutoCurrentHoleUI) ToggleAutoCurrentHoleUI->SetActive(true);
    // A party that fell with the last enemy of the previous fight has nobody to play this one.
    if (truePlayerPartySize > 0 && deadFriendlies >= truePlayerPartySize) {
        // The size test above matters for a party with no filled slot, where 0 >= 0 would read as
        // a defeat. The enemies are already in place, so a revive can carry on with this fight.
        Defeat();
        return;
    }
    // A party of three with one dead gets 3 - 1 = 2 moves, while the bosses' opening counts as a
    // single move.
    movesLeftInTurn = isFriendlyTurn ? truePlayerPartySize - deadFriendlies : 1;
    for (Friendly* f : friendlyParty)
        if (!f->IsDead()) f->SetAbilityUsed(false);
    StartCoroutine(ApplyQueuedEffects());
    SetBattleButtons(!AIPlaysParty() && isFriendlyTurn);
    RefreshPartyButtons();
    if (!isFriendlyTurn) StartBossOpening();
    else if (AIPlaysParty()) {
        // Input is blocked before the AI starts, so the player cannot give orders over its moves.
        Raise(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
        PlayTurnWithAI(true);
    }
}

// Returns the whole side, the dead and empty slots included, so an index into the result is a slot
// number. LivingSide drops the dead, and its indexes therefore do not match slots.
std::vector<Entity*> BattleManager::Side(bool friendlySide) const {
    return friendlySide ? AsEntities(friendlyParty) : AsEntities(enemyParty);
}

// The result is a snapshot: an entity that dies while a caller loops over it is still visited, and
// the loop itself stays valid.
std::vector<Entity*> BattleManager::LivingSide(bool friendlySide) const {
    std::vector<Entity*> out;
    for (Entity* e : Side(friendlySide))
        if (!e->IsDead()) out.push_back(e);
    return out;
}

// friendlySide should match isFriendlyTurn, as the AI is given both the turn flag and this side.
// Once the fight is over the call does nothing.
void BattleManager::PlayTurnWithAI(bool friendlySide) {
    if (aiManager && !gameOver) aiManager->DoAI(isBossFight, isFriendlyTurn, Side(friendlySide));
}

// Starts one move, or returns false without starting anything. True means only that the attack or
// heal was begun; the move is counted off later, when END_SELECTED_TURN reaches
// EndCurrentEntitiesTurn.
bool BattleManager::PerformAbility(Entity* actor, int abilityIndex, Entity* selected) {
    if (!actor || gameOver || actor->IsDead() || actor->IsAbilityUsed() || actor->GetIsAttacking()) return false;
    if (actor->IsFriendly() != isFriendlyTurn) return false;
    // One move at a time: another member's running attack has to finish before this one may
    // replace activeEntity.
    if (activeEntity && activeEntity->GetIsAttacking()) return false;
    const auto& abilities = actor->GetAbilities();
    if (abilityIndex < 0 || abilityIndex >= static_cast<int>(abilities.size()) || !abilities[static_cast<size_t>(abilityIndex)].Ability)
        return false;
    const NormalAbility& ability = *abilities[static_cast<size_t>(abilityIndex)].Ability;
    // Set before the targets are looked up, so activeEntity names this actor even when the call
    // then fails for want of a target.
    activeEntity = actor;
    const std::vector<Entity*> targets = TargetsFor(ability, selected);
    if (targets.empty()) return false;
    // The last argument tells a first strike from a repeat; HandleDoubleAttack passes true there.
    if (ability.IsHealing) actor->Heal(targets, &ability, false);
    else actor->Attack(targets, &ability, false);
    return true;
}

// Closes one move. With two moves left, the first call leaves 1 and returns, and the second
// reaches 0 and passes the turn to the other side.
void BattleManager::EndCurrentEntitiesTurn(const EventPayload&) {
    TutorialProgress("10");
    isDoubleAttack = false;
    if (isSelectingAbility) {
        isSelectingAbility = false;
        if (AbilityManager) AbilityManager->SetSelectableEntityText(nullptr);
        ToggleEntityInteractable(false);
    }
    // When the boss step takes over the end of the move, nothing is counted off and the turn stays
    // where it is.
    if (HandleBossMoveEnd()) return;
    --movesLeftInTurn;
    if (isFriendlyTurn) {
        if (LivingCount(false) > 0) {
            Raise(AllGameEvents::UNBLUR_BACKGROUND);
            if (movesLeftInTurn > 0 && !AIPlaysParty()) SetBattleButtons(true);
        }
        UnsetActiveEntity(false);
        activeEntity = nullptr;
        RefreshPartyButtons();
        if (!AIPlaysParty()) Raise(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    }
    if (movesLeftInTurn > 0) return;
    HideBouncingArrow();
    // An end event too many, arriving at 0, gives -1: it is logged, and the turn still passes.
    if (movesLeftInTurn < 0) {
        engine::Debug::LogError("Error: Negative moves in turn left!");
        // A side cannot owe fewer than no moves: the turn is over.
        movesLeftInTurn = 0;
    }
    // A finished fight gets no new turn; a revive starts one itself by calling ResetTurns.
    if (gameOver) return;
    ResetTurns();
}

int BattleManager::LivingCount(bool friendlySide) const { return static_cast<int>(LivingSide(friendlySide).size()); }

void BattleManager::ResetTurns() {
    // Tested before the flip, so this step is reported as the enemies' turn ends.
    if (!isFriendlyTurn) TutorialProgress("6");
    isFriendlyTurn = !isFriendlyTurn;
    // The last mover of the other side is nobody's choice now (the screen would name it).
    activeEntity = nullptr;
    // Read after the flip, so these passives belong to the side about to move.
    for (Entity* e : LivingSide(isFriendlyTurn)) e->TriggerPassives(PassiveCriticalPointTriggers::ON_TURN_RESET);

    if (!isFriendlyTurn && LivingCount(false) > 0) {
        Raise(AllGameEvents::UNBLUR_BACKGROUND);
        // The count and the cleared flags must both come before the ailment ticks. An enemy killed
        // by its tick before acting gives up its move through EntityDiedOutOfTurn, so three
        // enemies with one such death are left with 3 - 1 = 2 moves. Counting afterwards would
        // overwrite that, and a stale used flag would hide the owed move.
        movesLeftInTurn = static_cast<int>(enemyParty.size()) - deadEnemies;
        for (Entity* e : LivingSide(false)) e->SetAbilityUsed(false);
        for (Entity* e : LivingSide(false)) e->UpdateAilmentCounters();
        SetBattleButtons(false);
        RefreshPartyButtons();
        // A tick may have felled the last enemy and ended the fight, which leaves no turn to play.
        if (gameOver) return;
        ManaRegen(false);
        PlayTurnWithAI(false);
        return;
    }
    // The same order as for the enemies: moves first, then flags, then ailments, so a member lost
    // to a tick takes its move with it.
    if (isFriendlyTurn) movesLeftInTurn = truePlayerPartySize - deadFriendlies;
    for (Entity* e : LivingSide(true)) e->SetAbilityUsed(false);
    for (Entity* e : LivingSide(true)) e->UpdateAilmentCounters();
    if (gameOver) return;
    ManaRegen(true);
    RefreshPartyButtons();
    if (AIPlaysParty()) PlayTurnWithAI(true);
    else {
        SetBattleButtons(true);
        Raise(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    }
}

void BattleManager::ManaRegen(bool friendlySide) {
    for (Entity* e : LivingSide(friendlySide)) e->RegenMana();
}

// Reports a death that did not come from the usual course of a move. The payload must be exactly
// "True" for a party member, as EntityDied compares the text and takes anything else for an enemy.
void BattleManager::EntityDiedOutOfTurn(Entity& entity) {
    Raise(AllGameEvents::ENTITY_DEATH, entity.IsFriendly() ? "True" : "False");
    // A member that dies on its side's turn before it acted (an ailment tick, a reflected or
    // redirected hit) gives up the move it owed.
    if (entity.IsFriendly() == isFriendlyTurn && !entity.IsAbilityUsed() && !entity.GetIsAttacking()) {
        // Marked as used before the event, so a second report of the same death cannot give up
        // another move.
        entity.SetAbilityUsed(true);
        Raise(AllGameEvents::END_SELECTED_TURN);
    }
}

// Counts one death and checks for the end. The payload tells only the side, not who fell, so the
// passives receive the whole side of the fallen.
void BattleManager::EntityDied(const EventPayload& payload) {
    const bool friendlyDied = payload && *payload == "True";
    const std::vector<Entity*> side = Side(friendlyDied);
    // The kill passive is for a death on the side that is not acting; a member lost on its own
    // side's turn earns nobody a kill.
    if (activeEntity && isFriendlyTurn != friendlyDied)
        activeEntity->TriggerPassives(PassiveCriticalPointTriggers::ON_AFTER_KILL_ENEMY, PassiveStateData(side));
    for (Entity* e : LivingSide(friendlyDied)) e->TriggerPassives(PassiveCriticalPointTriggers::ON_FRIENDLY_DEATH, PassiveStateData(side));
    if (friendlyDied) ++deadFriendlies;
    else ++deadEnemies;
    // Both sides falling in one move: whichever end was declared first stands, so a victory is
    // never followed by a defeat screen (nor a defeat by earnings).
    CheckIfGameEndedForEnemyTeam();
    if (friendlyDied && deadFriendlies >= truePlayerPartySize && !gameOver) Defeat();
}

void BattleManager::CheckIfGameEndedForEnemyTeam() {
    // Empty slots were counted as dead at the start, so the comparison is with all slots. The
    // gameOver test keeps the earnings from being raised twice.
    if (deadEnemies < static_cast<int>(enemyParty.size()) || gameOver) return;
    gameOver = true;
    if (isBossFight) {
        if (cs) cs->UpdateComplete();
        TutorialProgress("7");
        // A lord beaten in a stage that says so takes his curses with him.
        bool clearDebuffs = false;
        // One boss that asks for it is enough to clear the whole party's debuffs.
        for (const Enemy* e : enemyParty) clearDebuffs = clearDebuffs || (e->IsBoss() && e->RemoveFriendlyDebuffs());
        if (clearDebuffs)
            for (Friendly* f : friendlyParty) f->RemoveAllDebuffs();
    }
    for (Friendly* f : friendlyParty)
        if (!f->IsDead()) f->IncreaseSurvival();
    for (Entity* e : Side(true)) e->SetAbilityUsed(false);
    for (Entity* e : Side(false)) e->SetAbilityUsed(false);
    VictoryUpkeep();
    Raise(AllGameEvents::DISPLAY_GOLD_XP);
    Raise(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    // The handle is kept so that GoBackToGolfing can stop the timer if the player continues
    // sooner.
    autoClickContinueButton = StartCoroutine(AutoContinue());
}

engine::Routine BattleManager::AutoContinue() {
    co_await engine::WaitForSeconds{AUTO_CONTINUE_DELAY};
    // Cleared first because GoBackToGolfing stops whatever this handle holds, which would
    // otherwise be the very routine calling it.
    autoClickContinueButton = {};
    // A level-up or a rare drop keeps the earnings up for the player; a scene without player
    // controls has nobody to continue by hand, so it always goes on.
    const BattleEarnings* earnings = goldXpManager.get();
    const bool mayLeave = !playerControlsParty || !earnings || earnings->CanSkipVictoryScreen();
    // Checked after the delay, so a change of mode or an exit made during the wait still counts.
    if (!isGoingBackToGolfing && AIPlaysParty() && mayLeave && IsLoreDone()) GoBackToGolfing();
}

void BattleManager::GoBackToGolfing() {
    // The lord's last words are read before the fight is left.
    if (!IsLoreDone()) return;
    autoClickContinueButton.Stop();
    // Keeps GAME_TRANSITION to one per fight, whether the timer or the player asks; StartBattle
    // lowers the flag again.
    if (isGoingBackToGolfing) return;
    isGoingBackToGolfing = true;
    Raise(AllGameEvents::GAME_TRANSITION);
}

// Notes who struck, with which ability and at whom as indexes instead of pointers, because the
// save record stores them and HandleDoubleAttack looks them up again after a load.
void BattleManager::EntityDoubleAttack(const EventPayload&) {
    if (!activeEntity) return;
    doubleAttackActiveEntity = activeEntity->GetEntityListIndex();
    doubleAttackAbilityIndex = 0;
    const auto& abilities = activeEntity->GetAbilities();
    // The value compared is the ability itself and not a number, despite the getter's name. A
    // match on the third entry gives index 2; without a match the index stays 0.
    for (size_t i = 0; i < abilities.size(); ++i)
        if (abilities[i].Ability == activeEntity->GetTempAbilityUsedIndex()) {
            doubleAttackAbilityIndex = static_cast<int>(i);
            break;
        }
    doubleAttackEntityList = activeEntity->GetTempBattleList();
    isDoubleAttack = true;
}

// Waits only on the party's turn in a live fight. At other times the switch changes little more
// than the flag, which takes effect when the party's turn comes.
void BattleManager::ToggleAutoMode() {
    if (!processingToggleAuto.running() && isFriendlyTurn && !gameOver && AutoSwitchMustWait()) {
        processingToggleAuto = StartCoroutine(DeferredToggleAutoMode());
        return;
    }
    SwitchAutoMode();
}

bool BattleManager::AutoSwitchMustWait() const {
    // A member mid-attack finishes its move first; the toggle is also within reach while a lord's
    // stage change or a resumed second strike holds the party's turn, and those end first too, or
    // the AI would take a turn that is not its to play.
    return (activeEntity && activeEntity->GetIsAttacking()) || isDoubleAttack || bossUsingEntryAbility || bossUsingExitAbility ||
           bossJustTransition;
}

engine::Routine BattleManager::DeferredToggleAutoMode() {
    // The end of the fight or of the turn also ends the wait, so the player's request is carried
    // out and not lost.
    co_await engine::WaitUntil{[this] { return gameOver || !isFriendlyTurn || !AutoSwitchMustWait(); }};
    processingToggleAuto = {};
    SwitchAutoMode();
}

void BattleManager::SwitchAutoMode() {
    isUsingAutoMode = !isUsingAutoMode;
    if (UnselectEntityButton) UnselectEntityButton->SetActive(false);
    // Past this point control of a running turn changes hands, so open selections, potions and the
    // inventory are closed before the AI or the player takes over.
    if (!isFriendlyTurn || gameOver) return;
    if (AbilityManager) AbilityManager->CleanUp();
    ToggleUIHelperImages(false);
    Raise(AllGameEvents::UNBLUR_BACKGROUND);
    if (PotionManager) PotionManager->TogglePotionsOff();
    if (inventoryManager) inventoryManager->ForceCloseInventory();
    if (isUsingAutoMode) {
        Raise(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
        SetBattleButtons(false);
        PlayTurnWithAI(true);
    } else {
        SetBattleButtons(true);
        Raise(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    }
}

// The order of the tests decides the answer: a party played by the AI reports PARTY_AUTO even in
// the middle of an attack, and BUSY is for a turn of the player's on which no order can be given
// yet.
BattleTurnOwner BattleManager::GetTurnOwner() const {
    if (gameOver) return BattleTurnOwner::OVER;
    if (!isFriendlyTurn) return BattleTurnOwner::ENEMIES;
    if (AIPlaysParty()) return BattleTurnOwner::PARTY_AUTO;
    if (!listening_ || (activeEntity && activeEntity->GetIsAttacking())) return BattleTurnOwner::BUSY;
    for (Friendly* f : friendlyParty)
        if (f->GetIsAttacking()) return BattleTurnOwner::BUSY;
    return MembersAwaitingCommand().empty() ? BattleTurnOwner::BUSY : BattleTurnOwner::PARTY_COMMAND;
}

// Lists the members that may still be given an order. Empty slots are left out through their
// missing entity object, and the list is empty whenever the turn is not the player's.
std::vector<Friendly*> BattleManager::MembersAwaitingCommand() const {
    std::vector<Friendly*> out;
    if (gameOver || !isFriendlyTurn || AIPlaysParty() || !listening_) return out;
    for (Friendly* f : friendlyParty)
        if (f->GetEntityObject() && !f->IsDead() && !f->IsAbilityUsed() && !f->GetIsAttacking()) out.push_back(f);
    return out;
}

// Stricter than PerformAbility, which the AI's side may also use: the turn must be open to the
// player's orders and the member must be waiting. A null or foreign pointer is not in the list and
// is refused.
bool BattleManager::CommandMember(Friendly* member, int abilityIndex, Entity* target) {
    if (GetTurnOwner() != BattleTurnOwner::PARTY_COMMAND) return false;
    const std::vector<Friendly*> waiting = MembersAwaitingCommand();
    if (std::find(waiting.begin(), waiting.end(), member) == waiting.end()) return false;
    return PerformAbility(member, abilityIndex, target);
}

// Returns null outside the slots, but a slot within them may hold a dead enemy or an empty place,
// so callers still have to check.
Entity* BattleManager::GetEnemyByIndex(int slot) const {
    return slot >= 0 && slot < static_cast<int>(enemyParty.size()) ? enemyParty[static_cast<size_t>(slot)] : nullptr;
}

namespace {

// Whole-number average, rounded toward zero: 10 and 11 give 21 / 2 = 10. An empty side gives 0 and
// avoids the division by zero.
int Average(const std::vector<Entity*>& living, int (*value)(const Entity&)) {
    if (living.empty()) return 0;
    int sum = 0;
    for (const Entity* e : living) sum += value(*e);
    return sum / static_cast<int>(living.size());
}

int HealthOf(const Entity& e) { return e.GetCurrentHealth(); }
int DamageOf(const Entity& e) { return e.GetDamage(); }

}  // namespace

// In these getters "friendly" means the side whose turn it is and "enemy" the other one. On the
// enemies' turn this returns the enemies' own average, so the same questions serve either side.
int BattleManager::GetFriendlyAverageHealth() const { return Average(LivingSide(isFriendlyTurn), HealthOf); }
int BattleManager::GetEnemyAverageHealth() const { return Average(LivingSide(!isFriendlyTurn), HealthOf); }
int BattleManager::GetFriendlyAverageAttack() const { return Average(LivingSide(isFriendlyTurn), DamageOf); }
int BattleManager::GetEnemyAverageAttack() const { return Average(LivingSide(!isFriendlyTurn), DamageOf); }
int BattleManager::GetNumberOfAliveFriendlies() const { return LivingCount(isFriendlyTurn); }
int BattleManager::GetNumberOfEnemiesAlive() const { return LivingCount(!isFriendlyTurn); }
int BattleManager::GetCurrentEntitiesAttack() const { return activeEntity ? activeEntity->GetDamage() : 0; }

// True when the acting side has more total health and at least as many living members. Totals of
// 90 against 80 with two on each side pass; the same totals with two against three do not, nor
// does equal health.
bool BattleManager::ShouldFriendlyTeamUseBuffDebuff() const {
    int own = 0, other = 0;
    for (const Entity* e : LivingSide(isFriendlyTurn)) own += e->GetCurrentHealth();
    for (const Entity* e : LivingSide(!isFriendlyTurn)) other += e->GetCurrentHealth();
    return own > other && GetNumberOfAliveFriendlies() >= GetNumberOfEnemiesAlive();
}

}  // namespace game
