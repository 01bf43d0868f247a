/*
 * Fills an enemy asset from its JSON record and answers which weapon it holds. Reading stores the
 * weapon only as an id; the first GetWeapon call looks that id up in the battle content and keeps
 * the answer, found or not. The weapons therefore have to be in place before that first call.
 * UseWeapon replaces id and pointer together and bypasses the lookup. Bad stat lists and
 * out-of-range numbers throw in the middle of reading, which leaves the object partly filled.
 */
#include "game/battle/EnemyObject.h"

#include "engine/assets/DataLoader.h"
#include "engine/core/Log.h"
#include "game/battle/BattleContent.h"
#include "game/core/CourseJson.h"

namespace game {

namespace {
constexpr int ENEMY_RANK_COUNT = 2;
constexpr int COURSE_DROP_LOCATION_COUNT = 7;

// Returns the vector by value so that the three HSV parts can be built inside one braced
// expression; it starts at zero before the reader runs.
engine::Vector3 Vector3Of(const nlohmann::json& j, const char* key) {
    engine::Vector3 v{};
    coursejson::ReadVector3(j, key, v);
    return v;
}
}  // namespace

const EnemyWeapon* EnemyObject::GetWeapon() const {
    if (!weaponLooked_) {
        // Set before the lookup so that a miss is remembered too: later calls return null without
        // searching or logging again.
        weaponLooked_ = true;
        weapon_ = BattleContent::FindEnemyWeapon(Weapon);
        if (!weapon_) engine::Debug::LogError("Error: enemy " + id + " names the unknown weapon \"" + Weapon + "\"");
    }
    return weapon_;
}

void EnemyObject::UseWeapon(const EnemyWeapon* w, const std::string& weaponId) {
    Weapon = weaponId;
    weapon_ = w;
    // Without this flag the next GetWeapon would look the id up and overwrite the pointer given
    // here.
    weaponLooked_ = true;
}

void from_json(const nlohmann::json& j, EnemyObject& e) {
    using namespace coursejson;
    engine::ReadField(j, "id", e.id);
    engine::ReadField(j, "EntityName", e.EntityName);
    // An absent or null entry keeps the stats the object already has. Otherwise the four numbers
    // are taken by position, and the first three are shares of a course total, not final values.
    if (auto s = j.find("EntityStats"); s != j.end() && !s->is_null()) {
        if (!s->is_array() || s->size() != 4) throw std::invalid_argument("EntityStats must be [health, damage, mana, regeneration]");
        e.EntityStats = {(*s)[0].get<float>(), (*s)[1].get<float>(), (*s)[2].get<float>(), (*s)[3].get<float>()};
    }
    // Entries are appended, so reading a second record into the same object adds to the first
    // one's list. The range check comes before the cast because the number later serves as an
    // array index.
    for (const auto& pair : j.value("hiddenStats", nlohmann::json::array())) {
        const int stat = pair.at(0).get<int>();
        if (stat < 0 || stat >= HIDDEN_STAT_COUNT) throw std::out_of_range("hidden stat " + std::to_string(stat) + " is out of range");
        e.EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(static_cast<HiddenStat>(stat), pair.at(1).get<float>());
    }
    engine::ReadField(j, "crossStatEffectiveness", e.crossStatEffectiveness);
    engine::ReadField(j, "ShadowSize", e.ShadowSize);
    ReadVector2(j, "ShadowOffset", e.ShadowOffset);
    ReadVector2(j, "HealthbarOffset", e.HealthbarOffset);
    if (auto h = j.find("HSV"); h != j.end() && h->is_object())
        e.HSV = {Vector3Of(*h, "normHSV"), Vector3Of(*h, "bossHSV"), Vector3Of(*h, "HCbossHSV")};
    ReadEnum(j, "rank", e.rank, ENEMY_RANK_COUNT);
    engine::ReadField(j, "HiddenIndex", e.HiddenIndex);
    ReadEnum(j, "enemyType", e.enemyType, ENEMY_TYPE_COUNT);
    engine::ReadField(j, "EntityDescription", e.EntityDescription);
    engine::ReadField(j, "EntitySprite", e.EntitySprite);
    engine::ReadField(j, "Weapon", e.Weapon);
    ReadEnum(j, "enemyCoureLocation", e.enemyCoureLocation, COURSE_DROP_LOCATION_COUNT);
    // Also runs when the field is absent, where the default ROLLING_GREENS passes. A lower
    // location has no row in the stat tables and would give the enemy a stat total of zero.
    if (e.enemyCoureLocation < CourseDropLocation::ROLLING_GREENS)
        throw std::out_of_range("enemyCoureLocation must name a course (4, 5 or 6)");
    ReadEnum(j, "enemyStatTemplate", e.enemyStatTemplate, ENEMY_TEMPLATE_TYPE_COUNT);
    engine::ReadField(j, "EntityAnimation", e.EntityAnimation);
    engine::ReadField(j, "DropTable", e.DropTable);
    engine::ReadField(j, "BaseXP", e.BaseXP);
    engine::ReadField(j, "BaseGold", e.BaseGold);
    ReadVector2(j, "ProjectileOffsetHitPoint", e.ProjectileOffsetHitPoint);
    ReadVector2(j, "MeleeOffsetHitPoint", e.MeleeOffsetHitPoint);
    ReadVector2(j, "SelectorOffset", e.SelectorOffset);
    ReadVector2(j, "InDepthView", e.InDepthView);
}

}  // namespace game
