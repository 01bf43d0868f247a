#pragma once
// Lifetime counters of the player's deeds and the one-time achievements golf play reports to.
#include <cstdint>
#include <map>
#include "game/core/Singleton.h"

namespace game {

/// The kinds of lifetime counter golf play, battles and the course run report (numbers as stored).
enum class PlayerProgressDataTypes : int {
    COMPLETED_HOLES = 4,
    COMPLETED_HOLES_UNDER_PAR = 5,
    GOLFING_DISTANCE = 15,
    CADDIE_ABILITIES_USED = 16,
    CRITS = 18,
    MISSES = 19,
    REDUCTIONS = 20,
    EVADE = 21,
    HOLE_IN_ONES = 22,
};

/// The achievements golf play and the courses report (numbers as stored).
enum class PlayerAchievementTypes : int {
    MOM_GET_THE_CAMERA = 15,
    I_LIKE_IT_HARD = 16,
    HOLE_TRICK = 18,
    MERCY_RULE = 22,
};

class PlayerProgressData : public Singleton<PlayerProgressData> {
public:
    /// Adds `increase` to the counter of that kind; nothing while a tutorial runs.
    void UpdateIndividualValue(PlayerProgressDataTypes progressType, int64_t increase, bool updateQuests);
    int64_t GetValue(PlayerProgressDataTypes progressType) const;

private:
    std::map<PlayerProgressDataTypes, int64_t> counters_;
};

class AchievementManager : public Singleton<AchievementManager> {
public:
    /// Golf play's achievements are one-time: the first report completes them whatever the total.
    /// Nothing while a tutorial runs or once complete.
    void IncreaseAchievementData(PlayerAchievementTypes achievement, int64_t newThreshold);
    bool IsComplete(PlayerAchievementTypes achievement) const;

private:
    std::map<PlayerAchievementTypes, bool> complete_;
};

}  // namespace game
