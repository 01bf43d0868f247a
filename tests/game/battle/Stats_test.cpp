/*
 * Checks how stat values add up, scale and truncate, and how an entity's hidden stats come from a
 * shared base table plus its own additions. HiddenStats is held against plain Stats on the same
 * figures, and its operators hand back a plain Stats. The entity tests follow a lazy order: the
 * own additions are set first, the first read resolves them into an array, and later changes go
 * through the add and remove calls. Tables are indexed by the HiddenStat value cast to int, with
 * ACCURACY at 0.
 */
#include <gtest/gtest.h>

#include "game/battle/EntityBaseHiddenStats.h"
#include "game/battle/EntityHiddenStats.h"
#include "game/battle/HiddenStats.h"

using namespace game;

namespace {

TEST(Stats, SumsTruncateTowardZero) {
    struct Case { Stats s; int raw; int withoutRegen; };
    // The regen share is truncated on its own and taken off the truncated sum. In the last row
    // 176.4 gives 176, and 176 less 5 gives 171, where truncating 170.9 would give 170. The second
    // row tells truncating from flooring: -1.5 gives -1, not -2.
    const Case cases[] = {
        {{10.6f, 0, 0, 0.6f}, 11, 11},
        {{-1.5f, 0, 0, 0}, -1, -1},
        {{100, 20.9f, 50, 5.5f}, 176, 171},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.s.RawStatGain(), c.raw);
        EXPECT_EQ(c.s.TotalStatWithouRegen(), c.withoutRegen);
        EXPECT_EQ(HiddenStats(c.s).RawStatGain(), c.raw);
    }
}

TEST(Stats, HiddenStatsComputeAsPlainStatsAndRoundTrip) {
    const HiddenStats h(100, 20, 50, 5);
    const Stats sum = h + Stats(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(sum.mMaxHealth, 101);
    EXPECT_FLOAT_EQ(sum.mRegenMana, 9);
    const Stats scaled = h * 0.5f;
    EXPECT_FLOAT_EQ(scaled.mDamage, 10);
    // The subtraction comes first: 20 less 10 is 10, doubled to 20.
    const Stats doubled = (h - Stats(0, 10, 0, 0)) * 2;
    EXPECT_FLOAT_EQ(doubled.mDamage, 20);
    EXPECT_FLOAT_EQ(static_cast<float>(h.mMaxMana), 50);
    EXPECT_NE(h.mMaxHealth.encryptionKey, h.mDamage.encryptionKey);
}

TEST(Stats, BaseTableHoldsTheNamedValuesFlagsAndTexts) {
    auto a = EntityBaseHiddenStats::GetBaseHiddenStats();
    EXPECT_FLOAT_EQ(a[static_cast<int>(HiddenStat::ACCURACY)], 0.95f);
    EXPECT_FLOAT_EQ(a[static_cast<int>(HiddenStat::EVASION)], 0.025f);
    EXPECT_FLOAT_EQ(a[static_cast<int>(HiddenStat::CRITICAL_CHANCE)], 0.05f);
    EXPECT_FLOAT_EQ(a[static_cast<int>(HiddenStat::CRITICAL_BOOST)], 0.5f);
    EXPECT_FLOAT_EQ(a[static_cast<int>(HiddenStat::ADRENALINE)], 0.0f);
    a[0] = 7;  // a fresh array each call
    EXPECT_FLOAT_EQ(EntityBaseHiddenStats::GetBaseHiddenStats()[0], 0.95f);

    EXPECT_TRUE(EntityBaseHiddenStats::ResetsOnAttack(HiddenStat::ACCURACY));
    EXPECT_TRUE(EntityBaseHiddenStats::ResetsOnAttack(HiddenStat::HEALTHY_ENERGY));
    EXPECT_FALSE(EntityBaseHiddenStats::ResetsOnAttack(HiddenStat::EVASION));
    EXPECT_FALSE(EntityBaseHiddenStats::ResetsOnAttack(HiddenStat::LIFE_LINE));
    int abilityCounted = 0;
    // A bool adds as 0 or 1, so the total also notices a changed flag on a stat not named above.
    for (bool f : EntityBaseHiddenStats::DoesStatResetOnAttack) abilityCounted += f;
    EXPECT_EQ(abilityCounted, 19);

    EXPECT_EQ(EntityBaseHiddenStats::Name(HiddenStat::CRITICAL_BOOST), "Critical Bonus");
    EXPECT_EQ(EntityBaseHiddenStats::Name(HiddenStat::HEALTHY_ENERGY), "Health Energy");
    EXPECT_EQ(EntityBaseHiddenStats::HiddenStatDescription[static_cast<int>(HiddenStat::REFLECTION)],
              "Chance an attack is returned to the attacker at 50% damage");
    EXPECT_EQ(EntityBaseHiddenStats::HiddenStatDescription[static_cast<int>(HiddenStat::ADRENALINE)],
              "When below 35% health gain increased damage and healing");
}

TEST(Stats, EntitySetResolvesLazilyOnceWithItsOwnAdditions) {
    EntityHiddenStats set;
    set.EntityUniqueHiddenStats.HiddenStats = {{HiddenStat::ACCURACY, 0.03f}, {HiddenStat::AEGIS, 0.2f}};
    EXPECT_FALSE(set.statsInited);
    // The first read resolves the set: base 0.95 plus the own 0.03.
    EXPECT_FLOAT_EQ(set.GetSpecificHiddenStat(0), 0.98f);
    EXPECT_TRUE(set.statsInited);
    // A later change of the own list is not seen until added or resolved afresh.
    set.EntityUniqueHiddenStats.HiddenStats.clear();
    EXPECT_FLOAT_EQ(set.GetSpecificHiddenStat(static_cast<int>(HiddenStat::AEGIS)), 0.2f);
    // Both calls change the resolved array: AEGIS goes from 0.2 to 0.3 and ACCURACY from 0.98 to
    // 0.48.
    set.AddToSpecificStats({{{HiddenStat::AEGIS, 0.1f}}});
    set.RemoveSpecificStats({{{HiddenStat::ACCURACY, 0.5f}}});
    HiddenStatArray out;
    set.GetAllHiddenStats(out);
    EXPECT_FLOAT_EQ(out[static_cast<int>(HiddenStat::AEGIS)], 0.3f);
    EXPECT_FLOAT_EQ(out[0], 0.48f);
    EXPECT_FLOAT_EQ(out[static_cast<int>(HiddenStat::EVASION)], 0.025f);
}

TEST(Stats, UniqueStatsKeepOnlyPositiveEntries) {
    EntityHiddenStats set;
    std::array<float, HIDDEN_STAT_COUNT> values{};
    // One negative, one positive and the rest zero, so just index 8 may reach the list.
    values[3] = -0.2f;
    values[8] = 0.1f;
    set.SetUniqueHiddenStats(values);
    ASSERT_EQ(set.EntityUniqueHiddenStats.HiddenStats.size(), 1u);
    EXPECT_EQ(set.EntityUniqueHiddenStats.HiddenStats[0].Stat, HiddenStat::CRITICAL_CHANCE);
    EXPECT_FLOAT_EQ(set.EntityUniqueHiddenStats.HiddenStats[0].HiddenStatValue, 0.1f);
    // Setting the list does not resolve it; that waits for the first read.
    EXPECT_FALSE(set.statsInited);
}

TEST(Stats, TutorialStatsAlwaysHit) {
    const HiddenStatArray t = EntityHiddenStats::TutorialStats();
    EXPECT_FLOAT_EQ(t[0], 200.0f);
    // Starts at 1 because index 0 is accuracy, the one value that is not zero.
    for (int i = 1; i < HIDDEN_STAT_COUNT; ++i) EXPECT_FLOAT_EQ(t[i], 0.0f);
}

}  // namespace
