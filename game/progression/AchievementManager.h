#pragma once
// The achievements the game reports to. Tiered types compare a counter's total with their tiers;
// one-time types complete on their first report. Nothing is reported while a tutorial runs.
#include <cstdint>
#include <map>

#include "game/core/Singleton.h"

namespace game {

/// The 24 achievement types by index: 0 to 13 tiered, 14 on one-time.
enum class PlayerAchievementTypes : int {
    KILL_ENEMIES = 0, COMPLETE_HOLES = 1, COMPLETE_HOLES_UNDER_PAR = 2, KILL_BOSSES = 3, KILL_MINI_BOSSES = 4,
    LEVEL_UP = 5, HOLE_IN_ONE = 6, MAX_CADDIE_LEVELS = 7, LEGENDARY_DROP = 8, MYTHIC_DROP = 9, SET_DROP = 10,
    CALENDAR_REWARD = 11, CONSECUTIVE_DAYS = 12, QUESTS = 13, NOT_EVEN_CLOSE = 14, MOM_GET_THE_CAMERA = 15,
    I_LIKE_IT_HARD = 16, I_THINK_LEFT_THE_OVEN_ON_AT_HOME = 17, HOLE_TRICK = 18, BUILT_DIFFERENT = 19,
    NICE_BALLS = 20, DIDNT_WANT_TO_WIN_ANYWAY = 21, MERCY_RULE = 22, NICE_RIDE = 23,
};
inline constexpr int ACHIEVEMENT_TYPE_COUNT = 24;
inline constexpr int TIERED_ACHIEVEMENT_COUNT = 14;

class AchievementManager : public Singleton<AchievementManager> {
public:
    /// Records the reported total of a tiered type; completes a one-time type. Nothing while a
    /// tutorial runs.
    void IncreaseAchievementData(PlayerAchievementTypes achievement, int64_t newThreshold);
    /// A one-time type has been reported.
    bool IsComplete(PlayerAchievementTypes achievement) const;
    /// The last total reported for a type; 0 before any.
    int64_t LastReported(PlayerAchievementTypes achievement) const;

private:
    std::map<PlayerAchievementTypes, bool> complete_;
    std::map<PlayerAchievementTypes, int64_t> reported_;
};

}  // namespace game
