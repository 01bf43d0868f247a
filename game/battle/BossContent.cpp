/*
 * Loads the boss abilities and links them, and the bosses that use them, to the records their ids
 * name. It works in two passes: MakeRecord turns JSON into the right kind of ability and keeps
 * references as ids, then BindAbility and BindBoss look those ids up once all abilities are in the
 * shared store. Load drives both passes and needs the battle content and the enemies to be there
 * first. Bad values throw while a record is read; an id that finds nothing comes back as a failed
 * LoadResult, and the first one ends the load.
 */
#include "game/battle/BossContent.h"

#include "engine/assets/DataLoader.h"
#include "game/battle/BattleContent.h"
#include "game/battle/BossAbility.h"
#include "game/battle/BossObject.h"
#include "game/battle/PassiveContent.h"

namespace game {

namespace {

using json = nlohmann::json;

// Must match the number of BossAbilityType values, which run from 0 without gaps. MakeRecord
// checks against it before casting, so a new kind needs this count and a new case in the switch
// together.
constexpr int BOSS_ABILITY_TYPE_COUNT = 6;

// The fields every kind shares. The chained ability is kept as an id here, since its record may
// not have been read yet.
void ReadCommon(const json& j, BossAbility& a) {
    engine::ReadField(j, "id", a.id);
    engine::ReadField(j, "ManaCost", a.ManaCost);
    engine::ReadField(j, "abilityAccuracy", a.abilityAccuracy);
    engine::ReadField(j, "abilityCooldown", a.abilityCooldown);
    if (a.abilityCooldown < 0) throw std::out_of_range("abilityCooldown must not be negative");
    engine::ReadField(j, "NextAbilityToUse", a.nextAbilityId);
}

// Names the file, record, field and missing id, so a designer can find the faulty entry from the
// message alone.
engine::LoadResult Missing(const std::string& file, const std::string& id, const std::string& field, const std::string& target) {
    return engine::LoadResult::Failure(file, id, "Designer data file " + file + ": record \"" + id + "\" field \"" + field +
                                                     "\" refers to missing id \"" + target + "\"");
}

const EnemyObject* FindEnemy(const std::string& id) { return engine::DataStore::Shared().Find<EnemyObject>(id); }

/// The ability an id names for a chain: a boss ability first, else a battle ability.
const Abilities* FindChained(const std::string& id) {
    // If a boss ability and a battle ability share an id, the boss ability is the one chained.
    if (const BossAbility* b = BossContent::FindBossAbility(id)) return b;
    return BattleContent::FindAbility(id);
}

}  // namespace

// Builds the subclass that "abilityType" names and checks its values on the way. Pointers to other
// records stay unset until BindAbility. A missing "abilityType" throws, because at() does not
// accept an absent key.
std::unique_ptr<BossAbility> BossAbility::MakeRecord(const json& j) {
    const int type = j.at("abilityType").get<int>();
    // Past this check the switch always finds a case, which is what lets ReadCommon dereference
    // `out` at the end.
    if (type < 0 || type >= BOSS_ABILITY_TYPE_COUNT) throw std::out_of_range("abilityType " + std::to_string(type) + " is not a boss ability kind");
    std::unique_ptr<BossAbility> out;
    switch (static_cast<BossAbilityType>(type)) {
        case BossAbilityType::CHARGE_UP: {
            auto c = std::make_unique<ChargeUpBossAbility>();
            engine::ReadField(j, "isStoppable", c->isStoppable);
            engine::ReadField(j, "StopChargeHealthThreshold", c->StopChargeHealthThreshold);
            engine::ReadField(j, "NumberOfTurnsToCharge", c->NumberOfTurnsToCharge);
            if (c->NumberOfTurnsToCharge < 0) throw std::out_of_range("NumberOfTurnsToCharge must not be negative");
            // Required for a charge-up. The object names its target under "bossAbility" or
            // "ability"; when both are present, "bossAbility" wins and the other is not read.
            const json& charged = j.at("AbilityToUseAfterCharge");
            if (charged.contains("bossAbility")) {
                c->chargedAbilityId = charged.at("bossAbility").get<std::string>();
                c->chargedIsBossAbility = true;
            } else {
                c->chargedAbilityId = charged.at("ability").get<std::string>();
                // The weighted entry carries the id as well, while its pointer waits for
                // BindAbility. Its additive weight stays NONE, as the record's weight is not read.
                c->AbilityToUseAfterCharge.abilityId = c->chargedAbilityId;
            }
            out = std::move(c);
            break;
        }
        case BossAbilityType::ENEMY_REPLACEMENT: {
            auto r = std::make_unique<ReplacementBossAbility>();
            engine::ReadField(j, "EnemyToSwap", r->enemyToSwapId);
            // Caught here so that an absent target is reported as such and not as a lookup of an
            // empty id.
            if (r->enemyToSwapId.empty()) throw std::invalid_argument("a replacement needs EnemyToSwap");
            engine::ReadField(j, "removeAilmentOnTransition", r->removeAilmentOnTransition);
            engine::ReadField(j, "removeBuffAndDebuffOnTransition", r->removeBuffAndDebuffOnTransition);
            out = std::move(r);
            break;
        }
        case BossAbilityType::ENEMY_SUMMONING: {
            auto s = std::make_unique<GruntSummoningBossAbility>();
            const json& entries = j.at("GruntsToSpawn");
            // The count must match exactly because the loop below indexes a fixed array of that
            // size; a fifth entry would write past its end.
            if (!entries.is_array() || entries.size() != GruntSummoningBossAbility::GRUNT_ENTRIES)
                throw std::invalid_argument("GruntsToSpawn must hold four entries");
            for (size_t i = 0; i < entries.size(); ++i) {
                GruntSpawns& g = s->GruntsToSpawn[i];
                engine::ReadField(entries[i], "minLevel", g.minLevel);
                engine::ReadField(entries[i], "maxLevel", g.maxLevel);
                engine::ReadField(entries[i], "isBoss", g.isBoss);
                engine::ReadField(entries[i], "EnemyLocationChanges", g.enemyIds);
                // Equal levels are allowed and give a range of one level.
                if (g.maxLevel < g.minLevel) throw std::out_of_range("a grunt entry's maxLevel is below its minLevel");
            }
            out = std::move(s);
            break;
        }
        case BossAbilityType::BARRIER: {
            auto b = std::make_unique<BarrierBossAbility>();
            engine::ReadField(j, "BarrierPercent", b->BarrierPercent);
            out = std::move(b);
            break;
        }
        case BossAbilityType::MOVEMENT: {
            auto m = std::make_unique<MovementBossAbility>();
            engine::ReadField(j, "NewPositionToMove", m->NewPositionToMove);
            if (m->NewPositionToMove < 0 || m->NewPositionToMove > 3) throw std::out_of_range("NewPositionToMove must be an enemy slot (0 to 3)");
            out = std::move(m);
            break;
        }
        case BossAbilityType::HEAL_SELF: {
            auto h = std::make_unique<HealSelfBossAbility>();
            engine::ReadField(j, "percentHealthReturned", h->percentHealthReturned);
            out = std::move(h);
            break;
        }
    }
    // Runs once for every kind, after its own fields, so a new case needs no code for the shared
    // ones.
    ReadCommon(j, *out);
    return out;
}

const BossAbility* BossContent::FindBossAbility(const std::string& id) { return engine::DataStore::Shared().Find<BossAbility>(id); }

// Resolves the ids of one ability into pointers and returns at the first that finds nothing.
// Barrier, movement and heal-self abilities hold no references beyond the chained one, so no
// branch handles them.
engine::LoadResult BossContent::BindAbility(BossAbility& a, const std::string& file) {
    // With no id the constructor's choice stands: a charge-up keeps chaining to itself, the other
    // kinds chain to nothing.
    if (!a.nextAbilityId.empty()) {
        a.NextAbilityToUse = FindChained(a.nextAbilityId);
        if (!a.NextAbilityToUse) return Missing(file, a.id, "NextAbilityToUse", a.nextAbilityId);
    }
    if (auto* c = dynamic_cast<ChargeUpBossAbility*>(&a)) {
        // Only the pointer that matches the flag is set; the other stays null, which tells the two
        // sorts of charged ability apart.
        if (c->chargedIsBossAbility) {
            c->BossAbilityToUseAfterCharge = FindBossAbility(c->chargedAbilityId);
            if (!c->BossAbilityToUseAfterCharge) return Missing(file, a.id, "AbilityToUseAfterCharge", c->chargedAbilityId);
        } else {
            c->AbilityToUseAfterCharge.Ability = BattleContent::FindAbility(c->chargedAbilityId);
            if (!c->AbilityToUseAfterCharge.Ability) return Missing(file, a.id, "AbilityToUseAfterCharge", c->chargedAbilityId);
        }
    } else if (auto* r = dynamic_cast<ReplacementBossAbility*>(&a)) {
        r->EnemyToSwap = FindEnemy(r->enemyToSwapId);
        if (!r->EnemyToSwap) return Missing(file, a.id, "EnemyToSwap", r->enemyToSwapId);
    } else if (auto* s = dynamic_cast<GruntSummoningBossAbility*>(&a)) {
        for (GruntSpawns& g : s->GruntsToSpawn) {
            // Emptied first so that binding the same record again does not list its enemies twice.
            g.EnemyLocationChanges.clear();
            for (const std::string& id : g.enemyIds) {
                const EnemyObject* e = FindEnemy(id);
                if (!e) return Missing(file, a.id, "EnemyLocationChanges", id);
                g.EnemyLocationChanges.push_back(e);
            }
        }
    }
    return engine::LoadResult::Success();
}

// Links each stage of a boss to its abilities, weapon, passives and enemy. Lists are cleared and
// optional pointers reset before they are filled, so a repeated bind replaces the earlier links.
engine::LoadResult BossContent::BindBoss(BossObject& boss, const std::string& file) {
    auto ability = [&](const std::string& id, const BossAbility*& out, const char* field) {
        out = nullptr;
        // An empty id means the stage has no such ability, which is valid and leaves the pointer
        // null.
        if (id.empty()) return engine::LoadResult::Success();
        out = FindBossAbility(id);
        return out ? engine::LoadResult::Success() : Missing(file, boss.id, field, id);
    };
    PassiveContent* passives = PassiveContent::Shared();
    for (BossStages& s : boss.BossesStages) {
        if (auto r = ability(s.entryAbilityId, s.EntryAbility, "EntryAbility"); !r) return r;
        if (auto r = ability(s.exitAbilityId, s.ExitAblity, "ExitAblity"); !r) return r;
        // Unlike the entry and exit abilities, the weapon has no way to be left out: a lookup that
        // finds none fails the bind.
        s.NormalStageAbilities = BattleContent::FindEnemyWeapon(s.weaponId);
        if (!s.NormalStageAbilities) return Missing(file, boss.id, "NormalStageAbilities", s.weaponId);
        s.StagePassives.clear();
        for (const std::string& id : s.passiveIds) {
            // Without the passive content every id counts as missing, yet a stage that names no
            // passives still binds.
            const Passives* p = passives ? passives->Find(id) : nullptr;
            if (!p) return Missing(file, boss.id, "StagePassives", id);
            s.StagePassives.push_back(p);
        }
        s.BossStageAbilities.clear();
        for (const std::string& id : s.bossAbilityIds) {
            const BossAbility* a = nullptr;
            if (auto r = ability(id, a, "BossStageAbilities"); !r) return r;
            s.BossStageAbilities.push_back(a);
        }
        s.CurrentEnemyReference = nullptr;
        if (!s.enemyReferenceId.empty()) {
            s.CurrentEnemyReference = FindEnemy(s.enemyReferenceId);
            if (!s.CurrentEnemyReference) return Missing(file, boss.id, "CurrentEnemyReference", s.enemyReferenceId);
        }
    }
    return engine::LoadResult::Success();
}

// Returns true when the abilities are loaded and linked, at once if they are already in the store.
// Each failure below is reported before false is returned, except that of BattleContent::Load,
// which is just passed on.
bool BossContent::Load() {
    auto& store = engine::DataStore::Shared();
    if (store.IsLoaded<BossAbility>()) return true;
    if (!BattleContent::Load()) return false;
    // Needed twice: replacement and summoning abilities point at enemies, and the bosses to bind
    // are themselves enemy records.
    auto* enemies = store.Get<EnemyObject>();
    if (!enemies) {
        engine::ReportLoadFailure(engine::LoadResult::Failure(BOSS_ABILITIES_FILE, "", "Boss abilities need the enemies loaded first"));
        return false;
    }
    auto catalogue = std::make_unique<engine::Catalogue<BossAbility>>();
    const std::filesystem::path path = std::filesystem::path(engine::Application::contentPath()) / BOSS_ABILITIES_FILE;
    if (auto r = engine::LoadRecords(*catalogue, path); !r) {
        engine::ReportLoadFailure(std::move(r));
        return false;
    }
    // Abilities chain to one another, so they join the store before they are bound; a failed bind
    // takes them out again.
    store.Adopt(std::move(catalogue));
    engine::LoadResult result;
    for (auto& e : store.Get<BossAbility>()->entries())
        if (result = BindAbility(*e.record, e.file); !result) break;
    // Bosses are bound only if every ability was. The cast picks them out of the enemy catalogue,
    // and ordinary enemies are passed over.
    if (result)
        for (auto& e : enemies->entries())
            if (auto* boss = dynamic_cast<BossObject*>(e.record.get()))
                if (result = BindBoss(*boss, e.file); !result) break;
    if (!result) {
        store.Drop<BossAbility>();
        engine::ReportLoadFailure(std::move(result));
        return false;
    }
    return true;
}

}  // namespace game
