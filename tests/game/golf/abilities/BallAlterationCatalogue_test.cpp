/*
 * Checks the catalogue's arithmetic and lookups without a scene: what a loadout costs in tokens
 * and shot cooldown, which alteration a battle index means, and how records are resolved, adopted
 * and stored. A loadout record holds indexes and levels, and the catalogue turns them into costs
 * and values by looking up rows. The row costs differ in size, so a total shows which rows went
 * into it. Each test builds its own Fixture, so changes to rows or records do not carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/golf/abilities/BallAlterationCatalogue.h"

using namespace game;

namespace {

BallAlterationLevel Axis(std::vector<AlterationLevel> rows) {
    BallAlterationLevel a;
    a.alterationLevels = std::move(rows);
    return a;
}

// Costs grow by powers of ten, so a sum can be read back: 5 + 100 + 10000 is base 5, effectiveness
// row 2 and duration row 1. Duration row 0 has a cost of 1000 and a cooldown of 9, which would
// stand out if it were ever counted.
BuffDebuffAlterations Timed(int base) {
    BuffDebuffAlterations b;
    b.effectiveness = Axis({{base, 0.1f, 1.0f}, {10, 0.2f, 0.5f}, {100, 0.3f, 0.25f}});
    b.durations = Axis({{1000, 2.0f, 9.0f}, {10000, 3.0f, 0.5f}});
    return b;
}

// Abilities with base cooldowns 1 and 2, 34 buffs and debuffs, 2 heals, 5 ailments, 7 misc.
struct Fixture {
    // The abilities are declared before the catalogue that points at them, so they are destroyed
    // after it.
    BallAbility jump, smash;
    BallAlterationCatalogue c;
    Fixture() {
        // The cooldown sum takes unlockIndex as the ability's base; jump keeps the default of 1.
        smash.unlockIndex = 2;
        c.BallAbilities = {engine::AssetRef<BallAbility>("jump"), engine::AssetRef<BallAbility>("smash")};
        c.BallAbilities[0].Bind(&jump);
        c.BallAbilities[1].Bind(&smash);
        for (int i = 0; i < 34; ++i) {
            c.BuffAlterations.BuffOrDebuffAlterations.push_back(Timed(i));
            // A debuff's base cost equals its battle index, for example 112 for debuff 12, so the
            // total shows which entry was read.
            c.DebuffAlterations.BuffOrDebuffAlterations.push_back(Timed(100 + i));
        }
        for (int i = 0; i < 2; ++i) {
            HealManaHealAlterations h;
            h.effectiveness = Axis({{3, 0.5f, 1.0f}, {4, 0.75f, 0.5f}});
            h.alterationName = i == 0 ? "Heal" : "Mana Heal";
            c.healManaAlterations.push_back(h);
        }
        for (int i = 0; i < 5; ++i) {
            AilmentAlterations a;
            // Assigns just the part shared with buffs and debuffs; the ailment's own fields keep
            // their defaults.
            static_cast<BuffDebuffAlterations&>(a) = Timed(500 + i);
            a.alterationName = "Ailment " + std::to_string(i);
            c.ailmentAlterations.push_back(a);
        }
        for (int i = 0; i < 7; ++i) {
            MiscAlterations m;
            m.effectiveness = Axis({{1, 0.1f, 0.5f}, {2, 0.2f, 0.25f}});
            c.miscAlterations.push_back(m);
        }
        AbilityUpgradeAlterations u;
        u.iterationUpgrades = {Axis({{7, 1.0f, 0.3f}, {8, 1.5f, 0.25f}}), Axis({{9, 2.0f, 0.2f}})};
        // One entry per ability, so an option's price depends on which ability the loadout holds.
        c.upgradeAlterations = {u, u};
    }
};

}  // namespace

TEST(BallAlterationCatalogue, EmptyLoadoutCostsNothingAndResolvesToDefaults) {
    Fixture f;
    BallAbilityData empty;
    EXPECT_EQ(f.c.CalculateSlotTokenCost(empty), 0);
    EXPECT_EQ(f.c.CalculateSlotShotCooldown(empty), 0);
    // No records were loaded, so this resolves the catalogue's own empty ones. An empty loadout or
    // slot is marked by -1, not 0, because 0 is a valid index.
    BallAbilitySerializeData out = f.c.SerializeBallAbilityData();
    for (const auto& entry : out.BallAbilities) {
        EXPECT_EQ(entry.ballAbilityCooldown, -1);
        for (const auto& slot : entry.BallAlterations) {
            EXPECT_EQ(slot.GetAlterationIndex(), -1);
            EXPECT_TRUE(slot.GetAlterationUpgrades().empty());
        }
    }
}

TEST(BallAlterationCatalogue, BuffTokenCostCountsBaseRowAndLevelledRowsButNeverDurationRowZero) {
    Fixture f;
    struct Case { std::vector<int> levels; int tokens; float cooldown; };
    const Case cases[] = {
        {{0, 0}, 5, 1.0f},                  // E.row[0] only
        {{2, 1}, 5 + 100 + 10000, 1.75f},   // E.row[0] + E.row[2] + D.row[1]
        {{1, 0}, 5 + 10, 1.5f},
        {{0, 1}, 5 + 10000, 1.5f},
    };
    // Buff 5 has a base cost of 5. For the levels {2, 1} the cooldown is 1.0 + 0.25 + 0.5 = 1.75,
    // adding up the same rows as the tokens.
    const BuffDebuffAlterations& buff = f.c.BuffAlterations.BuffOrDebuffAlterations[5];
    for (const Case& k : cases) {
        EXPECT_EQ(buff.GetCurrentTotalTokenCost(k.levels), k.tokens);
        EXPECT_FLOAT_EQ(buff.GetCurrentCooldownCost(k.levels), k.cooldown);
    }
    // The arguments are axis, then level. Row 0 is charged through the total and not as a level,
    // so level 0 gives 0 here although the row's cost is 5.
    EXPECT_EQ(buff.GetTokenCost(0, 0), 0);
    EXPECT_EQ(buff.GetTokenCost(0, 2), 100);
    EXPECT_EQ(buff.GetTokenCost(1, 1), 10000);
    EXPECT_EQ(f.c.healManaAlterations[0].GetTokenCost(7, 1), 4);  // heal ignores the axis
}

TEST(BallAlterationCatalogue, LoadoutSumsAndResolvedCopy) {
    Fixture f;
    // A reference to the stored record, so what is set here is what SerializeBallAbilityData
    // resolves below. A copy would leave the resolved data empty.
    BallAbilityData& l = f.c.SaveBallAbilityData()[0];
    l.SetAlterationIndex(BallAlterationSlots::MAIN_BALL_ABILITY, 1);
    l.SetAlterationIndex(BallAlterationSlots::BATTLE, 112);
    l.SetAllUpgradeData(BallAlterationSlots::BATTLE, {1, 1});
    l.SetAlterationIndex(BallAlterationSlots::MISC_1, 3);
    l.SetAllUpgradeData(BallAlterationSlots::MISC_1, {1});
    l.SetAlterationIndex(BallAlterationSlots::ABILITY_UPGRADE_1, 0);
    l.SetAllUpgradeData(BallAlterationSlots::ABILITY_UPGRADE_1, {1});

    // debuff 12: 112 + 10 + 10000; misc: 1 + 2; upgrade option 0 at level 1: row 1 alone (8).
    EXPECT_EQ(f.c.CalculateSlotTokenCost(l), 112 + 10 + 10000 + 3 + 8);
    // 2 + (1 + 0.5 + 0.5) + (0.5 + 0.25) + 0.25 = 5.0
    EXPECT_EQ(f.c.CalculateSlotShotCooldown(l), 5);

    BallAbilitySerializeData out = f.c.SerializeBallAbilityData();
    const auto& e = out.BallAbilities[0];
    EXPECT_EQ(e.ballAbilityCooldown, 5);
    EXPECT_EQ(e.BallAlterations[0].GetAlterationIndex(), 1);
    // Levels are replaced by their rows' values: effectiveness row 1 gives 0.2 and duration row 1
    // gives 3.0.
    EXPECT_EQ(e.BallAlterations[1].GetAlterationUpgrades(), (std::vector<float>{0.2f, 3.0f}));
    EXPECT_EQ(e.BallAlterations[2].GetAlterationUpgrades(), (std::vector<float>{0.2f}));
    EXPECT_EQ(e.BallAlterations[4].GetAlterationUpgrades(), (std::vector<float>{1.5f}));
    EXPECT_EQ(e.BallAlterations[5].GetAlterationIndex(), -1);
    EXPECT_EQ(out.BallAbilities[1].ballAbilityCooldown, -1);
}

TEST(BallAlterationCatalogue, ShotCooldownRoundsDownTowardMinusInfinity) {
    Fixture f;
    // The negative case tells rounding down from cutting off the fraction, which would turn -0.5
    // into 0.
    struct Case { float upgradeCooldown; int expected; };
    // base 1 + misc row 0 (0.5) + option row 0
    for (Case k : {Case{1.1f, 2}, Case{-2.0f, -1}}) {
        // Overwrites the same row on each pass, so the first value does not add to the second.
        f.c.upgradeAlterations[0].iterationUpgrades[0].alterationLevels[0].shotCooldown = k.upgradeCooldown;
        BallAbilityData l;
        l.SetAlterationIndex(BallAlterationSlots::MAIN_BALL_ABILITY, 0);
        l.SetAlterationIndex(BallAlterationSlots::MISC_2, 0);
        l.SetAllUpgradeData(BallAlterationSlots::MISC_2, {0});
        l.SetAlterationIndex(BallAlterationSlots::ABILITY_UPGRADE_2, 0);
        l.SetAllUpgradeData(BallAlterationSlots::ABILITY_UPGRADE_2, {0});
        EXPECT_EQ(f.c.CalculateSlotShotCooldown(l), k.expected) << k.upgradeCooldown;  // 2.6 -> 2, -0.5 -> -1
    }
}

TEST(BallAlterationCatalogue, BattleIndexLookups) {
    Fixture f;
    EXPECT_EQ(f.c.GetBattleAlteration(201)->GetName(), "Mana Heal");
    EXPECT_EQ(f.c.GetBattleAlteration(302)->GetName(), "Ailment 2");
    // Buffs start at 0, debuffs at 100, heals at 200 and ailments at 300. The pointers are
    // compared because the lookup returns the catalogue's own entry, and an index past its group,
    // such as 399, gives null.
    EXPECT_EQ(f.c.GetBattleAlteration(112), &f.c.DebuffAlterations.BuffOrDebuffAlterations[12]);
    EXPECT_EQ(f.c.GetBattleAlteration(12), &f.c.BuffAlterations.BuffOrDebuffAlterations[12]);
    EXPECT_EQ(f.c.GetBattleAlteration(399), nullptr);
    // A buff has effectiveness and duration, a heal effectiveness alone.
    EXPECT_EQ(f.c.GetBattleAlterationData(3).axes.size(), 2u);
    EXPECT_EQ(f.c.GetBattleAlterationData(200).axes.size(), 1u);
    EXPECT_EQ(f.c.GetAlterationBase(0, 6, BallAbilityData{}), nullptr);
    EXPECT_EQ(f.c.GetAlterationBase(0, 0, BallAbilityData{})->GetMaxAllowedCount(), 1);
}

TEST(BallAlterationCatalogue, OfferedBattleListSkipsTheFiveHiddenStats) {
    Fixture f;
    std::vector<int> battle = f.c.GetIndexesOfType(1);
    // 34 buffs and 34 debuffs less five each make 58, and 2 heals and 5 ailments bring it to 65.
    // Heals lead the list and ailments follow, so position 2 is 300.
    ASSERT_EQ(battle.size(), 65u);
    EXPECT_EQ(battle[0], 200);
    EXPECT_EQ(battle[2], 300);
    for (int skipped : {4, 5, 6, 7, 20}) {
        EXPECT_EQ(std::count(battle.begin(), battle.end(), skipped), 0);
        EXPECT_EQ(std::count(battle.begin(), battle.end(), 100 + skipped), 0);
    }
    // The sprite list has to skip the same stats, or a position would pair an index with another
    // alteration's picture.
    EXPECT_EQ(f.c.GetSpritesOfType(1).size(), 65u);
    EXPECT_EQ(f.c.GetIndexesOfType(2).size(), 7u);
    EXPECT_TRUE(f.c.GetIndexesOfType(4).empty());
}

TEST(BallAlterationCatalogue, StoredLoadoutsAreAdoptedAndAnEmptyArrayGivesThreeFreshOnes) {
    Fixture f;
    std::vector<BallAbilityData> stored(3);
    stored[1].SetAlterationIndex(BallAlterationSlots::MAIN_BALL_ABILITY, 0);
    f.c.LoadBallAbilityData(&stored);
    // The addresses match because the vector is adopted and not copied, so its owner has to keep
    // it alive while the catalogue uses it. An empty one is left alone, and the catalogue uses
    // three records of its own.
    EXPECT_EQ(&f.c.SaveBallAbilityData(), &stored);
    std::vector<BallAbilityData> none;
    f.c.LoadBallAbilityData(&none);
    EXPECT_EQ(f.c.SaveBallAbilityData().size(), 3u);
    EXPECT_NE(&f.c.SaveBallAbilityData(), &none);
}

TEST(BallAbilityData, StoredFieldNamesRoundTrip) {
    BallAbilityData d;
    d.SetAlterationIndex(BallAlterationSlots::BATTLE, 301);
    // Sets axis 1 on a slot that has no levels yet. The list grows to reach it and the gap is
    // filled with 0, giving {0, 2}.
    d.SetUpgradeData(BallAlterationSlots::BATTLE, 1, 2);
    nlohmann::json j = d;
    // These names are the stored format, and a slot is found by its place in the array, 1 for the
    // battle slot. Renaming a key or reordering the slots would change how existing records are
    // read.
    EXPECT_EQ(j["alterations"][1]["alterationIndex"], 301);
    EXPECT_EQ(j["alterations"][1]["alterationUpgradeLevels"], nlohmann::json::array({0, 2}));
    BallAbilityData back = j.get<BallAbilityData>();
    EXPECT_EQ(back.GetSpecificAlteration(BallAlterationSlots::BATTLE).GetAlterationLevels(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(back.GetSpecificAlteration(BallAlterationSlots::MISC_1).IsEmpty());
}
