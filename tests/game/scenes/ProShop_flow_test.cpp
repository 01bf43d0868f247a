// The pro shop as a player meets it in the town: the Pro Shop building opens the shop on its scrap
// tab; a tapped item is scrapped into materials, another is upgraded through its panel and the
// confirmation, and the wallet and the bag keep both across a save and a fresh town.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/shops/ProShopItemInventoryHolder.h"
#include "game/shops/ProShopManager.h"
#include "game/shops/ProShopPrices.h"
#include "game/shops/ProShopTradeUpgradeReforgePanel.h"
#include "game/shops/ProShopUpgradeItemPopUp.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace game;
using testing_support::UiDriver;

// The helpers look items up by content id and count them in the bag in two ways: as an exact
// stack, or by definition and level alone.
class ProShopFlow : public town_test::TownFlowTest {
protected:
    static Item* Content(const char* id) { return ItemCatalogueContent::Shared()->Find(id); }
    // The defaults describe one unit at level 0. The same shape serves to put items in the bag, to
    // count them and to ask for an upgrade price.
    static ItemDataHolder Stack(Item* item, int64_t count = 1, int level = 0) {
        return ItemDataHolder(item, count, false, level, ItemBuildPaths::HEALTH_MAIN, 0, true);
    }
    static int64_t Owned(Item* item, int level = 0) { return PlayerInventoryManager::Instance()->GetItemCount(Stack(item, 1, level)); }
    /// Units of a definition at a level, whatever their build path.
    static int64_t OwnedAtLevel(const Item* item, int level) {
        // Stacks of one definition and level can differ in build path, so their counts are added
        // up: one unit on each of two paths gives 2.
        int64_t n = 0;
        for (const ItemDataHolder& s : PlayerInventoryManager::Instance()->PlayerInventory)
            if (s.GetItem() == item && s.GetLevel() == level) n += s.GetCount();
        return n;
    }
    /// The grid cell showing a definition; none when the grid shows none.
    static engine::GameObject* CellOf(ProShopManager* shop, const Item* item) {
        // A grid slot may have a cell of another type, no item data or an inactive object, so each
        // of these is ruled out before the slot is taken as clickable.
        for (const auto& slot : shop->InventoryScroll->cells()) {
            auto* cell = dynamic_cast<ProShopItemInventoryHolder*>(slot.cell);
            if (cell && cell->itemData && cell->itemData->GetItem() == item && slot.object->activeInHierarchy()) return slot.object.get();
        }
        return nullptr;
    }
};

// The sword is there to be scrapped and the helmet to be upgraded, while the two stacks of fifty
// materials help to pay for the upgrade.
TEST_F(ProShopFlow, ScrapOneItemUpgradeAnotherAndKeepBothAcrossASave) {
    OpenTown();
    auto* inventory = PlayerInventoryManager::Instance();
    Item* sword = Content("common_sword_1");
    Item* helmet = Content("rare_helmet_1");
    Item* ore = Content("material_2");
    ASSERT_TRUE(sword && helmet && ore);
    // Sets the gold to exactly 5000 whatever the town began with, so the price can be checked by
    // subtraction later.
    inventory->IncreaseGold(5000 - inventory->GetGold());
    inventory->AddNewItem(Stack(sword));
    inventory->AddNewItem(Stack(helmet));
    inventory->AddNewItem(Stack(ore, 50));
    inventory->AddNewItem(Stack(Content("material_3"), 50));

    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    auto* hub = engine::Object::FindObjectOfType<TownManagerScript>();
    ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    ASSERT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Pro Shop")->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return hub->ProShopUI->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    auto* shop = hub->ProShopUI->GetComponent<ProShopManager>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->lastIndexSelected, ProShopManager::SCRAP_TAB);
    // The grid gets two frames to fill its cells before CellOf searches them.
    StepFrames(2);

    // Scrap: mark the sword, scrap the marked.
    const int64_t materialsBefore = Owned(Content("material_0"));
    ASSERT_TRUE(ui.Click(CellOf(shop, sword)));
    EXPECT_EQ(shop->numberOfScrap, 1);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Scrap Marked")));
    EXPECT_EQ(Owned(sword), 0);
    // The yield is only required to grow, so the test does not depend on how many units a sword
    // gives.
    EXPECT_GT(Owned(Content("material_0")), materialsBefore);
    ASSERT_NE(ui.FindByText("Items gained"), nullptr);
    // The gains pop-up is closed here so that it is not in the way of the tab click that follows.
    MoreItemsPopUpScript::Instance()->ExitUI();

    // Upgrade: the helmet's first level, along the path of the first panel offered.
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Upgrade")));
    EXPECT_EQ(shop->lastIndexSelected, ProShopManager::UPGRADE_TAB);
    StepFrames(2);
    ASSERT_TRUE(ui.Click(CellOf(shop, helmet)));
    ProShopUpgradeItemPopUp* popUp = shop->upgradeItemUI.get();
    ASSERT_TRUE(popUp->gameObject()->activeSelf());
    StepFrames(2);
    // The loop keeps the first active panel; the others may offer different build paths, which
    // this test leaves open.
    ProShopTradeUpgradeReforgePanel* panel = nullptr;
    for (const auto& p : popUp->UpgradePanels)
        if (p->gameObject()->activeSelf() && !panel) panel = p.get();
    ASSERT_NE(panel, nullptr);
    // Proves that the bag and the gold cover the price before the click; otherwise a failed
    // purchase would be harder to explain.
    ASSERT_TRUE(panel->PurchaseButton->interactable());
    // The price is looked up for the level 0 helmet before the purchase, while that is still the
    // helmet in the bag.
    const PurchaseCost price = *ProShopPrices::UpgradePrice(Stack(helmet));
    ASSERT_TRUE(ui.Click(panel->PurchaseButton->gameObject()));
    // The panel's button does not buy yet: it raises the confirmation, and the purchase goes
    // through on Yes.
    ASSERT_TRUE(shop->ConfirmUpgradePurchaseUI->activeSelf());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Yes")));
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
    EXPECT_EQ(Owned(helmet), 0);
    // The upgraded helmet carries the path of whichever panel came first, so it is counted by
    // level alone.
    EXPECT_EQ(OwnedAtLevel(helmet, 1), 1);
    // The listed gold cost goes through ChargedGold, because the wallet loses the charged amount
    // and that may differ from the listed one.
    EXPECT_EQ(inventory->GetGold(), 5000 - ProShopPrices::ChargedGold(price.GoldCost));
    const int64_t gold = inventory->GetGold();
    // Taken after both the scrap and the upgrade, so the reload is compared with the final balance
    // of materials.
    const int64_t materials = Owned(Content("material_0"));

    auto* saves = engine::Object::FindObjectOfType<SaveLoadManager>();
    ASSERT_TRUE(saves->SaveAllGameData());
    OpenTown();
    ASSERT_TRUE(RunUntil([&] { return engine::Object::FindObjectOfType<TownManagerScript>() != nullptr; }));
    // The variable is pointed at the fresh town's manager before it is read again.
    inventory = PlayerInventoryManager::Instance();
    EXPECT_EQ(inventory->GetGold(), gold);
    EXPECT_EQ(Owned(sword), 0);
    EXPECT_EQ(Owned(Content("material_0")), materials);
    EXPECT_EQ(Owned(helmet), 0);
    EXPECT_EQ(OwnedAtLevel(helmet, 1), 1);
}

}  // namespace
