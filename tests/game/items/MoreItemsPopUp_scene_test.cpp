// The items-gained pop-up: the queue shows best first, slots are reused across displays and hidden
// on close, closing twice is harmless, and a tap opens the item's tooltip.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// The catalogue member owns the items, while the manager and the tests' stacks work with plain
// pointers to them, so it has to live as long as the fixture uses them.
class ItemsGained : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.Install();
        testing_support::MakeObjectWith<EventManager>("Events");
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::BuildObject([&] {
            popUp = MoreItemsPopUpScript::Build(canvas);
            return popUp->gameObject();
        });
    }
    ItemDataHolder Stack(Item* item, int64_t count = 1) { return ItemDataHolder(item, count, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true); }
    // Counts slots by their own switch, not by whether a parent hides them. A slot left on under a
    // closed pop-up would still be counted, so a result of 0 proves that closing switched off each
    // slot itself.
    int Shown() const {
        int n = 0;
        for (const auto& slot : popUp->InventoryHolders) n += slot->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    itemtest::TestCatalogue catalogue;
    MoreItemsPopUpScript* popUp = nullptr;
};

// The queue is filled as common sword, material, legendary sword, so finding the legendary sword
// in slot 0 shows that the display sorts and does not keep the order of adding.
TEST_F(ItemsGained, BestFirstAndSlotsReusedAcrossDisplays) {
    EXPECT_EQ(MoreItemsPopUpScript::Instance(), popUp);
    popUp->AddItemToList(Stack(catalogue.sword));
    popUp->AddItemToList(Stack(catalogue.materials[0], 7));
    popUp->AddItemToList(Stack(catalogue.legendarySword));
    EXPECT_EQ(popUp->totalNumberOfActiveInventorySlots, 3);
    popUp->DisplayUI();
    ASSERT_EQ(popUp->InventoryHolders.size(), 3u);
    EXPECT_TRUE(popUp->ItemHolder->activeSelf());
    EXPECT_EQ(popUp->InventoryHolders[0]->GetItem(), catalogue.legendarySword);
    EXPECT_EQ(Shown(), 3);
    // Kept to compare addresses later: a rebuilt slot could show the right item and still not be
    // the same object.
    const ProShopItemGainedUIHolder* first = popUp->InventoryHolders[0].get();

    popUp->ExitUI();
    EXPECT_FALSE(popUp->ItemHolder->activeSelf());
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(popUp->itemData.empty());
    popUp->ExitUI();  // a second close hides nothing and keeps the queue empty
    EXPECT_EQ(popUp->totalNumberOfActiveInventorySlots, 0);
    EXPECT_TRUE(popUp->itemData.empty());

    // One item after a display of three: the slot list stays at 3, slot 0 is the same object with
    // new contents, and the two spare slots stay hidden.
    popUp->AddItemToList(Stack(catalogue.helmet));
    popUp->DisplayUI();
    EXPECT_EQ(popUp->InventoryHolders.size(), 3u);
    EXPECT_EQ(popUp->InventoryHolders[0].get(), first);
    EXPECT_EQ(popUp->InventoryHolders[0]->GetItem(), catalogue.helmet);
    EXPECT_EQ(Shown(), 1);

    // Queued again without closing: the next display shows the whole queue.
    popUp->AddItemToList(Stack(catalogue.legendarySword));
    // The helmet from the previous display is still queued, so this one has two entries and the
    // legendary sword moves ahead of the rare helmet.
    popUp->DisplayUI();
    EXPECT_EQ(popUp->InventoryHolders[0]->GetItem(), catalogue.legendarySword);
    EXPECT_EQ(Shown(), 2);

    // The pop-up object switched off closes it too.
    popUp->gameObject()->SetActive(false);
    EXPECT_TRUE(popUp->itemData.empty());
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ItemsGained, ATapOpensTheTooltipWithTheEquipmentViewOrTheOwnedCount) {
    // Records each payload as text. A payload without a value is kept as an empty string, so the
    // event still counts towards the number heard.
    struct Host : engine::Component {
        std::vector<std::string> heard;
        void OnDescription(const EventPayload& p) { heard.push_back(p.value_or("")); }
    };
    auto* host = testing_support::MakeObjectWith<Host>("Tooltip host");
    EventManager::StartListening(AllGameEvents::SHOW_ITEM_DESCRIPTION, EventHandler::Of(host, &Host::OnDescription));
    // The player owns 1500 of the material while the pop-up shows a gain of 3. The two numbers
    // differ so that the tooltip's 1.5K can only have come from the inventory.
    PlayerInventoryManager::Instance()->AddNewItem(Stack(catalogue.materials[0], 1500));
    popUp->AddItemToList(Stack(catalogue.materials[0], 3));
    popUp->AddItemToList(Stack(catalogue.sword));
    popUp->DisplayUI();
    // The sword was queued second but sits in slot 0, so the first payload heard is the sword's
    // and the second the material's.
    popUp->InventoryHolders[0]->callbackButton->Press();
    popUp->InventoryHolders[1]->callbackButton->Press();
    ASSERT_EQ(host->heard.size(), 2u);
    // Equipment sends -1 in place of an owned count.
    EXPECT_NE(host->heard[0].find("\"amountRemaining\":\"-1\""), std::string::npos) << host->heard[0];
    EXPECT_NE(host->heard[1].find("\"amountRemaining\":\"1.5K\""), std::string::npos) << host->heard[1];
    EXPECT_NE(host->heard[1].find("\"itemType\":13"), std::string::npos) << host->heard[1];
}

}  // namespace
