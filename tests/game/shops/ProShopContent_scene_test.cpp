// The checked-in pro-shop content: every tier an item can reach has every price and yield the shop
// looks up, the trades resolve, and a price naming a missing material fails the load by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/items/ItemCatalogueContent.h"
#include "game/shops/ProShopTradeObject.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Loads the real item and trade files from the source tree and checks that the tables the shop
// indexes by tier, rarity and level are complete and that their material names resolved. The
// fixture loads the item catalogue afresh for each test; the trades are then resolved against it,
// and the last test loads a spoiled copy to see the failure reported.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";
constexpr int LAST_TIER = 6;

class ProShopContent : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::LoadResult result;
        items = ItemCatalogueContent::LoadFrom(kContent / "items", result);
        ASSERT_TRUE(items) << result.message;
    }
    std::unique_ptr<ItemCatalogueContent> items;
};

TEST_F(ProShopContent, EveryTierHasEveryPriceAndYieldTheShopReads) {
    ASSERT_GT(items->tiers.size(), static_cast<size_t>(LAST_TIER));
    for (int t = 0; t <= LAST_TIER; ++t) {
        const ProShopItemData& tier = items->tiers[static_cast<size_t>(t)];
        // These sizes are asserted, not just expected, because the loop below indexes the tables
        // by rarity.
        ASSERT_EQ(tier.ItemUpgradeData.ItemUpgradeCosts.size(), static_cast<size_t>(RARITY_COUNT)) << "tier " << t;
        ASSERT_EQ(tier.ItemReforgeCostData.ItemReforgeCost.size(), static_cast<size_t>(RARITY_COUNT)) << "tier " << t;
        ASSERT_EQ(tier.ItemScrapData.ItemScrapAmounts.size(), static_cast<size_t>(RARITY_COUNT)) << "tier " << t;
        for (int r = 0; r < RARITY_COUNT; ++r) {
            // The highest level follows the rarity, up to 4. Rarity 2 needs two upgrade prices,
            // for 0 to 1 and 1 to 2, but three scrap yields, since an item at level 0 can be
            // scrapped too. Rarity 0 has no upgrades and one yield.
            const size_t maxLevel = static_cast<size_t>(std::clamp(r, 0, 4));
            const auto& upgrades = tier.ItemUpgradeData.ItemUpgradeCosts[static_cast<size_t>(r)].UpgradeCost;
            EXPECT_EQ(upgrades.size(), maxLevel) << "tier " << t << " rarity " << r;
            EXPECT_EQ(tier.ItemReforgeCostData.ItemReforgeCost[static_cast<size_t>(r)].UpgradeCost.size(), 2u);
            const auto& levels = tier.ItemScrapData.ItemScrapAmounts[static_cast<size_t>(r)].MatAmount;
            EXPECT_EQ(levels.size(), maxLevel + 1) << "tier " << t << " rarity " << r;
            for (const PurchaseCost& price : upgrades)
                for (const MaterialCostAmounts& entry : price) EXPECT_TRUE(entry.mat) << entry.item;
            for (const ScrapData& level : levels)
                for (const ScrapAmounts& entry : level) {
                    // A null pointer here means the id did not resolve, so the id is printed.
                    EXPECT_TRUE(entry.MaterialToGiveBack) << entry.materialId;
                    EXPECT_LE(entry.lowerBound, entry.upperBound);
                }
        }
    }
}

TEST_F(ProShopContent, TheTradesResolveAndRandomOnesGiveEquipment) {
    engine::LoadResult result;
    auto trades = ProShopTradeContent::LoadFrom(kContent / "shops" / "trades.json", *items, result);
    ASSERT_TRUE(trades) << result.message;
    ASSERT_FALSE(trades->trades.empty());
    // Guards against the check in the loop passing only because no trade was random.
    bool anyRandom = false;
    for (const auto& t : trades->trades) {
        EXPECT_FALSE(t->RewardList.empty()) << t->id;
        for (const MaterialCostAmounts& e : t->TradeCost) EXPECT_TRUE(e.mat) << t->id;
        anyRandom |= t->SelectRandomReward;
        if (t->SelectRandomReward) {
            EXPECT_TRUE(t->HasMultiItemSprite()) << t->id;
        }
    }
    EXPECT_TRUE(anyRandom);
}

TEST_F(ProShopContent, APriceNamingAMissingMaterialFailsTheLoadByName) {
    testing_support::TempDir dir;
    // Starts from the real content so that the added file is the only thing that can break the
    // load.
    std::filesystem::copy(kContent / "items", dir.path() / "items");
    {
        // The inner block closes the stream, so the text is on disk before the load reads it.
        std::ofstream out(dir.path() / "items" / "zz_bad.json");
        out << R"({"prices": [{"tier": 3, "upgrade": [[{"gold": 1, "materials": [["no_such_ore", 2]]}]]}]})";
    }
    engine::LoadResult result;
    EXPECT_FALSE(ItemCatalogueContent::LoadFrom(dir.path() / "items", result));
    // The message has to name both the material and the file, or whoever edits the content could
    // not find the bad entry.
    EXPECT_NE(result.message.find("no_such_ore"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("zz_bad.json"), std::string::npos) << result.message;
}

}  // namespace
