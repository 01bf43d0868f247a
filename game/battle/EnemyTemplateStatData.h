#pragma once
// The enemies' stat tables: per course, each kind's stat total and its XP and gold per level;
// per stat template, what a level adds to damage, health and mana.
#include <array>
#include <cstdint>

#include "game/battle/EnemyObject.h"
#include "game/progression/Stats.h"

namespace game {

struct CourseEnemyTypeStats {
    int64_t baseStatTotal = 0;
    float XPScaling = 0.0f;
    float GoldScaling = 0.0f;
};

struct EnemyTemplateTriple {
    float damage = 0.0f;
    float maxHealth = 0.0f;
    float maxMana = 0.0f;
};

class EnemyTemplateStatData {
public:
    static constexpr int COURSE_ROWS = 3;
    static constexpr int TYPE_COLUMNS = 4;

    /// The column of a kind: enhanced 1, mini-boss 2, boss 3, every other kind 0.
    static int ColumnOf(EnemyTypes type);
    /// The row of a course location (ROLLING_GREENS 0 to CANDY_KINGDOM 2); -1 for a location
    /// without a row.
    static int RowOf(CourseDropLocation location);
    /// The course row's entry for the asset's kind; all zero for a location without a row.
    static CourseEnemyTypeStats CourseStats(const EnemyObject& obj);
    static const EnemyTemplateTriple& Template(EnemyTemplateTypes type);
    /// Max health, damage and max mana: the asset's shares of the course total plus the
    /// template's gain per level; regeneration as the asset has it. Single precision throughout.
    static Stats StatsAt(const EnemyObject& obj, int level);
    static int64_t XPAt(const EnemyObject& obj, int level);
    static int64_t GoldAt(const EnemyObject& obj, int level);
};

}  // namespace game
