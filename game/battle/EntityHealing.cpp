/*
 * Carries out an entity's heals, buffs and debuffs. Heal stores the ability and targets in
 * abilityUsed and tempAttackEntityList, then the OrbEffect coroutine waits for the visuals and
 * passes control to HandleHeal or HandleDebuff, which read those stored fields. The acting entity
 * rolls accuracy and works out amounts, and each target applies the result to itself. Buffs and
 * debuffs keep one entry per stat, and that amount is also folded into the live stat, so map and
 * stat must change together.
 */
#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/audio/SoundEffectID.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/Entity.h"
#include "game/battle/EntityBattleSupport.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"

namespace game {

namespace {

std::vector<std::string> LivingNames(const std::vector<Entity*>& list) {
    std::vector<std::string> names;
    for (const Entity* e : list)
        if (!e->IsDead()) names.push_back(e->GetEntityName());
    return names;
}

/// A float in its shortest default text form ("25", "12.5").
std::string FloatText(float v) {
    // Default stream formatting keeps six significant digits and drops trailing zeros, whereas
    // std::to_string would print "25.000000".
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// A null ability returns before input is blocked or any state changes. The target list is copied,
// but the ability is kept as a pointer that OrbEffect reads after its wait, so it must outlive the
// whole cast.
void Entity::Heal(const std::vector<Entity*>& entities, const NormalAbility* healAbility, bool isDoubleAttack) {
    if (!healAbility) return;
    abilityUsed = healAbility;
    tempAttackEntityList = entities;
    if (mIsFriendly) EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
    isCurrentlyAttacking = true;
    StartCoroutine(OrbEffect(false, isDoubleAttack));
}

engine::Routine Entity::OrbEffect(bool isDebuff, bool isDoubleAttack) {
    if (look) {
        const bool buffs = abilityUsed && abilityUsed->HasBuffDebuffs();
        const engine::Color color = isDebuff ? GameColors::DEBUFF : buffs ? GameColors::BUFF : GameColors::HEAL;
        co_await engine::WaitForSeconds{look->StartOrbs(color, tempAttackEntityList)};
        look->StopOrbs();
    } else {
        co_await engine::WaitForSeconds{BattleWait(ORB_EFFECT_SECONDS)};
    }
    // A debuff never repeats, and HandleDebuff ends the turn itself, so this path does not go
    // through FinishAbility.
    if (isDebuff) {
        isCurrentlyAttacking = false;
        HandleDebuff();
        co_return;
    }
    // The flag goes in as "this is already the repeat" and comes back as "cast once more". A first
    // heal passes false and may get true back; the repeat passes true and gets false, so there is
    // at most one repeat.
    bool flag = isDoubleAttack;
    HandleHeal(flag);
    if (flag) {
        // The heal repeats once, paid for once.
        EventManager::TriggerEvent(AllGameEvents::DOUBLE_ATTACK);
        // The new coroutine takes over the cast, so this one leaves without clearing
        // isCurrentlyAttacking or calling FinishAbility. Only the last pass does both.
        StartCoroutine(OrbEffect(false, true));
        co_return;
    }
    isCurrentlyAttacking = false;
    FinishAbility(!abilityUsed->HasBuffDebuffs(), false);
}

void Entity::HandleHeal(bool& isDoubleAttack) {
    if (abilityUsed->HasBuffDebuffs()) {
        DoBuffAbility();
        isDoubleAttack = false;
    } else {
        DoHealAbility(isDoubleAttack);
    }
    mAbilityUsed = true;
}

// The mana is taken whether the debuff hit or missed, and before the turn ends.
void Entity::HandleDebuff() {
    DoDebuffAbility();
    mAbilityUsed = true;
    RemoveMana(abilityUsed->ManaCost);
    UpdateManaUI();
    EndTurn();
}

// Accuracy is rolled once for all the multi-attacks. A miss clears the flag, so a missed heal is
// not repeated.
void Entity::DoHealAbility(bool& isDoubleAttack) {
    if (!AccuracyCheck()) {
        MissedAbility(GameColors::HEAL_GRADIENT);
        isDoubleAttack = false;
        return;
    }
    HiddenStat element = HiddenStat::PHYSICAL_RESISTANCE;
    const ElementWeights w = mFriendlyWeapon ? mFriendlyWeapon->GetElementalBonusArray(element, abilityUsed->isElemental)
                                             : BattleWeapon::AttackWeights(element);
    for (int i = 0; i < abilityUsed->multiAttacks; ++i) {
        float b = 0.0f;
        const int base = CalculateBaseDamageOrHealing(static_cast<float>(GetHealAmount()), w[0], b);
        const int elementalPart = CalculateElementalDamageOrHealing(static_cast<float>(GetHealAmount()), w, b);
        bool critical = false;
        const int critPart = CalculateCrit(critical, base);
        const int enragePart = CalculateEnrageBonus();
        // Critical and heal power both scale the base part alone and do not compound. With base
        // 100, elemental 20, critical 50, enrage 0 and heal power 0.25, the result is 100 + 20 +
        // 50 + 0 + 25 = 195.
        const int boosted = base + elementalPart + critPart + enragePart + CalculateHealPower(base);
        ApplyHealToEntities(boosted, critical, b, base);
    }
    // On the repeat the left side is already false, so no second roll is made.
    isDoubleAttack = !isDoubleAttack && RollDoubleAttack();
}

// Negative heal power counts as zero and cannot shrink a heal. The result is cut to a whole
// number: 0.25 of 90 gives 22.
int Entity::CalculateHealPower(int healingAmount) const {
    return static_cast<int>(std::max(Stat(HiddenStat::HEAL_POWER), 0.0f) * static_cast<float>(healingAmount));
}

void Entity::ApplyHealToEntities(int boostedHealing, bool isCritical, float bonusDamage, int baseHealing) {
    if (BattleLog) {
        // The logged bonus leaves out passives and lifeline, which are worked out later for each
        // target.
        const int bonus = boostedHealing - baseHealing;
        BattleLog->EntityHealAbility(GetEntityName(), LivingNames(tempAttackEntityList), abilityUsed->AbilityName, Formatted(baseHealing),
                                     bonus > 0 ? Formatted(bonus) : "0", false);
    }
    for (Entity* target : tempAttackEntityList) {
        TriggerPassives(PassiveCriticalPointTriggers::ON_BEFORE_USE_HEAL_ABILITY, PassiveStateData(target));
        // The passives just triggered can set this bonus. It is read and zeroed for each target so
        // that it does not carry over to the next. A bonus of 0.25 turns 200 into 250.
        const float p = passiveBonusHeal;
        passiveBonusHeal = 0.0f;
        target->HealEntity(static_cast<int>(p * static_cast<float>(boostedHealing) + static_cast<float>(boostedHealing)), isCritical,
                           bonusDamage + p);
    }
}

// Runs on the target. The dead are skipped before any sound, passive or text, so a heal cannot
// revive.
void Entity::HealEntity(int health, bool isCritical, float bonusDamage) {
    if (mIsDead) return;
    PlayBattleSound(SoundEffectID::HEAL);
    if (isCritical) DisplayCombatText(CombatTextTypes::CRITICAL);
    // Lifeline is based on the incoming amount and on health before this heal; the passive bonus
    // below is added flat and not multiplied by it.
    const int lifeline = CalculateLifeLineAdditionalHealth(health);
    TriggerPassives(PassiveCriticalPointTriggers::ON_BEFORE_RECEIVE_HEAL);
    const int q = passiveBonusHealReceived;
    passiveBonusHealReceived = 0;
    if (bonusDamage > 0.0f)
        DisplayCombatText(CombatTextTypes::DAMAGE_BONUS, std::to_string(static_cast<int>(std::nearbyint(bonusDamage * 100.0f))) + "%");
    const int total = health + lifeline + q;
    DisplayCombatText(CombatTextTypes::HEAL, Formatted(total));
    if (BattleLog) BattleLog->EntityReceiveHealing(GetEntityName(), Formatted(total));
    // While any shield is left, the whole heal goes to it and nothing spills over into health. A
    // shield of 10 out of 50 healed by 60 stops at 50, and the other 20 is lost.
    if (mCurrentShield >= 1) {
        mCurrentShield = std::max(std::min(mCurrentShield + total, static_cast<int>(mMaxShield)), 0);
    } else {
        // The inner max keeps the upper bound from falling below 0, since std::clamp requires
        // ordered bounds.
        mCurrentHealth = std::clamp(mCurrentHealth + total, 0, std::max(GetMaxHealth(), 0));
    }
    TriggerPassives(PassiveCriticalPointTriggers::ON_AFTER_GET_HEALED);
    UpdateHealthUI();
}

int Entity::CalculateLifeLineAdditionalHealth(int baseHealing) const {
    if (!HealthAtOrBelow(LOW_HEALTH_SHARE)) return 0;
    return static_cast<int>(std::max(Stat(HiddenStat::LIFE_LINE), 0.0f) * static_cast<float>(baseHealing));
}

void Entity::DoBuffAbility() {
    if (!AccuracyCheck()) {
        MissedAbility(GameColors::BUFF_GRADIENT);
        return;
    }
    TriggerPassives(PassiveCriticalPointTriggers::ON_BEFORE_USE_BUFF_ABILITY);
    // All targets share the same passive bonus, which is cleared only after the loop.
    for (Entity* target : tempAttackEntityList) target->BuffEntity(abilityUsed->BuffDebuffList, passiveBonusBuff);
    passiveBonusBuff = 0.0f;
    if (BattleLog)
        BattleLog->EntityBuffAbility(abilityUsed->BuffDebuffList, GetEntityName(), LivingNames(tempAttackEntityList), abilityUsed->AbilityName);
}

void Entity::BuffEntity(const std::vector<BuffDebuffInfo>& appliedBuff, float buffBonus) {
    PlayBattleSound(SoundEffectID::HEAL);
    for (const BuffDebuffInfo& entry : appliedBuff) {
        const HiddenStat s = entry.BuffOrDebuff.Stat;
        const float amount = entry.BuffOrDebuff.HiddenStatValue + buffBonus;
        const int n = entry.TurnDuration;
        DisplayCombatText(CombatTextTypes::BUFF, "+" + FloatText(amount * 100.0f) + "% " + HelperFunctions::HiddenStatString(static_cast<int>(s)));
        auto it = CurrentEntityBuffs.find(s);
        if (it == CurrentEntityBuffs.end()) {
            CurrentEntityBuffs[s] = DebuffBuffData(s, amount, n - 1);
            AddToStat(s, amount);
        } else if (it->second.hiddenStatAmount <= amount) {
            // The old amount comes off before the new one goes on, so buffs on one stat do not
            // stack: 0.25 replaced by 0.5 leaves +0.5, not +0.75. An equal amount renews the
            // duration, and a weaker one changes nothing.
            AddToStat(s, -it->second.hiddenStatAmount);
            it->second.hiddenStatAmount = amount;
            it->second.turnsRemaining = n;
            AddToStat(s, amount);
        }
    }
}

void Entity::DoDebuffAbility() {
    if (!AccuracyCheck()) {
        MissedAbility(GameColors::DEBUFF_GRADIENT);
        return;
    }
    bool pierce = false;
    // One pierce roll covers every target, and a pierce also rules out redirection.
    RollPierce(pierce);
    std::vector<std::string> names;
    for (Entity* target : tempAttackEntityList) {
        Entity* hit = target;
        if (!pierce && !target->IsDead()) RollRedirect(target->FriendlyEntities, hit);
        if (!target->IsDead()) names.push_back(target->GetEntityName());
        if (hit->DebuffEntity(abilityUsed->BuffDebuffList, pierce, true, -1.0f) == -1) ReflectedDebuff(abilityUsed->BuffDebuffList);
    }
    if (BattleLog) BattleLog->EntityDebuffAbility(abilityUsed->BuffDebuffList, GetEntityName(), names, abilityUsed->AbilityName);
}

// Returns -1 when the debuff was reflected and the caller must handle it, and 1 when it was
// applied or resisted. Resistance is rolled first, so a resisted debuff is not reflected. A pierce
// skips both rolls.
int Entity::DebuffEntity(const std::vector<BuffDebuffInfo>& appliedDebuff, bool didPierce, bool canReflect, float alterEffectiveness) {
    if (didPierce) {
        DisplayCombatText(CombatTextTypes::PIERCE);
    } else {
        if (RollAilmentResistance()) {
            DisplayCombatText(CombatTextTypes::EVADE);
            return 1;
        }
        if (canReflect && DetermineReflection()) {
            DisplayCombatText(CombatTextTypes::REFLECT);
            return -1;
        }
    }
    ApplyDebuff(appliedDebuff, !canReflect, alterEffectiveness);
    return 1;
}

void Entity::ReflectedDebuff(const std::vector<BuffDebuffInfo>& appliedDebuff) {
    std::vector<Entity*> side{this};
    side.insert(side.end(), FriendlyEntities.begin(), FriendlyEntities.end());
    Entity* chosen = this;
    RollRedirect(side, chosen);
    // Passing false for canReflect stops the debuff from bouncing back again and makes ApplyDebuff
    // use the reflected share.
    chosen->DebuffEntity(appliedDebuff, false, false, -1.0f);
}

void Entity::ApplyDebuff(const std::vector<BuffDebuffInfo>& appliedDebuff, bool didReflect, float alterEffectiveness) {
    PlayBattleSound(SoundEffectID::ON_HIT);
    for (const BuffDebuffInfo& entry : appliedDebuff) {
        const HiddenStat s = entry.BuffOrDebuff.Stat;
        // A negative alterEffectiveness means "leave the value alone"; otherwise it is a factor,
        // so 0.5 turns 0.4 into 0.2.
        const float v = alterEffectiveness < 0.0f ? entry.BuffOrDebuff.HiddenStatValue : entry.BuffOrDebuff.HiddenStatValue * alterEffectiveness;
        const float f = didReflect ? REFLECTED_DEBUFF_SHARE : 1.0f;
        const float amount = f * v;
        const int n = entry.TurnDuration;
        DisplayCombatText(CombatTextTypes::DEBUFF, "-" + FloatText(f * (v * 100.0f)) + "% " + HelperFunctions::HiddenStatString(static_cast<int>(s)));
        auto it = CurrentEntityDebuffs.find(s);
        if (it == CurrentEntityDebuffs.end()) {
            CurrentEntityDebuffs[s] = DebuffBuffData(s, amount, n - 1);
            AddToStat(s, -amount);
        } else if (it->second.hiddenStatAmount <= amount) {
            // Debuffs are stored as positive amounts and subtracted from the stat, so undoing one
            // adds it back. A stat of 0.95 lowered to 0.85 by 0.1 returns to 0.95 before a
            // stronger 0.3 takes it to 0.65.
            AddToStat(s, it->second.hiddenStatAmount);
            it->second.hiddenStatAmount = amount;
            it->second.turnsRemaining = n;
            AddToStat(s, -amount);
        }
    }
}

void Entity::RemoveDebuffs() {
    // The amounts must be given back before the map is cleared, or the stats would stay lowered.
    for (const auto& [stat, debuff] : CurrentEntityDebuffs) AddToStat(stat, debuff.hiddenStatAmount);
    CurrentEntityDebuffs.clear();
}

}  // namespace game
