/*
 * Fills the scorecard's cells and keeps its two totals. InitScorecard comes first, as it writes
 * the pars and clears the scores; SetHoleScore then updates one hole at a time, using
 * writtenScores_ to know what a cell has already added.
 */
#include "game/golf/ScorecardUIScript.h"

#include <string>
#include "game/core/GameColors.h"

namespace game {

void ScorecardUIScript::InitScorecard(const std::vector<HoleData>& holes) {
    if (HoleParsText.size() > holes.size())
        engine::Debug::LogError("Scorecard has " + std::to_string(HoleParsText.size()) + " par cells but " +
                                std::to_string(holes.size()) + " holes were given");
    // Stops at the shorter list. A hole whose par cell is unassigned still counts towards the
    // course total.
    for (size_t j = 0; j < HoleParsText.size() && j < holes.size(); ++j) {
        totalScoreOfCourse += holes[j].holePar;
        if (HoleParsText[j]) HoleParsText[j]->SetText(std::to_string(holes[j].holePar));
    }
    totalScore = 0;
    writtenScores_.assign(HoleScoreText.size(), NOT_WRITTEN);
    if (TotalPlayerScore) TotalPlayerScore->SetText("0");
    if (TotalParScore) TotalParScore->SetText(std::to_string(totalScoreOfCourse));
    for (auto& cell : HoleScoreText)
        if (cell) cell->SetText("");
}

void ScorecardUIScript::SetHoleScore(int holeNumber, int holeScore, int holePar) {
    if (holeNumber < 0 || static_cast<size_t>(holeNumber) >= HoleScoreText.size()) {
        engine::Debug::LogError("Scorecard has no score cell for hole " + std::to_string(holeNumber));
        return;
    }
    // A resumed run writes its scored holes at creation, and the hole whose battle it resumed
    // again after that battle is won; the total counts each hole once.
    if (writtenScores_.size() < HoleScoreText.size()) writtenScores_.resize(HoleScoreText.size(), NOT_WRITTEN);
    int& written = writtenScores_[static_cast<size_t>(holeNumber)];
    // Adds only the difference: a hole written as 5 and later as 3 adds 5, then -2. NOT_WRITTEN is
    // -1, so -1 cannot serve as a real score.
    totalScore += holeScore - (written == NOT_WRITTEN ? 0 : written);
    written = holeScore;
    if (TotalPlayerScore) TotalPlayerScore->SetText(std::to_string(totalScore));
    // Index into PAR_COLORS: 0 on par, 1 over, 2 under, so a 4 on a par 3 picks 1.
    const size_t k = holeScore == holePar ? 0 : (holeScore > holePar ? 1 : 2);
    if (auto& cell = HoleScoreText[static_cast<size_t>(holeNumber)]) {
        cell->SetText(std::to_string(holeScore));
        cell->SetColor(GameColors::PAR_COLORS().at(k));
    }
}

}  // namespace game
