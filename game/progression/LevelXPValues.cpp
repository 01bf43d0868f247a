/*
 * Builds the player's cumulative XP table by growing a step from level to level, and holds the
 * caddies' table as fixed values. Each table is made on the first call that asks for it and then
 * shared by reference, so Step is only a subtraction of neighbouring entries.
 */
#include "game/progression/LevelXPValues.h"

namespace game {

namespace {

/// The growth of each step, as an exact fraction: step(L) is the smallest multiple of 5 not below
/// step(L - 1) x numerator / denominator.
struct Growth {
    int upToLevel;
    int64_t numerator, denominator;
};
// Each bound is inclusive. The last one, 500, lies above the highest level built, 499, so the
// search in BuildPlayerTable stops inside the array.
constexpr Growth GROWTH[] = {{49, 11, 10}, {149, 21, 20}, {249, 41, 40}, {349, 51, 50}, {LevelXPValues::PLAYER_MAX_LEVEL, 101, 100}};
constexpr int64_t FIRST_STEP = 10;
constexpr int64_t STEP_MULTIPLE = 5;

std::array<int64_t, LevelXPValues::PLAYER_MAX_LEVEL> BuildPlayerTable() {
    std::array<int64_t, LevelXPValues::PLAYER_MAX_LEVEL> table{};
    int64_t step = FIRST_STEP;
    table[1] = step;
    for (int level = 2; level < LevelXPValues::PLAYER_MAX_LEVEL; ++level) {
        const Growth* g = GROWTH;
        while (level > g->upToLevel) ++g;
        int64_t scaled = step * g->numerator;
        int64_t unit = STEP_MULTIPLE * g->denominator;
        // Rounds up in whole numbers: from step 10 at 11/10, scaled is 110 and unit is 50, so (110
        // + 49) / 50 = 3 and the step becomes 15.
        step = (scaled + unit - 1) / unit * STEP_MULTIPLE;
        if (step > LevelXPValues::MAX_STEP) step = LevelXPValues::MAX_STEP;
        table[level] = table[level - 1] + step;
    }
    return table;
}

}  // namespace

const std::array<int64_t, LevelXPValues::PLAYER_MAX_LEVEL>& LevelXPValues::XPValues() {
    static const auto table = BuildPlayerTable();
    return table;
}

const std::array<int64_t, LevelXPValues::CADDIE_MAX_LEVEL>& LevelXPValues::CaddieXPValues() {
    static const std::array<int64_t, CADDIE_MAX_LEVEL> table = {0,  1,  2,  3,  5,  7,  9,  11,  13,  16,  19,  22,  25,  28,
                                                                32, 36, 40, 44, 48, 53, 58, 63, 68,  73,  79,  85,  91,  97,
                                                                103, 110, 117, 124, 131, 138, 146, 154, 162, 170, 178, 188};
    return table;
}

int64_t LevelXPValues::Step(int level) {
    // The table ends at index 499, so level 500 has no step; level 1 gives 10 - 0 = 10.
    if (level < 1 || level >= PLAYER_MAX_LEVEL) return 0;
    return XPValues()[level] - XPValues()[level - 1];
}

}  // namespace game
