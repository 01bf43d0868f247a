#pragma once
// Enemy kinds: the stat column, the kill counter and the weighted tables of battle positions.
namespace game {

enum class EnemyTypes { TANK = 0, GROUND = 1, FLYING = 2, RANGED = 3, ENHANCED_ENEMY = 4, MINI_BOSS = 5, BOSS = 6 };
enum class EnemyRank { ENEMY = 0, BOSS = 1 };

inline constexpr int ENEMY_TYPE_COUNT = 7;

}  // namespace game
