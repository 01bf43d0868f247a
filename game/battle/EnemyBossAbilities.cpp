// The timed sequences of the six boss abilities. Each runs on the boss's own object and ends the
// boss's action with "EntityTurnEnd" (a charge's release ends through the released ability).
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossAbility.h"
#include "game/battle/BossObject.h"
#include "game/battle/BossViews.h"
#include "game/battle/Enemy.h"
#include "game/battle/EntityBattleSupport.h"
#include "game/core/GameColors.h"
#include "game/core/ListExtensions.h"
#include "game/core/RandomNumber.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace game {

namespace {

// Plays the boss abilities as coroutines started by HandleBossAbility. A typical sequence shows
// its indicator or waits, applies its effect to the boss or to other slots, clears any charge,
// writes the battle log and calls EndTurn. A charge is spread over several turns: ChargeUp counts
// down in turnsUntilChargeAttack, and ReleaseCharge then passes control to another boss ability or
// a normal one. State can change during a wait, so values needed from before it are saved first
// and live ones are read after it.
float Speed() { return XPGoldDropBoostManager::Instance()->GetBattleSpeedMultiplier(); }

// Returns the seconds the caller has to wait for the indicator. Without a manager or indicators it
// is 0, so the sequence still runs.
float Indicate(BattleManager* bm, BossAbilityType type, const std::vector<Entity*>& targets, float maxDimension, int turnsLeft) {
    return bm && bm->bossIndicators ? bm->bossIndicators->SetNewAnimations(type, targets, maxDimension, turnsLeft) : 0.0f;
}

std::string Used(const std::string& name, const char* ability) {
    return std::string("<color=") + GameColors::ENTITY_BATTLE_LOG + ">" + name + "</color> used boss ability <color=" +
           GameColors::BOSS_ABILITY_LOG + ">" + ability + "</color>.";
}

// An ability with buffs or debuffs takes the buff gradient when it heals and the debuff gradient
// otherwise; without them the choice is heal or damage.
const char* ChargedGradient(const NormalAbility& a) {
    if (a.IsHealing) return a.HasBuffDebuffs() ? GameColors::BUFF_GRADIENT : GameColors::HEAL_GRADIENT;
    return a.HasBuffDebuffs() ? GameColors::DEBUFF_GRADIENT : GameColors::DAMAGE_GRADIENT;
}

std::string HexOf(const engine::Color& c) {
    // Adding 0.5 before the cast rounds to the nearest step, and the clamp keeps each channel
    // within two digits: 0.5 gives 128, and 1.2 is held at 255.
    auto byte = [](float v) { return std::clamp(static_cast<int>(v * 255.0f + 0.5f), 0, 255); };
    static const char* digits = "0123456789ABCDEF";
    std::string out = "#";
    for (int b : {byte(c.r), byte(c.g), byte(c.b)}) {
        // The upper four bits pick the first digit and the lower four the second, so 128 is
        // written as 80.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace

// The casts trust abilityType to match the concrete class, so a new type needs both. The sequences
// keep a reference to the ability across their waits, so it must outlive them.
void Enemy::HandleBossAbility(const BossAbility& ability, BattleManager* bm) {
    switch (ability.abilityType) {
        case BossAbilityType::CHARGE_UP: StartCoroutine(ChargeUp(static_cast<const ChargeUpBossAbility&>(ability), bm)); break;
        case BossAbilityType::ENEMY_REPLACEMENT: StartCoroutine(Replacement(static_cast<const ReplacementBossAbility&>(ability))); break;
        case BossAbilityType::ENEMY_SUMMONING: StartCoroutine(Summon(static_cast<const GruntSummoningBossAbility&>(ability), bm)); break;
        case BossAbilityType::BARRIER: StartCoroutine(Barrier(static_cast<const BarrierBossAbility&>(ability), bm)); break;
        case BossAbilityType::MOVEMENT: StartCoroutine(Movement(static_cast<const MovementBossAbility&>(ability), bm)); break;
        case BossAbilityType::HEAL_SELF: StartCoroutine(HealSelf(static_cast<const HealSelfBossAbility&>(ability))); break;
    }
}

// Runs once for each turn of the charge. With n = 3 the first call stores 3, the next two lower it
// to 2 and 1, and the fourth finds 1 and releases.
engine::Routine Enemy::ChargeUp(const ChargeUpBossAbility& c, BattleManager* bm) {
    const int n = c.NumberOfTurnsToCharge;
    if (n != 0) {
        PlayBattleSound(SoundEffectID::BOSS_ABILITY_CHARGE);
        const int t = turnsUntilChargeAttack;
        // A new charge of one turn shows 1, since n - 1 would be 0. The releasing turn passes -1,
        // meaning no count; a running charge at 3 shows 2, the value stored further down.
        const int left = t == -1 ? (n == 1 ? 1 : n - 1) : (t == 1 ? -1 : t - 1);
        const std::vector<Entity*> self(1, this);
        const float wait = Indicate(bm, BossAbilityType::CHARGE_UP, self, 0.0f, left);
        co_await engine::WaitForSecondsRealtime{wait};
    }
    // Read again because the charge may have changed during the wait above.
    const int t = turnsUntilChargeAttack;
    if (t == 1) {
        ReleaseCharge(c, bm);
        co_return;
    }
    if (t == -1) {
        // A charge of zero turns is released in the same call. The count is set to 1 first, so the
        // release starts from the same state as one that was counted down, and UnsetChargeAbility
        // does not return early.
        if (n == 0) {
            turnsUntilChargeAttack = 1;
            ReleaseCharge(c, bm);
            co_return;
        }
        engine::Debug::Log("STARTING NEW CHARGE ABILITY");
        turnsUntilChargeAttack = n;
        // Turned into a health value once, at the start: a maximum of 2000 and a share of 0.25
        // give 500. A charge that cannot be stopped stores -1.
        healthToStopChargeAttack = c.isStoppable ? static_cast<int>(static_cast<float>(GetMaxHealth()) * c.StopChargeHealthThreshold) : -1;
        EndTurn();
        co_return;
    }
    engine::Debug::Log("CHARGING CHARGE ABILITY WITH " + std::to_string(t - 1) + " TURNS UNTIL USING");
    turnsUntilChargeAttack = t - 1;
    const NormalAbility* charged = c.AbilityToUseAfterCharge.Ability;
    const std::string chargedName = charged ? charged->AbilityName : "";
    Log(Used(GetEntityName(), "Charge") + " <gradient=" + (charged ? ChargedGradient(*charged) : GameColors::DAMAGE_GRADIENT) + ">" +
        chargedName + "</gradient> will be used in " + std::to_string(turnsUntilChargeAttack) +
        (turnsUntilChargeAttack == 1 ? " turn." : " turns."));
    EndTurn();
    co_await engine::NextFrame{};
}

// Prefers the boss ability if one is set, and its sequence then ends the turn. Otherwise the
// normal ability is passed to the battle manager.
void Enemy::ReleaseCharge(const ChargeUpBossAbility& c, BattleManager* bm) {
    engine::Debug::Log("USING CHARGE ABILITY");
    if (c.BossAbilityToUseAfterCharge) {
        HandleBossAbility(*c.BossAbilityToUseAfterCharge, bm);
        return;
    }
    NormalAbility* ability = c.AbilityToUseAfterCharge.Ability;
    if (ability && bm) {
        ability->Init();
        // A selective ability aims at the first living foe (or ally, for a heal): the charge names
        // no target and the move must still be made.
        Entity* target = nullptr;
        if (ability->PlayerSelectiveAttack)
            for (Entity* e : ability->IsHealing ? FriendlyEntities : EnemyEntities)
                if (!e->IsDead()) {
                    target = e;
                    break;
                }
        // A selective heal with no living ally falls back to the boss itself. An attack with no
        // living foe keeps a null target.
        if (ability->IsHealing && ability->PlayerSelectiveAttack && !target) target = this;
        bm->SelectAbility(ability, true, target, this);
        // The attacking flag shows that the move was taken up; the released ability then ends the
        // turn, so EndTurn must not be called here as well.
        if (GetIsAttacking()) return;
    }
    // Nothing could be released: the charge ends and the move is given up, so the turn goes on.
    engine::Debug::LogError("Error: " + GetEntityName() + " could not release its charged ability");
    UnsetChargeAbility();
    nextAbilityIndex = -1;
    EndTurn();
}

engine::Routine Enemy::Replacement(const ReplacementBossAbility& r) {
    // Saved before the swap, because the log line at the end names the boss by its old form.
    const std::string oldName = GetEntityName();
    // The battle speed multiplier scales only the extra part; the step wait stays fixed.
    co_await engine::WaitForSeconds{BOSS_STEP_WAIT + REPLACEMENT_EXTRA_WAIT * Speed()};
    // The change is played unless the boss already shows the form this stage takes.
    const BossObject* boss = GetBossObject();
    const BossStages* reached = boss ? boss->Stage(actualBossStage) : nullptr;
    const EnemyObject* stageForm = reached ? reached->CurrentEnemyReference : nullptr;
    // A stage that names no form always plays the change.
    if (!stageForm || shownEnemy_ != stageForm) {
        const float seconds = r.TransitionAnimation ? r.TransitionAnimation->length : FORM_CHANGE_SECONDS;
        // With animations off only the visuals are skipped. The two half waits still run, so the
        // timing stays the same.
        if (AnimationsOn()) {
            if (look) look->PlayFormChange(seconds);
            PlayReplacement(r.TransitionAnimation);
        }
        if (HealthManaPanel) HealthManaPanel->gameObject()->SetActive(false);
        SetShadowShown(false);
        // The new form shows from half-way, when the old one is smallest.
        co_await engine::WaitForSeconds{seconds * 0.5f};
        InitDifferentVisualEntity(r.EnemyToSwap);
        co_await engine::WaitForSeconds{seconds * 0.5f};
    }
    // Needed for the path that skipped the change, and harmless after it, since the same form is
    // set again. For a living boss it also brings the shadow back.
    InitDifferentVisualEntity(r.EnemyToSwap);
    if (HealthManaPanel && !mIsDead) HealthManaPanel->gameObject()->SetActive(true);
    if (r.removeAilmentOnTransition) RemoveAllAilments();
    if (r.removeBuffAndDebuffOnTransition) {
        // Undoes each effect before the lists are cleared, because the amounts are stored only
        // there. A stat of 50 under a debuff of 10 stands at 40 and returns to 50; a buff is taken
        // off in the same way.
        for (const auto& [stat, d] : CurrentEntityDebuffs) AddToStat(stat, d.hiddenStatAmount);
        for (const auto& [stat, b] : CurrentEntityBuffs) AddToStat(stat, -b.hiddenStatAmount);
        CurrentEntityDebuffs.clear();
        CurrentEntityBuffs.clear();
    }
    if (!mIsDead) PlayState(IDLE_STATE);
    UnsetChargeAbility();
    Log(Used(oldName, "Transition") + " Changed into <color=" + GameColors::TARGETS_BATTLE_LOG + ">" +
        (r.EnemyToSwap ? r.EnemyToSwap->EntityName : std::string()) + "</color>.");
    EndTurn();
    co_await engine::NextFrame{};
}

engine::Routine Enemy::Summon(const GruntSummoningBossAbility& s, BattleManager* bm) {
    // Which ally each entry fills: the boss's own entry takes no ally slot.
    std::vector<std::pair<const GruntSpawns*, Enemy*>> fills;
    std::vector<Entity*> targets;
    // Counts the non-boss entries and is the index into FriendlyEntities. It also moves on when an
    // entry is skipped for a missing ally or an empty list, so later entries keep their own slots.
    size_t j = 0;
    for (const GruntSpawns& g : s.GruntsToSpawn) {
        if (g.isBoss) continue;
        Enemy* ally = j < FriendlyEntities.size() ? dynamic_cast<Enemy*>(FriendlyEntities[j]) : nullptr;
        if (ally && !g.EnemyLocationChanges.empty()) {
            fills.emplace_back(&g, ally);
            targets.push_back(ally);
        }
        ++j;
    }
    PlayBattleSound(SoundEffectID::BOSS_ABILITY_SPAWN);
    const float wait = Indicate(bm, BossAbilityType::ENEMY_SUMMONING, targets, 0.0f, -1);
    co_await engine::WaitForSecondsRealtime{wait};
    std::vector<std::string> names;
    for (auto [g, ally] : fills) {
        engine::Debug::Log("SPAWNING AT LOCATION: " + std::to_string(ally->GetEntityListIndex()));
        // The list cannot be empty here, because entries without any enemy to choose from were
        // never added to fills.
        const EnemyObject* kind = ListExtensions::RandomElement(g->EnemyLocationChanges);
        const int level = RandomNumber::Instance()->GetRandomInt(STREAM, g->minLevel, g->maxLevel + 1);
        ally->InitGrunt(kind, level);
        // Marks the newcomer as having acted, so it does not get a move in the turn it appears.
        ally->SetAbilityUsed(true);
        if (kind) ally->SetHueMaterial(*kind, true, bm && bm->GetHardcore());
        // Read after InitGrunt, so the log names the new enemy and not the slot's former one.
        names.push_back(ally->GetEntityName());
    }
    // Has an effect only while a charge is recorded, as when this summon was released by one.
    UnsetChargeAbility();
    co_await engine::WaitForSeconds{SUMMON_SETTLE_WAIT};
    std::string spawned;
    // Three names give "A, B, and C", two give "A, and B", and one stands alone.
    for (size_t i = 0; i < names.size(); ++i) {
        if (i + 1 == names.size() && names.size() >= 2) spawned += "and ";
        spawned += names[i];
        if (i + 1 < names.size()) spawned += ", ";
    }
    Log(Used(GetEntityName(), "Summon") + " Spawned <color=" + GameColors::TARGETS_BATTLE_LOG + ">" + spawned + "</color>.");
    EndTurn();
    if (bm) {
        // Filled slots may have held fallen enemies, so the living are counted again before the
        // spawn passives fire.
        bm->RecountEnemiesAlive();
        bm->TriggerPassiveForEnemySpawnGrunts(*this);
    }
    co_await engine::NextFrame{};
}

engine::Routine Enemy::Barrier(const BarrierBossAbility& b, BattleManager* bm) {
    PlayBattleSound(SoundEffectID::BOSS_ABILITY_SHIELD);
    const std::vector<Entity*> self(1, this);
    const float wait = Indicate(bm, BossAbilityType::BARRIER, self, 0.0f, -1);
    co_await engine::WaitForSecondsRealtime{wait};
    // The cast drops the fraction: a maximum of 1250 and a share of 0.25 give 312.
    const int shield = static_cast<int>(static_cast<float>(GetMaxHealth()) * b.BarrierPercent);
    // Maximum and current are both replaced, so a shield left from before is not added to the new
    // one.
    mMaxShield = shield;
    mCurrentShield = shield;
    UpdateHealthUI();
    UnsetChargeAbility();
    Log(Used(GetEntityName(), "Shield") + " Gained a shield of <color=" + GameColors::SHIELD_LOG + ">" + Formatted(shield) + "</color>.");
    EndTurn();
    co_await engine::NextFrame{};
}

// Moves the boss by copying its state into the target slot's enemy and then emptying this one. The
// slide is only for show; the objects do not change places.
engine::Routine Enemy::Movement(const MovementBossAbility& v, BattleManager* bm) {
    // Saved now, since the refusal and the closing log line both need it.
    const std::string name = GetEntityName();
    auto* target = bm ? dynamic_cast<Enemy*>(bm->GetEnemyByIndex(v.NewPositionToMove)) : nullptr;
    // A move goes only to an empty or fallen slot: a living enemy there is never overwritten.
    if (!MovementTargetIsFree(this, target)) {
        engine::Debug::LogError("Error: " + name + " cannot move to position " + std::to_string(v.NewPositionToMove) + ": the slot is taken");
        UnsetChargeAbility();
        EndTurn();
        co_return;
    }
    SetShadowShown(false);
    auto* mover = gameObject()->GetComponent<engine::RectTransform>();
    auto* goal = target->gameObject()->GetComponent<engine::RectTransform>();
    if (mover && goal) {
        const engine::Vector2 start = mover->anchoredPosition();
        const engine::Vector2 end = goal->anchoredPosition();
        engine::Vector2 at = start;
        // The slide stops once the rest is no longer than one fixed step. MoveTowards never passes
        // the end point, so a long frame cannot overshoot and keep the loop going.
        const float step = MOVEMENT_SPEED * engine::Time::fixedDeltaTime();
        while (engine::Vector2::Distance(at, end) > step) {
            const float d = MOVEMENT_SPEED * engine::Time::deltaTime();
            at = engine::Vector2::MoveTowards(at, end, d);
            mover->SetAnchoredPosition(at);
            co_await engine::NextFrame{};
        }
        // Back to its own place, because this object stays the holder of the old slot and the
        // target now stands in for the boss.
        mover->SetAnchoredPosition(start);
    }
    const BossObject* boss = GetBossObject();
    // Order matters: Init sets up the slot, the saved data and stage fields go over it, and
    // LoadBossData comes after them because it picks its stage by actualBossStage.
    target->Init(boss, mCurrentLevel);
    target->LoadEntityData(SaveEntityData());
    target->currentBossStage = currentBossStage;
    target->actualBossStage = actualBossStage;
    target->justTransitionedHardThreshold = justTransitionedHardThreshold;
    target->nextAbilityIndex = nextAbilityIndex;
    target->turnsUntilChargeAttack = turnsUntilChargeAttack;
    target->healthToStopChargeAttack = healthToStopChargeAttack;
    target->bossAbilityCooldowns = bossAbilityCooldowns;
    target->mXPOnDeath = mXPOnDeath;
    target->mCoinsOnDeath = mCoinsOnDeath;
    if (boss) target->LoadBossData(*boss);
    // A null shownEnemy_ gives the target the boss's own form, so a boss already transformed keeps
    // its look and one that is not stays as it is.
    target->InitDifferentVisualEntity(shownEnemy_);
    target->SetBossHue(hue_.x, hue_.y, hue_.z);
    target->PlayState(IDLE_STATE);
    target->SettlePose(1);
    // The boss has made its move; in its new slot it does not act again this turn.
    target->SetAbilityUsed(true);
    UnsetChargeAbility();
    target->Log(Used(name, "Movement") + " Moved to position " + std::to_string(v.NewPositionToMove) + ".");
    if (bm) bm->TriggerBossInitialState(*target);
    EndTurn();
    // The old slot empties last: emptying hides this object, which ends this sequence.
    Init(nullptr, 0);
}

engine::Routine Enemy::HealSelf(const HealSelfBossAbility& h) {
    co_await engine::WaitForSeconds{BOSS_STEP_WAIT};
    co_await engine::WaitForSeconds{ORB_EFFECT_SECONDS * Speed()};
    // Read after both waits, so damage or healing during them is counted.
    const int before = mCurrentHealth;
    // The heal sets health to its share, but never below what the boss has.
    const int health = HealSelfHealth(before, static_cast<float>(GetMaxHealth()), h.percentHealthReturned);
    // Shows the gain, not the new total: from 300 to 500 it displays 200, and 0 when the share is
    // not above the present health.
    DisplayCombatText(CombatTextTypes::HEAL, std::to_string(health - before));
    mCurrentHealth = health;
    UpdateHealthUI();
    UnsetChargeAbility();
    Log(Used(GetEntityName(), "Heal") + " Healed self for <color=" + HexOf(GameColors::HEAL) + ">" + Formatted(health) + "</color>.");
    EndTurn();
    co_await engine::NextFrame{};
}

}  // namespace game
