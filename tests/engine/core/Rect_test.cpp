/*
 * Checks rectangles stored as a corner and a size. Containment is half open, so of two rectangles
 * sharing an edge only one claims a point on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Rect.h"

using namespace engine;

namespace {

TEST(Rect, SizeCentreAndEdges) {
    Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.size(), Vector2(100, 50));
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_EQ(r.min(), Vector2(10, 20));
    EXPECT_EQ(r.max(), Vector2(110, 70));
    // Moving the centre keeps the size, so the corner lands half a size away, at (-50, -25).
    r.SetCenter({0, 0});
    EXPECT_EQ(r.position(), Vector2(-50, -25));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.99f, 5}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({5, -0.01f}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges share no area
    // The overlap is x from 5 to 10 and y from 0 to 5.
    EXPECT_EQ(Rect::Intersect(r, Rect(5, -5, 10, 10)), Rect(5, 0, 5, 5));
    // Rectangles apart from each other give a size of zero, not a negative one.
    EXPECT_EQ(Rect::Intersect(r, Rect(20, 20, 1, 1)).size(), Vector2(0, 0));
}

}  // namespace
