/*
 * Fills an enemy asset from its JSON record, field by field, and throws when the enemy's location
 * is not one of the courses.
 */
#include "game/courses/EnemyObject.h"

#include "engine/assets/DataLoader.h"
#include "game/courses/CourseJson.h"

namespace game {

namespace {
// These limits are kept apart from the enums they describe, so a new rank or drop location needs
// its count raised here too.
constexpr int ENEMY_RANK_COUNT = 2;
constexpr int COURSE_DROP_LOCATION_COUNT = 7;
}  // namespace

void from_json(const nlohmann::json& j, EnemyObject& e) {
    using namespace coursejson;
    engine::ReadField(j, "EntityName", e.EntityName);
    engine::ReadField(j, "crossStatEffectiveness", e.crossStatEffectiveness);
    engine::ReadField(j, "ShadowSize", e.ShadowSize);
    ReadVector2(j, "ShadowOffset", e.ShadowOffset);
    ReadVector2(j, "HealthbarOffset", e.HealthbarOffset);
    ReadEnum(j, "rank", e.rank, ENEMY_RANK_COUNT);
    // For an enemy listed in a course's nine this value is provisional: Courses::ValidateIndexes
    // overwrites it.
    engine::ReadField(j, "HiddenIndex", e.HiddenIndex);
    // Courses::ValidateIndexes uses this type as a list index, so it must stay below
    // ENEMY_TYPE_COUNT.
    ReadEnum(j, "enemyType", e.enemyType, ENEMY_TYPE_COUNT);
    engine::ReadField(j, "EntityDescription", e.EntityDescription);
    engine::ReadField(j, "EntitySprite", e.EntitySprite);
    engine::ReadField(j, "Weapon", e.Weapon);
    ReadEnum(j, "enemyCoureLocation", e.enemyCoureLocation, COURSE_DROP_LOCATION_COUNT);
    // The enum also has values below the courses, which pass the count limit above and are refused
    // here. The fields read so far are already written to e when this throws.
    if (e.enemyCoureLocation < CourseDropLocation::ROLLING_GREENS)
        throw std::out_of_range("enemyCoureLocation must name a course (4, 5 or 6)");
    engine::ReadField(j, "enemyStatTemplate", e.enemyStatTemplate);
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
