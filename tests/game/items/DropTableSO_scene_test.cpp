// Loot rolls: the weights, the number of weighted drops, the rarity walk with its cap, the
// guaranteed drops and the item counters, on small tables built here.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "game/core/RandomNumber.h"
#include "game/items/DropTableSO.h"
#include "game/progression/PlayerProgressData.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Starts with no chance-based rolls and very high weight limits, so a test sees only the drops and
// weights it sets up itself.
class DropTable : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RandomNumber::SetSeedSource([](const std::string&) { return 11u; });
        table.id = "test_table";
        table.dropTemplateData = &templ;
        templ.BaseDropRolls = 0;
        // Lifts the limits well above the weights used here; the one test of clipping lowers a
        // limit itself.
        for (auto& max : templ.MaxWeights) max.mWeights.fill(100000);
    }
    void TearDown() override {
        RandomNumber::SetSeedSource({});
        EngineTest::TearDown();
    }

    // The table holds plain pointers while owned keeps the items alive, and these stay valid as
    // the vector grows because only the unique_ptrs move. The list is sorted again after each
    // addition, so rarities may be added in any order.
    Item* Add(Rarities r) {
        auto item = std::make_unique<EquippableItems>();
        item->Rarity = r;
        table.DropTableItems.push_back(item.get());
        owned.push_back(std::move(item));
        table.SortItemList();
        return owned.back().get();
    }
    // Sets the weights of the first row only, one for each rarity in enum order: index 0 is
    // COMMON, 2 RARE, 4 LEGENDARY, 6 MYTHIC and 7 COSMETIC.
    void Weights(std::array<int, 8> w) { templ.BaseWeights[0].mWeights = w; }
    // Asks for rolls x dropsEach drops in total and counts them by rarity. The sum can be lower,
    // since a drop whose rarity has no items is skipped. The number of drops stays set on the
    // template after the call.
    std::map<Rarities, int> RollRarities(int rolls, int dropsEach) {
        templ.GuranteedDropRolls = dropsEach;
        std::map<Rarities, int> seen;
        for (int i = 0; i < rolls; ++i)
            for (Item* item : table.GenerateDrops(DropRollInputs{})) ++seen[item->Rarity];
        return seen;
    }
    double MeanDrops(const DropRollInputs& in, int rolls) {
        int total = 0;
        for (int i = 0; i < rolls; ++i) total += table.CalculateNumberOfItemDrops(in);
        return static_cast<double>(total) / rolls;
    }

    DropTableTemplateData templ;
    DropTableSO table;
    std::vector<std::unique_ptr<Item>> owned;
};

// The share does not rise evenly: 20 and 30 under par both give 0.2, 31 and 40 both give 0.3, and
// anything below 10 gives nothing.
TEST_F(DropTable, UnderParShareOfTheDropChanceRoundsToOneDecimal) {
    const std::pair<int, float> cases[] = {{-20, 0.0f}, {0, 0.0f}, {9, 0.0f}, {10, 0.1f}, {19, 0.1f},
                                           {20, 0.2f},  {30, 0.2f}, {31, 0.3f}, {40, 0.3f}};
    for (auto [under, share] : cases) EXPECT_FLOAT_EQ(DropTableSO::UnderParDropBonus(under), share) << under << " under par";
}

// With a base of 100 and an increase of 0.5, 20 under par counts as two steps: 100 x (1 + 2 x 0.5)
// = 200. In golf-only play 20 gives no step and 50 gives one, for 150, and a rare boost of 1 adds
// 25 instead of 50. The rarity bonus adds its own share directly.
TEST_F(DropTable, WeightsGrowWithUnderParAndBoostsSlowerInGolfOnlyPlay) {
    Weights({100, 0, 0, 0, 0, 0, 0, 0});
    templ.RarityIncrease.mIncreases[0] = 0.5f;
    struct Case {
        bool justGolf;
        int under;
        float rare;
        float rarityBonus;
        int weight;
    };
    const Case cases[] = {
        {false, 9, 0, 0, 100},    {false, 20, 0, 0, 200},   {true, 20, 0, 0, 100}, {true, 50, 0, 0, 150},
        {false, 0, 1.0f, 0, 150}, {true, 0, 1.0f, 0, 125},  {false, 0, 0, 0.25f, 125},
        // Strokes over par take the increase below zero; the weight stops at nothing.
        {false, -30, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DropRollInputs in;
        in.justGolf = c.justGolf;
        in.underPar = c.under;
        in.rareDropBoost = c.rare;
        in.rarityBonus = c.rarityBonus;
        table.CalculateNewRarityWeights(in);
        EXPECT_EQ(table.ItemWeights[0].GetWeight(), c.weight) << c.justGolf << " " << c.under << " " << c.rare;
    }
    // 20 under par would again give 200, so the result of 120 can only come from the limit.
    templ.MaxWeights[0].mWeights[0] = 120;
    DropRollInputs in;
    in.underPar = 20;
    table.CalculateNewRarityWeights(in);
    EXPECT_EQ(table.ItemWeights[0].GetWeight(), 120);
}

// Bounds of 1 and 3 give one or two pieces and never three, while equal bounds still give one.
// Over 200 rolls both counts must show up and no other may.
TEST_F(DropTable, GuaranteedDropsExcludeTheUpperBoundAndAreNotCounted) {
    Item* one = Add(Rarities::COMMON);
    Item* some = Add(Rarities::RARE);
    table.GuranteedDrops = {{one, 1, 1}, {some, 1, 3}};
    // The counter is kept by a shared instance, so it is compared with its value before the rolls
    // and not with zero.
    const int64_t before = PlayerProgressData::Instance()->GetIndividualProgrssData(PlayerProgressDataTypes::COMMON_ITEMS_OWNED);
    std::map<int, int> counts;
    for (int i = 0; i < 200; ++i) {
        std::vector<Item*> drops = table.GenerateDrops(DropRollInputs{});
        ASSERT_FALSE(drops.empty());
        EXPECT_EQ(std::count(drops.begin(), drops.end(), one), 1);
        ++counts[static_cast<int>(std::count(drops.begin(), drops.end(), some))];
        EXPECT_EQ(table.dropList, drops);
    }
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[2], 0);
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(PlayerProgressData::Instance()->GetIndividualProgrssData(PlayerProgressDataTypes::COMMON_ITEMS_OWNED), before);
}

TEST_F(DropTable, ChanceAboveEightTenthsSpendsWholeRollsFirst) {
    templ.BasePercentDropRate = 0.1f;
    templ.BaseDropRolls = 3;
    DropRollInputs in;
    in.findBonus = 1.9f;  // c = 2.0: two rolls at 0.8, the third at 0.1 + 0.4 x 0.1
    // Each roll at 0.8 uses up that much of the chance: 2.0 - 0.8 - 0.8 leaves 0.4 for the third.
    // The mean is 1.74, and 0.03 is about six standard errors over 20000 tries.
    EXPECT_NEAR(MeanDrops(in, 20000), 0.8 + 0.8 + 0.14, 0.03);

    // Exactly 0.8 stays out of the loop: one roll at 0.5 + 0.8 x 0.5 rather than at 0.8.
    templ.BasePercentDropRate = 0.5f;
    templ.BaseDropRolls = 1;
    in.findBonus = 0.3f;
    // Compares the floats exactly, because a sum just above the limit would take the other branch
    // and give a mean near 0.8 instead of 0.5 + 0.8 x 0.5 = 0.9.
    ASSERT_EQ(0.5f + 0.3f, DropTableSO::GUARANTEED_ROLL_CHANCE);
    EXPECT_NEAR(MeanDrops(in, 20000), 0.9, 0.02);

    templ.GuranteedDropRolls = 2;
    in.guranteedDropBoost = 1;
    templ.BaseDropRolls = 0;
    // Two guaranteed rolls plus one from the boost make 3. With no base rolls left, the drop
    // chance plays no part.
    EXPECT_EQ(table.CalculateNumberOfItemDrops(in), 3);
}

TEST_F(DropTable, RarityCapTakesTheShareOfRaritiesAboveIt) {
    Add(Rarities::COMMON);
    // Nothing above RARE has a weight: the cap is EPIC without EPIC items and is never reached.
    Weights({50, 0, 50, 0, 0, 0, 0, 0});
    Add(Rarities::RARE);
    EXPECT_EQ(table.RarityCap(0), Rarities::EPIC);
    std::map<Rarities, int> seen = RollRarities(100, 4);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[Rarities::COMMON], 0);
    EXPECT_GT(seen[Rarities::RARE], 0);

    // MYTHIC has weight but no items: its share goes to the cap, LEGENDARY.
    Add(Rarities::LEGENDARY);
    Weights({10, 0, 0, 0, 10, 0, 1000, 0});
    EXPECT_EQ(table.RarityCap(0), Rarities::LEGENDARY);
    seen = RollRarities(100, 4);
    // Of 400 drops, the cap takes its own weight of 10 and MYTHIC's 1000 out of 1020, or about
    // 396; COMMON gets the rest.
    EXPECT_GT(seen[Rarities::LEGENDARY], 350);
    EXPECT_EQ(seen.count(Rarities::MYTHIC), 0u);

    // A zero total makes every weighted drop the cap (EPIC when nothing above has weight).
    Weights({0, 0, 0, 0, 0, 0, 0, 0});
    Add(Rarities::EPIC);
    seen = RollRarities(10, 2);
    // 10 rolls of 2 drops give 20, and all of them must be the cap.
    EXPECT_EQ(seen[Rarities::EPIC], 20);
}

// The empty rarity lies below the cap, so its share is not passed on. RARE is picked about 99
// times in 100, and those drops vanish, leaving far fewer than the 150 asked for.
TEST_F(DropTable, RarityWithWeightButNoItemsSkipsThatDropInsteadOfFailing) {
    Add(Rarities::COMMON);
    Weights({10, 0, 1000, 0, 0, 0, 0, 0});  // RARE, below the cap, holds nothing
    const std::map<Rarities, int> seen = RollRarities(50, 3);
    EXPECT_EQ(seen.count(Rarities::RARE), 0u);
    EXPECT_LT(seen.at(Rarities::COMMON), 150);
}

TEST_F(DropTable, WeightedDropsCountByRarityAndCosmeticsCountNothing) {
    PlayerProgressData* counters = PlayerProgressData::Instance();
    auto count = [&](PlayerProgressDataTypes t) { return counters->GetIndividualProgrssData(t); };
    Add(Rarities::MYTHIC);
    Weights({0, 0, 0, 0, 0, 0, 1, 0});
    const int64_t mythic = count(PlayerProgressDataTypes::MYTHIC_ITEMS_OWNED);
    RollRarities(1, 3);
    EXPECT_EQ(count(PlayerProgressDataTypes::MYTHIC_ITEMS_OWNED), mythic + 3);

    // Empties only the table's list; the earlier item stays alive in owned. Cosmetics then drop as
    // usual, but neither the MYTHIC nor the COMMON counter may move.
    table.DropTableItems.clear();
    Add(Rarities::COSMETIC);
    Weights({0, 0, 0, 0, 0, 0, 0, 1});
    const int64_t commons = count(PlayerProgressDataTypes::COMMON_ITEMS_OWNED);
    EXPECT_EQ(RollRarities(1, 2)[Rarities::COSMETIC], 2);
    EXPECT_EQ(count(PlayerProgressDataTypes::MYTHIC_ITEMS_OWNED), mythic + 3);
    EXPECT_EQ(count(PlayerProgressDataTypes::COMMON_ITEMS_OWNED), commons);
}

}  // namespace
