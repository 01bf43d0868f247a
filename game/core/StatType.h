#pragma once
// The three kinds of stat points: the item build paths, the level-up panel and the settings'
// automatic level-up all name them with these values.
namespace game {

enum class StatType : int { HEALTH = 0, DAMAGE = 1, MANA = 2 };

}  // namespace game
