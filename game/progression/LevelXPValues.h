#pragma once
// The level tables: the player's cumulative XP per level (1 to 500) and the caddies' battles per
// level (1 to 40).
#include <array>
#include <cstdint>

namespace game {

class LevelXPValues {
public:
    static constexpr int PLAYER_MAX_LEVEL = 500;
    static constexpr int CADDIE_MAX_LEVEL = 40;
    /// The largest XP step of one level.
    static constexpr int64_t MAX_STEP = 100000000;

    /// XPValues[L] is the cumulative XP of level L; XPValues[0] is 0.
    static const std::array<int64_t, PLAYER_MAX_LEVEL>& XPValues();
    /// Battles a caddie needs at level L, before its tree's multiplier.
    static const std::array<int64_t, CADDIE_MAX_LEVEL>& CaddieXPValues();

    /// XP needed inside level `level` to reach the next one; 0 at the last level or outside the table.
    static int64_t Step(int level);
};

}  // namespace game
