/*
 * Tests a generator whose state is shared by all its static calls. Each test seeds it first, so
 * its draws repeat from run to run and do not depend on which tests ran before.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(Random, SameSeedSameDraws) {
    Random::InitState(1234);
    float a = Random::value();
    int b = Random::Range(0, 1000);
    Random::InitState(1234);
    // The draws must repeat in the same order as above, because each call advances the shared
    // state.
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

TEST(Random, FloatRangeInclusiveIntRangeExclusive) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(0.5f, 1.2f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.2f);
        float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        seen.insert(Random::Range(0, 3));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    std::set<int> reversed;
    // With reversed bounds the first argument is still included and the second excluded, so the
    // draws are 1 to 3 and never 0.
    for (int i = 0; i < 300; ++i) reversed.insert(Random::Range(3, 0));
    EXPECT_EQ(reversed, (std::set<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, UnitShapes) {
    Random::InitState(99);
    for (int i = 0; i < 500; ++i) {
        // The slack covers rounding in the length of points at or near the surface.
        EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    }
}

}  // namespace
