/*
 * Checks axis-aligned boxes that are built from a centre and a full size but keep half sizes as
 * extents. Growing, containment, closest point and overlap are all compared with corners worked
 * out by hand, and the surface belongs to the box throughout.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"

using namespace engine;

namespace {

TEST(Bounds, CentreExtentsSizeMinMax) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    b.SetMinMax({-1, -1, -1}, {3, 1, 1});
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    EXPECT_EQ(b.extents, Vector3(2, 1, 1));
}

TEST(Bounds, EncapsulateGrowsOnlyWhereNeeded) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    b.Encapsulate(Vector3(0, 0, 0));  // inside: unchanged
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // This box spans 4.5 to 5.5 in y, so only the top rises; its x and z ranges already lie
    // inside.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    Bounds e({0, 0, 0}, {2, 2, 2});
    // Expand adds to the full size, not to the extents: 2 + 2 = 4, which moves each face out by 1.
    e.Expand(2);
    EXPECT_EQ(e.size(), Vector3(4, 4, 4));
}

TEST(Bounds, ContainsAndClosestPoint) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    struct Case {
        Vector3 p;
        bool inside;
        Vector3 closest;
    };
    // The closest point clamps each axis on its own, so (5, 0.5, -5) becomes (1, 0.5, -1), and a
    // point inside maps to itself.
    const Case cases[] = {
        {{0, 0, 0}, true, {0, 0, 0}},
        {{1, 1, 1}, true, {1, 1, 1}},  // the surface counts as inside
        {{0.5f, -0.25f, 0.9f}, true, {0.5f, -0.25f, 0.9f}},
        {{5, 0.5f, -5}, false, {1, 0.5f, -1}},
        {{0, 1.01f, 0}, false, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Contains(c.p), c.inside);
        EXPECT_EQ(b.ClosestPoint(c.p), c.closest);
    }
    // The nearest surface point is (1, 0, 0), at distance 2, and the result is the square.
    EXPECT_FLOAT_EQ(b.SqrDistance({3, 0, 0}), 4.0f);
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
}

}  // namespace
