// The checked-in item and caddie content: it loads whole, every reference resolves, and it matches
// what the generator makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "game/caddies/CaddieContent.h"
#include "game/caddies/CaddieManager.h"
#include "game/items/DropTableContent.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/ItemReferenceManager.h"
#include "tests/support/EngineTest.h"
#include "tools/itemgen/ItemGenerator.h"

using namespace game;

namespace {

// Loads the real content folder through the game's own loaders and checks it for gaps, then gives
// the same loaders small broken files and checks the error messages. The item catalogue comes
// first, because caddies and drop tables are loaded against it. Another test builds the content
// again in memory and compares it with the files on disk. Rarities, item types and courses appear
// mostly as their plain enum numbers. The folder is found from the source path compiled in through
// __FILE__, so the source tree must still be where it was at build time.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// Reads in binary mode, so line endings reach the comparison unchanged. A file that cannot be
// opened gives an empty string, which the rebuild test then reports as stale.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ItemContent : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::LoadResult result;
        items = ItemCatalogueContent::LoadFrom(kContent / "items", result);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked. A failed load also prints the loader's own message.
        ASSERT_TRUE(items) << result.message;
        caddies = CaddieContent::LoadFrom(kContent / "caddies", *items, result);
        ASSERT_TRUE(caddies) << result.message;
    }
    // Declared before the caddies, and so destroyed after them: the caddie trees point at items
    // this object provides.
    std::unique_ptr<ItemCatalogueContent> items;
    std::unique_ptr<CaddieContent> caddies;
};

TEST_F(ItemContent, EveryTypeRarityAndTierHasItsItemsAndEveryReferenceResolves) {
    ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    catalogue->UseContent(*items);
    // Every worn type at every dropping rarity in each of the three course tiers.
    for (int rarity = 0; rarity <= 6; ++rarity)
        for (int type : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}) {
            // Collects the distinct tiers, so several items in one tier do no harm. Comparing with
            // exactly 4, 5 and 6 fails on a missing tier as well as on an extra one.
            std::set<int> tiers;
            for (EquippableItems* item : catalogue->GetItemsByRarityAndType(rarity, type)) {
                tiers.insert(static_cast<int>(item->CourseDropLocation));
                EXPECT_TRUE(item->LevelStatTemplate) << item->id;
                EXPECT_FALSE(item->ItemSprite.label.empty()) << item->id;
                // Rarities 0 to 3 must each lead to an item exactly one rarity higher, so a line
                // that starts at 0 climbs to 4.
                if (rarity < 4) {
                    EXPECT_TRUE(item->NextRarityInLine && static_cast<int>(item->NextRarityInLine->Rarity) == rarity + 1) << item->id;
                }
                // The cast gives null both for a missing reference and for one of another kind, so
                // either fails here.
                if (rarity == 5) {
                    EXPECT_TRUE(dynamic_cast<SetEquips*>(item->UniqueEquipmentData)) << item->id;
                }
            }
            EXPECT_EQ(tiers, (std::set<int>{4, 5, 6})) << "rarity " << rarity << " type " << type;
        }
    // Types 5 and 6 are left out of the tier check above. They have a single item for each rarity
    // from 0 to 4.
    for (int type : {5, 6})
        for (int rarity = 0; rarity <= 4; ++rarity) EXPECT_EQ(catalogue->GetItemsByRarityAndType(rarity, type).size(), 1u);
    // Rarity 7 lies beyond the loop above and only needs some item of each type, in whatever tier.
    for (int type : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}) EXPECT_FALSE(catalogue->GetItemsByRarityAndType(7, type).empty());
    ASSERT_EQ(catalogue->EmptyItems.size(), 8u);
    for (EquippableItems* placeholder : catalogue->EmptyItems) EXPECT_EQ(placeholder->CourseDropLocation, CourseDropLocation::NONE);
    EXPECT_TRUE(catalogue->PlayerStartingWeapon && catalogue->PlayerStartingBodyArmor);
    EXPECT_TRUE(catalogue->GoldReference && catalogue->HardCurrencyReference && catalogue->NormalCourseUnlock[1]);
    EXPECT_GE(catalogue->AllGameMaterials.size(), 9u);
    EXPECT_EQ(catalogue->AllGameConsumables.size(), 13u);
    // Every tier an item can reach by prestige has a record for each rarity.
    for (const ProShopItemData& tier : catalogue->ProShopData) EXPECT_EQ(tier.ItemLevelUpStatsData.ItemStatLevelGains.size(), 9u);
    EXPECT_EQ(catalogue->ProShopData.size(), 11u);
}

TEST_F(ItemContent, EveryCaddieHasAFullTreeOfRealItems) {
    ASSERT_EQ(caddies->lists.size(), 7u);
    EXPECT_EQ(caddies->lists[1].ListOfCaddiesOnThisCourse.size(), 3u);
    for (int course = 4; course <= 6; ++course) EXPECT_FALSE(caddies->lists[static_cast<size_t>(course)].ListOfCaddiesOnThisCourse.empty());
    EXPECT_TRUE(caddies->alba && caddies->duffy && caddies->scott && caddies->player);
    for (const auto& caddie : caddies->caddies_) {
        ASSERT_TRUE(caddie->Tree) << caddie->id;
        for (EquippableItems* item : caddie->Tree->StartingItems) {
            ASSERT_TRUE(item) << caddie->id;
            int steps = 0;
            // Counts the upgrades that follow the starting item. Four steps mean a line of five
            // items, and a missing link anywhere gives a smaller number.
            for (EquippableItems* i = item; i->NextRarityInLine; i = i->NextRarityInLine) ++steps;
            EXPECT_EQ(steps, 4) << caddie->id << " " << item->id;
        }
        caddie->isPermPurchased = true;
        // The level is set before the tree data is loaded, since the weapon is chosen during that
        // call. At level 40 it must be the legendary one. The changes stay within this test, as
        // SetUp loads the caddies afresh each time.
        caddie->caddieLevel = 40;
        caddie->LoadCaddieTreeData();
        EXPECT_EQ(caddie->EntityWeapon->Rarity, Rarities::LEGENDARY) << caddie->id;
    }
    // Enough contract prices for every caddie that can be contracted.
    size_t courseCaddies = 0;
    // Lists 0 and 1 are not counted. For n caddies in lists 2 to 6, at least n + 1 prices must
    // exist.
    for (int l = 2; l <= 6; ++l) courseCaddies += caddies->lists[static_cast<size_t>(l)].ListOfCaddiesOnThisCourse.size();
    EXPECT_GE(caddies->contractPrices.size(), courseCaddies + 1);
    EXPECT_EQ(caddies->hirePrices.size(), 7u);
}

TEST_F(ItemContent, EveryNineHasEnemyAndBossTablesWhoseEveryPickableRarityHasItems) {
    engine::LoadResult result;
    auto tables = DropTableContent::LoadFrom(kContent / "droptables", *items, result);
    ASSERT_TRUE(tables) << result.message;
    for (const char* course : {"rolling_greens", "forgotten_sands", "candy_kingdom"})
        for (const char* nine : {"_front", "_back"})
            for (const char* kind : {"", "_boss"}) {
                // The three loops make twelve ids, such as candy_kingdom_back_boss. The plain
                // table has no suffix after the nine.
                const DropTableSO* table = tables->Find(std::string(course) + nine + kind);
                ASSERT_TRUE(table) << course << nine << kind;
                for (int d = 0; d < 2; ++d) {
                    const Rarities cap = table->RarityCap(d);
                    // The cap itself can still be picked, so the loop includes it. Each of the two
                    // values of d has its own cap and weights.
                    for (int r = 0; r <= static_cast<int>(cap); ++r) {
                        // A rarity without weight is not rolled, so its list may be empty. One
                        // with weight and no items would leave a roll with nothing to give.
                        if (table->dropTemplateData->GetItemRarityBaseWeight(d, static_cast<Rarities>(r)) <= 0) continue;
                        EXPECT_FALSE(table->ItemsSortedByRarity.ItemsSortedByRarity[static_cast<size_t>(r)].ItemList.empty())
                            << table->id << " rarity " << r;
                    }
                }
                for (const Item* item : table->DropTableItems) EXPECT_TRUE(IsEquipmentType(item->TypeOfItem)) << table->id;
                for (const GuranteedItemDrops& g : table->GuranteedDrops) EXPECT_TRUE(IsEquipmentType(g.item->TypeOfItem)) << table->id;
            }
}

TEST(ItemGenerator, CheckedInContentMatchesARebuild) {
    for (const auto& [relative, doc] : itemgen::GenerateContent())
        EXPECT_TRUE(ReadText(kContent / relative) == itemgen::FileText(doc)) << relative << " is stale: run fairlune_itemgen content";
}

TEST(ItemContentErrors, AReferenceToAMissingItemNamesTheFileAndIds) {
    testing_support::TempDir dir;
    {
        // The inner block closes the stream, so the text is on disk before the loader reads the
        // folder.
        std::ofstream out(dir.path() / "broken.json");
        out << R"({"equipment": [{"id": "a", "kind": "Helmet", "type": 0, "next": "nowhere"}]})";
    }
    engine::LoadResult result;
    EXPECT_FALSE(ItemCatalogueContent::LoadFrom(dir.path(), result));
    EXPECT_NE(result.message.find("broken.json"), std::string::npos);
    // The quotes are part of the search; a bare letter would be found in almost any message.
    EXPECT_NE(result.message.find("\"a\""), std::string::npos);
    EXPECT_NE(result.message.find("\"nowhere\""), std::string::npos);
}

TEST(ItemContentErrors, DropTableMistakesNameTheFileAndTable) {
    // An empty catalogue, so every item id in a table is unknown.
    ItemCatalogueContent items;
    // Each case has one mistake: an unknown template, a weight of -1 and an unknown item. The last
    // one defines its template properly, so that loading gets as far as the item.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tables": [{"id": "t", "dropTemplateData": "missing"}]})", "\"missing\""},
        {R"({"templates": [{"id": "w", "BaseWeights": [[1,1,1,-1,0,0,0,0],[0,0,0,0,0,0,0,0]]}]})", "negative"},
        {R"({"templates": [{"id": "w"}], "tables": [{"id": "t", "dropTemplateData": "w", "DropTableItems": ["nothing"]}]})", "\"nothing\""},
    };
    for (auto [text, expected] : cases) {
        // A new folder for each case keeps the broken file of the case before it out of the load.
        testing_support::TempDir dir;
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // it is loaded.
        std::ofstream(dir.path() / "drops.json") << text;
        engine::LoadResult result;
        EXPECT_FALSE(DropTableContent::LoadFrom(dir.path(), items, result)) << text;
        EXPECT_NE(result.message.find("drops.json"), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(expected), std::string::npos) << result.message;
    }
}

}  // namespace
