/*
 * Samples colour gradients whose colour and alpha keys form two separate tracks, which are
 * evaluated on their own and then combined. The tests fix how blending, stepping, unsorted keys,
 * times outside the keys and empty tracks behave.
 */
#include <gtest/gtest.h>

#include "engine/core/Gradient.h"

using namespace engine;

namespace {

void ExpectColorNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    // Green to red with a fade-out, as the trajectory line uses.
    Gradient g({{Color::green(), 0}, {Color::red(), 1}}, {{1, 0}, {0.5f, 0.5f}, {0, 1}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 the colour is a quarter of the way between its two keys, while alpha is halfway
    // between 1 and 0.5 on its own three keys: (0.25, 0.75, 0) with 0.75.
    const Case cases[] = {
        {0.0f, Color(0, 1, 0, 1)},      {0.25f, Color(0.25f, 0.75f, 0, 0.75f)}, {0.5f, Color(0.5f, 0.5f, 0, 0.5f)},
        {0.75f, Color(0.75f, 0.25f, 0, 0.25f)}, {1.0f, Color(1, 0, 0, 0)},
        {-3.0f, Color(0, 1, 0, 1)},     {7.0f, Color(1, 0, 0, 0)},  // t clamps to [0, 1]
    };
    for (const auto& c : cases) ExpectColorNear(g.Evaluate(c.t), c.expected);
}

TEST(Gradient, HoldsEndKeysAndSortsKeys) {
    // The keys come in descending order, so blending works only if they are sorted first. The
    // empty alpha list counts as fully opaque.
    Gradient g({{Color::blue(), 0.8f}, {Color::red(), 0.2f}}, {});
    ExpectColorNear(g.Evaluate(0.1f), Color::red());
    // 0.5 is the midpoint of 0.2 and 0.8, so both colours contribute half.
    ExpectColorNear(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1));
    ExpectColorNear(g.Evaluate(0.9f), Color::blue());
    ExpectColorNear(Gradient().Evaluate(0.4f), Color::white());
}

TEST(Gradient, FixedModeSteps) {
    Gradient g({{Color::red(), 0.5f}, {Color::blue(), 1.0f}}, {});
    g.mode = GradientMode::Fixed;
    ExpectColorNear(g.Evaluate(0.3f), Color::red());
    // In fixed mode a key's colour applies up to and including its own time, and the next one
    // takes over just after it.
    ExpectColorNear(g.Evaluate(0.5f), Color::red());
    ExpectColorNear(g.Evaluate(0.51f), Color::blue());
}

}  // namespace
