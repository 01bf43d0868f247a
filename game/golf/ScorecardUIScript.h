#pragma once
// The course run's scorecard: a par row and a score row of one cell per hole, the course's par
// total and the player's running total.
#include <vector>
#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/golf/HoleData.h"

namespace game {

class ScorecardUIScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> HoleParsText;
    std::vector<engine::Ref<engine::Text>> HoleScoreText;
    engine::Ref<engine::Text> TotalParScore;
    engine::Ref<engine::Text> TotalPlayerScore;
    int totalScore = 0;
    int totalScoreOfCourse = 0;

    /// Once per scene: the par total accumulates onto what it holds.
    void InitScorecard(const std::vector<HoleData>& holes);
    /// holeNumber is zero-based. A hole written again replaces its score in the total.
    void SetHoleScore(int holeNumber, int holeScore, int holePar);

private:
    static constexpr int NOT_WRITTEN = -1;
    /// The score each cell holds, so writing a hole twice counts it once.
    std::vector<int> writtenScores_;
};

}  // namespace game
