/*
 * Runs an attack from the chosen targets to the end of the turn, and resolves damage on the
 * receiving side. Attack stores targets and ability in members the later steps read; AttackMotion
 * waits out the timeline, lands the blow through HandleAttack, then starts a second strike or
 * finishes the move. DoDamageAbility rolls the parts of a strike, ApplyAttackToEntities adds
 * passive bonuses per target, and DamageEntity returns the damage dealt, zero, or a negative
 * number that the attacker takes as reflected damage. Passive bonus members are read right after
 * their trigger and cleared, so they do not leak into the next target.
 */
#include <algorithm>
#include <cmath>

#include "game/battle/BattleLogWriter.h"
#include "game/battle/Entity.h"
#include "game/battle/EntityBattleSupport.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

namespace {

// Deeds of entities that are not friendly leave the player's progress untouched.
void CountDeed(const Entity& e, PlayerProgressDataTypes counter, int64_t amount) {
    if (e.IsFriendly()) PlayerProgressData::Instance()->UpdateIndividualValue(counter, amount, true);
}

// Rounds up, so 0.251 reads 26% and a tiny positive bonus still shows as 1%.
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::ceil(fraction * 100.0f))) + "%"; }

std::vector<std::string> LivingNames(const std::vector<Entity*>& list) {
    std::vector<std::string> names;
    for (const Entity* e : list)
        if (!e->IsDead()) names.push_back(e->GetEntityName());
    return names;
}

}  // namespace

// Without targets or an ability nothing starts, and the turn is not ended here either. The members
// must be set before a coroutine starts, because the later steps take their targets and ability
// from them and not from arguments. Abilities with buffs or debuffs go through OrbEffect instead
// of the strike motion.
void Entity::Attack(const std::vector<Entity*>& entities, const NormalAbility* attackAbility, bool isDoubleAttack) {
    if (entities.empty() || !attackAbility) return;
    if (mIsFriendly) EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
    tempAttackEntityList = entities;
    abilityUsed = attackAbility;
    isCurrentlyAttacking = true;
    secondStrikeLanded_ = false;
    if (attackAbility->HasBuffDebuffs()) StartCoroutine(OrbEffect(true, false));
    else HandleAttackAnimation(isDoubleAttack);
}

void Entity::HandleAttackAnimation(bool isDoubleAttack) { StartCoroutine(AttackMotion(isDoubleAttack)); }

AttackTimeline Entity::GetAttackTimeline() const {
    // A plain leap at the target: the melee enemy's moments.
    AttackTimeline t;
    t.impact = 0.9f;
    t.end = 1.0f;
    return t;
}

engine::Routine Entity::AttackMotion(bool isDoubleAttack) {
    // The speed is read once, so a change mid-attack cannot tear its moments apart.
    const float m = BattleWait(1.0f);
    const AttackTimeline t = GetAttackTimeline();
    const bool animate = look && AnimationsOn();
    const bool states = AnimationsOn();
    if (animate) look->PlayAttackMotion(*this, t, m);
    if (states) {
        PlayState(CHARGE_ATTACK_STATE);
        // A shot is loosed as it leaves; a strike swings once the leap has risen. On a side
        // sequence, so the attack's own moments stay exactly where they are.
        const float swing = t.launch >= 0.0f ? t.launch : std::min(MELEE_SWING_AT, t.impact);
        StartCoroutine(PlayStateAfter(ATTACK_STATE, swing * m));
    }
    float at = 0.0f;
    // A negative launch means there is no projectile. Otherwise the wait is split: launch 0.25 and
    // impact 0.75 wait 0.25, loose the shot, then wait the remaining 0.5, which is what the at
    // variable keeps track of.
    if (t.launch >= 0.0f) {
        if (t.launch > 0.0f) co_await engine::WaitForSeconds{t.launch * m};
        at = t.launch;
        if (animate) look->LaunchProjectiles(*this, t.flight * m, t.arced);
    }
    if (t.impact > at) co_await engine::WaitForSeconds{(t.impact - at) * m};
    // Goes in saying whether this blow is already the second strike and comes back saying whether
    // another must follow, so the parameter itself stays intact for the line that sets
    // secondStrikeLanded_.
    bool flag = isDoubleAttack;
    HandleAttack(flag);
    secondStrikeLanded_ = isDoubleAttack;
    // Reflected damage may have killed the attacker during its own blow, and a dead entity must
    // not return to idle.
    if (states && !mIsDead) PlayState(IDLE_STATE);
    // The first strike rolled a second one: the battle records it so a saved fight can replay it.
    if (flag) EventManager::TriggerEvent(AllGameEvents::DOUBLE_ATTACK);
    if (t.end > t.impact) co_await engine::WaitForSeconds{(t.end - t.impact) * m};
    ResetAttackState(flag);
}

// Death is tested after the wait, since the entity may fall while this side sequence sleeps.
engine::Routine Entity::PlayStateAfter(const char* state, float seconds) {
    if (seconds > 0.0f) co_await engine::WaitForSeconds{seconds};
    if (!mIsDead) PlayState(state);
}

void Entity::HandleAttack(bool& isDoubleAttack) {
    if (abilityUsed && abilityUsed->HasBuffDebuffs()) DoDebuffAbility();
    else DoDamageAbility(isDoubleAttack);
    mAbilityUsed = true;
}

// A second strike replays the whole motion with the flag set. DoDamageAbility then hands back
// false, so the next call here finishes the move.
void Entity::ResetAttackState(bool isDoubleAttack) {
    if (isDoubleAttack) {
        HandleAttackAnimation(true);
        return;
    }
    isCurrentlyAttacking = false;
    FinishAbility(true, false);
}

// Settles the move unless SettleLandedMove has done so already, which keeps the mana cost and the
// buff countdown from being applied twice. Both flags are cleared for the next move before the
// turn ends.
void Entity::FinishAbility(bool countDown, bool) {
    if (!moveEndSettled_) SettleMoveEnd(countDown);
    moveEndSettled_ = false;
    secondStrikeLanded_ = false;
    EndTurn();
}

void Entity::SettleMoveEnd(bool countDown) {
    // Passives see the ability before its cost is paid (a refund makes it free).
    TriggerPassives(PassiveCriticalPointTriggers::ON_AFTER_ABILITY_USED);
    if (abilityUsed) RemoveMana(abilityUsed->ManaCost);
    UpdateManaUI();
    if (countDown) UpdateBuffDebuffTurnCounters(true);
}

// Settles a strike early, in the gap between its blow and the end of its motion, and returns true
// if it did so. moveEndSettled_ then tells FinishAbility to skip that step; a second call in the
// same gap returns false.
bool Entity::SettleLandedMove() {
    // Only a strike waits between its blow and its end; heals and orbs end as they land.
    if (!isCurrentlyAttacking || !mAbilityUsed || moveEndSettled_ || !abilityUsed || abilityUsed->HasBuffDebuffs()) return false;
    SettleMoveEnd(true);
    moveEndSettled_ = true;
    return true;
}

// An accuracy of 1 or more hits whatever the ACCURACY stat is, even a negative one. Below that the
// stat is added: 0.75 with a stat of -0.25 hits on draws up to 0.5.
bool Entity::AccuracyCheck() {
    const float draw = Roll(CHANCE_ROLL_MIN, ACCURACY_ROLL_MAX);
    const float accuracy = abilityUsed ? abilityUsed->abilityAccuracy : 0.0f;
    return accuracy >= 1.0f || draw <= accuracy + Stat(HiddenStat::ACCURACY);
}

// A miss covers the whole target list, and the counter rises by the size of that list. The full
// cost is still removed when the move settles, so the refund here makes a miss cheaper.
void Entity::MissedAbility(const char* abilityMissedGradient) {
    CountDeed(*this, PlayerProgressDataTypes::MISSES, static_cast<int64_t>(tempAttackEntityList.size()));
    const std::string name = abilityUsed ? abilityUsed->AbilityName : "";
    Log(std::string("<color=") + GameColors::ENTITY_BATTLE_LOG + ">" + GetEntityName() + "</color> <gradient=" +
        GameColors::MISS_GRADIENT + ">missed </gradient><gradient=" + abilityMissedGradient + ">" + name + "</gradient>.");
    const int cost = abilityUsed ? abilityUsed->ManaCost : 0;
    // Half the cost, rounded down: 5 gives 2.75 and so 2, while 1 gives 0.75 and so no refund.
    const int refund = static_cast<int>((static_cast<float>(cost) + 0.5f) * 0.5f);
    if (refund >= 1) AddMana(refund);
    PlayBattleSound(SoundEffectID::MISS_OR_EVADE);
    // A base damage of 0 makes DamageEntity show the miss text on living targets and return before
    // its defence rolls.
    for (Entity* target : tempAttackEntityList)
        target->DamageEntity(0, false, nullptr, 0, false, false, true, nullptr, {}, 0, HiddenStat::PHYSICAL_RESISTANCE, false, 0.0f);
}

// Sets bonusDamage to 0, and the elemental calculation adds to it afterwards, so the two calls
// must keep this order. A roll of 1.0 with power 100 and a physical weight of 0.5 gives 50.
int Entity::CalculateBaseDamageOrHealing(float rawPower, float physicalDamage, float& bonusDamage) {
    bonusDamage = 0.0f;
    const float factor = Roll(abilityUsed->AbilityLowerBound, abilityUsed->AbilityUpperBound);
    return static_cast<int>(factor * rawPower * physicalDamage);
}

// Weights 1 to 5 follow the order fire, electric, water, earth, wind; weight 0 is the physical
// part used for the base. The clamp keeps a negative sum from lowering the strike. The same share
// is reported in bonusDamage, which DamageEntity later sets against the target's resistance.
int Entity::CalculateElementalDamageOrHealing(float rawPower, const ElementWeights& w, float& bonusDamage) {
    const float e = std::clamp(Stat(HiddenStat::FIRE_BONUS) * w[1] + Stat(HiddenStat::ELECTRIC_BONUS) * w[2] +
                                   Stat(HiddenStat::WATER_BONUS) * w[3] + Stat(HiddenStat::EARTH_BONUS) * w[4] +
                                   Stat(HiddenStat::WIND_BONUS) * w[5],
                               0.0f, MAX_ELEMENT_SHARE);
    bonusDamage += e;
    return static_cast<int>(e * rawPower);
}

// Returns the extra damage alone, not the total: a boost of 0.5 on a base of 40 gives 20.
int Entity::CalculateCrit(bool& isCritical, int basePower) {
    isCritical = RollChance(Stat(HiddenStat::CRITICAL_CHANCE));
    if (!isCritical) return 0;
    CountDeed(*this, PlayerProgressDataTypes::CRITS, 1);
    return static_cast<int>(Stat(HiddenStat::CRITICAL_BOOST) * static_cast<float>(basePower));
}

// Taking the bank empties it, so in an ability of several strikes the first one carries the whole
// bonus. ConvertDamageToEnrage fills it again.
int Entity::CalculateEnrageBonus() {
    const int banked = mEnrageBoost;
    mEnrageBoost = 0;
    return banked;
}

int Entity::CalculateAdrenalineBonus(int basePower) const {
    if (!HealthAtOrBelow(LOW_HEALTH_SHARE)) return 0;
    return static_cast<int>(std::max(Stat(HiddenStat::ADRENALINE), 0.0f) * static_cast<float>(basePower));
}

void Entity::RollPierce(bool& doesPierce) { doesPierce = RollChance(Stat(HiddenStat::PIERCE)); }

// The ailment is sized from the base, without crit, elemental or other boosts. A failed roll
// leaves 0, and so does a result under 1; DamageEntity applies an ailment from 1 upward.
void Entity::DetermineAilmentDamage(int& ailmentDamage, int baseDamage) {
    ailmentDamage = 0;
    const Ailment* ailment = abilityUsed ? abilityUsed->AbilityAilment : nullptr;
    if (ailment && RollChance(ailment->AilmentAccuracy))
        ailmentDamage = static_cast<int>(ailment->DamagePercent * static_cast<float>(baseDamage));
}

// The draw is made before the living targets are checked, so it happens even when all have fallen.
bool Entity::RollDoubleAttack() {
    const float draw = Roll(CHANCE_ROLL_MIN, CHANCE_ROLL_MAX);
    const bool anyAlive = std::any_of(tempAttackEntityList.begin(), tempAttackEntityList.end(), [](Entity* e) { return !e->IsDead(); });
    if (!anyAlive || draw > Stat(HiddenStat::DOUBLE_ATTACK)) return false;
    Log(std::string("<color=") + GameColors::ENTITY_BATTLE_LOG + ">" + GetEntityName() + "</color> Double Attacked!");
    return true;
}

bool Entity::DoesRedirect() { return RollChance(Stat(HiddenStat::REDIRECT)); }

// The first living member whose roll succeeds takes the hit, and those after it do not roll. If
// none succeeds, applyDamageToEntity stays as it was; it must not be null on entry, since the text
// is shown on it.
void Entity::RollRedirect(const std::vector<Entity*>& list, Entity*& applyDamageToEntity) {
    for (Entity* member : list) {
        if (!member || member->IsDead() || !member->DoesRedirect()) continue;
        applyDamageToEntity->DisplayCombatText(CombatTextTypes::REDIRECT);
        applyDamageToEntity = member;
        return;
    }
}

// One accuracy roll decides for all strikes and targets together; a miss also rules out a second
// attack.
void Entity::DoDamageAbility(bool& isDoubleAttack) {
    if (!AccuracyCheck()) {
        MissedAbility(GameColors::DAMAGE_GRADIENT);
        isDoubleAttack = false;
        return;
    }
    HiddenStat element = HiddenStat::PHYSICAL_RESISTANCE;
    const ElementWeights w = mFriendlyWeapon ? mFriendlyWeapon->GetElementalBonusArray(element, abilityUsed->isElemental)
                                             : BattleWeapon::AttackWeights(element);
    TriggerPassives(PassiveCriticalPointTriggers::ON_BEFORE_DAMAGE_CALCULATION);
    // The attacker is tested before each strike because reflected damage can kill it between two
    // of them. The strike count is read again each time round, so extra strikes granted during the
    // loop still count.
    for (int i = 0; i < abilityUsed->multiAttacks + mAdditionalMultiStrikes && mCurrentHealth >= 1 && !mIsDead; ++i) {
        float b = 0.0f;
        const int base = CalculateBaseDamageOrHealing(static_cast<float>(GetDamage()), w[0], b);
        const int elementalPart = CalculateElementalDamageOrHealing(static_cast<float>(GetDamage()), w, b);
        bool critical = false;
        const int critPart = CalculateCrit(critical, base);
        const int enragePart = CalculateEnrageBonus();
        const int adrenalinePart = CalculateAdrenalineBonus(base);
        bool pierce = false;
        RollPierce(pierce);
        int ailmentDamage = 0;
        DetermineAilmentDamage(ailmentDamage, base);
        const int boosted = base + elementalPart + critPart + enragePart + adrenalinePart;
        ApplyAttackToEntities(base, boosted, pierce, critical, abilityUsed->AbilityAilment, ailmentDamage, element, b);
    }
    mAdditionalMultiStrikes = 0;
    // A repeated ability never chains a third time.
    isDoubleAttack = !isDoubleAttack && RollDoubleAttack() && !mIsDead;
}

// Deals one strike to the listed targets. The rolls for damage, crit, pierce and ailment were made
// by the caller and are shared by all targets, while passive bonuses, redirection and the
// defender's rolls are worked out target by target.
void Entity::ApplyAttackToEntities(int baseDamage, int boostedDamage, bool pierceDefense, bool isCritical, const Ailment* ailment,
                                   int ailmentDamage, HiddenStat weaponElement, float bonusDamage) {
    // A strike after its last target fell lands nothing: a line naming no one would claim damage it never dealt.
    const std::vector<std::string> living = LivingNames(tempAttackEntityList);
    if (BattleLog && !living.empty()) {
        const int bonus = boostedDamage - baseDamage;
        BattleLog->EntityDamageAbility(GetEntityName(), living, abilityUsed ? abilityUsed->AbilityName : "",
                                       Formatted(baseDamage), bonus > 0 ? Formatted(bonus) : "0", isCritical,
                                       ailment ? GameColors::AilmentStrings(static_cast<int>(ailment->AilmentType), false) : "",
                                       Formatted(ailmentDamage));
    }
    if (!tempAttackEntityList.empty())
        TriggerPassives(PassiveCriticalPointTriggers::ON_BEFORE_USE_DAMAGE_ABILITY, PassiveStateData(tempAttackEntityList[0], boostedDamage));
    for (Entity* target : tempAttackEntityList) {
        TriggerPassives(PassiveCriticalPointTriggers::ON_BEFORE_DEAL_DAMAGE, PassiveStateData(target, boostedDamage));
        // The bonuses are copied and cleared before the blow, so what a passive grants for one
        // target does not reach the next. What the trigger above the loop adds to them goes to the
        // first target.
        const float f = passiveBonusDamageDealt;
        const int k = passiveBonusDamageDealtInt;
        const float a = passiveBonusAilmentDamage;
        passiveBonusDamageDealt = 0.0f;
        passiveBonusDamageDealtInt = 0;
        passiveBonusAilmentDamage = 0.0f;

        Entity* hit = target;
        // A piercing strike cannot be redirected, and nobody steps in for a target that has
        // already fallen.
        if (!pierceDefense && !target->IsDead()) RollRedirect(target->FriendlyEntities, hit);
        const int adjustedAilment = ailmentDamage + static_cast<int>(a * static_cast<float>(ailmentDamage));
        // A boosted damage of 100 with k at 5 and f at 0.25 arrives as 130. f is also passed on
        // within the bonus fraction, where it counts against the target's resistance.
        const int r = hit->DamageEntity(baseDamage, false, this, boostedDamage + k + static_cast<int>(f * static_cast<float>(boostedDamage)),
                                        pierceDefense, hit != target, true, ailment, ailmentAbiltyBonuses, adjustedAilment, weaponElement,
                                        isCritical, f + bonusDamage);
        // Zero means missed, evaded or already dead, and then neither the passives below nor life
        // steal run.
        if (r >= 1) {
            std::optional<AilmentData> record;
            if (ailment) record = AilmentData(ailment->AilmentType, adjustedAilment, ailment->TurnDuration, ailmentAbiltyBonuses);
            TriggerPassives(PassiveCriticalPointTriggers::ON_AFTER_DEAL_DAMAGE, PassiveStateData(hit, record, r));
            if (isCritical) TriggerPassives(PassiveCriticalPointTriggers::ON_CRITICAL_ATTACK, PassiveStateData(target));
            const int steal = r + passiveBonusLifeSteal;
            passiveBonusLifeSteal = 0;
            HandleLifeSteal(steal);
        } else if (r < 0) {
            ReflectedAttack(-r, hit, ailment, adjustedAilment, ailmentAbiltyBonuses, weaponElement);
        }
    }
}

// Resolves one hit on this entity in a fixed order: taken-damage passives, aegis, pierce, evade,
// reflect, reduction, ailment, health loss. Each early return skips everything after it. Positive
// results are damage dealt, 0 means nothing landed, and ApplyAttackToEntities treats a negative
// result as damage to send back.
int Entity::DamageEntity(int baseDamage, bool isAilment, Entity* attacker, int boostedDamage, bool didPierce, bool, bool canReflect,
                         const Ailment* ailment, const std::vector<int>& abilityAbilities, int ailmentDamage, HiddenStat weaponElementType,
                         bool isCritical, float bonusDamage) {
    if (mIsDead) return 0;
    // Cleared before the trigger so that a bonus from an earlier hit cannot count again. With t at
    // 0.5 a base of 20 becomes 30.
    bonusDamageToTaken = 0.0f;
    TriggerPassives(PassiveCriticalPointTriggers::ON_BEFORE_TAKE_DAMAGE, PassiveStateData(attacker));
    const float t = bonusDamageToTaken;
    int d = baseDamage + static_cast<int>(t * static_cast<float>(baseDamage));
    // Ailment damage skips the defence rolls and the resistances; the caller has already shown its
    // text and logged it.
    if (isAilment) {
        TakeDamage(d, true);
        return d;
    }
    if (d <= 0) {
        DisplayCombatText(CombatTextTypes::MISS);
        return 0;
    }
    const bool aegis = RollAegis();
    float B = 0.0f;
    int A = 0;
    bool critical = isCritical;
    const Ailment* carried = ailment;
    // Aegis does not block the hit. It leaves d at the base damage with the taken bonus, and drops
    // the boosts, the crit and the ailment.
    if (aegis) {
        DisplayCombatText(CombatTextTypes::AEGIS);
        critical = false;
        carried = nullptr;
    } else {
        d = boostedDamage + static_cast<int>(t * static_cast<float>(boostedDamage));
        // Bonus fractions of 1 or more are used as they stand.
        B = bonusDamage;
        A = ailmentDamage;
    }

    // Piercing hits leave before evasion, reflection, resistance and ailment resistance, and they
    // feed neither enrage nor the AP boost. Aegis was rolled earlier, so it still works against
    // them.
    if (didPierce) {
        if (B > 0.0f) DisplayCombatText(CombatTextTypes::DAMAGE_BONUS, Percent(B));
        DisplayCombatText(CombatTextTypes::PIERCE);
        if (critical) DisplayCombatText(CombatTextTypes::CRITICAL);
        if (carried && A >= 1) ApplyAilment(carried->AilmentType, A, carried->TurnDuration, carried->AilmentName, abilityAbilities);
        DisplayCombatText(CombatTextTypes::DAMAGE, Formatted(d));
        if (BattleLog) BattleLog->EntityReceiveDamage(GetEntityName(), true, aegis, Formatted(d), "", false, false);
        TakeDamage(d, false);
        return d;
    }

    // Evasion comes before reflection, so an evaded hit sends nothing back.
    if (DetermineEvade()) {
        CountDeed(*this, PlayerProgressDataTypes::EVADE, 1);
        TriggerPassives(PassiveCriticalPointTriggers::ON_EVADE_ATTACK, PassiveStateData(attacker));
        PlayBattleSound(SoundEffectID::MISS_OR_EVADE);
        if (BattleLog) BattleLog->EntityReceiveDamage(GetEntityName(), false, false, "0", "", true, false);
        DisplayCombatText(CombatTextTypes::EVADE);
        return 0;
    }
    // Returns before health is touched: a reflected hit costs this entity nothing. canReflect is
    // false for damage that was itself reflected, which stops two reflectors from passing one hit
    // back and forth without end.
    if (canReflect && DetermineReflection()) {
        DisplayCombatText(CombatTextTypes::REFLECT);
        if (BattleLog) BattleLog->EntityReceiveDamage(GetEntityName(), false, false, "0", "", false, true);
        return static_cast<int>(static_cast<float>(d) * REFLECTED_SHARE);
    }

    const float R = DamageReduction(weaponElementType);
    const float D = static_cast<float>(d);
    float reducedD = D;
    std::string reducedText;
    // Bonus and resistance cancel out and the difference scales the hit. With d at 100, B at 0.25
    // and R at 0.75 the hit drops to 50; with B at 0.5 and R at 0.25 it rises to 125. Equal values
    // leave d as it is and the log text empty.
    if (B > R) {
        reducedD = (B - R) * D + D;
        reducedText = "-" + HelperFunctions::ConvertFloatToPercentInt((reducedD - D) / D);
        DisplayCombatText(CombatTextTypes::DAMAGE_BONUS, Percent(B - R));
    } else if (B < R) {
        // Counted in percentage points: a net reduction of 0.5 adds 50.
        CountDeed(*this, PlayerProgressDataTypes::REDUCTIONS, static_cast<int64_t>(std::ceil((R - B) * 100.0f)));
        reducedD = D - (R - B) * D;
        reducedText = HelperFunctions::ConvertFloatToPercentInt((D - reducedD) / D);
        DisplayCombatText(CombatTextTypes::DAMAGE_REDUCTION, Percent(R - B));
    }
    d = static_cast<int>(reducedD);
    if (critical) DisplayCombatText(CombatTextTypes::CRITICAL);
    if (carried && A >= 1 && !RollAilmentResistance())
        ApplyAilment(carried->AilmentType, A, carried->TurnDuration, carried->AilmentName, abilityAbilities);
    if (BattleLog) BattleLog->EntityReceiveDamage(GetEntityName(), false, false, Formatted(d), reducedText, false, false);
    TakeDamage(d, false);
    // Uses the damage left after reduction, so resisted damage banks no enrage.
    ConvertDamageToEnrage(d);
    DisplayCombatText(CombatTextTypes::DAMAGE, Formatted(d));
    // The entity must have survived the hit to regain mana from it.
    if (!mIsDead && RollAPBoost()) {
        DisplayCombatText(CombatTextTypes::MANA_HEAL, Formatted(static_cast<int>(static_cast<float>(mStats.mRegenMana))));
        RegenMana();
    }
    return d;
}

// These rolls are made one by one as DamageEntity reaches them, so a hit that ends early leaves
// the later ones undrawn.
bool Entity::RollAegis() { return RollChance(Stat(HiddenStat::AEGIS)); }
bool Entity::DetermineEvade() { return RollChance(Stat(HiddenStat::EVASION)); }
bool Entity::DetermineReflection() { return RollChance(Stat(HiddenStat::REFLECTION)); }
bool Entity::RollAilmentResistance() { return RollChance(Stat(HiddenStat::AILMENT_EVASION)); }
bool Entity::RollAPBoost() { return RollChance(Stat(HiddenStat::AP_BOOST)); }

// The resistances array must keep the order of the weights, physical first, since both are read
// with one index. The result lies between 0 and MAX_ELEMENT_SHARE, so negative resistance does not
// raise the damage.
float Entity::DamageReduction(HiddenStat attackerType) const {
    const ElementWeights w = BattleWeapon::ResistanceWeights(attackerType);
    const HiddenStat resistances[] = {HiddenStat::PHYSICAL_RESISTANCE, HiddenStat::FIRE_RESISTANCE, HiddenStat::ELECTRIC_RESISTANCE,
                                      HiddenStat::WATER_RESISTANCE,    HiddenStat::EARTH_RESISTANCE, HiddenStat::WIND_RESISTANCE};
    float sum = 0.0f;
    for (int i = 0; i < 6; ++i) sum += Stat(resistances[i]) * w[static_cast<size_t>(i)];
    return std::clamp(sum, 0.0f, MAX_ELEMENT_SHARE);
}

// Adds to what is already banked: 30 damage at an ENRAGE of 0.5 adds 15. Fractions are cut off hit
// by hit.
void Entity::ConvertDamageToEnrage(int damage) {
    mEnrageBoost = mEnrageBoost + static_cast<int>(Stat(HiddenStat::ENRAGE) * static_cast<float>(damage));
}

// With both kinds active the amount is halved first, so the same damage is not used in full twice:
// 100 becomes 50 for self and 50 for the team.
void Entity::HandleLifeSteal(int amount) {
    const float S = Stat(HiddenStat::SELF_LIFE_STEAL);
    const float M = Stat(HiddenStat::TEAM_LIFE_STEAL);
    if (S > 0.0f && M > 0.0f) amount /= 2;
    if (S > 0.0f) HandleSelfLifeSteal(amount);
    if (M > 0.0f) HandleTeamLifeStealAmount(amount);
}

void Entity::HandleSelfLifeSteal(int amount) {
    HealEntity(static_cast<int>(Stat(HiddenStat::SELF_LIFE_STEAL) * static_cast<float>(amount)), false, 0.0f);
}

void Entity::HandleTeamLifeStealAmount(int amount) {
    std::vector<Entity*> living;
    for (Entity* e : FriendlyEntities)
        if (e && !e->IsDead()) living.push_back(e);
    if (living.empty()) return;
    // The amount is divided before the stat applies, and both steps round down: 50 among 3 living
    // members is 16, and at 0.5 each heals 8. The early return above keeps the divisor from being
    // 0.
    const int share = static_cast<int>(Stat(HiddenStat::TEAM_LIFE_STEAL) * static_cast<float>(amount / static_cast<int>(living.size())));
    for (Entity* e : living) e->HealEntity(share, false, 0.0f);
}

// Runs on the original attacker, whose living teammates may redirect the blow to themselves. Base
// and boosted damage are equal, with no crit and no bonus fraction, but evasion, aegis and
// resistance still apply. The result is dropped, so the reflector gains no life steal from it.
void Entity::ReflectedAttack(int damageAmount, Entity* reflector, const Ailment* ailment, int ailmentDamage,
                             const std::vector<int>& ailmentBonuses, HiddenStat weaponElementType) {
    Entity* chosen = this;
    RollRedirect(FriendlyEntities, chosen);
    chosen->DamageEntity(damageAmount, false, reflector, damageAmount, false, chosen != this, false, ailment, ailmentBonuses, ailmentDamage,
                         weaponElementType, false, 0.0f);
}

}  // namespace game
