/*
 * Feeds markup strings to the rich text parser and checks the styled characters that come out.
 * Parsing gives one entry per shown character with its own colour, size and sprite, and further
 * calls group those entries into runs, strip the tags or convert to and from UTF-8. Each test
 * starts from a fresh string, so the cases do not depend on each other.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Drops the styles and keeps the characters, so that parsed text can be compared with an ordinary
// string.
std::string Plain(const std::vector<RichChar>& cs) {
    std::u32string s;
    for (auto& c : cs) s.push_back(c.c);
    return RichText::EncodeUtf8(s);
}

}  // namespace

TEST(RichTextTest, TagsBecomeStyledRunsAndTakeNoCharacters) {
    struct Case {
        const char* markup;
        const char* plain;
        size_t runs;
    };
    // A run is a stretch of one style: red "-5" and unstyled " HP" make two. Line breaks do not
    // split a run, an unknown tag stays as text, and a closing tag with nothing open is dropped.
    const Case cases[] = {
        {"plain", "plain", 1},
        {"<color=red>-5</color> HP", "-5 HP", 2},
        {"<color=#00FF00>+3</color>", "+3", 1},
        {"<b>bold</b><i>it</i><s>gone</s>", "bolditgone", 3},
        {"a<br>b\nc", "a\nb\nc", 1},
        {"<gradient=HealGradient>12</gradient>", "12", 1},
        {"x < y and <unknown> stays", "x < y and <unknown> stays", 1},
        {"</color>stray closing", "stray closing", 1},
    };
    for (auto& c : cases) {
        auto chars = RichText::Parse(c.markup, 36.0f);
        EXPECT_EQ(Plain(chars), c.plain) << c.markup;
        EXPECT_EQ(RichText::Runs(chars).size(), c.runs) << c.markup;
    }
}

TEST(RichTextTest, MisNestedClosingsPopTheirOwnKind) {
    // The percentage is taken from the base size: 120% of 50 is 60. It still holds for the 2, and
    // only </size> brings the 3 back to 50.
    auto chars = RichText::Parse("<color=yellow><size=120%>1</color>2</size>3", 50.0f);
    ASSERT_EQ(Plain(chars), "123");
    ASSERT_TRUE(chars[0].color.has_value());
    EXPECT_EQ(*chars[0].color, Color(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(chars[0].size, 60.0f);
    EXPECT_FALSE(chars[1].color.has_value()) << "</color> closed the colour though size was opened later";
    EXPECT_FLOAT_EQ(chars[1].size, 60.0f);
    EXPECT_FLOAT_EQ(chars[2].size, 50.0f);
}

TEST(RichTextTest, NestedColoursRestoreTheOuterOne) {
    // Closing the inner colour must return to red, not to no colour; the last two hex digits are
    // the alpha, 80 being 128 of 255.
    auto chars = RichText::Parse("<color=red>a<color=#0000FF80>b</color>c</color>d", 10.0f);
    EXPECT_EQ(*chars[0].color, Color(1, 0, 0, 1));
    EXPECT_NEAR(chars[1].color->a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(*chars[2].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(chars[3].color.has_value());
}

TEST(RichTextTest, SpritesSizesAndBadColours) {
    testing_support::LogCapture log;
    // The sprite tag yields a character entry of its own, so the four entries are the sprite, x, y
    // and z.
    auto chars = RichText::Parse("<sprite index=2 color=#FF0000>x<size=20>y</size><color=nonsense>z", 40.0f);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].spriteIndex, 2);
    EXPECT_EQ(*chars[0].color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(chars[2].size, 20.0f);
    EXPECT_EQ(*chars[3].color, Color(1, 1, 1, 1)) << "an unreadable colour falls back to white";
    EXPECT_TRUE(log.Contains("nonsense"));
    EXPECT_EQ(RichText::StripTags("<color=green>+1</color> <b>ATK</b>"), "+1 ATK");
}

TEST(RichTextTest, Utf8RoundTripsAndBrokenBytesShowAsReplacement) {
    std::string s = "Caf\xC3\xA9 \xE2\x80\xA6";
    EXPECT_EQ(RichText::EncodeUtf8(RichText::DecodeUtf8(s)), s);
    // The byte FF cannot occur in valid UTF-8, and the letter after it must survive. The literal
    // is split because the hex escape would otherwise take in the b as another digit.
    EXPECT_EQ(RichText::DecodeUtf8("a\xFF" "b"), (std::u32string{U'a', 0xFFFD, U'b'}));
}
