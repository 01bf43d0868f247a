// The featured-offer payload tools: chests kept in the order chosen, each once, removal, a pasted
// payload loaded and exported again unchanged, bad pastes refused, and the printer's indexes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/persistence/AESEncryption.h"
#include "game/shops/GenerateMasterShopData.h"
#include "game/shops/MasterShopSerializeFeaturedOffers.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

// offers owns the items, while potions and chests hold plain pointers into it. Tools built from
// these lists must not outlive the fixture. The pointers stay valid as offers grows, because each
// item has its own allocation.
class FeaturedOfferTools : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Offers 0 and 1 become potions and 2 to 5 become chests, so a chest's index is not its
        // offer number: chests[0] is "Offer 2".
        for (int i = 0; i < 6; ++i) {
            offers.push_back(std::make_unique<MasterShopTradeItemSO>());
            offers.back()->itemName = "Offer " + std::to_string(i);
            (i < 2 ? potions : chests).push_back(offers.back().get());
        }
        // Six chests: the four above and two more.
        for (int i = 0; i < 2; ++i) {
            // These two bring the chest list to indexes 0 to 5, so that 5 in the first test is the
            // last valid choice.
            offers.push_back(std::make_unique<MasterShopTradeItemSO>());
            chests.push_back(offers.back().get());
        }
    }
    // Exports are compared after decryption because the encrypted text differs each time. A text
    // that does not decrypt to JSON throws and fails the test.
    static nlohmann::json Decrypted(const std::string& text) { return nlohmann::json::parse(AESEncryption::DecryptData(text)); }

    std::vector<std::unique_ptr<MasterShopTradeItemSO>> offers;
    std::vector<MasterShopTradeItemSO*> potions, chests;
};

TEST_F(FeaturedOfferTools, ChestsExportInTheOrderChosenEachOnceAndRemovalKeepsTheRest) {
    GenerateMasterShopData tool(potions, chests);
    EXPECT_EQ(tool.ColossalPotionPanel.index, 0);
    for (int idx : {3, 0, 5}) tool.AddNewChestItem(idx);
    EXPECT_EQ(tool.PayloadJson(), R"({"colossalIdx":0,"chestOffers":[3,0,5]})");
    EXPECT_FALSE(tool.ChestAdditionFlippedUI) << "adding closes the choice view";
    tool.ToggleAttemptToAddChestUI(true);
    // Opening the choice view dims the chests already chosen: 0 is in the list, 1 is not.
    EXPECT_FALSE(tool.ChestItems[0].interactable);
    EXPECT_EQ(tool.ChestItems[0].alpha, 0.5f);
    EXPECT_TRUE(tool.ChestItems[1].interactable);
    tool.AddNewChestItem(0);
    EXPECT_EQ(tool.masterShopData.chestOffers, (std::vector<int>{3, 0, 5}));
    EXPECT_TRUE(tool.ChestAdditionFlippedUI) << "a dimmed choice does nothing";

    // The argument is the chest's catalogue index and not its place in the list. From 3, 0, 5 it
    // takes out the 0; read as a place, it would have removed the 3.
    tool.RemoveChest(0);
    EXPECT_EQ(tool.masterShopData.chestOffers, (std::vector<int>{3, 5}));
    ASSERT_EQ(tool.ChestPanels.size(), 2u);
    EXPECT_EQ(tool.ChestPanels[1].index, 5);
    // Chest 5 moved from place 2 to place 1, so the map from chest to panel has to be brought up
    // to date after a removal.
    EXPECT_EQ(tool.ChestRewardMappedToPanel.at(5), 1u);
    tool.ToggleAttemptToAddChestUI(true);
    EXPECT_TRUE(tool.ChestItems[0].interactable) << "a removed chest can be chosen again";
    tool.SetNewColossalPotion(1);
    EXPECT_EQ(Decrypted(tool.GenerateJSONData()), nlohmann::json::parse(R"({"colossalIdx":1,"chestOffers":[3,5]})"));
}

TEST_F(FeaturedOfferTools, ALoadedPayloadExportsTheSameJsonAndABadPasteChangesNothing) {
    GenerateMasterShopData first(potions, chests);
    first.SetNewColossalPotion(1);
    first.AddNewChestItem(4);
    first.AddNewChestItem(2);
    const std::string exported = first.GenerateJSONData();

    GenerateMasterShopData second(potions, chests);
    // The second tool starts with a chest of its own. If loading added to the list instead of
    // replacing it, the payloads below would differ.
    second.AddNewChestItem(1);
    second.SetCloudData(exported);
    EXPECT_EQ(second.PayloadJson(), first.PayloadJson());
    EXPECT_EQ(second.ColossalPotionPanel.index, 1);
    ASSERT_EQ(second.ChestPanels.size(), 2u);
    EXPECT_EQ(second.ChestPanels[0].index, 4);
    const std::string again = second.GenerateJSONData();
    EXPECT_NE(again, exported) << "each export draws a fresh IV";
    EXPECT_EQ(Decrypted(again), Decrypted(exported));

    const std::string before = second.PayloadJson();
    // The last two pastes decrypt and parse but are refused for their content: chest 1 appears
    // twice, and potion index 9 lies beyond the two potions. Validation has to finish before
    // anything is changed.
    const std::string bad[] = {"", "not a payload", AESEncryption::EncryptDataString(R"({"colossalIdx":0,"chestOffers":[1,1]})"),
                               AESEncryption::EncryptDataString(R"({"colossalIdx":9,"chestOffers":[]})")};
    for (const std::string& paste : bad) {
        // The text is put in the field directly, because LoadCloudData returns whether the paste
        // was accepted.
        second.cloudData = paste;
        EXPECT_FALSE(second.LoadCloudData()) << paste;
        EXPECT_EQ(second.PayloadJson(), before);
        EXPECT_EQ(second.ChestPanels.size(), 2u);
    }
}

TEST_F(FeaturedOfferTools, ThePrinterNamesTheCatalogueIndexesAndSkipsOffersItLacks) {
    MasterShopSerializeFeaturedOffers printer;
    // Belongs to neither list, so it has no index to print. As a chest it is left out; as the
    // potion it falls back to index 0.
    MasterShopTradeItemSO stranger;
    printer.ChestOffers = {chests[2], &stranger, chests[0]};
    printer.ColossalPotionOffer = potions[1];
    const MasterShopFeaturedItemsSerialized out = printer.Serialize(chests, potions);
    // Chests 2 and 0 keep the order in which they were picked, and the unknown one between them
    // leaves no gap.
    EXPECT_EQ(out.chestOffers, (std::vector<int>{2, 0}));
    EXPECT_EQ(out.colossalIdx, 1);
    printer.ColossalPotionOffer = &stranger;
    EXPECT_EQ(printer.Serialize(chests, potions).colossalIdx, 0);
    EXPECT_EQ(Decrypted(printer.PrintSerializedItemData(chests, potions)), nlohmann::json::parse(R"({"colossalIdx":0,"chestOffers":[2,0]})"));
}

}  // namespace
