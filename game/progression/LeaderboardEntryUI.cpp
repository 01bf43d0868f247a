/*
 * Fills one leaderboard row and switches it on again, as LoadLeaderboard hides the rows it has no
 * entry for.
 */
#include "game/progression/LeaderboardEntryUI.h"

namespace game {

void LeaderboardEntryUI::SetEntryData(const std::string& rank, const std::string& playerName, const std::string& score) {
    gameObject()->SetActive(true);
    if (Rank) Rank->SetText(rank);
    if (PlayerName) PlayerName->SetText(playerName);
    // Compared as text: "2147483647" becomes "N/A", while "72" is shown unchanged.
    if (Score) Score->SetText(score == NO_SCORE_VALUE ? NO_SCORE_TEXT : score);
}

}  // namespace game
