// The caddie tree folded to a level, the caddie record and the catalogue's prices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "game/caddies/CaddieManager.h"
#include "game/items/Item.h"
#include "game/persistence/SaveLoad.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

// Folder and file name given to every save, load and delete below, so that all of them act on the
// same record.
constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto FILE_ = SaveLoadFileNames::CADDIE_SAVE_DATA;

// Fixture around one hand-built tree that every test caddie points at. The tree keeps bare
// pointers to items owned by the items vector, so that vector must keep its objects for as long as
// the tree is read.
class CaddieTrees : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Four item lines of five rarities each: the starting items and the steps above them.
        for (size_t slot = 0; slot < 4; ++slot) {
            // Each line is built from the top rarity down, because an item needs the address of
            // the one above it. Rarity 4 links to null and ends the line; after the last pass this
            // pointer holds the rarity 0 item, which becomes the slot's starting item.
            EquippableItems* below = nullptr;
            for (int r = 4; r >= 0; --r) {
                auto item = std::make_unique<EquippableItems>();
                item->Rarity = static_cast<Rarities>(r);
                item->NextRarityInLine = below;
                // Only the end of a line carries this stat, so a LUCKY total of 0.4 needs all four
                // lines to have reached rarity 4.
                if (r == 4) item->ItemSpecialStats.specialItemStats.push_back({{{{HiddenStat::LUCKY, 0.1f}}}, nullptr, ""});
                below = item.get();
                items.push_back(std::move(item));
            }
            tree.StartingItems[slot] = below;
        }
        // Equal entries turn the total into a count: 0.14 EVASION at level 40 means that fourteen
        // of them were added.
        for (size_t i = 0; i < tree.TreeHiddenStats.size(); ++i) tree.TreeHiddenStats[i] = {HiddenStat::EVASION, 0.01f};
        tree.TreePassives[0].PassiveDescription = "Heals the party";
        for (size_t q = 0; q < tree.CaddieQuotes.size(); ++q) tree.CaddieQuotes[q].quote = "q" + std::to_string(q);
    }
    // The caddie lives on the heap and the vector owns it, so the returned pointer stays valid
    // when more caddies are added. Setting the level folds nothing yet; the tests call
    // LoadCaddieTreeData before they read stats, equipment or the quote.
    CaddieObject* Caddie(int location, int level, bool contracted) {
        auto c = std::make_unique<CaddieObject>();
        c->Tree = &tree;
        c->CourseUnlockLocation = static_cast<CourseDropLocation>(location);
        c->caddieLevel = level;
        c->isPermPurchased = contracted;
        caddies.push_back(std::move(c));
        return caddies.back().get();
    }
    // The position in the outer vector is the course list, so empty lists have to pad the front,
    // and there may be at most seven.
    CaddieManager* Catalogue(const std::vector<std::vector<CaddieObject*>>& lists) {
        engine::GameObject* go = engine::GameObject::Create("Caddies");
        // The object stays inactive until its lists and prices are filled, so whatever the manager
        // does when it is switched on finds complete data.
        go->SetActive(false);
        auto* m = go->AddComponent<CaddieManager>();
        m->CaddieList.resize(7);
        for (size_t l = 0; l < lists.size(); ++l) {
            m->CaddieList[l].ListOfCaddiesOnThisCourse = lists[l];
            // The index counts within one list and starts at 0 again for the next course.
            for (size_t i = 0; i < lists[l].size(); ++i) lists[l][i]->caddieIndex = static_cast<int>(i);
        }
        // The contract price is looked up by the number of contracts held and the hire price by
        // course: one contract gives 200, course 4 gives 1000.
        m->CaddiePermPriceByCount = {100, 200, 300};
        m->CaddieHirePricesByCourse = {0, 0, 0, 0, 1000, 2000, 3000};
        go->SetActive(true);
        return m;
    }
    CaddieTree tree;
    std::vector<std::unique_ptr<EquippableItems>> items;
    std::vector<std::unique_ptr<CaddieObject>> caddies;
};

TEST_F(CaddieTrees, AContractFoldsTheTreeToTheLevelAndWithoutOneOnlyLevelOne) {
    // Level 12 is set but there is no contract, so the values expected below are those of level
    // one: the starting weapon, no passives and the first quote.
    CaddieObject* free = Caddie(4, 12, false);
    free->LoadCaddieTreeData();
    EXPECT_FLOAT_EQ(free->GetCaddieStatPercentage(), 0.8f);
    EXPECT_FLOAT_EQ(free->pricePercentOff, 0.5f);
    EXPECT_TRUE(free->CaddiePassives.empty());
    EXPECT_EQ(free->EntityWeapon, tree.StartingItems[0]);
    EXPECT_EQ(free->caddieQuote, "q0");

    struct QuoteCase {
        int level;
        const char* quote;
    };
    // With a contract the quotes fit 1 + level / 5 in whole numbers: 4 gives 1, 5 gives 2, 39
    // gives 8 and 40 gives 9. The pairs sit on both sides of a step to catch a shift by one level.
    for (QuoteCase c : {QuoteCase{4, "q1"}, {5, "q2"}, {39, "q8"}, {40, "q9"}}) {
        CaddieObject* hired = Caddie(4, c.level, true);
        hired->LoadCaddieTreeData();
        EXPECT_EQ(hired->caddieQuote, c.quote) << c.level;
    }

    CaddieObject* top = Caddie(4, 40, true);
    top->LoadCaddieTreeData();
    EXPECT_NEAR(top->GetCaddieStatPercentage(), 1.0f, 1e-5f);
    EXPECT_EQ(top->CaddiePassives.size(), 2u);
    EXPECT_FLOAT_EQ(top->housingXPBoost, 1.5f);
    EXPECT_EQ(top->Gloves->Rarity, Rarities::LEGENDARY);
    EXPECT_NEAR(top->GetTreeHiddenStats()[static_cast<size_t>(HiddenStat::EVASION)], 0.14f, 1e-5f);
    // Asking twice must give the same totals; a sum kept in a member without a reset would double
    // on the second call.
    const auto once = top->GetCaddieTotalHiddenStats();
    EXPECT_EQ(once, top->GetCaddieTotalHiddenStats());
    EXPECT_NEAR(once[static_cast<size_t>(HiddenStat::LUCKY)], 0.4f, 1e-5f);  // the four legendary items
}

TEST_F(CaddieTrees, RewardLinesAndStepTexts) {
    EXPECT_EQ(tree.NewCaddieLevelRewards(35).upgradeDescriptionText, "Gain 2 ball ability tokens");
    EXPECT_NE(tree.NewCaddieLevelRewards(25).upgradeDescriptionText.find("<color=green>150</color>%"), std::string::npos);
    // The description was entered as "Heals the party", and its first letter is expected in lower
    // case because it continues a sentence.
    const LevelUpCaddieTreeData passive = tree.NewCaddieLevelRewards(10);
    EXPECT_EQ(passive.upgradeName, "New Passive");
    EXPECT_EQ(passive.upgradeDescriptionText, "Caddie has gained the passive: heals the party");
    EXPECT_NE(tree.NewCaddieLevelRewards(15).upgradeDescriptionText.find(">rare"), std::string::npos);
    const auto texts = tree.GetTreeDescriptions();
    ASSERT_EQ(texts.size(), 40u);
    EXPECT_EQ(texts[1], "Caddie's base stats scaling increases by: <color=green>1</color>%");
    // One level past the top has no reward and must end in a log entry.
    tree.NewCaddieLevelRewards(41);
    EXPECT_TRUE(log().Contains("Error: Unknown upgrade type found!"));
}

TEST_F(CaddieTrees, ASpecialCaddiesEquipmentBecomesSeenUpToItsLevel) {
    CaddieObject* alba = Caddie(1, 30, true);
    // The argument sets the limit, not the caddie's own level: this caddie is already at 30, yet
    // passing 4 marks only the first item of the line.
    alba->UnlockEquipmentCosmeticsForPlayer(4);
    EXPECT_TRUE(tree.StartingItems[0]->hasBeenDropped);
    EXPECT_FALSE(tree.StartingItems[0]->NextRarityInLine->hasBeenDropped);
    alba->UnlockEquipmentCosmeticsForPlayer(30);
    for (EquippableItems* item = tree.StartingItems[3]; item; item = item->NextRarityInLine) EXPECT_TRUE(item->hasBeenDropped);
}

TEST_F(CaddieTrees, TheRecordComesBackAndBadOrRepeatedRowsChangeNothingElse) {
    CaddieObject* a = Caddie(4, 3, true);
    CaddieObject* b = Caddie(4, 0, false);
    CaddieObject* special = Caddie(1, 7, true);
    // The padding puts the caddies in lists 1 and 4, matching their unlock locations. Rows are
    // saved in list order, so the special caddie is row 0, a is row 1 and b is row 2.
    CaddieManager* m = Catalogue({{}, {special}, {}, {}, {a, b}});
    a->isOnTeam = true;
    a->numberOfBattlesSurvived = 11;
    ASSERT_TRUE(SaveLoad<AllCaddieSaveLoad>::Save(m->SaveCaddieData(), P, FILE_));
    AllCaddieSaveLoad stored = *SaveLoad<AllCaddieSaveLoad>::Load(P, FILE_);
    ASSERT_EQ(stored.AllCaddieSaveLoadData.size(), 3u);
    EXPECT_EQ(stored.AllCaddieSaveLoadData[2].caddieLevel, 1);  // level 0 is written as 1

    // The same contracted caddie three times and a row past the list: one contract, and the price
    // still comes from the table.
    stored.AllCaddieSaveLoadData.push_back(stored.AllCaddieSaveLoadData[1]);
    stored.AllCaddieSaveLoadData.push_back(stored.AllCaddieSaveLoadData[1]);
    stored.AllCaddieSaveLoadData.push_back({5, true, true, 4, 9, 1, 2});
    ASSERT_TRUE(SaveLoad<AllCaddieSaveLoad>::Save(stored, P, FILE_));
    // The live values are changed away from the saved ones first, so the checks after loading can
    // pass only if the rows were really applied.
    a->numberOfBattlesSurvived = 0;
    a->isInRoom = true;
    auto* saver = testing_support::MakeObjectWith<CaddieManagerSaveLoad>("Caddie rows");
    saver->Load(P, FILE_);
    EXPECT_EQ(a->numberOfBattlesSurvived, 11);
    EXPECT_TRUE(a->isOnTeam);
    EXPECT_FALSE(a->isInRoom);
    EXPECT_EQ(m->numberOfPermCaddies, 1);  // the special caddie's contract is not counted
    // One contract reads entry 1 of the table. Counting a's three rows separately would give 3,
    // which is past the last of its three entries.
    EXPECT_EQ(m->GetCurrentPermPurchasePrice(), 200);
    EXPECT_TRUE(log().Contains("which the catalogue lacks"));

    // A bonus of 0.15 takes that share off the course price: 1000 becomes 850.
    m->townUpgradeBonus = [](int kind) { return kind == CaddieManager::CADDIE_HIRE_UPGRADE ? 0.15f : 0.0f; };
    EXPECT_EQ(m->GetCaddiePriceByCourseIndex(4), 850);

    // The stored row had a on the team, so it stays off after a reload only if the removal also
    // reached the saved record.
    m->RemoveAllCaddiesFromTeam();
    saver->Load(P, FILE_);
    EXPECT_FALSE(a->isOnTeam);

    // Without a file, loading has to reset the caddies and not leave the old values: a goes from
    // level 3 with a contract back to level 1 without one.
    ASSERT_TRUE(SaveLoad<AllCaddieSaveLoad>::DeleteSpecificFile(P, FILE_));
    saver->Load(P, FILE_);
    EXPECT_EQ(a->numberOfBattlesSurvived, 0);
    EXPECT_FALSE(a->isPermPurchased);
    EXPECT_EQ(a->caddieLevel, 1);
}

TEST_F(CaddieTrees, TheClubhouseOrderIsLevelThenListThenName) {
    CaddieObject* x = Caddie(5, 1, false);
    CaddieObject* y = Caddie(4, 1, false);
    CaddieObject* z = Caddie(4, 3, false);
    std::vector<CaddieObject*> order{z, x, y};
    // Compare gives a signed result, while std::sort wants a strict "comes before", hence the test
    // for below zero.
    std::sort(order.begin(), order.end(), [](auto* l, auto* r) { return CaddieSort::Compare(*l, *r) < 0; });
    // Level decides first, so z comes last although its list is 4; x and y share level 1, and list
    // 4 goes before list 5.
    EXPECT_EQ(order, (std::vector<CaddieObject*>{y, x, z}));
}

}  // namespace
