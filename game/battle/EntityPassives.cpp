// What each passive kind does when a trigger fires on its owner. Sections: dispatch and helpers,
// positional passives, health thresholds, modifiers of the owner's hits, effects after its hits,
// defensive passives, support passives.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/audio/SoundEffectID.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/Entity.h"
#include "game/battle/EntityBattleSupport.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/core/ListExtensions.h"

namespace game {

namespace {

using T = PassiveCriticalPointTriggers;
using K = PassiveTypes;

// Tuning values of the passive kinds.
constexpr float CRITICAL_FRONTLINER_STEP = 0.04f;
// Amount per living teammate behind the owner, as with the critical frontliner step; the two
// backliner steps below count the living teammates in front instead.
constexpr float FURIOUS_FRONTLINER_STEP = 0.05f;
constexpr float HEALING_BACKLINER_STEP = 0.04f;
constexpr float EVASIVE_BACKLINER_STEP = 0.05f;
// Granted whole while a living teammate stands on each side of the owner; unlike the frontliner
// and backliner steps it doesn't grow with their number.
constexpr float ADJACENT_BLAZE_STEP = 0.12f;
constexpr float ADJACENT_TAUNT_STEP = 0.15f;
constexpr float SNIPER_CRITICAL = 0.1f;
constexpr float SNIPER_EVASION = 0.125f;
constexpr float STORM_REGENT_BONUS = 0.05f;
constexpr float STORM_REGENT_RESISTANCE = 0.1f;
constexpr float KINGLY_AILMENT_EVASION = 0.5f;
constexpr float KINGLY_PHYSICAL_RESISTANCE = 0.3f;
constexpr float BACK_TO_THE_WALL_STEP = 0.03f;
constexpr float BACK_TO_THE_WALL_BAND = 0.1f;
constexpr float MIRAGE_EVASION = 0.25f;
constexpr float ADRENALINE_GUARD_SHARE = 0.5f;
// Must stay below the guard share: the adrenaline stages are numbered so that stage 2 includes
// stage 1, and the rush line has to be the deeper of the two.
constexpr float ADRENALINE_RUSH_SHARE = 0.2f;
constexpr float ADRENALINE_GUARD = 0.25f;
constexpr float ADRENALINE_RUSH = 0.3f;
constexpr float SWEET_DREAMS_SHARE = 0.5f;
constexpr float SWEET_DREAMS_BONUS = 0.25f;
constexpr int SWEET_DREAMS_TURNS = 2;
constexpr int MAGIC_MANIA_MANA = 60;
constexpr float MAGIC_MANIA_BONUS = 0.35f;
constexpr float HYPOTHERMIA_BONUS = 0.5f;
constexpr float BLOODSEEKER_BONUS = 0.2f;
constexpr float TOXIC_TORCH_BONUS = 0.15f;
constexpr float TOXIC_TORCH_GUARD = 0.5f;
constexpr float TOXIC_STORM_BONUS = 0.5f;
constexpr float ULTRASTATIC_BONUS = 1.0f;
constexpr float ROT_CHANCE = 0.5f;
constexpr float ROT_SHARE = 0.25f;
constexpr int ROT_TURNS = 2;
constexpr float ROT_AILMENT_BONUS = 1.0f;
constexpr float ROTTING_SHARE = 0.03f;
constexpr float BREAK_DOWN_BONUS = 0.45f;
// 10 % of the undiminished hit: 0.1 / 1.45.
constexpr double BREAK_DOWN_RECOIL = 0.06896551883603391;
// Shares of the owner's missing health turned into flat damage. With 80 health missing, a party
// member adds 40, while an enemy adds 0.8, which is cut to 0.
constexpr float CRUMBLING_PARTY_SHARE = 0.5f;
constexpr float CRUMBLING_ENEMY_SHARE = 0.01f;
constexpr float CRUMBLING_HEAL_SHARE = 0.15f;
constexpr float SWEET_VICTORY_SHARE = 0.2f;
constexpr float SWEET_VICTORY_DEBUFF = 0.5f;
constexpr int SWEET_VICTORY_TURNS = 2;
constexpr int RAPID_SLASHES_ROLLS = 3;
constexpr float RAPID_SLASHES_CHANCE = 0.5f;
constexpr float THIRD_DEGREE_FIRE_BONUS = 0.25f;
constexpr float THIRD_DEGREE_DEBUFF = 0.5f;
constexpr int THIRD_DEGREE_TURNS = 2;
constexpr float LATE_PENALTY_DEBUFF = 0.5f;
constexpr int LATE_PENALTY_TURNS = 2;
constexpr float CHAINSPELL_CHANCE = 0.25f;
constexpr float CHAINSPELL_SHARE = 0.5f;
constexpr float BERSERKER_BONUS = 0.5f;
constexpr float UNBREAKING_RESISTANCE = 0.1f;
constexpr float YGGDRASIL_MIN = 0.5f;
constexpr float YGGDRASIL_MAX = 0.6f;
constexpr float ROBIN_HOOD_EVASION = 0.15f;
constexpr int ROBIN_HOOD_TURNS = 5;
constexpr int ROBIN_HOOD_MANA = 2;
constexpr float DOUBLE_TAKE_CHANCE = 0.1f;
constexpr float EARTHEN_WARD_CHANCE = 0.25f;
constexpr float EARTHEN_WARD_BONUS = 0.5f;
constexpr int EARTHEN_WARD_TURNS = 1;
constexpr float SOLAR_COUNSEL_BONUS = 0.15f;
constexpr float DESERT_WARD_CAP = 0.15f;
// These three make the heal's share of the owner's maximum mana: cost / 50 * 1.9 + 0.1. A free
// ability gives about 0.1 and one costing 50 gives about 2.0.
constexpr float SWEETNSOUR_COST_SCALE = 50.0f;
constexpr float SWEETNSOUR_SLOPE = 1.9f;
constexpr float SWEETNSOUR_BASE = 0.1f;
constexpr float JAWBREAKER_CROSS_STAT = 0.3f;
constexpr float JAWBREAKER_SHARE = 0.08f;

// The text goes in as it is, without escaping, so a tag inside it would be read as a nested tag.
std::string Colored(const char* colour, const std::string& text) { return std::string("<color=") + colour + ">" + text + "</color>"; }
std::string Gradient(const char* gradient, const std::string& text) { return std::string("<gradient=") + gradient + ">" + text + "</gradient>"; }

// The entry's presence in the map is the whole test; erasing the entry ends the ailment for the
// passives that ask here.
bool HasAilment(const Entity& e, AilmentTypes kind) { return e.CurrentEntityAilments.count(kind) > 0; }

// Gives -1 when the entity isn't in the list. The callers below use that value without a check, so
// it has to stay -1: adding 1 then starts their scans at the first slot.
int OwnIndex(const Entity* self, const std::vector<Entity*>& team) {
    auto it = std::find(team.begin(), team.end(), self);
    return it == team.end() ? -1 : static_cast<int>(it - team.begin());
}

}  // namespace

// Picks the handler for one kind; what the trigger means is left to that handler. Kinds without a
// case do nothing, so a new kind needs a case here and must also pass the range test in
// LinkTriggerToCallback.
void Entity::RunPassive(PassiveTypes type, PassiveCriticalPointTriggers t, const PassiveStateData& s) {
    switch (type) {
        case K::YGGDRASIL_LAST_WISH: return YggdrasilReturnCallback(t, s);
        case K::DOUBLE_TAKE: return DoubleTakeCallback(t, s);
        case K::HYPOTHERMIA: return HypothermiaCallback(t, s);
        case K::RALLY: return RallyCallback(t, s);
        case K::BACK_TO_THE_WALL: return BackToTheWallCallback(t, s);
        case K::EARTHEN_WARD: return EarthenWardCallback(t, s);
        case K::CRITICAL_FRONTLINER: return CriticalFrontlinerCallback(t, s);
        case K::FURIOUS_FRONTLINER: return FuriousFrontlinerCallback(t, s);
        case K::HEALING_BACKLINER: return HealingBacklinerCallback(t, s);
        case K::STEAL_AGONY: return StealingAgonyCallback(t, s);
        case K::THIRD_DEGREE_MURDER: return ThirdDegreeMurderCallback(t, s);
        case K::BERSERKER: return BerserkerCallback(t, s);
        case K::BREAK_DOWN: return BreakDownCallback(t, s);
        case K::LATE_PENATLY: return LatePenaltyCallback(t, s);
        case K::RAPID_SLASHES: return RapidSlashesCallback(t, s);
        case K::ADJACENT_BLAZE: return AdjacentBlazeCallback(t, s);
        case K::EVASIVE_BACKLINER: return EvasiveBacklinerCallback(t, s);
        case K::ADJACENT_TAUNT: return AdjacentTauntCallback(t, s);
        case K::MAGIC_MANIA: return MagicManiaCallback(t, s);
        case K::BLOODSEEKER: return BloodseekerCallback(t, s);
        case K::UNBREAKING_GUARD: return UnbreakingGuardCallback(t, s);
        case K::QUICKSAND_STALKER: return QuicksandStalkerCallback(t, s);
        case K::SOLAR_COUNSEL: return SolarCounselCallback(t, s);
        case K::MIRAGE_DANCE: return MirageDanceCallback(t, s);
        case K::DESERT_WARD: return DesertWardCallback(t, s);
        case K::SUPER_ADRENALINE: return SuperAdrenalineCallback(t, s);
        case K::TOXIC_STORM: return ToxicStormCallback(t, s);
        case K::CRUMBLING_TOWER: return CrumblingTowerCallback(t, s);
        case K::CHAINSPELL: return ChainspellCallback(t, s);
        case K::KINGLY_SHIELD: return KinglyShieldCallback(t, s);
        case K::ROT_INCARNATE: return RotIncarnateCallback(t, s);
        case K::FRONTLINE_SNIPER: return FrontlineSniperCallback(t, s);
        case K::ROBIN_HOOD: return RobinHoodCallback(t, s);
        case K::SWEETNSOUR: return SweetNSourCallback(t, s);
        case K::JAWBREAKER: return JawbreakerCallback(t, s);
        case K::SWEET_DREAMS: return SweetDreamsCallback(t, s);
        case K::SWEET_VICTORY: return SweetVictoryCallback(t, s);
        case K::ULTRASTATIC: return UltrastaticCallback(t, s);
        case K::STORM_REGENT: return StormRegentCallback(t, s);
        case K::ROTTING: return RottingCallback(t, s);
        case K::TOXIC_TORCH: return ToxicTorchCallback(t, s);
        default: return;
    }
}

// Relies on the order of the enum: values up to NONE and values past TOXIC_TORCH are dropped
// without a message, and RAS_WISDOM is left out by name. A kind appended after TOXIC_TORCH stays
// unlinked until this bound moves.
void Entity::LinkTriggerToCallback(PassiveTypes type, PassiveCriticalPointTriggers trigger) {
    if (type <= K::NONE || type == K::RAS_WISDOM || type > K::TOXIC_TORCH) return;
    // Appends without looking for an existing link, so linking the same pair twice runs the
    // passive twice per trigger. The callback holds this entity's bare pointer: it must not be
    // called after the entity is gone, and a copy of the list in another entity would still act on
    // this one.
    PassiveTriggerPoints[trigger].push_back(
        [this, type](PassiveCriticalPointTriggers t, const PassiveStateData& state) { RunPassive(type, t, state); });
}

// Returns a reference into PassiveData, so what a handler assigns is what the entity keeps. A kind
// without an entry gets one holding 0. The number's meaning belongs to the kind: a teammate count,
// an on/off flag, a stage, a charge count or a list index.
int& Entity::PassiveStacks(PassiveTypes kind) {
    auto it = PassiveData.find(kind);
    if (it == PassiveData.end()) it = PassiveData.emplace(kind, PassiveSaveLoadData{0, kind}).first;
    return it->second.ChargeOrStacks;
}

// Without a battle log the line is dropped, so handlers can report without checking for one first.
void Entity::PassiveLog(const char* passiveName, const std::string& text) const {
    if (BattleLog) BattleLog->TriggerPassive(GetEntityName(), passiveName, text);
}

void Entity::PassiveBuff(Entity& target, HiddenStat stat, float amount, int turns) {
    target.BuffEntity({BuffDebuffInfo(turns, HiddenStatData(stat, amount))}, 0.0f);
}

// The amount is passed as a positive size, as for a buff; being a debuff is what makes it a
// reduction.
void Entity::PassiveDebuff(Entity& target, HiddenStat stat, float amount, int turns) {
    target.DebuffEntity({BuffDebuffInfo(turns, HiddenStatData(stat, amount))}, false, false, -1.0f);
}

// In front means a lower index in the team list. Empty slots and the dead don't count, and an
// owner missing from the list gets 0 because the loop has no range to run over.
int Entity::EntitiesAliveInFront(const std::vector<Entity*>& team) const {
    const int own = OwnIndex(this, team);
    int n = 0;
    for (int i = 0; i < own; ++i) n += team[static_cast<size_t>(i)] && !team[static_cast<size_t>(i)]->IsDead();
    return n;
}

// An owner missing from the list has index -1, so the scan starts at slot 0 and counts every
// living member.
int Entity::EntitiesAliveBehind(const std::vector<Entity*>& team) const {
    int n = 0;
    for (size_t i = static_cast<size_t>(OwnIndex(this, team) + 1); i < team.size(); ++i) n += team[i] && !team[i]->IsDead();
    return n;
}

// The search runs in the given team's order, but the result is an index into FriendlyEntities,
// since the two lists needn't number their members alike. It is -1 when nobody living stands
// behind, or when the first one found isn't in FriendlyEntities; the search doesn't go on to the
// next.
int Entity::FindFirstAliveIndexBehindUser(const std::vector<Entity*>& team) const {
    for (size_t i = static_cast<size_t>(OwnIndex(this, team) + 1); i < team.size(); ++i) {
        if (!team[i] || team[i]->IsDead()) continue;
        auto it = std::find(FriendlyEntities.begin(), FriendlyEntities.end(), team[i]);
        return it == FriendlyEntities.end() ? -1 : static_cast<int>(it - FriendlyEntities.begin());
    }
    return -1;
}

// Positional passives. At the initial state load the stacks come from a save over freshly built
// stats, so nothing is taken off first.

void Entity::GenericPositioningPassive(Trigger t, const PassiveStateData& s, PassiveTypes kind, HiddenStat stat, float step, bool countBehind) {
    // The stored count says how much of the stat is this passive's own, so it must change together
    // with the stat. With a step of 0.04 and three living teammates, 0.12 is in the stat; when one
    // falls, 0.12 comes off, 0.08 goes on and 2 is stored. Skipping the removal would pile up
    // bonuses with each trigger.
    int& stacks = PassiveStacks(kind);
    if (t != T::ON_INITIAL_STATE_LOAD) AddToStat(stat, -static_cast<float>(stacks) * step);
    const int n = countBehind ? EntitiesAliveBehind(s.SpecificEntityTeam) : EntitiesAliveInFront(s.SpecificEntityTeam);
    AddToStat(stat, static_cast<float>(n) * step);
    stacks = n;
}

// Same take-off-and-reapply scheme as the generic version, but the stored number is a flag of 0 or
// 1, so the removal subtracts either one whole step or nothing.
void Entity::PositioningMiddlePassive(Trigger t, const PassiveStateData& s, PassiveTypes kind, HiddenStat stat, float step) {
    int& stacks = PassiveStacks(kind);
    if (t != T::ON_INITIAL_STATE_LOAD) AddToStat(stat, -static_cast<float>(stacks) * step);
    // Both sides must have someone alive. Losing the last teammate on one side ends the bonus at
    // the next trigger, however many remain on the other.
    if (EntitiesAliveInFront(s.SpecificEntityTeam) > 0 && EntitiesAliveBehind(s.SpecificEntityTeam) > 0) {
        AddToStat(stat, step);
        stacks = 1;
    } else {
        stacks = 0;
    }
}

// Counts teammates behind, so the place at the very front earns the most: first in a living team
// of five gives 4 * 0.04 = 0.16 critical chance, and last gives nothing.
void Entity::CriticalFrontlinerCallback(Trigger t, const PassiveStateData& s) {
    GenericPositioningPassive(t, s, K::CRITICAL_FRONTLINER, HiddenStat::CRITICAL_CHANCE, CRITICAL_FRONTLINER_STEP, true);
}

void Entity::FuriousFrontlinerCallback(Trigger t, const PassiveStateData& s) {
    GenericPositioningPassive(t, s, K::FURIOUS_FRONTLINER, HiddenStat::ENRAGE, FURIOUS_FRONTLINER_STEP, true);
}

// Counts teammates in front, so the bonus grows towards the back and shrinks as the front line
// falls: third in a living line gives 2 * 0.04 = 0.08 heal power.
void Entity::HealingBacklinerCallback(Trigger t, const PassiveStateData& s) {
    GenericPositioningPassive(t, s, K::HEALING_BACKLINER, HiddenStat::HEAL_POWER, HEALING_BACKLINER_STEP, false);
}

void Entity::EvasiveBacklinerCallback(Trigger t, const PassiveStateData& s) {
    GenericPositioningPassive(t, s, K::EVASIVE_BACKLINER, HiddenStat::EVASION, EVASIVE_BACKLINER_STEP, false);
}

void Entity::AdjacentBlazeCallback(Trigger t, const PassiveStateData& s) {
    PositioningMiddlePassive(t, s, K::ADJACENT_BLAZE, HiddenStat::FIRE_BONUS, ADJACENT_BLAZE_STEP);
}

void Entity::AdjacentTauntCallback(Trigger t, const PassiveStateData& s) {
    PositioningMiddlePassive(t, s, K::ADJACENT_TAUNT, HiddenStat::REDIRECT, ADJACENT_TAUNT_STEP);
}

// The stored number is a flag telling whether both bonuses are currently in the stats. They are
// taken off before the position is tested again, so a trigger that finds the owner still in front
// leaves the totals unchanged.
void Entity::FrontlineSniperCallback(Trigger t, const PassiveStateData& s) {
    int& stacks = PassiveStacks(K::FRONTLINE_SNIPER);
    if (t != T::ON_INITIAL_STATE_LOAD && stacks > 0) {
        AddToStat(HiddenStat::CRITICAL_CHANCE, -SNIPER_CRITICAL);
        AddToStat(HiddenStat::EVASION, -SNIPER_EVASION);
        stacks = 0;
    }
    // Front means nobody living ahead, not the first slot: an owner in slot three qualifies once
    // slots one and two are dead or empty.
    if (EntitiesAliveInFront(s.SpecificEntityTeam) == 0) {
        AddToStat(HiddenStat::CRITICAL_CHANCE, SNIPER_CRITICAL);
        AddToStat(HiddenStat::EVASION, SNIPER_EVASION);
        stacks = 1;
    } else {
        stacks = 0;
    }
}

// Counts living teammates on both sides, so position doesn't matter. With three of them the owner
// holds 0.15 electric bonus and 0.3 electric resistance; when one falls, both are removed in full
// and 0.10 and 0.2 are added.
void Entity::StormRegentCallback(Trigger t, const PassiveStateData& s) {
    int& stacks = PassiveStacks(K::STORM_REGENT);
    // The removal needs the old count, so it has to come before the new one is stored. On a boss
    // transition the handler stops with 0 stored, and the next trigger then has nothing to take
    // off.
    if (t != T::ON_INITIAL_STATE_LOAD) {
        AddToStat(HiddenStat::ELECTRIC_BONUS, -static_cast<float>(stacks) * STORM_REGENT_BONUS);
        AddToStat(HiddenStat::ELECTRIC_RESISTANCE, -static_cast<float>(stacks) * STORM_REGENT_RESISTANCE);
        stacks = 0;
        // A new stage starts without the old stage's bonus.
        if (t == T::ON_BOSS_TRANSITION) return;
    }
    const int n = EntitiesAliveBehind(s.SpecificEntityTeam) + EntitiesAliveInFront(s.SpecificEntityTeam);
    stacks = n;
    AddToStat(HiddenStat::ELECTRIC_BONUS, STORM_REGENT_BONUS * static_cast<float>(n));
    AddToStat(HiddenStat::ELECTRIC_RESISTANCE, STORM_REGENT_RESISTANCE * static_cast<float>(n));
}

// Here the stored number is the protected ally's index in FriendlyEntities, with -1 for nobody.
// The bonuses sit in the ally's stats rather than the owner's, so the index must still point at
// the same ally when they are taken back; reordering that list in between would charge the wrong
// one.
void Entity::KinglyShieldCallback(Trigger t, const PassiveStateData& s) {
    int& stacks = PassiveStacks(K::KINGLY_SHIELD);
    // Adds both bonuses for sign 1 and takes the same amounts off for -1. It reads the index by
    // reference at the time of the call, and an index out of range or an empty slot makes it do
    // nothing.
    auto protect = [&](float sign) {
        if (stacks < 0 || stacks >= static_cast<int>(FriendlyEntities.size()) || !FriendlyEntities[static_cast<size_t>(stacks)]) return;
        Entity& ally = *FriendlyEntities[static_cast<size_t>(stacks)];
        ally.AddToStat(HiddenStat::AILMENT_EVASION, sign * KINGLY_AILMENT_EVASION);
        ally.AddToStat(HiddenStat::PHYSICAL_RESISTANCE, sign * KINGLY_PHYSICAL_RESISTANCE);
    };
    // Damage the owner survives changes nothing. On the owner's death the ally loses the
    // protection, and storing -1 keeps a later trigger from taking it off a second time.
    if (t == T::ON_AFTER_TOOK_DAMAGE) {
        if (mCurrentHealth > 0) return;
        protect(-1.0f);
        stacks = -1;
        return;
    }
    // The old ally must be released before the index is overwritten, or the bonuses would stay on
    // that ally for good. At the initial load the stats don't contain them yet, so only the second
    // call is made.
    if (t != T::ON_INITIAL_STATE_LOAD) protect(-1.0f);
    stacks = FindFirstAliveIndexBehindUser(s.SpecificEntityTeam);
    protect(1.0f);
}

// Health thresholds.

void Entity::BackToTheWallCallback(Trigger t, const PassiveStateData&) {
    // The stored number is the count of health bands lost, each worth 0.03 resistance. At 65 of
    // 100 health the missing share is 0.35, which gives 3 bands and 0.09.
    int& stacks = PassiveStacks(K::BACK_TO_THE_WALL);
    if (t != T::ON_INITIAL_STATE_LOAD) AddToStat(HiddenStat::PHYSICAL_RESISTANCE, -BACK_TO_THE_WALL_STEP * static_cast<float>(stacks));
    // The band is the single-precision tenth, so exactly half health gives 4 bands, not 5.
    const double missing = 1.0 - static_cast<double>(static_cast<int>(mCurrentHealth)) / static_cast<double>(MaxHealthValue());
    const int n = static_cast<int>(missing / static_cast<double>(BACK_TO_THE_WALL_BAND));
    // The stat is taken off and put back on each trigger, but the log speaks only when the band
    // count differs from the stored one, so small hits within a band stay quiet.
    if (n != stacks)
        PassiveLog("Back To The Wall", "Gained <color=green>" +
                                           HelperFunctions::ConvertFloatToPercentInt(static_cast<float>(n) * BACK_TO_THE_WALL_STEP) +
                                           "</color>% Physical Resistance.");
    AddToStat(HiddenStat::PHYSICAL_RESISTANCE, static_cast<float>(n) * BACK_TO_THE_WALL_STEP);
    stacks = n;
}

// The stored number is a flag for the evasion bonus being in the stats. It is taken off first and
// granted again at exactly full health, so one missing point ends it at the next trigger.
void Entity::MirageDanceCallback(Trigger t, const PassiveStateData&) {
    int& stacks = PassiveStacks(K::MIRAGE_DANCE);
    if (t != T::ON_INITIAL_STATE_LOAD && stacks > 0) {
        AddToStat(HiddenStat::EVASION, -MIRAGE_EVASION);
        stacks = 0;
    }
    if (mCurrentHealth == GetMaxHealth()) {
        AddToStat(HiddenStat::EVASION, MIRAGE_EVASION);
        stacks = 1;
    }
}

void Entity::SuperAdrenalineCallback(Trigger t, const PassiveStateData&) {
    // Stages: 0 is no bonus, 1 is the resistance guard, 2 is the guard plus the adrenaline rush.
    // With 100 maximum health the lines lie at 50 and 20, and standing exactly on a line counts as
    // below it.
    int& stacks = PassiveStacks(K::SUPER_ADRENALINE);
    const float health = static_cast<float>(static_cast<int>(mCurrentHealth));
    const float guardLine = ADRENALINE_GUARD_SHARE * MaxHealthValue();
    const float rushLine = ADRENALINE_RUSH_SHARE * MaxHealthValue();
    // The saved stage is thrown away and worked out again from current health. The fresh stats
    // hold neither bonus, so both are added as needed and none is removed.
    if (t == T::ON_INITIAL_STATE_LOAD) {
        stacks = 0;
        if (health <= guardLine) {
            AddToStat(HiddenStat::PHYSICAL_RESISTANCE, ADRENALINE_GUARD);
            stacks = 1;
        }
        if (health <= rushLine) {
            AddToStat(HiddenStat::ADRENALINE, ADRENALINE_RUSH);
            stacks = 2;
        }
        return;
    }
    // Stages are left from the deepest upwards, and the second test sees the stage the first one
    // set. A heal from 15 to 60 of 100 therefore drops the rush and then the guard in one call; in
    // the reverse order the guard would remain until the next heal.
    if (t == T::ON_AFTER_GET_HEALED) {
        if (health > rushLine && stacks == 2) {
            AddToStat(HiddenStat::ADRENALINE, -ADRENALINE_RUSH);
            stacks = 1;
        }
        if (health > guardLine && stacks == 1) {
            AddToStat(HiddenStat::PHYSICAL_RESISTANCE, -ADRENALINE_GUARD);
            stacks = 0;
        }
        return;
    }
    // The mirror of healing: the guard comes before the rush, so one blow from 80 to 15 of 100
    // passes through stage 1 into stage 2. The stage tests keep further hits below a line from
    // adding the same bonus again.
    if (health <= guardLine && stacks == 0) {
        AddToStat(HiddenStat::PHYSICAL_RESISTANCE, ADRENALINE_GUARD);
        stacks = 1;
    }
    if (health <= rushLine && stacks == 1) {
        AddToStat(HiddenStat::ADRENALINE, ADRENALINE_RUSH);
        stacks = 2;
    }
}

void Entity::SweetDreamsCallback(Trigger, const PassiveStateData&) {
    // Exactly half health doesn't qualify: 50 of 100 returns here, 49 of 100 goes on to the buff.
    if (static_cast<float>(static_cast<int>(mCurrentHealth)) / MaxHealthValue() >= SWEET_DREAMS_SHARE) return;
    PassiveBuff(*this, HiddenStat::EARTH_BONUS, SWEET_DREAMS_BONUS, SWEET_DREAMS_TURNS);
    PassiveLog("Sweet Dreams", "Gained an Earth Bonus buff.");
}

// Nothing is spent from the 60 mana required. Damage and healing are both raised because the
// handler doesn't look at which kind of ability is being used.
void Entity::MagicManiaCallback(Trigger, const PassiveStateData&) {
    if (mCurrentMana < MAGIC_MANIA_MANA) return;
    passiveBonusDamageDealt += MAGIC_MANIA_BONUS;
    passiveBonusHeal += MAGIC_MANIA_BONUS;
    PassiveLog("Magic Mania", "Increase ability damage or healing by <color=green>35</color>%.");
}

// Modifiers of the owner's hits: the bonus fields are consumed by the hit that follows.

void Entity::HypothermiaCallback(Trigger, const PassiveStateData& s) {
    // The frostbite is used up by the bonus: it is erased from the target here, so a further hit
    // gains nothing until the target is frostbitten again.
    if (!s.EffectedEntity || !HasAilment(*s.EffectedEntity, AilmentTypes::FROSTBITE)) return;
    passiveBonusDamageDealt += HYPOTHERMIA_BONUS;
    s.EffectedEntity->CurrentEntityAilments.erase(AilmentTypes::FROSTBITE);
    PassiveLog("Hypothermia", "Dealt <color=green>50</color>% increased damage due to target being <gradient=" +
                                  std::string(GameColors::FROSTBITE_GRADIENT) + "> frosbit</gradient>.");
}

void Entity::BloodseekerCallback(Trigger, const PassiveStateData& s) {
    // The bleed is left in place, unlike the frostbite above, so the bonus returns on each trigger
    // while the target still bleeds.
    if (!s.EffectedEntity || !HasAilment(*s.EffectedEntity, AilmentTypes::BLEED)) return;
    passiveBonusDamageDealt += BLOODSEEKER_BONUS;
    PassiveLog("Bloodseeker", "Damage taken increased by <color=red>20</color>%.");
}

// Works in both directions, and the trigger decides which. Before the owner deals damage,
// EffectedEntity is the poisoned target and the hit grows; on any other trigger it is treated as
// the poisoned attacker and the owner takes less.
void Entity::ToxicTorchCallback(Trigger t, const PassiveStateData& s) {
    if (!s.EffectedEntity || !HasAilment(*s.EffectedEntity, AilmentTypes::POISON)) return;
    if (t == T::ON_BEFORE_DEAL_DAMAGE) {
        passiveBonusDamageDealt += TOXIC_TORCH_BONUS;
        PassiveLog("Toxic Touch", "Damage increased due to being <gradient=" + std::string(GameColors::POSION_GRADIENT) + "> poisoned</gradient>.");
        return;
    }
    // Subtracts from whatever other passives have put there, with a floor of -1: from 0, two
    // firings reach -1 and a third changes nothing.
    bonusDamageToTaken = std::max(-1.0f, bonusDamageToTaken - TOXIC_TORCH_GUARD);
    PassiveLog("Toxic Touch",
               "Damage decreased due to attacker being <gradient=" + std::string(GameColors::POSION_GRADIENT) + "> poisoned</gradient>.");
}

void Entity::ToxicStormCallback(Trigger, const PassiveStateData&) {
    passiveBonusAilmentDamage += TOXIC_STORM_BONUS;
    PassiveLog("Toxic Storm", "Ailment Damage increased by <color=green>" + HelperFunctions::ConvertFloatToPercentInt(TOXIC_STORM_BONUS) + "</color>%");
}

void Entity::UltrastaticCallback(Trigger, const PassiveStateData&) {
    // The ailment has to be the used ability's own; a shock already on the target from elsewhere
    // doesn't count.
    if (!abilityUsed || !abilityUsed->AbilityAilment || abilityUsed->AbilityAilment->AilmentType != AilmentTypes::SHOCK) return;
    passiveBonusAilmentDamage += ULTRASTATIC_BONUS;
    PassiveLog("Ultrastatic", Gradient(GameColors::SHOCK_GRADIENT, "Shock") + " damage increased.");
}

// Two independent effects share one log line: a chance to poison, and a bonus to the ability's own
// ailment. An ability with another ailment, such as burn, can get both from one trigger; one
// without an ailment can get only the poison.
void Entity::RotIncarnateCallback(Trigger, const PassiveStateData& s) {
    if (!abilityUsed) return;
    const Ailment* ailment = abilityUsed->AbilityAilment;
    std::string text;
    // An ability that already poisons skips the roll, since the order of the tests draws a random
    // number only when poison could be added.
    if ((!ailment || ailment->AilmentType != AilmentTypes::POISON) && s.EffectedEntity && Roll(0.0f, 1.0f) <= ROT_CHANCE) {
        // A quarter of the trigger's number, cut to a whole: 110 gives 27.
        const int d = static_cast<int>(static_cast<float>(s.integerData) * ROT_SHARE);
        text = GameColors::AilmentStrings(static_cast<int>(AilmentTypes::POISON), true) + " inflincted on " +
               Colored(GameColors::TARGETS_BATTLE_LOG, s.EffectedEntity->GetEntityName()) + " for " +
               Gradient(GameColors::DAMAGE_GRADIENT, Formatted(d)) + ". ";
        s.EffectedEntity->ApplyAilment(AilmentTypes::POISON, d, ROT_TURNS, HelperFunctions::AilmentString(static_cast<int>(AilmentTypes::POISON)),
                                       {});
    }
    if (ailment) {
        passiveBonusAilmentDamage += ROT_AILMENT_BONUS;
        text += GameColors::AilmentStrings(static_cast<int>(ailment->AilmentType), true) + " damage increased by <color=green>" +
                HelperFunctions::ConvertFloatToPercentInt(ROT_AILMENT_BONUS) + "</color>%.";
    }
    if (!text.empty()) PassiveLog("Rot Incarnate", text);
}

// Adds a price to Rot Incarnate: after an ability the owner loses health, and the other triggers
// are handed on unchanged.
void Entity::RottingCallback(Trigger t, const PassiveStateData& s) {
    if (t != T::ON_AFTER_ABILITY_USED) {
        RotIncarnateCallback(t, s);
        return;
    }
    if (mIsDead) return;
    // Three percent of maximum health, cut to a whole number without a minimum: 250 gives 7, and a
    // maximum of 30 gives 0.
    const int loss = static_cast<int>(MaxHealthValue() * ROTTING_SHARE);
    PassiveLog("Rotting", "Lost " + Gradient(GameColors::DAMAGE_GRADIENT, Formatted(loss)) + " health.");
    DisplayCombatText(CombatTextTypes::DAMAGE, Formatted(loss));
    // The kind's own intake, so a self-kill is a death the battle hears of like any other.
    TakeDamage(loss, false);
}

void Entity::BreakDownCallback(Trigger t, const PassiveStateData& s) {
    if (t == T::ON_BEFORE_DEAL_DAMAGE) {
        passiveBonusDamageDealt += BREAK_DOWN_BONUS;
        PassiveLog("Break Down", "<color=green>45</color>% increase to ability damage.");
        return;
    }
    if (t != T::ON_AFTER_DEAL_DAMAGE || mIsDead) return;
    // The hit already contains the 45 percent bonus, so the factor is smaller than a tenth: 145
    // dealt was 100 without it and costs 10.
    int r = static_cast<int>(static_cast<double>(s.integerData) * BREAK_DOWN_RECOIL);
    // Recoil never kills its owner.
    r = std::max(0, std::min(r, static_cast<int>(mCurrentHealth) - 1));
    // Covers hits too small to recoil and an owner at 1 health, whose limit is 0; neither shows a
    // log line or combat text.
    if (r < 1) return;
    PassiveLog("Break Down", "<color=red>10</color>% recoil damage from ability.");
    TakeDamage(r, false);
    DisplayCombatText(CombatTextTypes::DAMAGE, Formatted(r));
}

// Strength grows with missing health and is read afresh at each trigger, so nothing is stored or
// taken off. At 120 of 200 health, 80 is missing: a heal gains 12, and a party member's hit gains
// 40.
void Entity::CrumblingTowerCallback(Trigger t, const PassiveStateData&) {
    const float missing = MaxHealthValue() - static_cast<float>(static_cast<int>(mCurrentHealth));
    if (t == T::ON_BEFORE_DEAL_DAMAGE) {
        const int a = static_cast<int>((mIsFriendly ? CRUMBLING_PARTY_SHARE : CRUMBLING_ENEMY_SHARE) * missing);
        passiveBonusDamageDealtInt += a;
        if (a > 0) PassiveLog("Crumbling Tower", "Damage dealt increased by <color=green>" + Formatted(a) + "</color>.");
    } else if (t == T::ON_BEFORE_RECEIVE_HEAL) {
        const int a = static_cast<int>(missing * CRUMBLING_HEAL_SHARE);
        passiveBonusHealReceived += a;
        if (a > 0) PassiveLog("Crumbling Tower", "Healing received increased by <color=green>" + Formatted(a) + "</color>.");
    }
}

void Entity::SweetVictoryCallback(Trigger t, const PassiveStateData& s) {
    if (t == T::ON_BEFORE_DEAL_DAMAGE) {
        // Taken from current health, not maximum, so the bonus fades as the owner is hurt: 150
        // health adds 30 damage and 40 adds 8.
        const int n = static_cast<int>(static_cast<float>(static_cast<int>(mCurrentHealth)) * SWEET_VICTORY_SHARE);
        passiveBonusDamageDealtInt += n;
        PassiveLog("Sweet Victory", "Deal additional " + Gradient(GameColors::DAMAGE_GRADIENT, Formatted(n)) + " damage.");
        return;
    }
    if (t != T::ON_AFTER_KILL_ENEMY) return;
    // Holds slot indices of the living rather than the members themselves, so the random pick is
    // itself an index into the team list. The return on an empty list comes first because there
    // would be nothing to draw from after the last enemy falls.
    std::vector<int> living;
    for (size_t i = 0; i < s.SpecificEntityTeam.size(); ++i)
        if (s.SpecificEntityTeam[i] && !s.SpecificEntityTeam[i]->IsDead()) living.push_back(static_cast<int>(i));
    if (living.empty()) return;
    Entity& victim = *s.SpecificEntityTeam[static_cast<size_t>(ListExtensions::RandomElement(living))];
    PassiveDebuff(victim, HiddenStat::EARTH_RESISTANCE, SWEET_VICTORY_DEBUFF, SWEET_VICTORY_TURNS);
    PassiveLog("Sweet Victory", "Added an Earth Resistance debuff to " + Colored(GameColors::TARGETS_BATTLE_LOG, victim.GetEntityName()) + ".");
}

void Entity::RapidSlashesCallback(Trigger, const PassiveStateData&) {
    // Abilities that strike once are left alone. The others get three separate even chances, so 0
    // to 3 strikes are added to the count already there, and the log shows that total rather than
    // this call's gain.
    if (!abilityUsed || abilityUsed->multiAttacks == 1) return;
    for (int i = 0; i < RAPID_SLASHES_ROLLS; ++i)
        if (Roll(0.0f, 1.0f) < RAPID_SLASHES_CHANCE) ++mAdditionalMultiStrikes;
    PassiveLog("Rapid Slashes", "Increase ability multistrike by <color=green>" + std::to_string(mAdditionalMultiStrikes) + "</color>.");
}

// Effects after the owner's hits.

void Entity::StealingAgonyCallback(Trigger, const PassiveStateData& s) {
    // Any ailment on the target will do. Adding the trigger's number to the bonus once more is
    // what doubles it.
    if (!s.EffectedEntity || s.EffectedEntity->CurrentEntityAilments.empty()) return;
    PassiveLog("Stealing Aongy", "Lifesteal gained is doubled.");
    passiveBonusLifeSteal += s.integerData;
}

void Entity::ThirdDegreeMurderCallback(Trigger t, const PassiveStateData& s) {
    // The fire bonus is put in once, when the stats have just been built, so no stored count is
    // needed. Later triggers deal only with the target.
    if (t == T::ON_INITIAL_STATE_LOAD) {
        AddToStat(HiddenStat::FIRE_BONUS, THIRD_DEGREE_FIRE_BONUS);
        return;
    }
    // The trigger may come without ailment details or a target, so both pointers are tested before
    // use, and a target that has just died gets no debuff.
    if (!s.AilmentInfo || s.AilmentInfo->ailment != AilmentTypes::BURN || !s.EffectedEntity || s.EffectedEntity->IsDead()) return;
    PassiveLog("Third Degree Murder",
               "<color=green>25</color>% increase to friendly Fire Bonus and <color=red>25</color>% decrease to enemy Fire Resistance.");
    PassiveDebuff(*s.EffectedEntity, HiddenStat::FIRE_RESISTANCE, THIRD_DEGREE_DEBUFF, THIRD_DEGREE_TURNS);
}

void Entity::LatePenaltyCallback(Trigger, const PassiveStateData& s) {
    if (!s.EffectedEntity || s.EffectedEntity->IsDead()) return;
    PassiveDebuff(*s.EffectedEntity, HiddenStat::ELECTRIC_RESISTANCE, LATE_PENALTY_DEBUFF, LATE_PENALTY_TURNS);
    PassiveLog("Late Penalty", "<color=red>-25</color>% Electric Resistance.");
}

// Spreads a single-target, single-strike ability to the target's team. The tests come before the
// roll, so abilities that hit several targets or strike more than once draw no random number.
void Entity::ChainspellCallback(Trigger, const PassiveStateData& s) {
    if (!abilityUsed || tempAttackEntityList.size() != 1 || !tempAttackEntityList[0] || abilityUsed->multiAttacks > 1) return;
    if (abilityUsed->mBasicEffectType != BasicEffectType::SELECTED && abilityUsed->mBasicEffectType != BasicEffectType::SINGLE) return;
    if (Roll(0.0f, 1.0f) > CHAINSPELL_CHANCE) return;
    // The weapon overwrites this through the reference; without a weapon the starting value is
    // what the extra hits carry.
    HiddenStat element = HiddenStat::PHYSICAL_RESISTANCE;
    if (mFriendlyWeapon) mFriendlyWeapon->GetElementalBonusArray(element, abilityUsed->isElemental);
    // Half of the trigger's number, worked out once, so each of the others is struck for the same
    // amount: 75 gives 37.
    const int h = static_cast<int>(static_cast<float>(s.integerData) * CHAINSPELL_SHARE);
    bool anyHit = false;
    // Copied: a hit may end the fight and change the lists.
    const std::vector<Entity*> others = tempAttackEntityList[0]->FriendlyEntities;
    for (Entity* other : others) {
        // Tested inside the loop because an earlier hit of this same chain may have killed a later
        // member.
        if (!other || other->IsDead()) continue;
        other->DamageEntity(h, false, this, h, true, false, false, nullptr, {}, 0, element, false, 0.0f);
        anyHit = true;
    }
    if (anyHit) PassiveLog("Chain Spell", "Single target attack applied to all other enemies at reduced damage.");
}

// Defensive passives.

void Entity::BerserkerCallback(Trigger, const PassiveStateData&) {
    // The price of reflecting: the extra damage applies only while the owner's reflection is above
    // 0.
    if (Stat(HiddenStat::REFLECTION) > 0.0f) bonusDamageToTaken += BERSERKER_BONUS;
}

void Entity::UnbreakingGuardCallback(Trigger t, const PassiveStateData&) {
    if (mIsDead) return;
    // Acts when the shield breaks, or at the initial load if the shield is already gone, because
    // freshly built stats lack the resistance. No count is kept and nothing here takes it off, so
    // each further break adds another 0.1.
    if (t != T::ON_SHIELD_BREAK && !(t == T::ON_INITIAL_STATE_LOAD && mCurrentShield <= 0)) return;
    AddToStat(HiddenStat::PHYSICAL_RESISTANCE, UNBREAKING_RESISTANCE);
    PassiveLog("Unbreaking Guard", "Physical Resistance increased by <color=green>10</color>% until end of run.");
}

void Entity::YggdrasilReturnCallback(Trigger, const PassiveStateData&) {
    // Needs charges set beforehand: an entry created by this lookup starts at 0 and revives
    // nobody. The test on health makes the handler ignore triggers that leave the owner alive, so
    // no charge is lost on them.
    int& charges = PassiveStacks(K::YGGDRASIL_LAST_WISH);
    if (mCurrentHealth > 0 || charges <= 0) return;
    PlayBattleSound(SoundEffectID::REVIVE);
    mCurrentHealth = 0;
    // The roll picks the share and the result is cut to a whole number: with 200 maximum health
    // the owner returns with roughly 100 to 120.
    mCurrentHealth = static_cast<int>(Roll(YGGDRASIL_MIN, YGGDRASIL_MAX) * MaxHealthValue());
    charges -= 1;
    // The line says what the revive restored: a share of health, not all of it.
    PassiveLog("Yggdrasil's Return", "Revived " + GetEntityName() + " to " + Gradient(GameColors::HEAL_GRADIENT, Formatted(mCurrentHealth)) + " health.");
    // Health was set directly on the field, so the display has to be told here.
    UpdateHealthUI();
}

void Entity::RobinHoodCallback(Trigger, const PassiveStateData& s) {
    // The evasion doesn't depend on the target: it is granted even when the target is missing or
    // dead, and only the theft is skipped.
    PassiveBuff(*this, HiddenStat::EVASION, ROBIN_HOOD_EVASION, ROBIN_HOOD_TURNS);
    std::string text = "Gained Evasion Buff.";
    if (s.EffectedEntity && !s.EffectedEntity->IsDead()) {
        // The owner is credited with what StealMana reports, not the 2 asked for, so a target with
        // too little mana doesn't create any for the owner.
        const int stolen = s.EffectedEntity->StealMana(ROBIN_HOOD_MANA);
        if (stolen > 0) {
            AddMana(stolen);
            text += " Stole " + Gradient(GameColors::MANA_GRADIENT, std::to_string(stolen)) + " mana from " +
                    Colored(GameColors::TARGETS_BATTLE_LOG, s.EffectedEntity->GetEntityName()) + ".";
        }
    }
    PassiveLog("Robin Hood", text);
}

void Entity::QuicksandStalkerCallback(Trigger, const PassiveStateData&) {
    // Works from evasion without its current buff and debuff: the buff's amount comes off and the
    // debuff's goes back on. With 0.3 evasion, 0.1 of it from a buff, 0.2 remains and accuracy
    // rises by 0.4. No amount is stored, so this handler can't take the gain back.
    float e = Stat(HiddenStat::EVASION);
    if (auto b = CurrentEntityBuffs.find(HiddenStat::EVASION); b != CurrentEntityBuffs.end()) e -= b->second.hiddenStatAmount;
    if (auto d = CurrentEntityDebuffs.find(HiddenStat::EVASION); d != CurrentEntityDebuffs.end()) e += d->second.hiddenStatAmount;
    AddToStat(HiddenStat::ACCURACY, 2.0f * e);
}

// Support passives.

void Entity::RallyCallback(Trigger, const PassiveStateData&) {
    AddMana(1);
    PassiveLog("Rally", "All allies gain " + Gradient(GameColors::MANA_GRADIENT, "1") + " mana.");
    for (Entity* ally : FriendlyEntities)
        if (ally && !ally->IsDead()) ally->AddMana(1);
}

void Entity::DoubleTakeCallback(Trigger, const PassiveStateData&) {
    // The roll comes before the check for an ability, so a trigger without one is reported only in
    // the tenth of cases where the refund would have happened.
    if (Roll(0.0f, 1.0f) > DOUBLE_TAKE_CHANCE) return;
    if (!abilityUsed) {
        engine::Debug::LogError("Error: no ability to refund AP!");
        return;
    }
    // Runs before the cost is paid, so the refund makes the ability free.
    mCurrentMana = mCurrentMana + abilityUsed->ManaCost;
    // Affects just the colour of the name in the log: two or more buff or debuff entries mark the
    // ability as mainly an effect, fewer as mainly healing or damage.
    const bool many = abilityUsed->BuffDebuffList.size() >= 2;
    const char* g = abilityUsed->mTypeOfAbility == AbilityType::HEALING ? (many ? GameColors::BUFF_GRADIENT : GameColors::HEAL_GRADIENT)
                                                                         : (many ? GameColors::DEBUFF_GRADIENT : GameColors::DAMAGE_GRADIENT);
    PassiveLog("Double Take", Gradient(g, abilityUsed->AbilityName) + " cost no mana to use.");
}

void Entity::EarthenWardCallback(Trigger, const PassiveStateData& s) {
    // The target is whoever was healed, which may be anyone the trigger names; without one, no
    // random number is drawn.
    if (!s.EffectedEntity || Roll(0.0f, 1.0f) > EARTHEN_WARD_CHANCE) return;
    PassiveLog("Earthern Ward", "Ally who was healed gains <color=green>50</color>% Earth Bonus for 1 turn.");
    PassiveBuff(*s.EffectedEntity, HiddenStat::EARTH_BONUS, EARTHEN_WARD_BONUS, EARTHEN_WARD_TURNS);
}

void Entity::SolarCounselCallback(Trigger, const PassiveStateData&) {
    PassiveLog("Solar Council", "Increased buff effectiveness by <color=green>15</color>%.");
    // Assigned, not added like the other bonus fields, so several triggers before the next buff
    // still give 0.15.
    passiveBonusBuff = SOLAR_COUNSEL_BONUS;
}

void Entity::DesertWardCallback(Trigger, const PassiveStateData&) {
    // The owner's maximum mana sizes the heal, while each receiver's own wind resistance sets the
    // share. With 200 mana, 0.1 resistance heals 20, and anything above 0.15 is held to the cap.
    const float mana = static_cast<float>(GetMaxMana());
    bool anyHealed = false;
    auto ward = [&](Entity& e) {
        const float wind = e.Stat(HiddenStat::WIND_RESISTANCE);
        if (wind <= 0.0f) return;
        e.HealEntity(static_cast<int>(std::min(DESERT_WARD_CAP, wind) * mana), false, 0.0f);
        anyHealed = true;
    };
    // The owner is handled apart from the allies and needs its own life check. One log line covers
    // everybody, written only if someone had wind resistance above 0.
    for (Entity* ally : FriendlyEntities)
        if (ally && !ally->IsDead()) ward(*ally);
    if (!mIsDead) ward(*this);
    if (anyHealed) PassiveLog("Desert Ward", "Healed all allies with Wind Resistance");
}

void Entity::SweetNSourCallback(Trigger, const PassiveStateData&) {
    if (!abilityUsed) return;
    Entity* pick = this;
    // Compares shares of maximum health, not points: an ally at 40 of 200 is picked before an
    // owner at 30 of 100.
    float lowest = static_cast<float>(static_cast<int>(mCurrentHealth)) / MaxHealthValue();
    for (Entity* ally : FriendlyEntities) {
        if (!ally || ally->IsDead()) continue;
        const float share = static_cast<float>(ally->GetCurrentHealth()) / static_cast<float>(ally->GetMaxHealth());
        // Ties keep the earlier pick, so the owner wins a tie.
        if (share < lowest) {
            lowest = share;
            pick = ally;
        }
    }
    // Costlier abilities heal more. With 110 maximum mana, a cost of 10 gives 10 / 50 * 1.9 + 0.1
    // = 0.48, so 52 after cutting the fraction.
    const int amount = static_cast<int>(
        MaxManaValue() * (static_cast<float>(abilityUsed->ManaCost) / SWEETNSOUR_COST_SCALE * SWEETNSOUR_SLOPE + SWEETNSOUR_BASE));
    if (amount <= 0) return;
    PassiveLog("Sweet N Sour", "Healed " + Colored(GameColors::TARGETS_BATTLE_LOG, pick->GetEntityName()) + " for " +
                                   Gradient(GameColors::HEAL_GRADIENT, Formatted(amount)) + ".");
    pick->HealEntity(amount, false, 0.0f);
}

void Entity::JawbreakerCallback(Trigger t, const PassiveStateData&) {
    // The cross-stat share is assigned at load and then stays, so repeating the load doesn't raise
    // it; the other triggers do the healing.
    if (t == T::ON_INITIAL_STATE_LOAD) {
        crossStatEffectiveAP = JAWBREAKER_CROSS_STAT;
        return;
    }
    // One amount, based on the owner's maximum mana, for everyone: 160 mana gives 12. The
    // receivers' own stats play no part in this figure.
    const int h = static_cast<int>(MaxManaValue() * JAWBREAKER_SHARE);
    HealEntity(h, false, 0.0f);
    for (Entity* ally : FriendlyEntities)
        if (ally && !ally->IsDead()) ally->HealEntity(h, false, 0.0f);
    PassiveLog("Jawbreaker", "Healed all allies " + Gradient(GameColors::HEAL_GRADIENT, Formatted(h)) + ".");
}

}  // namespace game
