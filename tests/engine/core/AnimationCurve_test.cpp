/*
 * Checks keyframe curves by sampling them at chosen times and comparing with values worked out by
 * hand. Most cases share one wave with peaks of 2, so the interpolation between keys and the wrap
 * modes outside them are tested against the same shape. The last two tests cover presets, curves
 * with no key or one key, and the key list itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"

using namespace engine;

namespace {

// The wave the curved text uses by default.
AnimationCurve Wave() { return AnimationCurve::Smooth({{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}); }

TEST(AnimationCurve, SmoothCurvePassesKeysAndStaysBetweenThem) {
    AnimationCurve c = Wave();
    struct Case {
        float t, v;
    };
    // For t = 0.125 the segment runs from 0 to 2 over 0.25, with slope 8 at its start and 0 at the
    // peak. Halfway, the cubic gives 2 * 0.5 + 8 * 0.25 * 0.125 = 1.25.
    const Case cases[] = {
        {0.0f, 0},    {0.25f, 2}, {0.5f, 0},     {0.75f, 2}, {1.0f, 0},
        {0.125f, 1.25f},  // rising end key has the slope to its neighbour; the peak is flat
        {0.375f, 1.0f},   // between two flat extremes: symmetric
        {0.875f, 1.25f},
    };
    for (const auto& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.v, 1e-5f) << k.t;
    for (float t = 0; t <= 1.0f; t += 0.01f) {
        EXPECT_LE(c.Evaluate(t), 2.0f + 1e-5f) << t;  // no overshoot at the peaks
        EXPECT_GE(c.Evaluate(t), -1e-5f) << t;
    }
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve once = Wave();
    once.preWrapMode = once.postWrapMode = WrapMode::Once;
    EXPECT_FLOAT_EQ(once.Evaluate(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(once.Evaluate(1.25f), 0.0f);  // no repetition: not the 2 of t = 0.25

    AnimationCurve loop = Wave();
    loop.postWrapMode = WrapMode::Loop;
    loop.preWrapMode = WrapMode::Loop;
    EXPECT_NEAR(loop.Evaluate(1.25f), 2.0f, 1e-5f);
    EXPECT_NEAR(loop.Evaluate(1.125f), 1.25f, 1e-5f);
    // Looping also works backwards: -0.75 plus one period of 1 is 0.25, the first peak.
    EXPECT_NEAR(loop.Evaluate(-0.75f), 2.0f, 1e-5f);

    AnimationCurve ramp = AnimationCurve::Linear(0, 0, 1, 10);
    ramp.postWrapMode = WrapMode::PingPong;
    // The second pass runs backwards, so 1.25 reads as 0.75. The third runs forwards again, so
    // 2.25 reads as 0.25.
    EXPECT_NEAR(ramp.Evaluate(1.25f), 7.5f, 1e-4f);
    EXPECT_NEAR(ramp.Evaluate(2.25f), 2.5f, 1e-4f);
    ramp.postWrapMode = WrapMode::ClampForever;
    EXPECT_FLOAT_EQ(ramp.Evaluate(5.0f), 10.0f);
}

TEST(AnimationCurve, PresetsAndDegenerateCurves) {
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 10).Evaluate(0.6f), 3.0f, 1e-5f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // Flat tangents at both ends give 3t^2 - 2t^3, here 0.1875 - 0.03125.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.3f, 7}}).Evaluate(99.0f), 7.0f);
    // An infinite tangent is a step.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve c;
    // AddKey returns the index where the key landed after sorting, or -1 when a key already has
    // that time. The refused key leaves the stored value alone, hence the 5 below.
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0.5f, 5), 1);
    EXPECT_EQ(c.AddKey(0.5f, 6), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c.keys()[1].value, 5.0f);
    c.RemoveKey(1);
    EXPECT_EQ(c.length(), 2);
    // A key between two rising ones takes the time-weighted mean slope.
    AnimationCurve r = AnimationCurve::Smooth({{0, 0}, {1, 1}, {3, 5}});
    // The slopes are 1 over a length of 1 and 2 over a length of 2. Each is weighted by the length
    // of the other interval, so the nearer neighbour counts more: 4/3.
    EXPECT_NEAR(r.keys()[1].outTangent, (1.0f * 2 + 2.0f * 1) / 3, 1e-6f);
}

}  // namespace
