// The stat split and the totals of owned stacks.
#include <gtest/gtest.h>

#include "game/items/ItemDataHolder.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// These tests check how an item's stat points are counted and divided between health, damage and
// mana. The fixture installs a fresh catalogue for each test, so an edit to an item or its rarity
// ends with that test. A split starts from base + perLevel * level points and shares them by the
// item's stat order and its build path; a stack's total is read through ItemDataHolder, which also
// answers for items that carry no stats.
class ItemStacks : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.Install();
    }
    itemtest::TestCatalogue catalogue;
};

struct SplitCase {
    int base, perLevel, level;
    ItemBuildPaths path;
    StatType secondOrder;
    int health, damage, mana;
};

TEST_F(ItemStacks, StatSplitFollowsTheTierGainsPathAndTemplate) {
    // Shares 0.5 / 0.3 / 0.2.
    const SplitCase cases[] = {
        {10, 5, 0, ItemBuildPaths::ATTACK_MAIN, StatType::DAMAGE, 5, 3, 2},
        {10, 5, 2, ItemBuildPaths::ATTACK_MAIN, StatType::DAMAGE, 3, 15, 2},
        {10, 5, 1, ItemBuildPaths::MANA_MAIN, StatType::DAMAGE, 2, 3, 10},
        {10, 5, 1, ItemBuildPaths::MANA_MAIN, StatType::MANA, 3, 2, 10},
        {10, 5, 2, ItemBuildPaths::ALL_EQUAL, StatType::DAMAGE, 9, 6, 5},
        // Exact halves go to the even neighbour: 2.5 -> 2, 1.5 -> 2.
        {5, 5, 0, ItemBuildPaths::HEALTH_MAIN, StatType::DAMAGE, 2, 2, 1},
        // A tier without level gains splits evenly at any level.
        {10, 0, 3, ItemBuildPaths::HEALTH_MAIN, StatType::DAMAGE, 5, 3, 2},
    };
    for (const SplitCase& c : cases) {
        EquippableItemTemplate shape;
        // The third entry is whichever of damage and mana is not second, so each stat appears
        // once. The path's stat changes places with the first: MANA_MAIN on health, damage, mana
        // gives mana 5, damage 3, health 2 of the 10 base points, and the 5 level points go to
        // mana as well.
        shape.StatOrder = {{{StatType::HEALTH, 1.0f}, {c.secondOrder, 0.0f}, {c.secondOrder == StatType::DAMAGE ? StatType::MANA : StatType::DAMAGE, 0.0f}}};
        catalogue.sword->LevelStatTemplate = &shape;
        LevelUpStatGains gains{c.base, c.perLevel};
        const Stats s = gains.GetItemStats(*catalogue.sword, c.path, c.level);
        SCOPED_TRACE(testing::Message() << "B" << c.base << " U" << c.perLevel << " L" << c.level << " path " << static_cast<int>(c.path));
        EXPECT_EQ(s.mMaxHealth, c.health);
        EXPECT_EQ(s.mDamage, c.damage);
        EXPECT_EQ(s.mMaxMana, c.mana);
        EXPECT_EQ(s.mMaxHealth + s.mDamage + s.mMaxMana, gains.GetTotalStats(c.level));
    }
    // The template is a local of the loop body, so the shared sword must not keep pointing at it.
    catalogue.sword->LevelStatTemplate = nullptr;
}

TEST_F(ItemStacks, ANonePathIsLoggedAndLeftUnsplit) {
    LevelUpStatGains gains{10, 5};
    const Stats s = gains.GetItemStats(*catalogue.sword, ItemBuildPaths::NONE, 2);
    EXPECT_FLOAT_EQ(s.mMaxHealth, 0.5f);
    EXPECT_TRUE(log().Contains("ERROR FOUND A NONE BUILD PATH!"));
}

TEST_F(ItemStacks, TotalsByKindAndTier) {
    auto total = [](Item* item, int level, int prestiges = 0) {
        return ItemDataHolder(item, 1, false, level, ItemBuildPaths::HEALTH_MAIN, prestiges, true).GetTotalStats();
    };
    EXPECT_EQ(total(catalogue.sword, 0), 10);
    EXPECT_EQ(total(catalogue.sword, 3), 25);
    // Negative totals mark kinds without stats, so they must not be read as points.
    EXPECT_EQ(total(catalogue.ball, 2), -1);
    EXPECT_EQ(total(catalogue.materials[0], 0), -2);
    EXPECT_EQ(total(catalogue.potion, 0), -3);
    catalogue.helmet->Rarity = Rarities::COSMETIC;  // no table lookup for a cosmetic
    EXPECT_EQ(total(catalogue.helmet, 4), 1);
    catalogue.helmet->Rarity = Rarities::RARE;
    // Tier = location (4) + prestiges; a tier the tables lack gives no points instead of a crash.
    EXPECT_EQ(ItemDataHolder(catalogue.sword, 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 2, true).CourseIndex(), 6);
    EXPECT_EQ(total(catalogue.sword, 0, 9), 0);
}

}  // namespace
