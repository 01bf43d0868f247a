/*
 * Applies the effects that were queued on the battle to the living members of both sides.
 * ApplyQueuedEffects is the way in: after a delay it runs each queue that holds something, and
 * after a second wait the cleanse. Each step empties its own queue when it is done, so nothing
 * lands twice. In the buff and ailment queues the sign of the amount decides how an entry is
 * treated. The cleanse comes last, so it also works on what the earlier steps have left on the
 * party.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/golf/abilities/BallAbilityPassableData.h"

namespace game {

namespace {

constexpr float MULTI_TURN_GAIN = 0.25f;
constexpr float SPREAD_STRENGTH = 2.0f;

// Returns a separate list, so a loop over it is not disturbed if the side changes meanwhile. An
// entity that dies during the loop still gets its turn in it.
template <class T> std::vector<T*> Living(const std::vector<T*>& side) {
    std::vector<T*> out;
    for (T* e : side)
        if (!e->IsDead()) out.push_back(e);
    return out;
}

}  // namespace

// The queues are looked at after the wait, so effects added during the delay are still included.
engine::Routine BattleManager::ApplyQueuedEffects() {
    co_await engine::WaitForSeconds{QUEUED_EFFECTS_DELAY};
    if (!GlobalEnemyDebuffs.empty()) ApplyAllDebuffs();
    if (!GlobalFriendlyBuff.empty()) ApplyAllBuffs();
    if (GlobalHealing > 0.0f) ApplyAllHealing();
    if (GlobalManaHealing > 0.0f) ApplyAllManaHealing();
    if (!GlobalFriendlyAilments.empty()) ApplyAllFriendlyAilments();
    // Waits only for the rest, so the cleanse comes CLEANSE_DELAY after the start and not after
    // the sum of both delays. CLEANSE_DELAY must therefore not be the smaller one.
    co_await engine::WaitForSeconds{CLEANSE_DELAY - QUEUED_EFFECTS_DELAY};
    if (!cleanseData.empty()) CleanseFriendlyTeam();
}

void BattleManager::ApplyAllDebuffs() {
    for (Enemy* e : Living(enemyParty)) {
        e->SetCombatTextAnchor();
        e->DebuffEntity(GlobalEnemyDebuffs, false, false, -1.0f);
    }
    GlobalEnemyDebuffs.clear();
}

// Splits the queue by sign. An entry of -0.2 becomes a debuff of 0.2, and only the first debuff
// for each stat is kept; buffs are all passed on. The loop works on copies, so flipping the sign
// leaves the queue untouched.
void BattleManager::ApplyAllBuffs() {
    std::vector<BuffDebuffInfo> buffs;
    std::vector<BuffDebuffInfo> debuffs;
    for (BuffDebuffInfo entry : GlobalFriendlyBuff) {
        if (entry.BuffOrDebuff.HiddenStatValue >= 0.0f) {
            buffs.push_back(entry);
            continue;
        }
        const bool held = std::any_of(debuffs.begin(), debuffs.end(),
                                      [&](const BuffDebuffInfo& d) { return d.BuffOrDebuff.Stat == entry.BuffOrDebuff.Stat; });
        if (held) continue;
        entry.BuffOrDebuff.HiddenStatValue = -entry.BuffOrDebuff.HiddenStatValue;
        debuffs.push_back(entry);
    }
    for (Friendly* f : Living(friendlyParty)) {
        f->SetCombatTextAnchor();
        if (!buffs.empty()) f->BuffEntity(buffs, 0.0f);
        if (!debuffs.empty()) f->DebuffEntity(debuffs, false, false, -1.0f);
    }
    GlobalFriendlyBuff.clear();
}

void BattleManager::ApplyAllHealing() {
    for (Friendly* f : Living(friendlyParty)) {
        f->SetCombatTextAnchor();
        // GlobalHealing is a share of each member's own maximum: 0.25 of 130 is 32.5, which is cut
        // to 32.
        f->HealEntity(static_cast<int>(GlobalHealing * static_cast<float>(f->GetMaxHealth())), false, 0.0f);
    }
    GlobalHealing = 0.0f;
}

void BattleManager::ApplyAllManaHealing() {
    for (Friendly* f : Living(friendlyParty)) {
        f->SetCombatTextAnchor();
        // Mana, unlike healing, is a flat amount for each member, with any fraction cut off.
        f->AddMana(static_cast<int>(GlobalManaHealing));
    }
    GlobalManaHealing = 0.0f;
}

// A negative ailmentDamage is a percentage of the party's attack power and goes to the enemies;
// zero or more goes to the party unchanged.
void BattleManager::ApplyAllFriendlyAilments() {
    std::vector<AilmentData> onEnemies;
    std::vector<AilmentData> onParty;
    for (const AilmentData& a : GlobalFriendlyAilments) (a.ailmentDamage < 0 ? onEnemies : onParty).push_back(a);
    for (AilmentData& a : onEnemies) {
        // With a power of 200, -50 gives 0.5 and so 100 for a single turn. Over two turns it
        // becomes 100 / 2 * (2 * 0.25 + 1) = 75. Below two turns the formula is skipped, which
        // also avoids dividing by zero.
        const int total = GetFriendlyTotalAttackPower();
        const float percent = static_cast<float>(a.ailmentDamage) / -100.0f;
        float x = percent * static_cast<float>(total);
        if (a.turnsRemaining >= 2)
            x = x / static_cast<float>(a.turnsRemaining) * (static_cast<float>(a.turnsRemaining) * MULTI_TURN_GAIN + 1.0f);
        a.ailmentDamage = static_cast<int>(x);
        engine::Debug::Log("Friendly total damage: " + std::to_string(total));
        engine::Debug::Log("Percent: " + std::to_string(percent));
        engine::Debug::Log("Damage Applied: " + std::to_string(x));
    }
    for (Friendly* f : Living(friendlyParty)) {
        f->SetCombatTextAnchor();
        f->ApplyOutsideAilment(onParty);
    }
    for (Enemy* e : Living(enemyParty)) {
        e->SetCombatTextAnchor();
        e->ApplyOutsideAilmentDataWithoutAltering(onEnemies);
    }
    GlobalFriendlyAilments.clear();
}

int BattleManager::GetFriendlyTotalAttackPower() const {
    int total = 0;
    for (const Friendly* f : friendlyParty)
        if (!f->IsDead()) total += f->GetDamage();
    return total;
}

// Gathers the strongest debuff of each stat and ailment of each kind from the living party,
// removes them all, and then uses the collection for whichever upgrades are active.
void BattleManager::CleanseFriendlyTeam() {
    BallAbilityPassableData values;
    // Parsing is told not to throw, so malformed text leaves the default values. The catch is for
    // valid JSON of the wrong shape.
    const auto j = nlohmann::ordered_json::parse(cleanseData, nullptr, false);
    try {
        if (!j.is_discarded()) values = j.get<BallAbilityPassableData>();
    } catch (const nlohmann::json::exception&) {
        engine::Debug::LogError("Error: unreadable cleanse data " + cleanseData);
    }
    cleanseData = "";
    // A short list means the missing upgrades are absent.
    values.abilityValues.resize(3, -1.0f);

    std::map<HiddenStat, BuffDebuffInfo> debuffs;
    std::map<AilmentTypes, AilmentData> ailments;
    const std::vector<Friendly*> party = Living(friendlyParty);
    for (Friendly* f : party) {
        for (const DebuffBuffData& d : f->GetEntityDebuffs()) {
            auto it = debuffs.find(d.stat);
            const BuffDebuffInfo candidate(d.turnsRemaining, HiddenStatData(d.stat, d.hiddenStatAmount));
            if (it == debuffs.end()) debuffs[d.stat] = candidate;
            else if (d.hiddenStatAmount * static_cast<float>(d.turnsRemaining) >
                     it->second.BuffOrDebuff.HiddenStatValue * static_cast<float>(it->second.TurnDuration))
                it->second = candidate;
        }
        for (const AilmentData& a : f->GetEntityAilments()) {
            auto it = ailments.find(a.ailment);
            if (it == ailments.end()) ailments[a.ailment] = a;
            else if (static_cast<int64_t>(a.ailmentDamage) * a.turnsRemaining >
                     static_cast<int64_t>(it->second.ailmentDamage) * it->second.turnsRemaining)
                it->second = a;
        }
        f->RemoveAllAilments();
        f->RemoveAllDebuffs();
    }
    std::vector<BuffDebuffInfo> collected;
    for (const auto& [stat, d] : debuffs) collected.push_back(d);
    std::vector<AilmentData> collectedAilments;
    for (const auto& [kind, a] : ailments) collectedAilments.push_back(a);

    std::string log = "Ball ability cleanse removed all friendly ailments and debuffs.";
    // The missing-upgrade value of -1 turns off all three. Zero turns off the first two but leaves
    // life steal on, whose value is just a switch and does not set the amount.
    const float spread = values.abilityValues[0];
    const float convert = values.abilityValues[1];
    const float lifeSteal = values.abilityValues[2];
    if (spread > 0.0f) {
        log += " Applied them all to enemy team.";
        for (Enemy* e : Living(enemyParty)) {
            e->SetCombatTextAnchor();
            // Debuffs that may not be reflected land at half strength; the factor makes up for it.
            e->DebuffEntity(collected, false, false, spread * SPREAD_STRENGTH);
            e->AddAilments(collectedAilments, spread);
        }
    }
    if (convert > 0.0f) {
        log += " Converted all debuffs on friendly team to buffs.";
        // Changes the collected amounts in place, so it has to stay after the spread, which needs
        // them unscaled.
        for (BuffDebuffInfo& d : collected) d.BuffOrDebuff.HiddenStatValue *= convert;
        for (Friendly* f : party) f->BuffEntity(collected, 0.0f);
    }
    if (lifeSteal >= 0.0f) {
        log += " Gained a self lifesteal for 3 turns.";
        for (Friendly* f : party) {
            // A member without damage would steal nothing anyway; it gets no buff rather than a
            // division by zero.
            if (f->GetDamage() <= 0) continue;
            // Rounds up to whole hundredths. With a share of 0.05, 500 health and 120 damage,
            // 20.83 becomes 21 and the result 0.21, so one hit returns at least the intended 25
            // health.
            const double amount =
                std::ceil(static_cast<double>(f->GetMaxHealth()) * CLEANSE_LIFE_STEAL_SHARE * 100.0 / static_cast<double>(f->GetDamage())) / 100.0;
            f->BuffEntity({BuffDebuffInfo(CLEANSE_LIFE_STEAL_TURNS, HiddenStatData(HiddenStat::SELF_LIFE_STEAL, static_cast<float>(amount)))}, 0.0f);
        }
    }
    if (battleLog) battleLog->DirectlySendLog(log);
}

}  // namespace game
