/*
 * Supplies the game's fixed tables as read-only lists, each built by the first call that asks for
 * it and then shared by reference for the rest of the run. Building on first use avoids depending
 * on the order in which other source files initialise their globals. Several tables are parallel:
 * bonus names go with their descriptions, caddie level kinds with skill names, and four
 * achievement tables with one another. They are joined by position alone, so an entry inserted,
 * removed or moved in one must be matched in its partners.
 */
#include "game/core/AllGameConstants.h"

#include "game/core/HelperFunctions.h"

namespace game::AllGameConstants {

const std::vector<std::string>& TUTORIAL_SCENE_NAMES() {
    static const std::vector<std::string> v{"HomeTownTutorial", "GolfTutorialScene"};
    return v;
}

// Each amount is nine times the one before: 3500 * 9 = 31500 and 31500 * 9 = 283500.
const std::vector<int>& AVERAGE_GOLD_EARNED_PER_COURSE() {
    static const std::vector<int> v{3500, 31500, 283500};
    return v;
}

// Translates by position: entry 0 gives 1, entry 6 gives 7, and entry 7 gives
// WEAPON_INDEX_POSITION. The slot numbers start at 1, so a position cannot be used as a slot
// directly.
const std::vector<int>& ENUM_TO_EQUIP_INDEX() {
    // HELMET, BODY_ARMOR, GLOVES, RING, NECKLACE, GOLFCART, BALL, then SWORD (the first weapon).
    static const std::vector<int> v{1, 2, 3, 4, 5, 6, 7, WEAPON_INDEX_POSITION};
    return v;
}

const std::vector<std::string>& COURSE_SPECIFIC_BONUS_NAMES() {
    static const std::vector<std::string> v{"NONE", "Gold Bonus", "XP Bonus", "Battle Speed Bonus", "Item Find Bonus", "Item Rarity Bonus"};
    return v;
}

// Has the same six positions as COURSE_SPECIFIC_BONUS_NAMES. The constants' names are easy to
// cross over: "Item Find Bonus" at 4 shows ITEM_DROP_CHANCE_COURSE_INCREASE, while "Item Rarity
// Bonus" at 5 shows ITEM_FIND_COURSE_INCREASE.
const std::vector<std::string>& COURSE_SPECIFIC_BONUS_DESC() {
    using H = HelperFunctions;
    // The percentages come from the gameplay constants, so retuning a bonus also changes its text.
    // The wording is composed once and kept.
    static const std::vector<std::string> v{
        "NONE",
        "+" + H::ConvertFloatToPercentInt(GOLD_COURSE_INCREASE) + "% gold received from all enemies on this course",
        "+" + H::ConvertFloatToPercentInt(XP_COURSE_INCREASE) + "% XP received from all enemies on this course",
        "+" + H::ConvertFloatToPercentInt(BATTLE_SPEED_COURSE_INCREASE) + "% increase to maximum battle speed for this course",
        "+" + H::ConvertFloatToPercentInt(ITEM_DROP_CHANCE_COURSE_INCREASE) + "% chance of every enemy on this course dropping an additional item",
        "+" + H::ConvertFloatToPercentInt(ITEM_FIND_COURSE_INCREASE) + "% chance of items dropped from enemies on this course to be of rarity rare or higher",
    };
    return v;
}

// "NONE" holds position 0, so the three upgrades sit at 1 to 3 and a position equals the upgrade's
// ordinal.
const std::vector<std::string>& GLOBAL_COURSE_BONUS_DESCRIPTIONS() {
    using H = HelperFunctions;
    static const std::vector<std::string> v{
        "NONE",
        "+" + H::ConvertFloatToPercentInt(FIRST_UPGRADE_25_XP) + "% XP gained from all enemies on all courses",
        "+" + H::ConvertFloatToPercentInt(SECOND_UPGRADE_25_GOLD) + "% Gold gained from all enemies on all courses",
        "+" + H::ConvertFloatToPercentInt(THIRD_UPGRADE_50_BATTLE_SPEED) + "% Battle Speed gained on all courses",
    };
    return v;
}

// One entry for each of 40 levels, with level n at index n - 1. Every fifth level grants something
// other than a stat; the levels between are base or hidden stats, apart from level 1, which is
// HIRE.
const std::vector<CaddieTreeDataType>& CADDIE_TREE_STRUCTURE() {
    using K = CaddieTreeDataType;
    static const std::vector<CaddieTreeDataType> v{
        K::HIRE,       K::BASESTAT,   K::BASESTAT,   K::HIDDENSTAT, K::EQUIPMENT,          // 1-5
        K::BASESTAT,   K::HIDDENSTAT, K::BASESTAT,   K::HIDDENSTAT, K::PASSIVE,            // 6-10
        K::BASESTAT,   K::HIDDENSTAT, K::BASESTAT,   K::HIDDENSTAT, K::EQUIPMENT,          // 11-15
        K::BASESTAT,   K::HIDDENSTAT, K::BASESTAT,   K::HIDDENSTAT, K::EQUIPMENT,          // 16-20
        K::BASESTAT,   K::HIDDENSTAT, K::BASESTAT,   K::HIDDENSTAT, K::ROOM_EFFECTIVENESS, // 21-25
        K::BASESTAT,   K::HIDDENSTAT, K::BASESTAT,   K::HIDDENSTAT, K::EQUIPMENT,          // 26-30
        K::BASESTAT,   K::HIDDENSTAT, K::BASESTAT,   K::HIDDENSTAT, K::BALL_ABILITY,       // 31-35
        K::BASESTAT,   K::HIDDENSTAT, K::BASESTAT,   K::BASESTAT,   K::PASSIVE,            // 36-40
    };
    return v;
}

// Indexed by the numeric value of CaddieTreeDataType, so the order must follow that enum. Level
// 25, at index 24 of the tree, is ROOM_EFFECTIVENESS = 6, and entry 6 here is "Room Effectiveness
// Increased".
const std::vector<std::string>& CADDIE_TREE_SKILL_NAMING() {
    static const std::vector<std::string> v{"Base Stats Increased", "Hidden Stat Increased", "Equipment Upgrade", "Passive Gained",
                                            "Hiring Cost Decreased", "Ball Ability Tokens", "Room Effectiveness Increased"};
    return v;
}

// Ascending levels: 0, 1, then every fifth up to 40, the last level of the caddie tree.
const std::vector<int>& CADDIE_QUOTE_LEVEL_THRESHOLDS() {
    static const std::vector<int> v{0, 1, 5, 10, 15, 20, 25, 30, 35, 40};
    return v;
}

// The 24 positions identify the achievements across all four achievement tables. The first 14 are
// counted goals with thresholds; the last 10 are single feats without any.
const std::vector<std::string>& ACHIEVEMENT_TITLES() {
    static const std::vector<std::string> v{
        "Slay Monsters", "Complete Holes", "Complete Holes Under Par", "Slay Main-bosses", "Slay Mini-bosses", "Level up",
        "Holes in One", "Max out Caddie Level", "Legendary Drops", "Mythic Drops", "Set Drops", "Calendar Rewards",
        "Consecutive Login Days", "Complete Quests", "Not Even Close", "Mom Get the Camera", "I Like it Hard",
        "I Think I Left the Oven on", "Hole Trick", "Built Different", "Nice Balls", "I Didn't Want to Win Anways", "Mercy Rule",
        "Nice Ride"};
    return v;
}

// The {0} in the first 14 texts marks the place for a target number: with 100, entry 0 reads "Slay
// 100 monsters". The feats from position 14 on have no placeholder.
const std::vector<std::string>& ACHIEVEMENT_DESCRIPTIONS() {
    static const std::vector<std::string> v{
        "Slay {0} monsters",
        "Complete {0} holes",
        "Complete {0} holes under par",
        "Slay {0} main-bosses",
        "Slay {0} mini-bosses",
        "Level up {0} times",
        "Make {0} holes in one",
        "Max out {0} caddie's level",
        "Get {0} legendary Drops",
        "Get {0} mythic drops",
        "Get {0} set drops",
        "Collect {0} calendar rewards",
        "Login for {0} consecutive days",
        "Complete {0} quests",
        "Defeat a main-boss with only 1 party member left who is under 50% health",
        "Use the caddie ability Jump Putt to chip the ball into a hole",
        "Unlock a hardcore version of any course",
        "Leave a game before taking your first shot",
        "Make 3 hole in ones in a row",
        "Equip a legendary item or better in every slot except for golf cart and golf ball",
        "Unlock a legendary golf ball",
        "Quit battle at the boss fight at the 18th hole of any course",
        "Get your ball dropped into the hole after taking the maximum stroke count on a hole",
        "Unlock a legendary golf cart"};
    return v;
}

// Each row lists an achievement's targets in ascending order. Rows differ in length: levelling up
// and maxing caddies have five steps, the other counted goals four. Take the step count from the
// row itself.
const std::vector<std::vector<int64_t>>& ACHIEVEMENT_THRESHOLDS() {
    // The ten empty rows keep the feats at positions 14 to 23 aligned with their titles. Check
    // that a row is not empty before reading its first or last target.
    static const std::vector<std::vector<int64_t>> v{
        {100, 10000, 100000, 1000000}, {100, 1000, 10000, 100000}, {10, 100, 1000, 50000}, {1, 100, 1000, 10000},
        {100, 1000, 50000, 100000},    {10, 50, 100, 500, 1000},   {10, 100, 1000, 10000}, {1, 4, 10, 15, 20},
        {1, 10, 500, 10000},           {1, 10, 100, 500},          {1, 50, 500, 1000},     {5, 100, 500, 1000},
        {7, 10, 100, 365},             {10, 100, 1000, 10000},     {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    return v;
}

// Past-tense wording for the counted goals, with the same {0} placeholder. The ten empty strings
// stand at the feats' positions and keep this table as long as the others.
const std::vector<std::string>& ACHIEVEMENT_FULLY_FINISHED_FORMATTING() {
    static const std::vector<std::string> v{
        "Slain {0} monsters", "Completed {0} holes", "Completed {0} holes under par", "Slain {0} main-bosses", "Slain {0} mini-bosses",
        "Leveled up {0} times", "Made {0} holes in one", "Maxed out {0} caddie's level", "Got {0} legendary Drops",
        "Got {0} mythic drops", "Got {0} set drops", "Collected {0} calendar rewards", "Logged in for {0} consecutive days",
        "Completed {0} quests", "", "", "", "", "", "", "", "", "", ""};
    return v;
}

}  // namespace game::AllGameConstants
