/*
 * Turns an enemy asset and a level into battle stats, XP and gold by means of three constant
 * tables. The asset's location picks a row and its kind a column, and CourseStats joins the two
 * for StatsAt, XPAt and GoldAt. Growth is linear in the level. Nothing is stored between calls, so
 * their order does not matter.
 */
#include "game/battle/EnemyTemplateStatData.h"

namespace game {

namespace {

// Indexed by ColumnOf, and used for XP and gold alike. Column 0 gains one point every eight levels
// (8 * 0.125); column 1 gains nothing and pays only the asset's base amounts.
constexpr float XP_GOLD_SCALING[EnemyTemplateStatData::TYPE_COLUMNS] = {0.125f, 0.0f, 0.1666667f, 0.15625f};

constexpr int64_t STAT_TOTALS[EnemyTemplateStatData::COURSE_ROWS][EnemyTemplateStatData::TYPE_COLUMNS] = {
    {16, 25, 30, 320},
    {144, 255, 540, 2880},
    {1600, 2800, 8000, 26000},
};

// Indexed by the number of the template enum, so the order must follow it. Each row is damage,
// health, mana, unlike Stats, which puts health first. The three parts of a row add up to 1: a
// level is worth one point, split between them.
constexpr std::array<EnemyTemplateTriple, ENEMY_TEMPLATE_TYPE_COUNT> TEMPLATES{{
    {0.03f, 0.95f, 0.02f}, {0.01f, 0.83f, 0.16f}, {0.06f, 0.86f, 0.08f}, {0.1f, 0.7f, 0.2f},   {0.05f, 0.66f, 0.29f},
    {0.09f, 0.66f, 0.25f}, {0.12f, 0.44f, 0.44f}, {0.18f, 0.44f, 0.38f}, {0.13f, 0.75f, 0.12f}, {0.17f, 0.5f, 0.33f},
    {0.19f, 0.56f, 0.25f}, {0.21f, 0.54f, 0.25f}, {0.17f, 0.63f, 0.2f},  {0.15f, 0.6f, 0.25f},  {0.05f, 0.92f, 0.03f},
    {0.07f, 0.83f, 0.1f},  {0.08f, 0.8f, 0.12f},  {0.07f, 0.7f, 0.23f},
}};

}  // namespace

int EnemyTemplateStatData::ColumnOf(EnemyTypes type) {
    switch (type) {
        case EnemyTypes::ENHANCED_ENEMY: return 1;
        case EnemyTypes::MINI_BOSS: return 2;
        case EnemyTypes::BOSS: return 3;
        default: return 0;
    }
}

int EnemyTemplateStatData::RowOf(CourseDropLocation location) {
    const int row = static_cast<int>(location) - static_cast<int>(CourseDropLocation::ROLLING_GREENS);
    return row >= 0 && row < COURSE_ROWS ? row : -1;
}

CourseEnemyTypeStats EnemyTemplateStatData::CourseStats(const EnemyObject& obj) {
    const int row = RowOf(obj.enemyCoureLocation);
    // With a zero total, stats come from the template's gain alone, and XP and gold stay at their
    // base.
    if (row < 0) return {};
    const int column = ColumnOf(obj.enemyType);
    return {STAT_TOTALS[row][column], XP_GOLD_SCALING[column], XP_GOLD_SCALING[column]};
}

const EnemyTemplateTriple& EnemyTemplateStatData::Template(EnemyTemplateTypes type) {
    const int i = static_cast<int>(type);
    // A number outside the enum falls back to the first template instead of reading past the
    // table.
    return TEMPLATES[static_cast<size_t>(i >= 0 && i < ENEMY_TEMPLATE_TYPE_COUNT ? i : 0)];
}

// For example, a tank in the first course has a total of 16. With a health share of 0.5 and the
// ENEMY_TANK template (0.75 health per level), level 10 gives 0.5 * 16 + 0.75 * 10 = 15.5 health.
Stats EnemyTemplateStatData::StatsAt(const EnemyObject& obj, int level) {
    const float T = static_cast<float>(CourseStats(obj).baseStatTotal);
    const float L = static_cast<float>(level);
    const EnemyTemplateTriple& t = Template(obj.enemyStatTemplate);
    const Stats& a = obj.EntityStats;
    return {a.mMaxHealth * T + t.maxHealth * L, a.mDamage * T + t.damage * L, a.mMaxMana * T + t.maxMana * L, a.mRegenMana};
}

int64_t EnemyTemplateStatData::XPAt(const EnemyObject& obj, int level) {
    // The gain is cut to a whole number before it is added: at 0.125 per level, level 15 gives
    // 1.875, which counts as 1.
    return obj.BaseXP + static_cast<int64_t>(CourseStats(obj).XPScaling * static_cast<float>(level));
}

int64_t EnemyTemplateStatData::GoldAt(const EnemyObject& obj, int level) {
    return obj.BaseGold + static_cast<int64_t>(CourseStats(obj).GoldScaling * static_cast<float>(level));
}

}  // namespace game
