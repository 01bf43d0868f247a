/*
 * Checks the controller's static calculations for arrows, colour, camera pitch and shot sound with
 * plain numbers, without a world or game objects. The inputs sit on and next to the limits, so
 * moving a threshold or changing whether it is inclusive fails a row.
 */
#include <gtest/gtest.h>

#include "game/golf/AimArrow.h"
#include "game/golf/GolfShotEvent.h"
#include "game/golf/PuttingScript.h"

using game::PuttingScript;

TEST(PuttPowerDisplay, ArrowsAndTheirSizesFollowThePowerAndTheMaximum) {
    struct Case {
        float v, m;
        int arrows;
        float lastFov;
    };
    // Both maxima work out at 1.6 arrows per unit of power: 4 gives 6.4, so six arrows with the
    // last at 5 + 5 x 0.4 = 7.
    const Case cases[] = {
        {0.109f, 8, 0, 5.0f},   // nothing shown
        {0.11f, 8, 0, 5.0f},    // shoots, but no arrows
        {8, 8, 12, 9.0f},       // int(12.8), the last at 5 + 5 x 0.8
        {16, 16, 25, 8.0f},     // doubled maximum: factor 0.1, int(25.6)
        {4, 16, 6, 7.0f},       // the same scale as 8 at a maximum of 8
        {4, 8, 6, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "v " << c.v << " max " << c.m);
        EXPECT_EQ(PuttingScript::ArrowCount(c.v, c.m), c.arrows);
        // Without arrows there is no last arrow, so those rows do not compare its size.
        if (c.arrows > 0) {
            EXPECT_NEAR(PuttingScript::LastArrowFov(c.v, c.m), c.lastFov, 1e-4f);
        }
    }
}

TEST(PuttPowerDisplay, ColourRunsGreenToYellowAtFourToRedAtEight) {
    struct Case {
        float v, r, g;
    };
    // Up to 4, red rises as v / 4 under full green, so 2 gives 0.5. From there green falls as (8 -
    // v) / 4, so 6 gives 0.5, and above 8 the colour stays red.
    const Case cases[] = {{0.05f, 0, 1}, {0.11f, 0, 1}, {2, 0.5f, 1}, {4, 1, 1}, {6, 1, 0.5f}, {8, 1, 0}, {16, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const engine::Color col = PuttingScript::ArrowColor(c.v);
        EXPECT_NEAR(col.r, c.r, 1e-5f);
        EXPECT_NEAR(col.g, c.g, 1e-5f);
        EXPECT_EQ(col.b, 0.0f);
        EXPECT_EQ(col.a, 1.0f);
    }
}

TEST(PuttCamera, PitchIsHeldBetweenTenAndSeventy) {
    struct Case {
        float p;
        std::optional<float> target;
    };
    // No value means the pitch is left alone. Angles wrap at 360, so 271 and 359 count as below
    // zero and are raised to 10, while 70 and 120 are brought to 70.
    const Case cases[] = {{69, std::nullopt}, {70, 70.0f},  {120, 70.0f}, {270, std::nullopt},
                          {271, 10.0f},       {359, 10.0f}, {10, 10.0f},  {11, std::nullopt}, {0, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(PuttingScript::PitchCorrection(c.p), c.target);
    }
}

TEST(PuttCamera, DragTurnsPitchOnlyInsideItsWindows) {
    // InvertY off: dragging down lowers toward the window 9..70, up works near the top.
    EXPECT_TRUE(PuttingScript::PitchTurnAllowed(-1, 9, false));
    EXPECT_TRUE(PuttingScript::PitchTurnAllowed(-1, 70, false));
    EXPECT_FALSE(PuttingScript::PitchTurnAllowed(-1, 8, false));
    EXPECT_FALSE(PuttingScript::PitchTurnAllowed(-1, 71, false));
    EXPECT_TRUE(PuttingScript::PitchTurnAllowed(1, 71, false));
    EXPECT_TRUE(PuttingScript::PitchTurnAllowed(1, 270, false));
    EXPECT_FALSE(PuttingScript::PitchTurnAllowed(1, 72, false));
    // InvertY on: the directions swap.
    EXPECT_TRUE(PuttingScript::PitchTurnAllowed(1, 30, true));
    EXPECT_FALSE(PuttingScript::PitchTurnAllowed(-1, 100, true));
    EXPECT_TRUE(PuttingScript::PitchTurnAllowed(-1, 300, true));
    // A zero drag is refused even at 30, a pitch at which the inverted drag of 1 above is let
    // through.
    EXPECT_FALSE(PuttingScript::PitchTurnAllowed(0, 30, false));
}

TEST(PuttShot, SoundByStrengthAgainstTheNormalMaximum) {
    using game::SoundEffectID;
    // The limits are fractions of the maximum: of 8, 2.64 is still soft, 2.72 and 5.28 are normal,
    // 7.84 is hard, and the full sound needs more than that.
    EXPECT_EQ(PuttingScript::ShotSound(0.33f * 8, 8), SoundEffectID::BALL_HIT_SOFT);
    EXPECT_EQ(PuttingScript::ShotSound(0.34f * 8, 8), SoundEffectID::BALL_HIT_NORMAL);
    EXPECT_EQ(PuttingScript::ShotSound(0.66f * 8, 8), SoundEffectID::BALL_HIT_NORMAL);
    EXPECT_EQ(PuttingScript::ShotSound(0.98f * 8, 8), SoundEffectID::BALL_HIT_HARD);
    EXPECT_EQ(PuttingScript::ShotSound(8, 8), SoundEffectID::BALL_HIT_FULL);
    EXPECT_EQ(game::GolfShotEvent{}.ToJson(), "{\"power\":0}");
}
