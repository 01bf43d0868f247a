#pragma once
// One row of a leaderboard: the place, the player's name and the score.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace game {

class LeaderboardEntryUI : public engine::Component {
public:
    /// The score a course board holds for a player without a complete course.
    static constexpr const char* NO_SCORE_VALUE = "2147483647";
    static constexpr const char* NO_SCORE_TEXT = "N/A";

    engine::Ref<engine::Text> Rank;
    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::Text> Score;

    /// Shows the row with its three texts.
    void SetEntryData(const std::string& rank, const std::string& playerName, const std::string& score);
};

}  // namespace game
