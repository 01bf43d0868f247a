/*
 * Chooses and plays the moves of one side of a battle, one entity after another, in a coroutine.
 * DoAI replaces the running coroutine with a new Run, which takes each actor's ability index from
 * a forced follow-up or from DetermineAbilityToUse. One numbering covers both kinds of ability:
 * weapon abilities first, then the available boss abilities. The weighing methods also leave the
 * target they picked in selectedEntity under the ability's index, where Run looks it up.
 * PossibleTargets reads bm->activeEntity, so that has to be set before anything is weighed.
 */
#include "game/battle/AIManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "game/battle/Enemy.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace game {

namespace {

float HealthFraction(const Entity& e) {
    const int max = e.GetMaxHealth();
    return max > 0 ? static_cast<float>(e.GetCurrentHealth()) / static_cast<float>(max) : 0.0f;
}

// Truncates like plain integer division, and gives 0 for a zero divisor, such as an average over
// nobody.
int IntDiv(int a, int b) { return b == 0 ? 0 : a / b; }

/// The first weapon ability's average bounds times the entity's attack, truncated.
int FirstAbilityPower(const Entity& e) {
    const auto& abilities = e.GetAbilities();
    const float bounds = !abilities.empty() && abilities.front().Ability ? abilities.front().Ability->AbilityAverageBounds() : 0.0f;
    return static_cast<int>(bounds * static_cast<float>(e.GetDamage()));
}

int EffectCount(const NormalAbility& a) { return static_cast<int>(a.BuffDebuffList.size()); }

}  // namespace

float AIManager::Speed() { return XPGoldDropBoostManager::Instance()->GetBattleSpeedMultiplier(); }

void AIManager::OnEnable() { readyRoutine_ = StartCoroutine(Ready()); }

void AIManager::OnDisable() {
    StopBattleCoroutine();
    readyRoutine_.Stop();
    // Makes the next enabling wait out READY_DELAY again before a run may act.
    firstTime = true;
}

engine::Routine AIManager::Ready() {
    co_await engine::WaitForSeconds{READY_DELAY};
    firstTime = false;
}

void AIManager::DoAI(bool isBossBattle, bool isFriendlyAttack, const std::vector<Entity*>& entities) {
    // Stops the old run even when no new one can start, so two runs never hand out moves at once.
    StopBattleCoroutine();
    if (!gameObject()->activeInHierarchy()) return;
    AICoroutine = StartCoroutine(Run(isBossBattle, isFriendlyAttack, entities));
}

void AIManager::StopBattleCoroutine() { AICoroutine.Stop(); }

bool AIManager::StopsIfManual(bool isFriendlyAttack) const {
    // The last test ends a party run as soon as the AI no longer plays the party; enemy runs
    // ignore it.
    return !bm || bm->GetIsGameOver() || (isFriendlyAttack && !bm->AIPlaysParty());
}

void AIManager::PassMove(Entity& entity) {
    // Marked before the event goes out, so whoever handles the end of the turn already sees this
    // entity as done.
    entity.SetAbilityUsed(true);
    EventManager::TriggerEvent(AllGameEvents::END_SELECTED_TURN);
}

// Takes the list by value because the coroutine outlives the call to DoAI and a reference could
// dangle. The entities themselves are only pointed to and must stay alive across the waits.
engine::Routine AIManager::Run(bool isBossBattle, bool isFriendlyAttack, std::vector<Entity*> entities) {
    while (firstTime) co_await engine::NextFrame{};
    if (isBossBattle && !isFriendlyAttack)
        for (Entity* e : entities)
            if (auto* boss = dynamic_cast<Enemy*>(e); boss && boss->IsBoss()) {
                if (boss->SoftThresholdMet()) {
                    // The stage change is the enemies' move this turn.
                    AICoroutine = {};
                    // The handle is emptied before the event, so a stop or a new DoAI made in
                    // response does not act on this run through it.
                    EventManager::TriggerEvent(AllGameEvents::BOSS_EXIT_TRANSITION, "true");
                    co_return;
                }
                break;
            }
    for (Entity* e : entities) {
        // Keys are ability indices of one entity, so a target left from the previous actor would
        // be taken for this one's.
        selectedEntity.clear();
        if (StopsIfManual(isFriendlyAttack)) co_return;
        if (e->IsDead() || e->IsAbilityUsed() || e->GetIsAttacking()) continue;
        bm->activeEntity = e;
        int index = NO_ABILITY;
        auto* enemy = dynamic_cast<Enemy*>(e);
        const int w = static_cast<int>(e->GetAbilities().size());
        // A forced index skips the weighing. Passing INT_MAX as mana gets a weapon ability past
        // the cost check, so the call is made for its target and its weight is dropped.
        if (!isFriendlyAttack && enemy && enemy->nextAbilityIndex != -1) {
            index = enemy->nextAbilityIndex;
            // A forced weapon ability still needs its target.
            if (index < w && e->GetAbilities()[static_cast<size_t>(index)].Ability)
                CalculateNormalAbilityWeight(e->GetAbilities()[static_cast<size_t>(index)], INT_MAX, index);
        } else {
            index = DetermineAbilityToUse(*e, e->GetCurrentMana());
        }
        co_await engine::WaitForSeconds{DECIDE_WAIT * Speed()};
        // Control or the battle's outcome may have changed during the wait, so this is asked again
        // before the move is made.
        if (StopsIfManual(isFriendlyAttack)) {
            bm->activeEntity = nullptr;
            co_return;
        }
        // Looks before indexing, because operator[] on a map would insert an empty entry; without
        // a stored target the ability gets null.
        Entity* target = selectedEntity.count(index) ? selectedEntity[index] : nullptr;
        const std::vector<const BossAbility*> bossAbilities =
            !isFriendlyAttack && enemy ? enemy->GetBossAbilities() : std::vector<const BossAbility*>{};
        if (index >= w && index != NO_ABILITY) {
            // Turns the shared index back into a place in the boss list: with 3 weapon abilities,
            // index 4 is boss ability 1.
            const int i = index - w;
            if (!enemy || i >= static_cast<int>(bossAbilities.size())) {
                // A forced index that no longer names an available ability (a cooldown took it).
                engine::Debug::LogError("Error: " + e->GetEntityName() + " has no boss ability " + std::to_string(i));
                // Drops the stale index, or the same error would cost the boss its next turn too.
                if (enemy) enemy->nextAbilityIndex = -1;
                PassMove(*e);
            } else {
                const BossAbility* chosen = bossAbilities[static_cast<size_t>(i)];
                const BossAbilityType type = HandleBossAbility(*enemy, *chosen);
                // The index counts within the available abilities, while the cooldown is set by
                // position in the full list, so the ability is found again by its address.
                for (size_t k = 0; k < enemy->bossAbilities.size(); ++k)
                    if (enemy->bossAbilities[k] == chosen) {
                        enemy->SetBossAbilityCooldown(static_cast<int>(k));
                        break;
                    }
                // A summoning ends the whole run: entities later in the list get no move from it.
                if (type == BossAbilityType::ENEMY_SUMMONING) {
                    AICoroutine = {};
                    co_return;
                }
            }
        } else if (index == NO_ABILITY) {
            PassMove(*e);
        } else if (!bm->PerformAbility(e, index, target)) {
            engine::Debug::LogError("Error: " + e->GetEntityName() + " could not use ability " + std::to_string(index));
            PassMove(*e);
        }
        co_await engine::WaitForSeconds{inBetweenAttackDuration * Speed()};
        if (e->GetIsAttacking()) co_await engine::WaitForSeconds{inBetweenAttackDuration * Speed()};
        // A slow motion must end before the next actor may move.
        co_await engine::WaitWhile{[e] { return e->GetIsAttacking(); }};
    }
    co_await engine::NextFrame{};
}

int AIManager::DetermineAbilityToUse(const Entity& entity, int manaAmount) {
    const auto& abilities = entity.GetAbilities();
    // Starting at 0 with a strict comparison means weights of 0 or less never replace the default,
    // weapon ability 0.
    int best = 0, bestWeight = 0;
    // Boss abilities are weighed first, so they win a tie with a weapon ability.
    if (const auto* boss = dynamic_cast<const Enemy*>(&entity); boss && !entity.IsFriendly()) {
        const std::vector<const BossAbility*> bossAbilities = boss->GetBossAbilities();
        const int w = static_cast<int>(abilities.size());
        for (size_t i = 0; i < bossAbilities.size(); ++i) {
            const int weight = CalculateBossAbilityWeight(*bossAbilities[i], entity.GetFriendlyEntities(), manaAmount, w + static_cast<int>(i));
            if (weight > bestWeight) {
                bestWeight = weight;
                best = w + static_cast<int>(i);
            }
        }
    }
    for (size_t j = 0; j < abilities.size(); ++j) {
        if (!abilities[j].Ability) continue;
        const int w = CalculateNormalAbilityWeight(abilities[j], manaAmount, static_cast<int>(j));
        if (w > bestWeight) {
            bestWeight = w;
            best = static_cast<int>(j);
        }
    }
    auto affordable = [&](size_t j) { return abilities[j].Ability && abilities[j].Ability->ManaCost <= manaAmount; };
    // The weight test matters for an entity without weapon abilities: best is still 0 there, which
    // would otherwise pass for a boss ability.
    if (best >= static_cast<int>(abilities.size()) && bestWeight > 0) return best;
    if (best < static_cast<int>(abilities.size()) && affordable(static_cast<size_t>(best))) return best;
    // Nothing weighed above 0 and the first ability costs more than the entity has: it never
    // spends mana it lacks.
    for (size_t j = 0; j < abilities.size(); ++j)
        if (affordable(j)) {
            // Called for its side effect: the target is picked afresh and the weight ignored. With
            // 10 mana and costs of 12 and 8, a second ability that weighs 0 before the penalty
            // ends at -8; index 0 is too dear, so index 1 is returned.
            selectedEntity.erase(static_cast<int>(j));
            std::vector<Entity*> targets = PossibleTargets(*abilities[j].Ability);
            CalculateNormalWeight(*abilities[j].Ability, targets, static_cast<int>(j));
            return static_cast<int>(j);
        }
    return NO_ABILITY;
}

int AIManager::CalculateBossAbilityWeight(const BossAbility& ability, const std::vector<Entity*>& allies, int manaAmount, int index) {
    if (ability.ManaCost > manaAmount) return 0;
    switch (ability.abilityType) {
        case BossAbilityType::CHARGE_UP: {
            // The cast relies on abilityType matching the real class.
            const auto& c = static_cast<const ChargeUpBossAbility&>(ability);
            const NormalAbility* charged = c.AbilityToUseAfterCharge.Ability;
            if (!charged) return 0;
            int weight = 0;
            // The charged ability's weight is spread over the turns it takes: 90 with 2 turns of
            // charging gives 30. The charged ability must be affordable now, or it counts as 0.
            if (c.ShouldUseAbility(allies)) weight = CalculateNormalAbilityWeight(c.AbilityToUseAfterCharge, manaAmount, index) / (c.NumberOfTurnsToCharge + 1);
            // Its mana cost then comes off, except for a pure heal, so the result can fall below 0
            // and lose to the default.
            if (!(charged->IsHealing && !charged->HasBuffDebuffs())) weight -= charged->ManaCost;
            return weight;
        }
        // No weight is higher, and ties go to the earlier ability, so a summoning that is due
        // beats whatever is weighed after it.
        case BossAbilityType::ENEMY_SUMMONING: return ability.ShouldUseAbility(allies) ? INT_MAX : 0;
        default:
            engine::Debug::LogError("Error: Unexpected boss ability type found in boss stage abilities list!");
            return 0;
    }
}

BossAbilityType AIManager::HandleBossAbility(Enemy& boss, const BossAbility& ability) {
    if (ability.NextAbilityToUse) SetNextAbility(boss, &ability);
    else boss.nextAbilityIndex = -1;
    boss.HandleBossAbility(ability, bm);
    return ability.abilityType;
}

void AIManager::SetNextAbility(Enemy& boss, const BossAbility* ability) {
    // Cleared first, so an unknown follow-up leaves the boss free to choose.
    boss.nextAbilityIndex = -1;
    if (!ability || !ability->NextAbilityToUse) return;
    const auto& weapon = boss.GetAbilities();
    for (size_t j = 0; j < weapon.size(); ++j)
        if (weapon[j].Ability == ability->NextAbilityToUse) {
            boss.nextAbilityIndex = static_cast<int>(j);
            return;
        }
    const std::vector<const BossAbility*> available = boss.GetBossAbilities();
    for (size_t i = 0; i < available.size(); ++i)
        if (available[i] == ability->NextAbilityToUse) {
            // Uses the same numbering as DetermineAbilityToUse: with 2 weapon abilities, place 1
            // among the available boss abilities becomes 3. The place is only good while that list
            // stays the same, which is why Run checks it again.
            boss.nextAbilityIndex = static_cast<int>(weapon.size() + i);
            return;
        }
    engine::Debug::LogError("Error: Unknown next ability found in boss!");
}

void AIManager::DoBossBattleEntryAbility(BattleManager& battle, Enemy& boss) {
    const BossAbility* entry = boss.BossEntryAbility(battle);
    if (!entry) {
        EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
        return;
    }
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
    SetNextAbility(boss, entry);
}

std::vector<Entity*> AIManager::PossibleTargets(const NormalAbility& ability) const {
    if (!bm || !bm->activeEntity) return {};
    // Equal flags mean the friendly side: a friendly healer and an enemy attacker both aim there,
    // while an enemy healer and a friendly attacker aim at the enemies.
    const bool friendlyTargets = bm->activeEntity->IsFriendly() == ability.IsHealing;
    if (ability.mBasicEffectType == BasicEffectType::SELECTED || ability.mBasicEffectType == BasicEffectType::RANDOM)
        return bm->LivingSide(friendlyTargets);
    return bm->GenerateAttackList(ability);
}

int AIManager::CalculateNormalAbilityWeight(const WeaponNormalAbilitiesAndWeights& entry, int manaAmount, int index) {
    // Callers must have checked that the entry holds an ability.
    const NormalAbility& ability = *entry.Ability;
    if (ability.ManaCost > manaAmount) return 0;
    std::vector<Entity*> targets = PossibleTargets(ability);
    int weight = CalculateNormalWeight(ability, targets, index);
    // The bonus is only for abilities that achieve something; a weight of 0 stays 0.
    if (weight != 0) weight += static_cast<int>(entry.additiveWeight);
    // An ability that takes more than a third of the mana pays its cost in weight: with 30 mana, a
    // cost of 12 turns 50 into 38, while a cost of 10 changes nothing.
    if (static_cast<float>(ability.ManaCost) * 3.0f > static_cast<float>(manaAmount)) weight -= ability.ManaCost;
    return weight;
}

int AIManager::CalculateNormalWeight(const NormalAbility& ability, std::vector<Entity*>& targets, int index) {
    // The buff and debuff branches read the first entry of BuffDebuffList, so they must only be
    // reached when it has one.
    if (ability.IsHealing)
        return ability.HasBuffDebuffs() ? CalculateNormalBuffAbility(ability, targets, index) : CalculateNormalHealAbility(ability, targets, index);
    return ability.HasBuffDebuffs() ? CalculateNormalDebuffAbility(ability, targets, index) : CalculateNormalDamageAbility(ability, targets, index);
}

namespace {

/// A selective ability aims at the best target by `better` (strictly; the earlier keeps a tie),
/// stores it and narrows the list to it.
template <class Better>
void ChooseTarget(const NormalAbility& ability, std::vector<Entity*>& targets, std::map<int, Entity*>& chosen, int index, Better better) {
    // Other effect types keep their full list and store no target.
    if (ability.mBasicEffectType != BasicEffectType::SELECTED || targets.empty()) return;
    Entity* best = targets.front();
    for (Entity* t : targets)
        if (better(*t, *best)) best = t;
    chosen[index] = best;
    targets = {best};
}

int RandomShare(const NormalAbility& ability, int sum, int living) {
    if (ability.mBasicEffectType != BasicEffectType::RANDOM) return sum;
    // The average per living entity times the number hit: a sum of 200 over 4 living with 2 hit
    // gives 100. The division truncates first, so a sum smaller than the head count becomes 0.
    return IntDiv(sum, living) * ability.randomEntitiesAffectedCount;
}

}  // namespace

int AIManager::CalculateNormalHealAbility(const NormalAbility& ability, std::vector<Entity*>& targets, int index) {
    ChooseTarget(ability, targets, selectedEntity, index, [](const Entity& a, const Entity& b) { return HealthFraction(a) < HealthFraction(b); });
    int sum = 0;
    for (const Entity* t : targets) {
        const float max = static_cast<float>(t->GetMaxHealth());
        float missing = max > 0.0f ? (max - static_cast<float>(t->GetCurrentHealth())) / max * 100.0f : 0.0f;
        // At full health the exponent turns negative, so the term truncates to 0 for any cost of 1
        // or more; a free heal still scores 1.
        if (missing == 0.0f) missing = -static_cast<float>(ability.ManaCost);
        // Grows steeply with the percentage missing: half health gives 85, nearly empty over 7000,
        // so one badly hurt ally outweighs several scratched ones.
        sum += static_cast<int>(std::exp(missing * 0.089f));
    }
    return RandomShare(ability, sum, bm->GetNumberOfAliveFriendlies());
}

int AIManager::CalculateNormalDamageAbility(const NormalAbility& ability, std::vector<Entity*>& targets, int index) {
    const int E = static_cast<int>(ability.AbilityAverageBounds() * static_cast<float>(bm->GetCurrentEntitiesAttack()) *
                                   static_cast<float>(ability.multiAttacks));
    int A = 0;
    // Expected extra damage of the ailment: with E 100, accuracy 0.5, DamagePercent 0.25 and 4
    // turns, 0.5 * (0.25 * 100 * 2) gives 25.
    if (const Ailment* ail = ability.AbilityAilment)
        A = static_cast<int>(ail->AilmentAccuracy * (ail->DamagePercent * static_cast<float>(E) * (static_cast<float>(ail->TurnDuration) * 0.5f)));
    // The favoured target is the one whose health is nearest to the expected total: at 125, a
    // health of 130 beats 60 and 400.
    const float aim = static_cast<float>(E + A);
    ChooseTarget(ability, targets, selectedEntity, index, [aim](const Entity& a, const Entity& b) {
        return std::fabs(static_cast<float>(a.GetCurrentHealth()) - aim) < std::fabs(static_cast<float>(b.GetCurrentHealth()) - aim);
    });
    int sum = 0;
    for (const Entity* t : targets) {
        const int h = t->GetCurrentHealth();
        if (h <= 0) continue;
        const float hf = static_cast<float>(h);
        // The ailment counts only on a target that outlives the hit and does not have it yet. With
        // E 100, A 25 and health 130, it adds 19 to the hit's 76; each share is capped at 100.
        if (A > 0 && h - E > 0 && !t->CurrentEntityAilments.count(ability.AbilityAilment->AilmentType))
            sum += std::max(0, static_cast<int>(static_cast<float>(std::min(A, h)) / hf * 100.0f));
        sum += std::max(0, static_cast<int>(static_cast<float>(std::min(E, h)) / hf * 100.0f));
    }
    return RandomShare(ability, sum, bm->GetNumberOfEnemiesAlive());
}

int AIManager::CalculateNormalBuffAbility(const NormalAbility& ability, std::vector<Entity*>& targets, int index) {
    // Returns before a target is stored; a free buff is not held back by this test.
    if (ability.ManaCost >= 1 && !bm->ShouldFriendlyTeamUseBuffDebuff()) return 0;
    const BuffDebuffInfo& first = ability.BuffDebuffList.front();
    const HiddenStat s = first.BuffOrDebuff.Stat;
    const bool onAction = EntityBaseHiddenStats::ResetsOnAttack(s);
    if (ability.mBasicEffectType == BasicEffectType::SELECTED && !targets.empty()) {
        Entity* best = nullptr;
        for (Entity* t : targets) {
            if (t->HasBuff(s)) continue;
            // Stats that reset on attack go to the hardest hitter, others to the entity with the
            // lowest share of health.
            if (!best || (onAction ? t->GetDamage() > best->GetDamage() : HealthFraction(*t) < HealthFraction(*best))) best = t;
        }
        // When all of them have the buff, the first still becomes the target, but the loop below
        // skips it and the weight stays 0.
        selectedEntity[index] = best ? best : targets.front();
        targets = {selectedEntity[index]};
    }
    int sum = 0;
    for (const Entity* t : targets) {
        if (t->HasBuff(s)) continue;
        if (onAction) {
            const int q = targets.size() == 1 ? IntDiv(FirstAbilityPower(*t), bm->GetEnemyAverageHealth())
                                              : IntDiv(bm->GetFriendlyAverageAttack(), bm->GetEnemyAverageHealth());
            // A buff is wasted on someone who can already fell an average enemy: 3 turns and 1
            // effect give 104 while q is 0, but -96 once q is 1.
            sum += first.TurnDuration + EffectCount(ability) - 200 * q + 100;
        } else {
            const int ratio = IntDiv(bm->GetNumberOfEnemiesAlive() * bm->GetEnemyAverageAttack(), t->GetCurrentHealth());
            // The divisor shrinks as more of the side live, which raises the weight; at 5 living
            // it is 0 and nothing is added.
            const float divisor = static_cast<float>(5 - bm->GetNumberOfAliveFriendlies()) / 0.9f;
            if (divisor != 0.0f) sum += static_cast<int>(static_cast<float>(ratio * 100) / divisor);
        }
    }
    return RandomShare(ability, sum, bm->GetNumberOfAliveFriendlies());
}

int AIManager::CalculateNormalDebuffAbility(const NormalAbility& ability, std::vector<Entity*>& targets, int index) {
    if (ability.ManaCost >= 1 && !bm->ShouldFriendlyTeamUseBuffDebuff()) return 0;
    const BuffDebuffInfo& first = ability.BuffDebuffList.front();
    const HiddenStat s = first.BuffOrDebuff.Stat;
    const bool onAction = EntityBaseHiddenStats::ResetsOnAttack(s);
    if (ability.mBasicEffectType == BasicEffectType::SELECTED && !targets.empty()) {
        Entity* best = nullptr;
        int bestValue = INT_MIN;
        for (Entity* t : targets) {
            if (t->HasDebuff(s)) continue;
            // Prefers the hardest hitter for stats that reset on attack, otherwise the target with
            // the most health left.
            const int value = onAction ? t->GetDamage() : t->GetCurrentHealth();
            if (value > bestValue) {
                bestValue = value;
                best = t;
            }
        }
        selectedEntity[index] = best ? best : targets.front();
        targets = {selectedEntity[index]};
    }
    int sum = 0;
    const int ownLiving = bm->GetNumberOfAliveFriendlies();
    for (const Entity* t : targets) {
        if (t->HasDebuff(s)) continue;
        sum += first.TurnDuration + EffectCount(ability);
        if (onAction) {
            // The division truncates before the scaling, so this adds either 0 or 100: power 70
            // against an average health of 80 adds nothing, 90 adds 100.
            sum += std::clamp(IntDiv(FirstAbilityPower(*t), bm->GetFriendlyAverageHealth()) * 100, 0, 100);
        } else {
            // With average attack 20 this is 100; a target at 400 health and 3 of the own side
            // living then add 400 / 100 / 2 * 0.5 * 100 = 100. Tougher targets are thus worth
            // more.
            const float attack = static_cast<float>(bm->GetFriendlyAverageAttack()) * 2.0f * 2.5f;
            const float living = static_cast<float>(5 - ownLiving);
            if (attack != 0.0f && living != 0.0f)
                sum += static_cast<int>(static_cast<float>(t->GetCurrentHealth()) / attack / living * 0.5f * 100.0f);
        }
    }
    return RandomShare(ability, sum, bm->GetNumberOfEnemiesAlive());
}

}  // namespace game
