/*
 * Checks the experience tables against fixed figures: cumulative totals indexed by level, and the
 * step from one level to the next. Sample rows test each total together with its difference from
 * the entry before.
 */
#include "game/progression/LevelXPValues.h"

#include <gtest/gtest.h>

using game::LevelXPValues;

TEST(LevelXPValuesTest, ThePlayerTableFollowsItsRuleExactly) {
    struct Row {
        int level;
        // The totals pass the 32-bit range, reaching 13298034615 at level 499.
        int64_t cumulative, step;
    };
    const Row rows[] = {
        {1, 10, 10},
        {2, 25, 15},
        {10, 325, 55},
        {11, 390, 65},
        {49, 34900, 3280},
        {50, 38345, 3445},
        {100, 803955, 40015},
        {150, 9598545, 448510},
        {250, 208457970, 5273765},
        {350, 1887686345, 37832845},
        {447, 8098034615, 99321695},
        {448, 8198034615, 100000000},
        {499, 13298034615, 100000000},
    };
    const auto& xp = LevelXPValues::XPValues();
    EXPECT_EQ(xp.size(), 500u);
    EXPECT_EQ(xp[0], 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(xp[r.level], r.cumulative);
        EXPECT_EQ(xp[r.level] - xp[r.level - 1], r.step);
    }
    EXPECT_EQ(LevelXPValues::Step(1), 10);
    // Level 500 lies beyond the last index, 499, and gives 0.
    EXPECT_EQ(LevelXPValues::Step(500), 0);
}

TEST(LevelXPValuesTest, TheCaddieTableHasFortyLevels) {
    const auto& caddie = LevelXPValues::CaddieXPValues();
    EXPECT_EQ(caddie.size(), 40u);
    EXPECT_EQ(caddie[4], 5);
    EXPECT_EQ(caddie[39], 188);
}
