/*
 * Turns the abilities and enemy weapons read from JSON into records a fight can use. Parsing
 * stores plain values and ability references and throws on values it rejects. Load then finishes
 * the records in the shared DataStore, abilities before weapons, because EnemyWeapon::Init follows
 * references into the abilities. The lookups call Load themselves, so callers need no earlier
 * setup call.
 */
#include "game/battle/BattleContent.h"

#include "engine/assets/DataLoader.h"
#include "engine/core/Log.h"
#include "game/core/CourseJson.h"

namespace game {

namespace {

constexpr int ABILITY_TYPE_COUNT = 2;
constexpr int EFFECT_TYPE_COUNT = 13;
constexpr int ELEMENT_COUNT = 6;

// Accepts just the listed weights, so a typo such as 25 throws instead of becoming an enum value
// without a name. An ability entry without a weight arrives here as 0, which is accepted.
AdditiveWeights WeightOf(int v) {
    switch (v) {
        case 0: case -100: case -50: case 50: case 100: case -10000: return static_cast<AdditiveWeights>(v);
        default: throw std::out_of_range("weight " + std::to_string(v) + " is not an additive weight");
    }
}

}  // namespace

void from_json(const nlohmann::json& j, BattleAbilityAsset& a) {
    using namespace coursejson;
    engine::ReadField(j, "id", a.id);
    engine::ReadField(j, "AbilityName", a.AbilityName);
    engine::ReadField(j, "AbilitySprite", a.AbilitySprite);
    engine::ReadField(j, "ManaCost", a.ManaCost);
    engine::ReadField(j, "abilityAccuracy", a.abilityAccuracy);
    ReadEnum(j, "mTypeOfAbility", a.mTypeOfAbility, ABILITY_TYPE_COUNT);
    ReadEnum(j, "mWhoIsEffected", a.mWhoIsEffected, EFFECT_TYPE_COUNT);
    engine::ReadField(j, "AbilityLowerBound", a.AbilityLowerBound);
    engine::ReadField(j, "AbilityUpperBound", a.AbilityUpperBound);
    engine::ReadField(j, "isElemental", a.isElemental);
    engine::ReadField(j, "randomEntitiesAffectedCount", a.randomEntitiesAffectedCount);
    engine::ReadField(j, "multiAttacks", a.multiAttacks);
    if (a.multiAttacks < 1) throw std::out_of_range("multiAttacks must be at least 1");
    // A missing key and an explicit null are treated alike: the list keeps what it already held.
    if (auto b = j.find("BuffDebuffList"); b != j.end() && !b->is_null()) a.BuffDebuffList = b->get<std::vector<BuffDebuffInfo>>();
    if (auto ail = j.find("AbilityAilment"); ail != j.end() && !ail->is_null()) {
        Ailment x;
        ReadEnum(*ail, "AilmentType", x.AilmentType, AILMENT_TYPE_COUNT);
        engine::ReadField(*ail, "DamagePercent", x.DamagePercent);
        engine::ReadField(*ail, "TurnDuration", x.TurnDuration);
        engine::ReadField(*ail, "AilmentAccuracy", x.AilmentAccuracy);
        engine::ReadField(*ail, "AilmentName", x.AilmentName);
        // Stored by value inside the record. AbilityAilment is left alone here, since a pointer
        // into this record would go stale if the record were later moved or copied; Load sets it.
        a.ailment = x;
    }
}

void from_json(const nlohmann::json& j, EnemyWeapon& w) {
    using namespace coursejson;
    engine::ReadField(j, "id", w.id);
    engine::ReadField(j, "WeaponElementalType", w.WeaponElementalType);
    // Checked here because FindLeadingElementalType would quietly turn a value such as 9 into
    // PHYSICAL_RESISTANCE.
    if (w.WeaponElementalType < 0 || w.WeaponElementalType >= ELEMENT_COUNT) throw std::out_of_range("WeaponElementalType is out of range");
    engine::ReadField(j, "itemType", w.itemType);
    ReadVector2(j, "ProjectileOffsetSpawnPoint", w.ProjectileOffsetSpawnPoint);
    engine::ReadField(j, "ProjectileSprite", w.ProjectileSprite);
    engine::ReadField(j, "ProjectileAnimationGraph", w.ProjectileAnimationGraph);
    // Both vectors grow together, since Init pairs a reference with its weight by index. A missing
    // "abilities" key reads as an empty array and so ends in the exception below.
    for (const auto& a : j.value("abilities", nlohmann::json::array())) {
        w.abilityRefs.emplace_back(a.at("ability").get<std::string>());
        w.abilityWeights.push_back(WeightOf(a.value("weight", 0)));
    }
    if (w.abilityRefs.empty()) throw std::invalid_argument("an enemy weapon needs at least one ability");
}

HiddenStat EnemyWeapon::FindLeadingElementalType() const {
    switch (WeaponElementalType) {
        case 1: return HiddenStat::FIRE_BONUS;
        case 2: return HiddenStat::WATER_BONUS;
        case 3: return HiddenStat::ELECTRIC_BONUS;
        case 4: return HiddenStat::EARTH_BONUS;
        case 5: return HiddenStat::WIND_BONUS;
        default: return HiddenStat::PHYSICAL_RESISTANCE;
    }
}

void EnemyWeapon::Init() {
    // Clearing first lets Init run again without doubling the list.
    Abilities.clear();
    for (size_t i = 0; i < abilityRefs.size(); ++i)
        if (BattleAbilityAsset* a = abilityRefs[i].get()) Abilities.push_back({a, a->id, abilityWeights[i]});
    LeadingElement = FindLeadingElementalType();
    SetWeaponType(itemType);
}

bool BattleContent::Load() {
    auto& store = engine::DataStore::Shared();
    // Asked before LoadCatalogue, because afterwards the answer no longer tells whether this call
    // brought the records in and must set them up.
    const bool fresh = !store.IsLoaded<BattleAbilityAsset>();
    if (!engine::LoadCatalogue<BattleAbilityAsset>(ABILITIES_FILE)) return false;
    if (fresh)
        for (auto& e : store.Get<BattleAbilityAsset>()->entries()) {
            BattleAbilityAsset& a = *e.record;
            // Points into the record's own optional, so it holds only while the record stays in
            // place and its ailment is not reset.
            a.AbilityAilment = a.ailment ? &*a.ailment : nullptr;
            a.Init();
        }
    const bool freshWeapons = !store.IsLoaded<EnemyWeapon>();
    if (!engine::LoadCatalogue<EnemyWeapon>(ENEMY_WEAPONS_FILE)) return false;
    if (freshWeapons)
        for (auto& e : store.Get<EnemyWeapon>()->entries()) e.record->Init();
    return true;
}

BattleAbilityAsset* BattleContent::FindAbility(const std::string& id) {
    if (!Load()) return nullptr;
    return engine::DataStore::Shared().Find<BattleAbilityAsset>(id);
}

const EnemyWeapon* BattleContent::FindEnemyWeapon(const std::string& id) {
    if (!Load()) return nullptr;
    return engine::DataStore::Shared().Find<EnemyWeapon>(id);
}

// Rebuilds the list in order, keeping entries that already have an ability. Dropping one shifts
// those behind it: from A, unknown, B the weapon keeps A, B, and B moves from index 2 to 1.
void BattleContent::BindAbilities(BattleWeapon& weapon) {
    std::vector<WeaponNormalAbilitiesAndWeights> bound;
    for (WeaponNormalAbilitiesAndWeights& entry : weapon.Abilities) {
        if (!entry.Ability) entry.Ability = FindAbility(entry.abilityId);
        if (entry.Ability) bound.push_back(entry);
        else engine::Debug::LogError("Error: weapon ability \"" + entry.abilityId + "\" is not a battle ability");
    }
    weapon.Abilities = std::move(bound);
}

}  // namespace game
