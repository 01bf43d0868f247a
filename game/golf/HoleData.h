#pragma once
// One hole of a course difficulty as the designers fill it: its par, the enemy bounds of its
// battles and its boss list, plus the best result kept in it. The scorecard, the fight and the
// course run all read it; the course asset's reader fills it.
#include <vector>

#include "engine/assets/AssetRef.h"

namespace game {

class EnemyObject;

inline constexpr int HOLES_PER_COURSE = 18;
inline constexpr int HOLES_PER_NINE = 9;

struct BossFightData {
    engine::AssetRef<EnemyObject> EnemyRef;
    int EnemyLevel = 0;
};

struct HoleData {
    int bestScore = -1;
    int parStatusFlag = 0;
    int holePar = 0;
    int devPar = 0;
    int lowerboundEnemySpawn = 0;
    int upperboundEnemySpawn = 0;
    int lowerboundEnemyLevel = 0;
    int upperboundEnemyLevel = 0;
    std::vector<BossFightData> BossFight;
};

}  // namespace game
