/*
 * Applies, counts down and ends the ailments, buffs and debuffs an entity carries.
 * ApplyOutsideAilment, ApplyOutsideAilmentDataWithoutAltering and AddAilments turn records into a
 * damage per turn and pass them to ApplyAilment, which keeps one record per ailment kind in
 * CurrentEntityAilments. UpdateAilmentCounters later spends a turn of the running records and
 * sends their damage through DamageEntity. Buffs and debuffs live in two other maps, and ending
 * one takes its amount back out of the stat.
 */
#include "engine/core/Log.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/Entity.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/battle/EntityBattleSupport.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"

namespace game {

namespace {

CombatTextTypes TextOf(AilmentTypes kind) {
    switch (kind) {
        case AilmentTypes::POISON: return CombatTextTypes::POISON;
        case AilmentTypes::BURN: return CombatTextTypes::BURN;
        case AilmentTypes::BLEED: return CombatTextTypes::BLEED;
        case AilmentTypes::FROSTBITE: return CombatTextTypes::FROSTBITE;
        case AilmentTypes::SHOCK: return CombatTextTypes::SHOCK;
    }
    return CombatTextTypes::POISON;
}

std::string NameOf(AilmentTypes kind) { return HelperFunctions::AilmentString(static_cast<int>(kind)); }

}  // namespace

// isAttacking picks the stats that count down in this call: those whose ResetsOnAttack answer
// equals it. The count is tested before it is lowered, so a change with 2 turns left survives two
// such calls and ends on the third.
void Entity::UpdateBuffDebuffTurnCounters(bool isAttacking) {
    auto tick = [&](std::map<HiddenStat, DebuffBuffData>& changes, float sign) {
        std::vector<HiddenStat> ended;
        for (auto& [stat, change] : changes) {
            if (EntityBaseHiddenStats::ResetsOnAttack(stat) != isAttacking) continue;
            if (change.turnsRemaining > 0) --change.turnsRemaining;
            else ended.push_back(stat);
        }
        // Erasing waits until the walk is over, since removing the current entry would break the
        // range loop. The sign undoes the change: a buff of 5 is subtracted, a debuff of 5 added
        // back.
        for (HiddenStat stat : ended) {
            AddToStat(stat, -sign * changes[stat].hiddenStatAmount);
            changes.erase(stat);
        }
    };
    tick(CurrentEntityBuffs, 1.0f);
    tick(CurrentEntityDebuffs, -1.0f);
}

// Compares the damage still to come: an active 10 for 3 turns (30) loses to a new 8 for 4 turns
// (32), whose damage, turns and codes then replace the old ones instead of adding to them. The
// products are 64-bit so that large values do not overflow. A losing ailment shows no text.
void Entity::ApplyAilment(AilmentTypes ailment, int damage, int turns, const std::string& ailmentName, const std::vector<int>& codes) {
    auto it = CurrentEntityAilments.find(ailment);
    if (it != CurrentEntityAilments.end()) {
        // The stronger total wins; a tie keeps the active one.
        if (static_cast<int64_t>(it->second.ailmentDamage) * it->second.turnsRemaining < static_cast<int64_t>(damage) * turns) {
            DisplayCombatText(TextOf(ailment), ailmentName);
            it->second.ailmentDamage = damage;
            it->second.turnsRemaining = turns;
            it->second.ailityIndexes.abilityIndexes = codes;
        }
        return;
    }
    DisplayCombatText(TextOf(ailment), ailmentName);
    CurrentEntityAilments[ailment] = AilmentData(ailment, damage, turns, codes);
}

void Entity::UpdateAilmentCounters() {
    if (mIsDead) {
        CurrentEntityAilments.clear();
        return;
    }
    std::vector<AilmentTypes> ended;
    for (auto& [kind, ailment] : CurrentEntityAilments) {
        // An ailment handled earlier in this loop may have killed the entity.
        if (mIsDead) break;
        // A record at 0 goes without dealing damage: 3 turns hurt on three calls and the fourth
        // drops it.
        if (ailment.turnsRemaining <= 0) {
            ended.push_back(kind);
            continue;
        }
        for (int code : ailment.ailityIndexes.abilityIndexes)
            if (code != 0) engine::Debug::LogError("Error: Unknown ailment bonus ability " + std::to_string(code));
        DisplayCombatText(TextOf(kind), "-" + Formatted(ailment.ailmentDamage));
        if (BattleLog)
            BattleLog->EntityReceiveAilment(GetEntityName(), GameColors::AilmentStrings(static_cast<int>(kind), false),
                                            Formatted(ailment.ailmentDamage));
        // The turn is spent first, so passives woken by the damage find the count already lowered.
        --ailment.turnsRemaining;
        DamageEntity(ailment.ailmentDamage, true, nullptr, 0, false, false, true, nullptr, {}, 0, HiddenStat::PHYSICAL_RESISTANCE, false, 0.0f);
    }
    for (AilmentTypes kind : ended) CurrentEntityAilments.erase(kind);
}

void Entity::ApplyOutsideAilment(const std::vector<AilmentData>& data) {
    for (const AilmentData& record : data) {
        const int divisor = record.ailmentDamage;
        const int turns = record.turnsRemaining;
        // A divisor or a turn count of 0 (or less) describes no ailment.
        if (divisor <= 0 || turns <= 0) {
            engine::Debug::LogWarning("An outside ailment with divisor " + std::to_string(divisor) + " and " + std::to_string(turns) +
                                      " turns was ignored");
            continue;
        }
        // ailmentDamage serves as a divisor of maximum health here: 200 health, divisor 4 and 5
        // turns give a share of 50, so 10 a turn. Both steps round down.
        const int share = static_cast<int>((1.0f / static_cast<float>(divisor)) * static_cast<float>(mStats.mMaxHealth));
        ApplyAilment(record.ailment, share / turns, turns, NameOf(record.ailment), {});
    }
}

void Entity::ApplyOutsideAilmentDataWithoutAltering(const std::vector<AilmentData>& data) {
    for (const AilmentData& record : data) ApplyAilment(record.ailment, record.ailmentDamage, record.turnsRemaining, NameOf(record.ailment), {});
}

void Entity::AddAilments(const std::vector<AilmentData>& data, float alterEffectiveness) {
    for (const AilmentData& record : data) {
        // A negative factor means unchanged; 0.5 turns 7 into 3.
        const int damage = alterEffectiveness < 0.0f ? record.ailmentDamage
                                                     : static_cast<int>(static_cast<float>(record.ailmentDamage) * alterEffectiveness);
        ApplyAilment(record.ailment, damage, record.turnsRemaining, NameOf(record.ailment), {});
    }
}

}  // namespace game
