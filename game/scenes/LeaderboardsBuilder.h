#pragma once
// The town's leaderboard and achievement screen: the 18 board buttons, the account's overlays,
// one board's rows with the local player's place, and the achievement list.
#include "engine/core/Core.h"

namespace game {

class LeaderboardAchievementManager;

/// The size of the screen's panel, which the town's screen frame is made with.
inline constexpr engine::Vector2 LEADERBOARD_PANEL_SIZE{1000, 1600};

/// Fills the town's screen `screen` (a building screen with its "Panel") and puts the manager on
/// it, so that it works each time the screen opens.
LeaderboardAchievementManager* BuildLeaderboards(engine::GameObject* screen);

}  // namespace game
