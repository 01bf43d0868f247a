#pragma once
// The stat row shared by the level-up panel and the town's stat-point panel: the stat's name, the
// value before and after, and minus and plus buttons with press-and-hold.
#include <string>

#include "engine/core/Core.h"

namespace game {

class PlayerLevelUpIndividualStat;

namespace stat_row {

/// A row `y` down from the top of `parent`.
PlayerLevelUpIndividualStat* Build(engine::GameObject* parent, const std::string& name, float y);

}  // namespace stat_row
}  // namespace game
