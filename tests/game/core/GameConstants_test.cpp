/*
 * Pins game constants, text tables and colours to literal values, so that a changed number,
 * spelling or table order shows up as a failing test. Many tables are read by position or enum
 * value, so their sizes are checked along with chosen entries. The tests need no world and do not
 * depend on each other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"

using namespace game;
namespace C = AllGameConstants;

TEST(GameConstantsTest, ValuesAsTheGameUsesThem) {
    EXPECT_STREQ(C::VERSION_NUMBER, "1.030r");
    EXPECT_EQ(C::MAX_SHOT_PER_HOLE_ADDATIVE, 4);
    EXPECT_FLOAT_EQ(C::BALL_SPHERE_RADIUS, 0.17f);
    EXPECT_FLOAT_EQ(C::HOLE_IN_ONE_BONUS_GOLD, 1.0f / 36.0f);
    EXPECT_EQ(C::TOTAL_NUMBER_OF_HIDDEN_STATS, 34);
    EXPECT_FLOAT_EQ(C::BACK_TO_THE_WALL_THRESHOlD, 0.1f);
    EXPECT_EQ(C::GOLD_CHEST_COST, 1600);
    EXPECT_DOUBLE_EQ(C::CONVERT_MIN_TO_MILLI, 60000.0);
    // A day is 24 * 60 * 60 * 1000 = 86,400,000 milliseconds, a value a float holds exactly.
    EXPECT_FLOAT_EQ(C::MILLISECONDS_IN_A_DAY, 86400000.0f);
    // The largest 32-bit signed integer, kept as text.
    EXPECT_STREQ(C::MAX_INT_FOR_LEADERBOARD_SCORE, "2147483647");
    EXPECT_STREQ(C::NOTIFICATION_CHANNEL, "com.tallowbrook.fairlune.notifications");
    EXPECT_STREQ(C::PHYSICAL_ELEMENTAL, "<color=#f7ebd0>physical</color>");
    EXPECT_STREQ(C::BULLET_POINT, "\xE2\x80\xA2");
    EXPECT_FALSE(C::DEBUG_HIDDEN_STATS);
    EXPECT_EQ(C::STARTING_GOLD, 900);
    EXPECT_EQ(C::TUTORIAL_SCENE_NAMES(), (std::vector<std::string>{"HomeTownTutorial", "GolfTutorialScene"}));
    // Each entry is nine times the one before: 3500, 31500, 283500.
    EXPECT_EQ(C::AVERAGE_GOLD_EARNED_PER_COURSE(), (std::vector<int>{3500, 31500, 283500}));
    // Item type BALL (6) goes to slot 7, SWORD (7, the first weapon) to slot 0.
    EXPECT_EQ(C::ENUM_TO_EQUIP_INDEX()[6], 7);
    EXPECT_EQ(C::ENUM_TO_EQUIP_INDEX()[C::ENUM_INDEX_OF_WEAPONS], 0);
}

TEST(GameConstantsTest, MasteryTexts) {
    EXPECT_EQ(C::COURSE_SPECIFIC_BONUS_DESC()[1], "+50% gold received from all enemies on this course");
    EXPECT_EQ(C::COURSE_SPECIFIC_BONUS_DESC()[4], "+25% chance of every enemy on this course dropping an additional item");
    EXPECT_EQ(C::GLOBAL_COURSE_BONUS_DESCRIPTIONS()[3], "+50% Battle Speed gained on all courses");
    EXPECT_EQ(C::COURSE_SPECIFIC_BONUS_NAMES().size(), 6u);
}

// The four counts add up to 37 of 40 nodes. The other three are the single HIRE,
// ROOM_EFFECTIVENESS and BALL_ABILITY nodes, found at 0, 24 and 34.
TEST(GameConstantsTest, CaddieTreeAndAchievementTables) {
    const auto& tree = C::CADDIE_TREE_STRUCTURE();
    ASSERT_EQ(tree.size(), 40u);
    auto count = [&](CaddieTreeDataType k) { return std::count(tree.begin(), tree.end(), k); };
    EXPECT_EQ(count(CaddieTreeDataType::BASESTAT), 17);
    EXPECT_EQ(count(CaddieTreeDataType::HIDDENSTAT), 14);
    EXPECT_EQ(count(CaddieTreeDataType::EQUIPMENT), 4);
    EXPECT_EQ(count(CaddieTreeDataType::PASSIVE), 2);
    EXPECT_EQ(tree[0], CaddieTreeDataType::HIRE);
    EXPECT_EQ(tree[24], CaddieTreeDataType::ROOM_EFFECTIVENESS);
    EXPECT_EQ(tree[34], CaddieTreeDataType::BALL_ABILITY);
    // The names are indexed by the enum value, not by the position in the tree.
    EXPECT_EQ(C::CADDIE_TREE_SKILL_NAMING()[static_cast<int>(CaddieTreeDataType::HIRE)], "Hiring Cost Decreased");
    EXPECT_EQ(C::CADDIE_QUOTE_LEVEL_THRESHOLDS().size(), 10u);

    // Titles, descriptions, finished texts and thresholds share one index, so an achievement added
    // to one table needs an entry in all four.
    for (auto* table : {&C::ACHIEVEMENT_TITLES(), &C::ACHIEVEMENT_DESCRIPTIONS(), &C::ACHIEVEMENT_FULLY_FINISHED_FORMATTING()})
        EXPECT_EQ(table->size(), 24u);
    EXPECT_EQ(C::ACHIEVEMENT_THRESHOLDS().size(), 24u);
    EXPECT_EQ(C::ACHIEVEMENT_THRESHOLDS()[0], (std::vector<int64_t>{100, 10000, 100000, 1000000}));
    EXPECT_EQ(C::ACHIEVEMENT_THRESHOLDS()[5].size(), 5u);
    // Achievement 14 has no thresholds, and its finished text below is empty to match.
    EXPECT_TRUE(C::ACHIEVEMENT_THRESHOLDS()[14].empty());
    EXPECT_EQ(C::ACHIEVEMENT_TITLES()[21], "I Didn't Want to Win Anways");
    EXPECT_EQ(C::ACHIEVEMENT_FULLY_FINISHED_FORMATTING()[12], "Logged in for {0} consecutive days");
    EXPECT_EQ(C::ACHIEVEMENT_FULLY_FINISHED_FORMATTING()[14], "");
}

// Components are stored as byte values divided by 255, so an alpha of 170 becomes about 0.667.
// Outlines may exceed 1, so code must not assume that range.
TEST(GameColorsTest, ColoursAreFractionsOf255) {
    EXPECT_EQ(GameColors::DAMAGE, engine::Color(241 / 255.0f, 60 / 255.0f, 41 / 255.0f, 1));
    EXPECT_FLOAT_EQ(GameColors::SELECTED_QUEST.a, 170 / 255.0f);
    EXPECT_FLOAT_EQ(GameColors::MASK_COLOR.a, 1 / 255.0f);
    EXPECT_GT(GameColors::RARITY_OUTLINES()[0].r, 1.0f);  // bright outline
    EXPECT_EQ(GameColors::RARITY_OUTLINES().size(), 9u);
    EXPECT_EQ(GameColors::RARITY_BACKGROUNDS().size(), 9u);
    EXPECT_EQ(GameColors::AILMENTS()[3], GameColors::FREEZE);
    EXPECT_EQ(GameColors::MASTER_SHOP_SALE_COLOR()[0], engine::Color(0, 0, 0, 0));
    EXPECT_EQ(GameColors::C3_OBSTACLE_COLORS()[5], engine::Color::FromBytes(255, 235, 4));
}

// The flag picks the capitalised word, the index picks the ailment, and index 5 is past the end
// and gives a plain message without markup.
TEST(GameColorsTest, AilmentStrings) {
    EXPECT_EQ(GameColors::AilmentStrings(0, true), "<gradient=PosionGradient>Poision</gradient>");
    EXPECT_EQ(GameColors::AilmentStrings(4, false), "<gradient=ShockGradient>shock</gradient>");
    EXPECT_EQ(GameColors::AilmentStrings(5, true), "invalid ailment");
}
