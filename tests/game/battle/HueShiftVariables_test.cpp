/*
 * Checks that For picks the normal, boss or third triple by how many of its two flags are set, and
 * that default triples hold 1.
 */
#include <gtest/gtest.h>

#include "game/battle/HueShiftVariables.h"

namespace {

TEST(HueShiftVariables, BossAndHardcoreChooseTheTriple) {
    game::HueShiftVariables hsv;
    hsv.normHSV = {1, 1, 1};
    hsv.bossHSV = {2, 1, 1};
    hsv.HCbossHSV = {3, 1, 1};
    EXPECT_EQ(hsv.For(false, false).x, 1);
    EXPECT_EQ(hsv.For(true, false).x, 2);
    EXPECT_EQ(hsv.For(false, true).x, 2) << "exactly one of the two";
    EXPECT_EQ(hsv.For(true, true).x, 3);
    EXPECT_EQ(game::HueShiftVariables{}.For(true, true).y, 1) << "defaults change nothing";
}

}  // namespace
