// Scrapping: the yields by tier, rarity, level and prestige, the single and multi paths, the
// town's scrap bonus, the warnings before top rarities and the count pop-up.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/items/ItemReferenceManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/shops/ProShopRareItemWarning.h"
#include "game/shops/ProShopSingleScrapPopUp.h"
#include "tests/game/shops/ProShopFixture.h"

using namespace game;

namespace {

// Marks stacks by tapping them and then scraps them, following the shop through its two pop-ups. A
// single marked stack of several units goes to the count pop-up first, and top rarities then go to
// the warning, which scraps once confirmed. Several marked stacks skip the count and share one
// warning if one is needed. Some tests call the yield calculation directly to bypass both pop-ups.
// Results are read from the inventory, the scrapped-items counter and the pop-ups' state.
class Scrap : public shoptest::Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        engine::GameObject* w = engine::GameObject::Create("Warning", shop->gameObject());
        // Both pop-ups start inactive, so finding one active later shows that scrapping opened it.
        w->SetActive(false);
        warning = w->AddComponent<ProShopRareItemWarning>();
        engine::GameObject* p = engine::GameObject::Create("Count", shop->gameObject());
        p->SetActive(false);
        popUp = p->AddComponent<ProShopSingleScrapPopUp>();
        popUp->IncreaseButton = engine::GameObject::Create("Plus", p)->AddComponent<engine::Button>();
        popUp->DecreaseButton = engine::GameObject::Create("Minus", p)->AddComponent<engine::Button>();
        // The count pop-up and the shop share one warning object, because the warning can be
        // reached straight from the shop or after a count has been chosen.
        popUp->warningUI = warning;
        shop->warningRareUI = warning;
        shop->singleItemUI = popUp;
    }
    // A tap toggles the mark, so calling this twice on a stack unmarks it. The scrap tab must be
    // selected. A failed assertion here leaves this helper only, and the test itself goes on.
    void Mark(Item* item, int level = 0, int prestiges = 0) {
        ItemDataHolder* s = Find(item, level, prestiges);
        ASSERT_NE(s, nullptr);
        shop->ItemButtonCallback(s);
    }
    // Running total from the player's progress. Callers compare differences, so its starting value
    // does not matter.
    int64_t Scrapped() { return PlayerProgressData::Instance()->GetIndividualProgrssData(PlayerProgressDataTypes::SCRAPPED_ITEMS); }
    // Returns a reference into the shop's own table, so assigning through it changes what the next
    // scrap yields for that tier, rarity and level.
    ScrapData& Yield(int tier, Rarities r, int level) {
        return ItemReferenceManager::Instance()->ProShopData[static_cast<size_t>(tier)].ItemScrapData
            .ItemScrapAmounts[static_cast<size_t>(r)].MatAmount[static_cast<size_t>(level)];
    }
    ProShopRareItemWarning* warning = nullptr;
    ProShopSingleScrapPopUp* popUp = nullptr;
};

TEST_F(Scrap, APrestigedItemYieldsItsOwnTierThenTheTopLevelOfEachTierBelow) {
    Own(catalogue.legendarySword, 1, 2, 1);  // tier 4 prestiged once: tier 5, level 2
    Open();
    shop->CalculateMaterialsEarned(Find(catalogue.legendarySword, 2, 1), 1);
    // The item's own tier 5 at level 2 yields 52, and tier 4 below it yields 44 at its top level
    // 4, which makes 96 in all.
    EXPECT_EQ(MaterialCount(2), (10 * 5 + 2) + (10 * 4 + 4));
    EXPECT_EQ(Find(catalogue.legendarySword, 2, 1), nullptr);
}

TEST_F(Scrap, PartOfAStackKeepsTheRestUnmarkedAndCountersGrowByUnits) {
    Own(catalogue.helmet, 5, 1);
    Own(catalogue.sword, 3);
    Own(catalogue.sword2, 2);
    Open();
    const int64_t before = Scrapped();
    Mark(catalogue.helmet, 1);
    shop->ScrapItems();
    ASSERT_TRUE(popUp->gameObject()->activeSelf()) << "a stack of several asks how many";
    EXPECT_EQ(popUp->currentToDelete, 5);
    // The pop-up starts at the whole stack of 5. Taking 3 off leaves 2 to scrap, so 3 units stay
    // behind.
    popUp->ChangeCount(-3);
    popUp->DecideProperCallback();
    ASSERT_NE(Find(catalogue.helmet, 1), nullptr);
    EXPECT_EQ(Find(catalogue.helmet, 1)->GetCount(), 3);
    EXPECT_FALSE(Find(catalogue.helmet, 1)->ShouldDelete());
    // One tier 4 helmet at level 1 yields 41, so the two scrapped units give 82.
    EXPECT_EQ(MaterialCount(2), 2 * 41);
    EXPECT_EQ(Scrapped() - before, 2);
    // Two whole stacks at once: 5 units, each stack's entries counted by its count.
    Mark(catalogue.sword);
    Mark(catalogue.sword2);
    shop->ScrapItems();
    EXPECT_EQ(Find(catalogue.sword), nullptr);
    EXPECT_EQ(Find(catalogue.sword2), nullptr);
    // Three swords and two of the other sword at 40 each add 200 to the earlier 82. The yield is
    // counted per unit, not per stack.
    EXPECT_EQ(MaterialCount(2), 2 * 41 + 5 * 40);
    EXPECT_EQ(Scrapped() - before, 7);
    EXPECT_EQ(shop->numberOfScrap, 0);
    // The list holds pointers to stacks, so an entry for an erased stack must disappear with it.
    for (const ItemDataHolder* s : shop->inventorySubList) EXPECT_NE(s->GetItem(), catalogue.sword);
}

TEST_F(Scrap, TopRaritiesAskFirst) {
    auto* epic = catalogue.Equipment<Helmet>(ItemType::HELMET, Rarities::EPIC);
    auto* epic2 = catalogue.Equipment<Ring>(ItemType::RING, Rarities::EPIC);
    auto* set = catalogue.Equipment<Ring>(ItemType::RING, Rarities::SET);
    Own(epic);
    Own(epic2);
    Own(set, 2);
    Own(catalogue.legendarySword);
    Own(catalogue.sword);
    Open();
    Mark(epic);
    shop->ScrapItems();
    EXPECT_FALSE(warning->gameObject()->activeSelf()) << "a single epic scraps at once";
    EXPECT_EQ(Find(epic), nullptr);

    // One unit needs no count, so the legendary goes straight to the warning.
    Mark(catalogue.legendarySword);
    shop->ScrapItems();
    ASSERT_TRUE(warning->gameObject()->activeSelf());
    EXPECT_EQ(warning->amount, 1);
    warning->ConfirmScrap();
    EXPECT_EQ(Find(catalogue.legendarySword), nullptr);
    EXPECT_FALSE(warning->gameObject()->activeSelf());

    Mark(set);
    shop->ScrapItems();
    EXPECT_FALSE(warning->gameObject()->activeSelf()) << "the count comes first";
    // The default count is the whole stack, so confirming it hands both units to the warning.
    popUp->DecideProperCallback();
    ASSERT_TRUE(warning->gameObject()->activeSelf());
    EXPECT_EQ(warning->amount, 2);
    warning->ExitUI();
    EXPECT_NE(Find(set), nullptr) << "closing the warning scraps nothing";
    // Closing the warning left the ring marked, and this tap toggles it off. Without it the next
    // scrap would include the ring and ask for confirmation.
    Mark(set);  // unmarked again

    Mark(epic2);
    Mark(catalogue.sword);
    shop->ScrapItems();
    EXPECT_FALSE(warning->gameObject()->activeSelf()) << "an epic and a common ask nothing";
    EXPECT_EQ(Find(epic2), nullptr);

    Own(catalogue.sword);
    // The sword was added while the shop was open, so the lists are rebuilt before it is tapped.
    shop->RefilterItems();
    Mark(set);
    Mark(catalogue.sword);
    shop->ScrapItems();
    ASSERT_TRUE(warning->gameObject()->activeSelf()) << "one warning for both";
    // With several stacks marked the warning stands for the whole selection, so it names no single
    // item.
    EXPECT_EQ(warning->singleItem, nullptr);
    warning->ConfirmScrap();
    EXPECT_EQ(Find(set), nullptr);
    EXPECT_EQ(Find(catalogue.sword), nullptr);
}

TEST_F(Scrap, TheTownBonusRaisesCartPartsOnTheSinglePathOnly) {
    SetTownLevel(TownUpgradeTypes::CART_SCRAP, 3);
    // The material appears in two entries, and both add to the same total.
    Yield(4, Rarities::COMMON, 0).EachMaterialAmount = {{"", catalogue.materials[7], 10, 10}, {"", catalogue.materials[7], 4, 4}};
    Own(catalogue.sword, 2);
    Own(catalogue.armour, 1);
    Open();
    shop->CalculateMaterialsEarned(Find(catalogue.sword), 1);
    EXPECT_EQ(MaterialCount(7), 13 + 5);
    Mark(catalogue.sword);
    Mark(catalogue.armour);
    shop->ScrapItems();
    // The single path already paid 13 and 5 for entries of 10 and 4. With two stacks marked, the
    // remaining sword and the armour each pay the plain 14, for a total of 46.
    EXPECT_EQ(MaterialCount(7), 18 + 14 + 14);
}

TEST_F(Scrap, AYieldOfNothingStillScrapsAndShowsTheEmptyPopUp) {
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    MoreItemsPopUpScript* gained = nullptr;
    // The gained-items pop-up is built under a canvas of its own so that the test can look at what
    // it shows.
    engine::BuildObject([&] {
        gained = MoreItemsPopUpScript::Build(canvas);
        return gained->gameObject();
    });
    // The entry names a material but gives an amount of zero. The sword must still be used up, and
    // the pop-up must open with nothing queued.
    Yield(4, Rarities::COMMON, 0).EachMaterialAmount = {{"", catalogue.materials[3], 0, 0}};
    Own(catalogue.sword);
    Open();
    shop->CalculateMaterialsEarned(Find(catalogue.sword), 1);
    EXPECT_EQ(Find(catalogue.sword), nullptr);
    EXPECT_EQ(MaterialCount(3), 0);
    EXPECT_TRUE(gained->itemData.empty());
    EXPECT_TRUE(gained->ItemHolder->activeSelf());
}

TEST_F(Scrap, TheCountPopUpStepsBetweenOneAndTheStackAndRepeatsWhenHeld) {
    Own(catalogue.helmet, 6, 1);
    Open();
    popUp->SetNewItemUI(Find(catalogue.helmet, 1));
    EXPECT_EQ(popUp->currentToDelete, 6);
    EXPECT_FALSE(popUp->IncreaseButton->interactable());
    EXPECT_TRUE(popUp->DecreaseButton->interactable());
    // Each press takes one step at once, and the immediate release stops the repeat before it
    // starts. Five presses lead from 6 down to 1, the lowest count allowed.
    for (int i = 0; i < 5; ++i) {
        popUp->StartDecreasing();
        popUp->StopDecreasing();
    }
    EXPECT_EQ(popUp->currentToDelete, 1);
    EXPECT_FALSE(popUp->DecreaseButton->interactable());
    EXPECT_EQ(popUp->scrapNumberChangeDirection, 0);

    popUp->StartIncreasing();
    EXPECT_EQ(popUp->currentToDelete, 2) << "one at once";
    world().StepSeconds(1.2f, 0.01f);
    EXPECT_EQ(popUp->currentToDelete, 2) << "nothing during the pause";
    // The repeat begins shortly after the pause. One or two steps can fit into this tenth of a
    // second, so a range is accepted and not an exact count.
    world().StepSeconds(0.1f, 0.01f);
    EXPECT_GE(popUp->currentToDelete, 3);
    EXPECT_LE(popUp->currentToDelete, 4);
    world().StepSeconds(1.0f, 0.01f);
    EXPECT_EQ(popUp->currentToDelete, 6) << "the repeat stops at the stack's count";
    // Reaching the limit ends the repeat by itself, although the button has not been released yet.
    EXPECT_EQ(popUp->scrapNumberChangeDirection, 0);
    popUp->StopIncreasing();
    popUp->StartDecreasing();
    popUp->StopDecreasing();
    // Two seconds is longer than the pause before a repeat, so a repeat left running would have
    // lowered the count below 5.
    world().StepSeconds(2.0f, 0.01f);
    EXPECT_EQ(popUp->currentToDelete, 5) << "a released button repeats nothing";
}

}  // namespace
