// The master shop as a player meets it in the town: the Master Shop building opens the shop, a tab
// and an offer open the pop-up, a quantity is picked and bought, and the wallet and the bag keep
// the purchase across a save and a fresh town.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Object.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/MasterShopContent.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/live/TimeManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/shops/GenerateMasterShopData.h"
#include "game/shops/MasterShopFeaturedItems.h"
#include "game/shops/MasterShopManager.h"
#include "game/shops/MasterShopOfferPopUp.h"
#include "game/shops/MasterShopPrices.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using testing_support::UiDriver;

// Both tests run against these server values. Two chests and one potion trade, together with the
// day's sale, make the four offers that the carousel checks count.
class MasterShopFlow : public town_test::TownFlowTest {
protected:
    /// The server features what the designer's tool wrote: colossal potion 2, then chests 3 and 1.
    std::map<std::string, std::string> RemoteValues() const override {
        // The tool works on the same shared content the shop sells from, so the numbers below are
        // indexes into those lists and the tests can compare the offers by pointer.
        const game::MasterShopContent* content = game::MasterShopContent::Shared();
        game::GenerateMasterShopData tool(content->AllGameColossalPotionsTrades, content->AllGameItemChests);
        tool.SetNewColossalPotion(2);
        tool.AddNewChestItem(3);
        // The order of the two calls matters: the shop is expected to list chest 3 before chest 1.
        tool.AddNewChestItem(1);
        return {{"VersionNumber", "1.030r"}, {"MasterShopFeaturedItemsEncrypted", tool.GenerateJSONData()}};
    }
};

// The holder is only a lookup key, describing a level 0 HEALTH_MAIN stack of the item. A unit held
// at another level is not what this asks for.
int64_t Owned(game::Item* item) {
    return game::PlayerInventoryManager::Instance()->GetItemCount(
        game::ItemDataHolder(item, 1, false, 0, game::ItemBuildPaths::HEALTH_MAIN, 0, true));
}

// Buys a potion offer five at a time and follows the gold and the potions from the pop-up through
// the save to a fresh town.
TEST_F(MasterShopFlow, BuyingPotionsThroughTheShopPaysAndKeepsThemAcrossASave) {
    OpenTown();
    auto* time = game::TimeManager::Instance();
    // The sale depends on the fetched time and the featured offers on the cloud data, so both must
    // be in before the shop is examined.
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime && time->cloudDataPulled; }));
    auto* inventory = game::PlayerInventoryManager::Instance();
    // Adding the difference sets the gold to exactly 100000 whatever the town started with; from
    // 500 it adds 99500.
    inventory->IncreaseGold(100000 - inventory->GetGold());
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    // The shortcuts can be up while input is still blocked, so the wait asks for both before the
    // next click.
    ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    ASSERT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Master")->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return hub->MasterShopUI->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    auto* shop = hub->MasterShopUI->GetComponent<game::MasterShopManager>();
    ASSERT_NE(shop, nullptr);
    // The tool's offers and the day's sale reached the shop: first on their tabs, and in the carousel.
    ASSERT_TRUE(RunUntil([&] { return !shop->serverItems[1].items.empty(); }));
    const game::MasterShopContent* content = game::MasterShopContent::Shared();
    // Index 0 is the chest tab and index 1 the consumables tab. The comparison is by pointer and
    // by order.
    EXPECT_EQ(shop->serverItems[0].items, (std::vector<game::MasterShopTradeItemSO*>{content->AllGameItemChests[3], content->AllGameItemChests[1]}));
    EXPECT_EQ(shop->serverItems[1].items, std::vector<game::MasterShopTradeItemSO*>{content->AllGameColossalPotionsTrades[2]});
    ASSERT_NE(shop->SaleOffer(), nullptr);
    // Two chests, one potion trade and the sale make four.
    EXPECT_EQ(shop->FeaturedItemUI->currentFeaturedItems.size(), 4u);

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Consumables")));
    EXPECT_EQ(shop->lastTabIndex, 1);
    // The offer is taken from the shop's own list and found by its name, so the test follows the
    // content if the first consumable changes.
    game::MasterShopTradeItemSO* potions = shop->permanentShopItems[1].items[0];
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText(potions->itemName)));
    game::MasterShopOfferPopUp* popUp = shop->ViewOfferPopup.get();
    ASSERT_TRUE(popUp->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click(popUp->PriceMultiplierObject.get()));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("5X")));
    // The expected price comes from the shop's own charge rule for five units, and the same figure
    // is checked against the pop-up's text and later the gold spent.
    const int64_t price = game::MasterShopCharge(*potions, 5, 0);
    EXPECT_EQ(popUp->OfferPrice->GetParsedText(), game::HelperFunctions::FormatNumber(price));
    game::Item* potion = potions->RewardList[0].Reward;
    // The reward is scaled by the picked quantity and any fraction is cut off by the cast: an
    // amount of 3 grants 15.
    const int64_t granted = static_cast<int64_t>(potions->RewardList[0].amount * 5.0f);
    // Counted before the purchase, because the bag may already hold some of this potion.
    const int64_t before = Owned(potion);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Buy")));
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
    EXPECT_EQ(inventory->GetGold(), 100000 - price);
    EXPECT_EQ(Owned(potion), before + granted);
    ASSERT_NE(ui.FindByText("Items gained"), nullptr);

    // The sale index and the fetch time are copied out now, since the next OpenTown replaces the
    // shop and the time manager they are read from.
    const int saleIdx = shop->potionSaleIdx;
    const engine::DateTime firstFetch = time->CurrentUTCUpdatedTime;
    auto* saves = engine::Object::FindObjectOfType<game::SaveLoadManager>();
    ASSERT_TRUE(saves->SaveAllGameData());
    OpenTown();
    ASSERT_TRUE(RunUntil([&] { return engine::Object::FindObjectOfType<game::TownManagerScript>() != nullptr; }));
    // The manager is asked for again through Instance, as the earlier pointer belongs to the town
    // that was left.
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), 100000 - price);
    EXPECT_EQ(Owned(potion), before + granted);
    // The day's sale came back with the time record and holds until the next UTC midnight.
    time = game::TimeManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime; }));
    auto* reloaded = engine::Object::FindObjectOfType<game::TownManagerScript>()->MasterShopUI->GetComponent<game::MasterShopManager>();
    // The sale is compared only when both fetches fall on the same UTC date. A run that starts at
    // 23:59:59 and reloads after midnight may rightly meet another sale.
    if (time->CurrentUTCUpdatedTime.Date() == firstFetch.Date()) {
        EXPECT_EQ(reloaded->potionSaleIdx, saleIdx);
        EXPECT_GT(reloaded->SaleOffer()->percentOff, 0.0f);
    }
}

/// The offer tile whose centre is nearest the middle of the carousel's view.
const game::MasterShopItem* CentredOffer(const game::MasterShopFeaturedItems& carousel) {
    // The tiles hang under itemParent, and its parent is the view they are seen through, so the
    // view's centre is the fixed point to measure from.
    auto* view = dynamic_cast<engine::RectTransform*>(carousel.itemParent->transform()->parent());
    const float middle = view->worldCenter().x;
    const game::MasterShopItem* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& tile : carousel.currentFeaturedItems) {
        // Only the horizontal distance counts, since the tiles are told apart along x.
        const float d = std::fabs(dynamic_cast<engine::RectTransform*>(tile->transform())->worldCenter().x - middle);
        // The first tile is taken unconditionally and later ones must be strictly nearer, so a tie
        // keeps the earlier tile. With distances 660, 0 and 660 the second wins.
        if (!best || d < bestDistance) {
            best = tile.get();
            bestDistance = d;
        }
    }
    // Stays null when the carousel has no tiles, which the caller asserts against.
    return best;
}

// The offers reach the carousel while the shop is still closed; opened, it shows each offer in turn
// with its own name under it.
TEST_F(MasterShopFlow, TheCarouselShowsTheOfferItNames) {
    // The shop must be filled before it is first opened, so the wait for four offers comes ahead
    // of the click on its shortcut.
    OpenTown();
    auto* time = game::TimeManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime && time->cloudDataPulled; }));
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    auto* shop = hub->MasterShopUI->GetComponent<game::MasterShopManager>();
    ASSERT_TRUE(RunUntil([&] { return shop->FeaturedItemUI->currentFeaturedItems.size() == 4u; }));
    ASSERT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Master")->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return hub->MasterShopUI->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    game::MasterShopFeaturedItems& carousel = *shop->FeaturedItemUI;
    std::set<const game::MasterShopItem*> seen;
    for (int turn = 0; turn < 4; ++turn) {
        // The index is read before the pause. The second that follows gives the slide time to
        // settle, and the offer must still be the current one when it ends.
        const int idx = carousel.lastIdx;
        world().StepSeconds(1.0f);
        const game::MasterShopItem* shown = CentredOffer(carousel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, carousel.currentFeaturedItems[static_cast<size_t>(idx)].get()) << "turn " << turn;
        EXPECT_EQ(shown->GetItemName(), carousel.offerName->GetParsedText()) << "turn " << turn;
        seen.insert(shown);
        // Waiting for the index to move on makes the next turn look at a new offer instead of the
        // same one again.
        ASSERT_TRUE(RunUntil([&] { return carousel.lastIdx != idx; }));
    }
    // A set drops repeats, so four turns give four entries only if each turn showed a different
    // tile; a carousel swinging between two would leave 2.
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
