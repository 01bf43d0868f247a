#pragma once
// The weighted enemy-type table of one battle position.
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "game/battle/EnemyTypes.h"

namespace game {

struct EnemyTypeData {
    int enemySpawnWeight = 0;
    EnemyTypes enemyType = EnemyTypes::TANK;
};

class EnemyTypeHolder {
public:
    /// The type a draw r in [0, totalWeight) lands on: the first entry whose weight exceeds what is
    /// left of r; the last entry's type when none does. The table must not be empty.
    EnemyTypes TypeForDraw(int r) const;
    /// Sorts by weight, smallest first, and stores the sum as totalWeight.
    void SortWeights();

    std::vector<EnemyTypeData> EnemyData;
    int totalWeight = 0;
};

void from_json(const nlohmann::json& j, EnemyTypeData& d);
void from_json(const nlohmann::json& j, EnemyTypeHolder& h);

}  // namespace game
