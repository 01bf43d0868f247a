#pragma once
// A leaderboard as the game-service account answers it, and as the leaderboard screen shows it
// once the names of its top players are known.
#include <optional>
#include <string>
#include <vector>

#include "services/GameService.h"

namespace game {

/// The scores of one board: the top scores best first, the local player's own (none when the
/// player has no score there) and the board's title.
struct LeaderboardScores {
    std::vector<services::LeaderboardScore> TopLeaderboardScoreData;
    std::optional<services::LeaderboardScore> PlayerScoreData;
    std::string leaderboardName;

    static LeaderboardScores From(const services::LeaderboardScores& answer) {
        return {answer.top, answer.localPlayerScore, answer.title};
    }
};

/// A board ready to show: the scores with the profile of each top score, in the same order.
struct LeaderboardData {
    std::vector<services::LeaderboardScore> TopLeaderboardScoreData;
    std::optional<services::LeaderboardScore> PlayerScoreData;
    std::string leaderboardName;
    std::vector<services::PlayerProfile> PlayerNames;
};

}  // namespace game
