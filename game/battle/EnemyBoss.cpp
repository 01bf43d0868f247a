// A boss's stages: the data of a stage, the thresholds inside its health loss, its side of a stage
// change (exit, lore, entry) and its boss-ability cooldowns.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/battle/BattleContent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossAbility.h"
#include "game/battle/BossObject.h"
#include "game/battle/BossStageThresholds.h"
#include "game/battle/Enemy.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/settings/SettingsManager.h"

namespace game {

// Ties a boss fight to the data of its stages. Two indexes drive it: damage can move
// actualBossStage through HandleBossThresholds, while currentBossStage names the stage whose lore,
// exit and entry are played. BossExitAbility and BossEntryAbility both clear the cooldowns, show
// lore when LoreDue allows it and end in PerformStageAbility, which starts the ability or ends the
// turn. For an enemy that is no boss the stage lookup gives null, and the queries built on it
// answer false or null.
const BossObject* Enemy::GetBossObject() const { return dynamic_cast<const BossObject*>(GetEntityObject()); }

const BossStages* Enemy::CurrentStage() const {
    const BossObject* boss = GetBossObject();
    return boss ? boss->Stage(currentBossStage) : nullptr;
}

const BossAbility* Enemy::GetAbility() const {
    const BossStages* s = CurrentStage();
    return s ? s->EntryAbility : nullptr;
}

bool Enemy::RemoveAllEnemiesOnEntry() const {
    const BossStages* s = CurrentStage();
    return s && s->ClearEnemiesBeforeEntry;
}

bool Enemy::RemoveAllEnemiesOnExit() const {
    const BossStages* s = CurrentStage();
    return s && s->ClearEnemiesBeforeExit;
}

bool Enemy::RemoveFriendlyDebuffs() const {
    const BossStages* s = CurrentStage();
    return s && s->RemoveFriendlyDebuffsOnExit;
}

// Does nothing when no charge is running (-1), so an ability already planned in nextAbilityIndex
// is kept. With a charge running, all three fields go back to -1 together.
void Enemy::UnsetChargeAbility() {
    if (turnsUntilChargeAttack == -1) return;
    nextAbilityIndex = -1;
    turnsUntilChargeAttack = -1;
    healthToStopChargeAttack = -1;
}

// The entity's own values go in first and the stage's amounts are added on top. Running buffs and
// debuffs are not counted here, so a caller in mid-battle has to put them back, as
// BossEntryAbility does.
void Enemy::ResetStageHiddenStats(const BossStages& stage) {
    const_cast<EntityObject*>(GetEntityObject())->EntityHiddenStats.GetAllHiddenStats(AllEntityHiddenStats);
    for (const HiddenStatData& h : stage.StageHiddenStats) AddToStat(h.Stat, h.HiddenStatValue);
}

void Enemy::UseStageWeapon(const BossStages& stage) {
    // A stage without normal abilities of its own keeps the weapon already in use.
    if (!stage.NormalStageAbilities) return;
    // The shared asset takes the stage's weapon, so later reads of the asset see it (the asset is
    // shared by every holder for the life of the process).
    const_cast<BossObject*>(GetBossObject())->UseWeapon(stage.NormalStageAbilities, stage.weaponId);
    SetWeapon(*stage.NormalStageAbilities);
}

// Reads actualBossStage, so that field must be set before the call, as Movement does for the new
// slot. An index with no stage data leaves the enemy unchanged.
void Enemy::LoadBossData(const BossObject& boss) {
    const BossStages* stage = boss.Stage(actualBossStage);
    if (!stage) return;
    ResetStageHiddenStats(*stage);
    bossAbilities = stage->BossStageAbilities;
    UseStageWeapon(*stage);
    LoadPassiveTriggerLinks(stage->StagePassives);
}

void Enemy::LoadBossPassives() {
    const BossObject* boss = GetBossObject();
    const BossStages* stage = boss ? boss->Stage(actualBossStage) : nullptr;
    if (stage) LoadPassiveTriggerLinks(stage->StagePassives);
}

void Enemy::InitDifferentVisualEntity(const EnemyObject* obj) {
    // Null in shownEnemy_ means the boss shows its own form. Its own object is stored as null too,
    // so there is just one way to record that state.
    shownEnemy_ = obj == GetEntityObject() ? nullptr : obj;
    const EnemyObject* shown = shownEnemy_ ? shownEnemy_ : GetEnemyObject();
    if (shown) {
        UseAnimationSet(*shown);
        // The form shown brings its own shadow, bar and aim placing.
        PlaceShadowAndBars(*shown);
        if (look) look->SetHitOffsets(shown->ProjectileOffsetHitPoint, shown->MeleeOffsetHitPoint);
    }
    if (look) look->ShowPicture(shownEnemy_ ? shownEnemy_ : GetEntityObject());
    if (!mIsDead) SetShadowShown(true);
}

// Puts on the look the boss has before a replacement entry plays, so that Replacement has a change
// to show. At stage 0 that is the boss's own form; at stage 2 it is the form of stage 1, or the
// boss's own if stage 1 names none. When both stages name the same form, nothing is touched.
void Enemy::UpdateBossVisualBasedOnBossStage() {
    const BossObject* boss = GetBossObject();
    const BossStages* stage = CurrentStage();
    if (!boss || !stage || !stage->EntryAbility || stage->EntryAbility->abilityType != BossAbilityType::ENEMY_REPLACEMENT) return;
    if (currentBossStage == 0) {
        InitDifferentVisualEntity(boss);
        return;
    }
    const BossStages* previous = boss->Stage(currentBossStage - 1);
    if (previous->CurrentEnemyReference == stage->CurrentEnemyReference) return;
    InitDifferentVisualEntity(previous->CurrentEnemyReference ? previous->CurrentEnemyReference : boss);
}

// Boss and hardcore together take HCbossHSV, just one of the two takes bossHSV, and neither takes
// normHSV.
void Enemy::SetHueMaterial(const EnemyObject& obj, bool isBoss, bool isHardcore) {
    const engine::Vector3 v = isBoss && isHardcore ? obj.HSV.HCbossHSV : (isBoss || isHardcore ? obj.HSV.bossHSV : obj.HSV.normHSV);
    SetBossHue(v.x, v.y, v.z);
}

// Returns whether the hit animation should play, which is true for a non-boss. The threshold rules
// work on a copy of the stage fields. currentBossStage is not copied back, so the stage being
// played does not change in the middle of a hit.
bool Enemy::HandleBossThresholds() {
    const BossObject* boss = GetBossObject();
    if (!boss) return true;
    BossStageProgress progress{currentBossStage, actualBossStage, justTransitionedHardThreshold};
    const BossDamageOutcome out = ApplyBossStageThresholds(boss->Thresholds(), progress, mCurrentHealth, static_cast<float>(GetMaxHealth()));
    actualBossStage = progress.actualBossStage;
    justTransitionedHardThreshold = progress.justTransitionedHardThreshold;
    // The rules may hand back another health than the hit left, so it is stored before the event
    // below lets listeners read it.
    mCurrentHealth = out.health;
    if (out.raiseExitTransition) EventManager::TriggerEvent(AllGameEvents::BOSS_EXIT_TRANSITION, "false");
    return !out.skipHitAnimation;
}

// An index outside bossAbilities, such as -1, is ignored, and an ability without a cooldown gets
// no entry in the map.
void Enemy::SetBossAbilityCooldown(int index) {
    if (index < 0 || index >= static_cast<int>(bossAbilities.size())) return;
    const int turns = bossAbilities[static_cast<size_t>(index)]->abilityCooldown;
    if (turns > 0) bossAbilityCooldowns[index] = turns;
}

void Enemy::UpdateBossAbilityCooldowns() {
    for (auto it = bossAbilityCooldowns.begin(); it != bossAbilityCooldowns.end();) {
        // An entry of 2 drops to 1 on the first call and is erased on the second. Erasing returns
        // the next entry, so the iterator is advanced only in the other branch.
        if (--it->second <= 0) it = bossAbilityCooldowns.erase(it);
        else ++it;
    }
}

std::vector<const BossAbility*> Enemy::GetBossAbilities() const {
    std::vector<const BossAbility*> out;
    for (size_t i = 0; i < bossAbilities.size(); ++i)
        if (bossAbilities[i] && !IsBossAbilityOffCooldown(static_cast<int>(i))) out.push_back(bossAbilities[i]);
    return out;
}

bool Enemy::ShouldUseChargeUpAbility() const {
    const BossObject* boss = GetBossObject();
    if (!boss) return false;
    std::vector<float> thresholds;
    for (const BossStages& s : boss->BossesStages) thresholds.push_back(s.ThresholdToChangeStage);
    return ChargeUpWorthIt(mCurrentHealth, static_cast<float>(GetMaxHealth()), thresholds, currentBossStage);
}

bool Enemy::LoreDue(bool entry) const {
    const BossStages* s = CurrentStage();
    if (!s || !(entry ? s->EntryTransitionText : s->ExitTransitionText) || !battleManager || !battleManager->lorePopUp) return false;
    switch (SettingsManager::Instance()->LoreViewing()) {
        case BossLoreViewing::EVERY: return true;
        case BossLoreViewing::NEVER: return false;
        case BossLoreViewing::FIRST: break;
    }
    // A stage owns two section numbers, entry then exit: stage 2 has 4 and 5. PerformStageAbility
    // reports with the same formula, and the two must stay in step for the FIRST setting to look
    // up the right section.
    return !battleManager->HasCompletedLoreSection(currentBossStage * 2 + (entry ? 0 : 1));
}

// Both paths, with and without lore, end here, so the section is reported as completed even when
// its text was not shown. Without an ability the turn is ended here; otherwise that is left to the
// ability's sequence.
void Enemy::PerformStageAbility(const BossAbility* ability, bool entry, BattleManager& bm) {
    const BossObject* boss = GetBossObject();
    nlohmann::ordered_json mark = {{"bossIndex", bm.GetCurrentHole() == BattleManager::BOSS_HOLE_FRONT ? 0 : 1},
                                   {"loreIndex", currentBossStage * 2 + (entry ? 0 : 1)},
                                   {"bossStageCount", boss ? boss->StageCount() : 0}};
    EventManager::TriggerEvent(AllGameEvents::BOSS_LORE_COMPLETED, mark.dump());
    if (!ability) EndTurn();
    else HandleBossAbility(*ability, &bm);
}

// Start this only after LoreDue returned true for the same side, because stage and text are used
// without a null check.
engine::Routine Enemy::ShowLoreThenPerform(bool entry, BattleManager* bm) {
    const BossStages* s = CurrentStage();
    const BossLoreTransitionText& text = entry ? *s->EntryTransitionText : *s->ExitTransitionText;
    // Picked before the wait, so a stage change while the lore is open cannot swap the ability.
    const BossAbility* ability = entry ? s->EntryAbility : s->ExitAblity;
    bm->SetNewTextLoreTransition(text, hue_, GetEntityImg());
    co_await engine::WaitUntil{[bm] { return bm->IsLoreDone(); }};
    PerformStageAbility(ability, entry, *bm);
}

void Enemy::BossExitAbility(BattleManager& bm) {
    const BossObject* boss = GetBossObject();
    if (!boss || currentBossStage >= boss->StageCount()) return;
    justTransitionedHardThreshold = false;
    // Cleared before the exit ability starts, so that a charge-up used as the exit begins a new
    // charge and does not continue the old one.
    UnsetChargeAbility();
    ClearBossAbilityCooldowns();
    if (LoreDue(false)) StartCoroutine(ShowLoreThenPerform(false, &bm));
    else PerformStageAbility(CurrentStage()->ExitAblity, false, bm);
}

// Returns the stage's entry ability, or null if it has none, without waiting for it: lore and
// ability sequences run on as coroutines.
const BossAbility* Enemy::BossEntryAbility(BattleManager& bm) {
    justTransitionedHardThreshold = false;
    const BossStages* stage = CurrentStage();
    if (!stage) {
        EndTurn();
        return nullptr;
    }
    // Stage 0 keeps the data already loaded. Stage passives are not linked here; LoadBossPassives
    // does that.
    if (currentBossStage != 0) {
        bossAbilities = stage->BossStageAbilities;
        ResetStageHiddenStats(*stage);
        // Buffs and debuffs still running survive the stage's fresh set.
        for (const auto& [stat, d] : CurrentEntityDebuffs) AddToStat(stat, -d.hiddenStatAmount);
        for (const auto& [stat, b] : CurrentEntityBuffs) AddToStat(stat, b.hiddenStatAmount);
        UseStageWeapon(*stage);
        // A replacement entry changes the look itself.
        if (!stage->EntryAbility || stage->EntryAbility->abilityType != BossAbilityType::ENEMY_REPLACEMENT)
            InitDifferentVisualEntity(stage->CurrentEnemyReference);
    }
    ClearBossAbilityCooldowns();
    if (LoreDue(true)) StartCoroutine(ShowLoreThenPerform(true, &bm));
    else PerformStageAbility(stage->EntryAbility, true, bm);
    return stage->EntryAbility;
}

}  // namespace game
