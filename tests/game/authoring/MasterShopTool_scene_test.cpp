// The master-shop tool's screen: chests featured in the order chosen, each once (dimmed once
// chosen, all dimmed when every chest is in), removed again, the potion changed, and a saved
// offer pasted back and saved again unchanged.
#include "game/authoring/GenerateMasterShopDataUI.h"
#include "game/items/MasterShopContent.h"
#include "game/live/TimeManager.h"
#include "tests/game/authoring/AuthoringFixture.h"

using namespace game;
using namespace game::authoring;
using testing_support::UiDriver;

namespace {

// Fixture for the master-shop screen. Chests and potions are named by their index in the
// catalogue, in the choice views and in the tiles of the offer alike, so "Chest 0" stays "Chest 0"
// wherever it stands in the order.
class MasterShopTool : public authoring_test::AuthoringTest {
protected:
    void SetUp() override {
        AuthoringTest::SetUp();
        Open(AuthoringTool::MASTER_SHOP, "Master shop Tool");
        shop = At("")->GetComponent<GenerateMasterShopDataUI>();
        ASSERT_NE(shop, nullptr);
        // The tests pick chests by index up to 5, so a smaller catalogue stops here instead of
        // failing on missing tiles.
        ASSERT_GE(shop->ChestItems.size(), 6u) << "the shipped catalogue";
    }
    engine::GameObject* Choice(int chest) { return At("Chest Choices/Box/Choices/Chest " + std::to_string(chest)); }
    // The view is opened anew for every chest because choosing one closes it.
    void AddChest(int chest) {
        ASSERT_TRUE(Tap("Chosen Chests/Add Chest/+ Add chest"));
        ASSERT_TRUE(ui->Click(Choice(chest)));
    }
    // Exports the offer and returns it decrypted, checking on the way that the published text is
    // the copied one. It uses EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    nlohmann::json Saved() {
        EXPECT_TRUE(Tap("Generate JSON"));
        const std::string copied = engine::Application::clipboard();
        EXPECT_EQ(Published(TimeManager::MASTER_SHOP_KEY), copied);
        return Decrypted(copied);
    }
    GenerateMasterShopDataUI* shop = nullptr;
};

TEST_F(MasterShopTool, ChestsAreFeaturedInTheOrderChosenEachOnce) {
    for (int chest : {3, 0, 5}) AddChest(chest);
    EXPECT_FALSE(At("Chest Choices")->activeSelf()) << "choosing closes the view";
    // The whole text is compared, so the order of the chests counts. The keys come out
    // alphabetically because nlohmann::json sorts them.
    EXPECT_EQ(Saved().dump(), R"({"chestOffers":[3,0,5],"colossalIdx":0})");
    // Three chest tiles take positions 0 to 2, which leaves 3 for the add tile.
    EXPECT_EQ(At("Chosen Chests/Add Chest")->transform()->GetSiblingIndex(), 3) << "the add tile follows the chosen chests";
    EXPECT_EQ(ui->TextOf(At("Chosen Chests/Chest 0/Name")), MasterShopContent::Shared()->AllGameItemChests[0]->itemName);

    ASSERT_TRUE(Tap("Chosen Chests/Add Chest/+ Add chest"));
    EXPECT_FALSE(UiDriver::IsInteractable(Choice(0)));
    EXPECT_EQ(engine::CanvasGroup::AlphaOf(Choice(0)), 0.5f);
    EXPECT_TRUE(UiDriver::IsInteractable(Choice(1)));
    // The click's result is ignored, since a dimmed choice may refuse it; what counts is that the
    // offer stays the same.
    ui->Click(Choice(0));
    EXPECT_EQ(shop->tool->masterShopData.chestOffers, (std::vector<int>{3, 0, 5})) << "a dimmed chest cannot be chosen again";
    ASSERT_TRUE(Tap("Chest Choices/Box/Close"));

    ASSERT_TRUE(Tap("Chosen Chests/Chest 0/Remove"));
    EXPECT_EQ(At("Chosen Chests/Chest 0"), nullptr);
    // Removing the middle chest closes the gap and keeps the order of the rest.
    EXPECT_EQ(Saved()["chestOffers"], nlohmann::json::parse("[3,5]"));

    // Chests 3 and 5 are still in the offer and cannot be chosen twice, so the loop adds the
    // others until none is left.
    for (int chest = 0; chest < static_cast<int>(shop->ChestItems.size()); ++chest)
        if (chest != 3 && chest != 5) AddChest(chest);
    ASSERT_TRUE(Tap("Chosen Chests/Add Chest/+ Add chest"));
    for (int chest = 0; chest < static_cast<int>(shop->ChestItems.size()); ++chest)
        EXPECT_FALSE(UiDriver::IsInteractable(Choice(chest))) << "every chest is featured: " << chest;
}

TEST_F(MasterShopTool, ThePotionIsChangedFromItsChoiceView) {
    const auto& potions = MasterShopContent::Shared()->AllGameColossalPotionsTrades;
    ASSERT_GE(potions.size(), 2u);
    // The potion tile has a Remove button like the chest tiles, but it is kept hidden: the potion
    // can be changed and never taken away.
    EXPECT_FALSE(At("Chosen")->transform()->Find("Remove")->gameObject()->activeSelf()) << "an offer always names a potion";
    ASSERT_TRUE(Tap("Change potion"));
    ASSERT_TRUE(ui->Click(At("Potion Choices/Box/Choices/Potion 1")));
    EXPECT_FALSE(At("Potion Choices")->activeSelf());
    // The tile takes its name from the first reward of the chosen potion trade.
    EXPECT_EQ(ui->TextOf(At("Chosen/Name")), potions[1]->RewardList[0].Reward->ItemName);
    EXPECT_EQ(Saved()["colossalIdx"], 1);
}

TEST_F(MasterShopTool, ASavedOfferPastedBackSavesTheSameAndBadPastesAreRefused) {
    AddChest(4);
    AddChest(1);
    ASSERT_TRUE(Tap("Change potion"));
    ASSERT_TRUE(ui->Click(At("Potion Choices/Box/Choices/Potion 2")));
    // Saved leaves its text on the clipboard, so the text is picked up on the next line before
    // anything else is copied.
    const nlohmann::json first = Saved();
    const std::string text = engine::Application::clipboard();
    // Makes the screen differ from the saved text, so that loading it has something to bring back.
    ASSERT_TRUE(Tap("Chosen Chests/Chest 4/Remove"));

    engine::GameObject* paste = At("Paste Field");
    Retype(paste, "");
    EXPECT_TRUE(LoggedError("Error: Cloud data can not be empty!"));
    engine::Application::SetClipboard(AESEncryption::EncryptDataString(R"({"colossalIdx":0,"chestOffers":[1,1]})"));
    ASSERT_TRUE(Tap("Load clipboard"));
    // With chest 4 removed the offer on screen is {1}, and that is what remains after the paste of
    // [1,1].
    EXPECT_EQ(shop->tool->masterShopData.chestOffers, (std::vector<int>{1})) << "a chest twice is refused";

    engine::Application::SetClipboard(text);
    ASSERT_TRUE(Tap("Load clipboard"));
    EXPECT_NE(At("Chosen Chests/Chest 4"), nullptr);
    EXPECT_EQ(At("Chosen Chests/Add Chest")->transform()->GetSiblingIndex(), 2);
    const nlohmann::json second = Saved();
    EXPECT_EQ(second, first);
    // Because of this the two exports are compared after decryption and not as text.
    EXPECT_NE(engine::Application::clipboard(), text) << "each export draws a fresh IV";
}

}  // namespace
