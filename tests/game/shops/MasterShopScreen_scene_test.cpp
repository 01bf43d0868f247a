// The master shop's screen on the game's content: tiles and their pictures, banners and countdowns,
// the featured carousel and its dots, the offer pop-up's price, Buy, multiplier, amounts, chances and
// tooltips, and the offer the town asks to show at the next opening.
#include <gtest/gtest.h>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/MasterShopContent.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"
#include "game/scenes/MasterShopBuilder.h"
#include "game/shops/MasterShopFeaturedItems.h"
#include "game/shops/MasterShopManager.h"
#include "game/shops/MasterShopOfferPopUp.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/ScrollSnap.h"
#include "tests/game/town/TownContent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;
using engine::DateTime;

namespace {

// Drives the master shop as a player would, on the real town content: it opens the screen,
// switches tabs, lets time pass and presses Buy, then reads back what the widgets show. The
// fixture builds a closed shop, and setting the screen active is what opens it, so whatever a test
// needs in place beforehand goes before that call. Offers come either from the shared content,
// compared by address, or from the fixture's own store, which keeps hand-made ones alive while the
// shop points at them. The countdown test needs no scene, as it works on fixed UTC dates built by
// the small helper here.
DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) { return DateTime(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc); }

// The end date is fixed from the time the tile was built and the time seen is then subtracted, so
// a tile left on screen past its end reads zero instead of rolling over to the next period. The
// fourth case ends at midnight on the 30th and is seen ten minutes later, giving -10 minutes,
// shown as "0h 0m".
TEST(MasterShopTile, TheBannerCountsDownToTheNextMidnightOrTheComingMonday) {
    struct Case {
        SaleType sale;
        DateTime built, seen;
        const char* shown;
    };
    // Units are cut, not rounded. From Monday 00:30 to the next Monday is 6 days 23 hours 30
    // minutes, and the minutes drop out once days are shown; 18:45:30 to midnight is 5:14:30,
    // shown as "5h 14m". A Monday counts towards the following Monday, not its own midnight.
    const Case cases[] = {
        {SaleType::LIMITED, Utc(2026, 12, 27, 23, 0), Utc(2026, 12, 27, 23, 0), "1h 0m"},      // a Sunday
        {SaleType::LIMITED, Utc(2026, 12, 28, 0, 30), Utc(2026, 12, 28, 0, 30), "6d 23h"},     // a Monday
        {SaleType::SALE, Utc(2026, 12, 29, 18, 45, 30), Utc(2026, 12, 29, 18, 45, 30), "5h 14m"},
        {SaleType::SALE, Utc(2026, 12, 29, 18, 0), Utc(2026, 12, 30, 0, 10), "0h 0m"},
        {SaleType::LIMITED, Utc(2026, 12, 27, 23, 0), Utc(2026, 12, 28, 2, 0), "0h 0m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(MasterShopItem::FormatTimeRemaining(MasterShopItem::EndDateFor(c.sale, c.built) - c.seen), c.shown);
    }
}

class MasterShopScreen : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content path is global to the application, so the old one is kept here for TearDown
        // to put back; otherwise later tests in the same run would read the town's content.
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(town_test::ContentDir().string());
        testing_support::ClearDesignerData();
        testing_support::MakeObjectWith<EventManager>("Events");
        using namespace scene_widgets;
        canvas = OverlayCanvas("Canvas");
        screen = FullPanel("Master Shop", canvas);
        Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, {900, 1100});
        // The screen sleeps before the shop is built on it, so no opening happens until a test
        // asks for one.
        screen->SetActive(false);
        shop = BuildMasterShop(screen, nullptr);
        content = MasterShopContent::Shared();
        ASSERT_NE(content, nullptr);
        inventory = PlayerInventoryManager::Instance();
    }
    // The engine's objects go first, then the designer data, then the path. The offers in made are
    // members, so they are freed only after this has run.
    void TearDown() override {
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }
    MasterShopOfferPopUp* PopUp() const { return shop->ViewOfferPopup.get(); }
    // Keeps the order of the shop's tile list, which lets tests match tile i to offer i. Pooled
    // tiles that are switched off are left out.
    std::vector<MasterShopItem*> ShownTiles() const {
        std::vector<MasterShopItem*> out;
        for (const auto& t : shop->ShopItemUIList)
            if (t && t->gameObject()->activeSelf()) out.push_back(t.get());
        return out;
    }
    int VisibleDots() const {
        int n = 0;
        for (const auto& d : shop->FeaturedItemUI->itemIndexObjects) n += d && d->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    Item* ItemById(const char* id) const { return ItemCatalogueContent::Shared()->Find(id); }
    // Moves the offer to the heap so its address stays good when made grows; the shop is handed
    // this raw pointer and tests compare against it.
    MasterShopTradeItemSO* Own(MasterShopTradeItemSO offer) {
        made.push_back(std::make_unique<MasterShopTradeItemSO>(std::move(offer)));
        return made.back().get();
    }

    std::string oldContent_;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* screen = nullptr;
    MasterShopManager* shop = nullptr;
    const MasterShopContent* content = nullptr;
    PlayerInventoryManager* inventory = nullptr;
    std::vector<std::unique_ptr<MasterShopTradeItemSO>> made;
};

TEST_F(MasterShopScreen, TabsShowTheirOffersWithTheOffersOwnPictureForSeveralRewardsOrACurrency) {
    screen->SetActive(true);
    EXPECT_EQ(shop->lastTabIndex, 0);
    // Tab 2 must come last: the checks after the loop read the tiles it leaves on screen.
    for (int tab : {0, 2}) {
        shop->DisplayTabItems(tab, false);
        const auto& offers = content->permanentShopItems[static_cast<size_t>(tab)].items;
        const std::vector<MasterShopItem*> tiles = ShownTiles();
        // Stops the test on a mismatch, since the loop below indexes both lists with the same i.
        ASSERT_EQ(tiles.size(), offers.size());
        for (size_t i = 0; i < tiles.size(); ++i) {
            const MasterShopTradeItemSO& offer = *offers[i];
            SCOPED_TRACE(offer.id);
            EXPECT_EQ(tiles[i]->itemRef, &offer);
            EXPECT_EQ(tiles[i]->ItemName->GetParsedText(), offer.itemName);
            // The offer's own picture is expected for anything but exactly one reward, and for a
            // currency even when it is the single reward. RewardList[0] is therefore read only
            // when the list has one entry.
            const bool own = offer.RewardList.size() != 1 || tiles[i]->IsGemsOrGold();
            EXPECT_EQ(tiles[i]->ItemImageRef->sprite(), own ? ItemPictures::For(offer.MultiItemRefSprite, PictureSlot::CHEST)
                                                            : ItemPictures::For(offer.RewardList[0].Reward->ItemSprite,
                                                                                PictureSlotOf(*offer.RewardList[0].Reward)));
        }
    }
    // The currencies tab's gold pack is its own picture; a single potion is the potion's.
    EXPECT_TRUE(ShownTiles()[0]->IsGemsOrGold());
    // Pressing the tab already shown leaves its tiles as they are.
    MasterShopItem* first = ShownTiles()[0];
    // A marker no real price would match: rebuilding the tiles would overwrite it, so its survival
    // shows that the second call did nothing to them.
    first->ItemPrice->SetText("untouched");
    shop->DisplayTabItems(2, false);
    EXPECT_EQ(first->ItemPrice->GetParsedText(), "untouched");
}

TEST_F(MasterShopScreen, TheCarouselShowsTheLimitedOffersThenTheSaleAndWrapsAround) {
    shop->LoadSaleData(MasterShopSaleSaveData());
    // The sale is set at a fixed time and its pointer taken before the screen opens, so the
    // carousel can be checked for that very offer.
    shop->SetNewSaleItem(Utc(2026, 12, 27, 12, 0));
    MasterShopTradeItemSO* sale = shop->SaleOffer();
    ASSERT_NE(sale, nullptr);
    screen->SetActive(true);
    MasterShopFeaturedItems* carousel = shop->FeaturedItemUI.get();

    // One potion and no chests, plus the sale, makes two tiles, with the sale last.
    shop->SetLimitedTimeOffersFromServer(std::string(R"({"colossalIdx":1,"chestOffers":[]})"));
    ASSERT_EQ(carousel->currentFeaturedItems.size(), 2u);
    EXPECT_EQ(carousel->currentFeaturedItems[0]->itemRef, content->AllGameColossalPotionsTrades[1]);
    EXPECT_EQ(carousel->currentFeaturedItems[0]->saleType, SaleType::LIMITED);
    EXPECT_EQ(carousel->currentFeaturedItems[1]->itemRef, sale);
    EXPECT_EQ(carousel->currentFeaturedItems[1]->saleType, SaleType::SALE);
    EXPECT_EQ(VisibleDots(), 2);
    EXPECT_FALSE(carousel->IsDisabled());

    // Two chests, one potion and the sale make four. The chests lead in the order the server
    // listed them, 2 then 0, as the names checked below show.
    shop->SetLimitedTimeOffersFromServer(std::string(R"({"colossalIdx":0,"chestOffers":[2,0]})"));
    ASSERT_EQ(carousel->currentFeaturedItems.size(), 4u);
    EXPECT_EQ(VisibleDots(), 4);
    // The limited offers show first on their tabs too.
    EXPECT_EQ(ShownTiles()[0]->itemRef, content->AllGameItemChests[2]);
    EXPECT_EQ(ShownTiles()[0]->saleType, SaleType::LIMITED);
    EXPECT_EQ(carousel->offerName->GetParsedText(), content->AllGameItemChests[2]->itemName);

    // Enough for one move, from tile 0 to tile 1. The further 9.9 seconds bring three more, 1 to 2
    // to 3 and back to 0, which covers the wrap.
    world().StepSeconds(3.4f);
    EXPECT_EQ(carousel->lastIdx, 1);
    EXPECT_EQ(carousel->offerName->GetParsedText(), content->AllGameItemChests[0]->itemName);
    // A result of 0 from rfind with position 0 means the text starts with this prefix; the time
    // after it is not compared.
    EXPECT_EQ(carousel->offerTime->GetParsedText().rfind("Leaving in ", 0), 0u);
    world().StepSeconds(3.3f * 3);
    EXPECT_EQ(carousel->lastIdx, 0);

    // No connection: the overlay shows until the next offers arrive.
    shop->DisableFeatureUI();
    EXPECT_TRUE(carousel->IsDisabled());
    // Even an empty answer counts as offers having arrived and lifts the overlay.
    shop->SetLimitedTimeOffersFromServer(std::string("{}"));
    EXPECT_FALSE(carousel->IsDisabled());
}

TEST_F(MasterShopScreen, TheCarouselGoesOnForwardsFromTheLastTileToTheFirst) {
    shop->LoadSaleData(MasterShopSaleSaveData());
    shop->SetNewSaleItem(Utc(2026, 12, 27, 12, 0));
    screen->SetActive(true);
    MasterShopFeaturedItems* carousel = shop->FeaturedItemUI.get();
    shop->SetLimitedTimeOffersFromServer(std::string(R"({"colossalIdx":0,"chestOffers":[2,0]})"));
    ASSERT_EQ(carousel->currentFeaturedItems.size(), 4u);
    engine::RectTransform* row = carousel->sp->scrollPnl.get();
    engine::RectTransform* view = dynamic_cast<engine::RectTransform*>(row->parent());
    // World centres are used because the row itself moves under the view; a tile's local position
    // would not tell whether it is in sight.
    auto centreOf = [](engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->transform())->worldCenter().x; };

    world().StepSeconds(12.8f);  // the last tile is in view, the move back to the first is due
    ASSERT_EQ(carousel->lastIdx, 3);
    MasterShopItem* last = carousel->currentFeaturedItems[3].get();
    MasterShopItem* first = carousel->currentFeaturedItems[0].get();
    EXPECT_NEAR(centreOf(last), view->worldCenter().x, 1.0f);
    // Forwards means the row moves left, so its x may only fall or stay. Each frame is compared
    // with the one before, not with the start, so a single jump back to the first tile fails at
    // the frame where it happens.
    float x = row->anchoredPosition().x;
    for (int frame = 0; frame < 40; ++frame) {
        world().Step();
        EXPECT_LE(row->anchoredPosition().x, x + 0.01f) << "the row never runs back, frame " << frame;
        x = row->anchoredPosition().x;
    }
    EXPECT_EQ(carousel->lastIdx, 0);
    EXPECT_NEAR(centreOf(first), view->worldCenter().x, 1.0f);
    // Tile 0 normally lies left of tile 3. Being centred and also to the right of it shows that it
    // was carried round, not scrolled back to.
    EXPECT_GT(centreOf(first), centreOf(last)) << "the first tile came round after the last";
}

TEST_F(MasterShopScreen, ThePopUpPricesTheMultipliedDiscountAndBuysOnlyWhatThePlayerCanPay) {
    screen->SetActive(true);
    MasterShopTradeItemSO offer;
    offer.currencyType = CurrencyTypes::GEMS;
    offer.ItemCost = 40;
    offer.percentOff = 0.25f;
    offer.RewardList = {{ItemById("potion_health"), 0, 1}, {ItemById("potion_mana"), 0, 1}};
    MasterShopTradeItemSO* gems = Own(offer);
    shop->SelectShopItemCallback(gems);
    MasterShopOfferPopUp* popUp = PopUp();
    ASSERT_TRUE(popUp->gameObject()->activeSelf());
    EXPECT_TRUE(popUp->PriceMultiplierObject->activeSelf());
    // One costs 40 less a quarter, so 30, and five cost 150.
    popUp->SetItemMultiplier(5);
    EXPECT_EQ(popUp->OfferPrice->GetParsedText(), "150");
    EXPECT_EQ(popUp->PriceMultiplier->GetParsedText(), "5X");
    // One gem short of 150 must leave Buy disabled, and exactly 150 must enable it. The cost is
    // refreshed after each change before the button is read.
    inventory->IncreaseHardCurrency(149);
    popUp->UpdateItemCost();
    EXPECT_FALSE(popUp->BuyItemButton->interactable());
    inventory->IncreaseHardCurrency(1);
    popUp->UpdateItemCost();
    EXPECT_TRUE(popUp->BuyItemButton->interactable());
    // Entries of amount 1 show no amount; a fixed offer shows no chances.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(popUp->OfferRewardItemUI[static_cast<size_t>(i)]->ItemCountText->gameObject()->activeSelf());
    EXPECT_FALSE(popUp->DisplayItemPercentChance->activeSelf());

    // A purchase takes the full 150, closes the pop-up and gives back its reward rows.
    popUp->BuyItemButton->onClick.Invoke();
    EXPECT_EQ(inventory->GetPlayerHardCurrency(), 0);
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
    EXPECT_EQ(popUp->numberOfSlotsInUse, 0);

    // Reopened, it starts again at 1X.
    popUp->SetItemMultiplier(10);
    shop->SelectShopItemCallback(gems);
    EXPECT_EQ(popUp->PriceMultiplier->GetParsedText(), "1X");
    EXPECT_EQ(popUp->OfferPrice->GetParsedText(), "30");
}

TEST_F(MasterShopScreen, ThePopUpShowsAGoldPacksScaledGoldAndAChestsChances) {
    screen->SetActive(true);
    MasterShopTradeItemSO pack;
    pack.currencyType = CurrencyTypes::GEMS;
    pack.ItemCost = 20;
    pack.purchaseType = MasterShopPurchaseType::GOLD;
    // For a gold pack the amount is a fraction that is scaled before it is shown: 0.25 reads as
    // 800.
    pack.RewardList = {{ItemById("currency_gold"), 0, 0.25f}};
    shop->SelectShopItemCallback(Own(pack));
    MasterShopOfferPopUp* popUp = PopUp();
    EXPECT_FALSE(popUp->PriceMultiplierObject->activeSelf());
    EXPECT_EQ(popUp->OfferRewardItemUI[0]->ItemCountText->GetParsedText(), "800");

    MasterShopTradeItemSO chest;
    chest.SelectRandomReward = true;
    // The middle number is the weight and the last the amount. Weights 1, 1 and 2 add up to 4,
    // hence 25%, 25% and 50%.
    chest.RewardList = {{ItemById("common_sword_1"), 1, 1}, {ItemById("potion_health"), 1, 3}, {ItemById("rare_ball"), 2, 1}};
    shop->SelectShopItemCallback(Own(chest));
    EXPECT_TRUE(popUp->DisplayItemPercentChance->activeSelf());
    const char* chances[] = {"25%", "25%", "50%"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(popUp->OfferRewardItemUI[i]->percentChanceAmt->GetParsedText(), chances[i]);
        // The texts are filled in on opening but stay hidden until the toggle is pressed.
        EXPECT_FALSE(popUp->OfferRewardItemUI[i]->percentChanceUI->activeSelf());
    }
    EXPECT_EQ(popUp->OfferRewardItemUI[1]->ItemCountText->GetParsedText(), "3");
    popUp->TogglePercentChanceToWin();
    EXPECT_TRUE(popUp->OfferRewardItemUI[2]->percentChanceUI->activeSelf());
    // Weights of 1 and 2 out of 3 show two decimals, whereas whole percentages show none.
    EXPECT_EQ(MasterShopOfferPopUp::ChanceTexts({{nullptr, 1, 1}, {nullptr, 2, 1}}), (std::vector<std::string>{"33.33%", "66.67%"}));

    // A row's picture opens the tooltip: the owned count for a potion, the equipment view for a sword.
    inventory->AddNewItem(ItemDataHolder(ItemById("potion_health"), 12, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true));
    shop->SelectShopItemCallback(made.back().get());
    struct Catcher {
        std::vector<std::string> got;
        void On(const EventPayload& p) { got.push_back(p.value_or("")); }
    } catcher;
    // The handler points at the local catcher, so it must be removed before the test ends; the
    // same handler value is used for both calls.
    const EventHandler handler = EventHandler::Of(&catcher, &Catcher::On);
    EventManager::StartListening(AllGameEvents::SHOW_ITEM_DESCRIPTION, handler);
    // Row 1 is the potion and row 0 the sword, so the payloads arrive in that order: 12 owned,
    // then -1 in place of a count.
    popUp->OfferRewardItemUI[1]->MoreInfoOnClick();
    popUp->OfferRewardItemUI[0]->MoreInfoOnClick();
    EventManager::StopListening(AllGameEvents::SHOW_ITEM_DESCRIPTION, handler);
    const std::vector<std::string>& payloads = catcher.got;
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_NE(payloads[0].find("\"amountRemaining\":\"12\""), std::string::npos);
    EXPECT_NE(payloads[1].find("\"amountRemaining\":\"-1\""), std::string::npos);
    EXPECT_TRUE(shop->itemDescriptionUI->gameObject()->activeSelf());
}

TEST_F(MasterShopScreen, AnOfferAskedForOpensWithItsTabOnceAndTheNextOpeningShowsItems) {
    // Tab 1, offer 2, asked for while the screen is closed. Opening uses the request up, so the
    // second opening falls back to tab 0.
    shop->DisplaySpecificOfferWhenOpen(1, 2);
    screen->SetActive(true);
    EXPECT_EQ(shop->lastTabIndex, 1);
    EXPECT_EQ(shop->currentViewedItemOffer, content->permanentShopItems[1].items[2]);
    EXPECT_TRUE(PopUp()->gameObject()->activeSelf());
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(shop->lastTabIndex, 0);
}

}  // namespace
