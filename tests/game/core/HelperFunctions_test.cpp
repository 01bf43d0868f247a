/*
 * Feeds fixed inputs to the static helpers of HelperFunctions and compares the results with values
 * worked out by hand. The first three tests deal with text: shortened numbers, percentages and
 * stat wording. The next three deal with geometry: clamping to a screen or parent, directions and
 * lines, and launch velocities, which are checked by following the flight to its goal. The last
 * two cover blend modes and the ownership check for cloud saves. The blend mode test runs its
 * steps on one material, so their order matters.
 */
#include "game/core/HelperFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Material.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;
using H = HelperFunctions;

TEST(HelperFunctionsTest, FormatNumberCutsToThreeDigits) {
    // The digits are cut, not rounded: 1239 is 1.239K and shows as 1.23K, and 999999 stays 999K
    // instead of turning into 1M. Zeros at the end of the fraction are dropped, as in 2.5B, and a
    // minus sign does not count as a digit.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},           {7, "7"},           {999, "999"},       {1000, "1K"},          {1239, "1.23K"},
        {12399, "12.3K"},   {999999, "999K"},   {1000000, "1M"},    {1239999, "1.23M"},    {-45678, "-45.6K"},
        {-999, "-999"},     {2500000000LL, "2.5B"}, {1550000000000LL, "1.55T"},
        // Single precision rounds this count up to 1e15 before the cut.
        {999999999999999LL, "990T"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(H::FormatNumber(n), text) << n;
}

TEST(HelperFunctionsTest, PercentagesAndHitChances) {
    EXPECT_EQ(H::ConvertFloatToPercentInt(0.125f), "12.5");
    EXPECT_EQ(H::ConvertFloatToPercentInt(0.3333f), "33.3");
    EXPECT_EQ(H::ConvertFloatToPercentInt(0.5f), "50");
    // Here the percentage goes to a whole number with halves rounded up: 0.125 is 12.5 percent and
    // gives 13, where the helper above keeps one decimal.
    EXPECT_EQ(H::ConvertFloatToInt(0.125f), "13");
    EXPECT_EQ(H::ConvertFloatToInt(0.5f), "50");
    const std::pair<float, const char*> accuracy[] = {{0.05f, "Very unlikely to "}, {0.1f, "Unlikely to "}, {0.33f, "Somewhat likely to "},
                                                      {0.66f, "Likely to "},        {0.9f, "Very likely to "}, {1.0f, "Guaranteed to "}};
    for (auto [a, text] : accuracy) EXPECT_EQ(H::AccuracyStrings(a), text) << a;
}

TEST(HelperFunctionsTest, StatAndAilmentWording) {
    EXPECT_EQ(H::HiddenStatString(0), "accuracy");
    EXPECT_EQ(H::HiddenStatString(22), "AP boost");
    EXPECT_EQ(H::HiddenStatString(33), "adrenaline");
    EXPECT_EQ(H::HiddenStatString(34), "invalid stat");

    auto ownActions = [](int stat) { return stat == 0; };
    // Each entry holds the stat, the fraction and the number of turns of use; the callback picks
    // the noun. Stat 0 counts as an ability and the others as defenses, with the singular for a
    // count of 1.
    EXPECT_EQ(H::HiddenStatStrings({{0, 0.1f, 2}}, ownActions), "accuracy by 10% for 2 abilities");
    // The comma and the two spaces before "and" are part of the exact text, even with just two
    // entries.
    EXPECT_EQ(H::HiddenStatStrings({{0, 0.1f, 1}, {1, 0.25f, 1}}, ownActions), "accuracy by 10% for 1 ability,  and evasion by 25% for 1 defense");
    EXPECT_EQ(H::HiddenStatStrings({{0, 0.1f, 2}, {1, 0.05f, 3}, {2, 1.5f, 2}}, ownActions),
              "accuracy by 10% for 2 abilities, evasion by 5% for 3 defenses,  and heal power by 150% for 2 defenses");
    EXPECT_EQ(H::HiddenStatStrings({}, ownActions), "");

    EXPECT_EQ(H::AilmentString(3), "frostbite");
    // The capture has to exist before the call with the unknown index, or the message would not be
    // caught.
    testing_support::LogCapture log;
    EXPECT_EQ(H::AilmentString(9), "");
    EXPECT_TRUE(log.Contains("Error: Unknown ailment found!"));
    // A "<" with no closing bracket after it is plain text and must survive the stripping.
    EXPECT_EQ(H::StripHTML("<color=red>Error:</color> <b>x</b> 1 < 2"), "Error: x 1 < 2");
}

TEST(HelperFunctionsTest, ScreenClamping) {
    // Canvas 1000 x 600, panel 200 x 100: x within 400, y within 250.
    Vector2 c = H::KeepFullyOnScreen(Vector2(200, 100), Vector2(1000, 600), Vector2(900, -900));
    EXPECT_FLOAT_EQ(c.x, 400);
    EXPECT_FLOAT_EQ(c.y, -250);
    // Parent 1000 x 600, rect 200 x 100: x within 300; y from -200 up to 275.
    Vector2 high = H::KeepInRect(Vector2(200, 100), Vector2(1000, 600), Vector2(-900, 900));
    // The y range is not symmetric, so the low end needs a call of its own next to the high one.
    Vector2 low = H::KeepInRect(Vector2(200, 100), Vector2(1000, 600), Vector2(0, -900));
    EXPECT_FLOAT_EQ(high.x, -300);
    EXPECT_FLOAT_EQ(high.y, 275);
    EXPECT_FLOAT_EQ(low.y, -200);
    Vector2 inside = H::KeepInRect(Vector2(200, 100), Vector2(1000, 600), Vector2(10, 20));
    EXPECT_FLOAT_EQ(inside.x, 10);
    EXPECT_FLOAT_EQ(inside.y, 20);
}

TEST(HelperFunctionsTest, DirectionsAndLines) {
    // The rotation must turn the local x axis onto the given direction, here straight up.
    Vector3 turned = H::LookAt2D(Vector2(0, 1)) * Vector3(1, 0, 0);
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, 1, 1e-5);
    // The direction has length 2, so using it without normalising would give x = 12 instead of 3.
    // The result also lies beyond that length, which shows the line is not cut off at its end.
    Vector3 p = H::NearestPointOnLine(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(3, 4, 0));
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
}

TEST(HelperFunctionsTest, ProjectileLaunchReachesTheGoal) {
    const Vector3 gravity(0, -9.81f, 0);
    struct Case {
        Vector3 start, goal;
        float angle;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 10}, 45}, Case{{1, 2, 1}, {5, 0, -3}, 30}, Case{{0, 0, 0}, {-4, 1, 3}, 60}}) {
        Vector3 v = H::CalculateProjectileMotionForce(c.goal, c.start, c.angle, gravity);
        float vh = std::sqrt(v.x * v.x + v.z * v.z);
        float dx = c.goal.x - c.start.x, dz = c.goal.z - c.start.z;
        float d = std::sqrt(dx * dx + dz * dz);
        // Horizontal speed is constant, so distance over speed gives the arrival time, and the
        // height at that time must match the goal. The goals therefore need some horizontal
        // distance from the start.
        float t = d / vh;
        EXPECT_NEAR(c.start.x + v.x * t, c.goal.x, 1e-3);
        EXPECT_NEAR(c.start.z + v.z * t, c.goal.z, 1e-3);
        EXPECT_NEAR(c.start.y + v.y * t - 0.5f * 9.81f * t * t, c.goal.y, 1e-3);
        EXPECT_NEAR(std::atan2(v.y, vh) * 57.29578f, c.angle, 1e-3);
    }
    // Out of reach at this angle: no launch.
    Vector3 none = H::CalculateProjectileMotionForce(Vector3(0, 50, 1), Vector3(0, 0, 0), 10, gravity);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(none.z, 0);
}

TEST(HelperFunctionsTest, BlendModeSetUps) {
    engine::Material m(engine::Shader::Find("Fairlune/Lit"));
    H::SetupBlendMode(m, H::BlendMode::Transparent);
    EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
    EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
    EXPECT_EQ(m.GetInt("_DstBlend"), 10);
    EXPECT_EQ(m.GetInt("_ZWrite"), 0);
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(m.rawRenderQueue(), 3000);
    EXPECT_EQ(m.GetFloat("_Mode"), 3);

    H::SetupBlendMode(m, H::BlendMode::QuickSand);
    EXPECT_EQ(m.GetInt("_SrcBlend"), 3);
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));  // left as it was

    // Opaque must undo what both earlier steps left behind, including the keyword that QuickSand
    // did not touch.
    H::SetupBlendMode(m, H::BlendMode::Opaque);
    EXPECT_EQ(m.GetTag("RenderType"), "");
    EXPECT_EQ(m.GetInt("_SrcBlend"), 1);
    EXPECT_EQ(m.GetInt("_DstBlend"), 0);
    EXPECT_EQ(m.GetInt("_ZWrite"), 1);
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHABLEND_ON") || m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON") || m.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(m.rawRenderQueue(), -1);
    EXPECT_EQ(m.GetFloat("_Mode"), 0);

    testing_support::LogCapture log;
    H::SetupBlendMode(m, H::BlendMode::Fade);
    EXPECT_TRUE(log.Contains("Warning: BlendMode: Fade is not yet implemented!"));
    // The value is still the one Opaque set, so the unimplemented mode left this property alone.
    EXPECT_EQ(m.GetInt("_SrcBlend"), 1);
}

TEST(HelperFunctionsTest, CloudUserTest) {
    // An empty recorded name, a matching name or a matching identifier is enough; the flag lets
    // even a mismatch through.
    EXPECT_TRUE(H::IsValidCloudUser("", "Bob", "id-2", false));
    EXPECT_TRUE(H::IsValidCloudUser("Bob", "Bob", "id-2", false));
    EXPECT_TRUE(H::IsValidCloudUser("id-2", "Bob", "id-2", false));
    EXPECT_FALSE(H::IsValidCloudUser("Ann", "Bob", "id-2", false));
    EXPECT_TRUE(H::IsValidCloudUser("Ann", "Bob", "id-2", true));
    // A save that holds its owner's identifier is owned only by that account, whatever the names.
    EXPECT_TRUE(H::IsValidCloudUser("Bob", "Bob", "id-2", false, "id-2"));
    EXPECT_FALSE(H::IsValidCloudUser("Bob", "Bob", "id-9", false, "id-2"));
    EXPECT_FALSE(H::IsValidCloudUser("", "Bob", "id-9", false, "id-2"));
}
