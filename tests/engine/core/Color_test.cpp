/*
 * Covers float colours, their hex text, their HSV form and the byte-sized Color32. Float
 * components may exceed 1 for bright colours, and the tests pin down which operations keep that
 * range and which clamp it. Text and Color32 hold bytes, so both round and clamp. Interpolation
 * clamps its parameter instead of the colour, unless the unclamped form is called.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"

using engine::Color;
using engine::Color32;

namespace {

// The default tolerance is far below one byte step (1/255, about 0.004), so a component that is
// off by a single byte still fails.
void ExpectColorNear(Color a, Color b, float eps = 1e-5f) {
    EXPECT_NEAR(a.r, b.r, eps);
    EXPECT_NEAR(a.g, b.g, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.a, b.a, eps);
}

TEST(Color, HexTextIsUpperCaseRGBAWithoutHash) {
    struct Case {
        Color c;
        const char* hex;
    };
    const Case cases[] = {
        {Color::red(), "FF0000FF"},
        {Color::FromBytes(249, 240, 193), "F9F0C1FF"},
        {Color(0.5f, 0.5f, 0.5f, 0.5f), "80808080"},  // 127.5 rounds up
        {Color::clear(), "00000000"},
        // Bright and negative components clamp: text holds bytes only.
        {Color(2.0f, -1.0f, 0.2f, 1.0f), "FF0033FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.c.ToHexRGBA(), c.hex);
    EXPECT_EQ(Color::FromBytes(106, 241, 106).ToHexRGB(), "6AF16A");
}

TEST(Color, ParsesHashHexOfSixOrEightDigitsInEitherCase) {
    Color c;
    ASSERT_TRUE(Color::TryParseHex("#f9f0c1", c));
    // Six digits carry no alpha, and the parsed colour comes out opaque, as FromBytes gives
    // without a fourth argument.
    ExpectColorNear(c, Color::FromBytes(249, 240, 193));
    ASSERT_TRUE(Color::TryParseHex("#6AF16A", c));
    ExpectColorNear(c, Color::FromBytes(106, 241, 106));
    ASSERT_TRUE(Color::TryParseHex("#FF000080", c));
    ExpectColorNear(c, Color::FromBytes(255, 0, 0, 128));
    // A stored text without "#" reads once the caller adds it, and round-trips.
    Color original = Color::FromBytes(12, 34, 56, 78);
    ASSERT_TRUE(Color::TryParseHex("#" + original.ToHexRGBA(), c));
    ExpectColorNear(c, original);
}

TEST(Color, RejectsMalformedHexAndLeavesTheOutputAlone) {
    // The list covers a missing hash, wrong lengths, letters outside A to F, inner and leading
    // spaces, and a colour name.
    const char* bad[] = {"", "#", "FFFFFF", "#FFF", "#FFFFFFF", "#FFFFFFFFF", "#GGGGGG", " #FFFFFF", "#FF FF FF", "red"};
    for (const char* text : bad) {
        // Set anew for each text, so that a parser that stores some components before it fails is
        // caught.
        Color c = Color::magenta();
        EXPECT_FALSE(Color::TryParseHex(text, c)) << text;
        EXPECT_EQ(c, Color::magenta()) << text;
    }
}

TEST(Color, LerpClampsButKeepsBrightComponents) {
    ExpectColorNear(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    ExpectColorNear(Color::Lerp(Color::black(), Color::white(), -1.0f), Color::black());
    ExpectColorNear(Color::LerpUnclamped(Color::black(), Color::white(), 1.5f), Color(1.5f, 1.5f, 1.5f, 1.0f));
    // 299 / 255 is about 1.17. Blending the colour with itself must return it unchanged, which a
    // clamp on the components would break.
    Color bright = Color::FromBytes(299, 299, 299);
    EXPECT_GT(bright.r, 1.0f);
    ExpectColorNear(Color::Lerp(bright, bright, 0.5f), bright);
}

TEST(Color, HSVOfKnownColours) {
    struct Case {
        Color c;
        float h, s, v;
    };
    // Hue runs from 0 to 1 around the circle. For (0.2, 0.4, 0.6) blue is largest and the spread
    // is 0.4, so hue is (4 + (0.2 - 0.4) / 0.4) / 6 = 0.583333 and saturation is 0.4 / 0.6. Greys
    // have no hue and report 0.
    const Case cases[] = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1.0f / 3, 1, 1},
        {Color::blue(), 2.0f / 3, 1, 1},
        {Color(1, 1, 0), 1.0f / 6, 1, 1},
        {Color::magenta(), 5.0f / 6, 1, 1},
        {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
        {Color::black(), 0, 0, 0},
        {Color(0.2f, 0.4f, 0.6f), 0.583333f, 0.666667f, 0.6f},
        {Color(2.0f, 1.0f, 1.0f), 0, 0.5f, 2.0f},  // bright: value above 1
    };
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.c, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.c.ToHexRGBA();
        EXPECT_NEAR(s, c.s, 1e-5f) << c.c.ToHexRGBA();
        EXPECT_NEAR(v, c.v, 1e-5f) << c.c.ToHexRGBA();
    }
}

TEST(Color, HSVRoundTrip) {
    const Color colours[] = {Color::FromBytes(241, 60, 41),  Color::FromBytes(144, 61, 255), Color::FromBytes(0, 219, 255),
                             Color::FromBytes(246, 220, 79), Color::FromBytes(48, 75, 46),   Color(0.3f, 0.3f, 0.3f),
                             Color::FromBytes(255, 31, 31)};
    for (Color c : colours) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        ExpectColorNear(Color::HSVToRGB(h, s, v), c);
    }
}

TEST(Color, HSVToRGBWrapsHueAndClampsOnlyWhenAsked) {
    ExpectColorNear(Color::HSVToRGB(1.0f, 1, 1), Color::red());
    // A hue of -2/3 wraps to 1/3, which is green.
    ExpectColorNear(Color::HSVToRGB(-2.0f / 3, 1, 1), Color::green());
    ExpectColorNear(Color::HSVToRGB(0, 1, 2), Color(2, 0, 0));
    // The fourth argument turns the bright range off, so a value of 2 is cut to 1. Left out, the
    // value passes through as in the line above.
    ExpectColorNear(Color::HSVToRGB(0, 1, 2, false), Color::red());
}

TEST(Color32, ConvertsWithRoundingAndClamping) {
    EXPECT_EQ(Color32::FromColor(Color(1.0f, 0.5f, 0.0f, 2.0f)), Color32(255, 128, 0, 255));
    // 0.001 * 255 = 0.255 rounds down to 0, and 0.999 * 255 = 254.745 rounds up to 255; truncation
    // would give 254.
    EXPECT_EQ(Color32::FromColor(Color(-0.5f, 0.001f, 0.999f, 0.0f)), Color32(0, 0, 255, 0));
    ExpectColorNear(Color32(255, 0, 51, 128).ToColor(), Color(1.0f, 0.0f, 0.2f, 128.0f / 255));
    // Halfway to 255 is 127.5, which rounds to 128. The next line shows the parameter clamped to
    // 1, so a byte cannot overflow.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(128, 50, 5, 128));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 3.0f), Color32(255, 100, 10, 255));
}

}  // namespace
