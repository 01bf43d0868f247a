/*
 * Turns a random number into an enemy type by walking a table's weights, and loads and sorts those
 * tables.
 */
#include "game/courses/EnemyTypeHolder.h"

#include <algorithm>

#include "engine/assets/DataLoader.h"
#include "game/core/CourseJson.h"

namespace game {

// With weights 1, 3, 5 and r = 2, the first entry leaves r = 1 and the second is chosen because 3
// > 1.
EnemyTypes EnemyTypeHolder::TypeForDraw(int r) const {
    for (const EnemyTypeData& e : EnemyData) {
        if (e.enemySpawnWeight > r) return e.enemyType;
        r -= e.enemySpawnWeight;
    }
    return EnemyData.back().enemyType;
}

// Equal weights keep their authored order. The new sum replaces the loaded totalWeight, so draws
// match the entries' real weights.
void EnemyTypeHolder::SortWeights() {
    std::stable_sort(EnemyData.begin(), EnemyData.end(),
                     [](const EnemyTypeData& a, const EnemyTypeData& b) { return a.enemySpawnWeight < b.enemySpawnWeight; });
    totalWeight = 0;
    for (const EnemyTypeData& e : EnemyData) totalWeight += e.enemySpawnWeight;
}

void from_json(const nlohmann::json& j, EnemyTypeData& d) {
    engine::ReadField(j, "enemySpawnWeight", d.enemySpawnWeight);
    coursejson::ReadEnum(j, "enemyType", d.enemyType, ENEMY_TYPE_COUNT);
}

void from_json(const nlohmann::json& j, EnemyTypeHolder& h) {
    engine::ReadField(j, "EnemyData", h.EnemyData);
    engine::ReadField(j, "totalWeight", h.totalWeight);
}

}  // namespace game
