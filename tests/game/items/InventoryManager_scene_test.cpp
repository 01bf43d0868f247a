// The run's found items: drops collect as one slot per definition, best rarity first, on the
// battle side and the golf side alike; they are saved as rows in list order and come back whole,
// also when the catalogue has lost one of them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/NewDropsEvent.h"
#include "game/items/ui/InventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

// What the run's battle record stores of the found items.
struct FoundItemsRecord {
    // The rows stay in the order of the inventory list, and a resumed run shows its slots in that
    // same order.
    std::vector<ItemDataSaveLoad> PlaySessionInventory;
};
SAVE_RECORD_JSON(FoundItemsRecord, PlaySessionInventory)

class FoundItems : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.Install();
        // The event manager is made before the inventory, so it is there when the inventory
        // becomes active and starts to hear about gained items.
        testing_support::MakeObjectWith<EventManager>("Events");
        manager = Build();
    }

    // Puts together by hand the object tree an inventory needs and sets its references: the battle
    // content area, the panel, the exit button and the golf side. Each call gives a separate,
    // empty inventory on the same catalogue, which the resume test uses to load into a second one.
    InventoryManager* Build() {
        InventoryManager* made = nullptr;
        engine::BuildObject([&] {
            engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Found Items");
            made = root->AddComponent<InventoryManager>();
            engine::GameObject* view = engine::GameObject::CreateWith<engine::RectTransform>("Scroll View", root);
            view->AddComponent<engine::ScrollRect>();
            engine::GameObject* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view);
            made->InventoryScrollRef = static_cast<engine::RectTransform*>(content->transform());
            made->InventoryRootPanel = engine::GameObject::CreateWith<engine::RectTransform>("Panel", root);
            made->ExitButton = engine::GameObject::CreateWith<engine::RectTransform>("Exit", root);
            engine::GameObject* golf = engine::GameObject::CreateWith<engine::RectTransform>("Golf Items", root);
            auto* golfUi = golf->AddComponent<GolfInventoryUI>();
            golfUi->scrollRectRef = static_cast<engine::RectTransform*>(
                engine::GameObject::CreateWith<engine::RectTransform>("Golf Content", golf)->transform());
            // The tests add items only through the manager. It passes them on to the golf side
            // over this reference, which is how both lists stay alike.
            made->golfInventoryUI = golfUi;
            return root;
        });
        return made;
    }

    // Reduces the slots to pairs of definition and count, so two inventories can be compared by
    // value. Definitions are compared by address, which works because all inventories here share
    // one catalogue.
    static std::vector<std::pair<const Item*, int64_t>> Slots(const std::vector<engine::Ref<DisplayItemInfo>>& slots) {
        std::vector<std::pair<const Item*, int64_t>> out;
        for (const auto& s : slots) out.emplace_back(s->GetItem(), s->GetCount());
        return out;
    }
    // The slots in the order they are drawn, as the content area's children.
    static std::vector<const Item*> Drawn(engine::RectTransform* content) {
        std::vector<const Item*> out;
        for (int i = 0; i < content->gameObject()->childCount(); ++i)
            out.push_back(content->gameObject()->GetChild(i)->GetComponent<DisplayItemInfo>()->GetItem());
        return out;
    }

    itemtest::TestCatalogue catalogue;
    InventoryManager* manager = nullptr;
};

TEST_F(FoundItems, DropsMergeByDefinitionAndSortByRarityOnBothSides) {
    Weapons* common = catalogue.sword;
    Weapons* common2 = catalogue.sword2;
    // Two copies in a single call must already end in one slot with a count of 2.
    manager->AddItemsToInventory({common, common});
    // The legendary sword arrives after the commons, and the helmet after both, so arrival order
    // differs from the expected order and the sorting has to do the work.
    manager->AddItemsToInventory({catalogue.legendarySword});
    manager->AddItemsToInventory({catalogue.helmet, common2});

    using Row = std::pair<const Item*, int64_t>;
    // Five items were dropped, but the two equal swords share a slot, which leaves four.
    const std::vector<Row> expected = {{catalogue.legendarySword, 1}, {catalogue.helmet, 1}, {common, 2}, {common2, 1}};
    const std::vector<Row> battle = Slots(manager->itemsInInventory);
    ASSERT_EQ(battle.size(), 4u);
    EXPECT_EQ(battle[0], expected[0]);
    EXPECT_EQ(battle[1], expected[1]);
    // The second common definition goes among the commons, on either side of the first.
    EXPECT_TRUE((battle[2] == expected[2] && battle[3] == expected[3]) || (battle[2] == expected[3] && battle[3] == expected[2]));
    // Compared with the battle list itself and not with the expected rows, so the two commons must
    // also stand in the same order on both sides.
    EXPECT_EQ(Slots(manager->golfInventoryUI->itemsInInventory), battle);
    EXPECT_EQ(manager->inventory.size(), 4u);
    // The plain list of definitions runs parallel to the slots, index by index.
    for (size_t i = 0; i < battle.size(); ++i) EXPECT_EQ(manager->inventory[i], battle[i].first);
    // The drawn order is checked apart from the list order: a new slot must also be moved to its
    // sorted place among the children.
    EXPECT_EQ(Drawn(manager->InventoryScrollRef.get())[0], catalogue.legendarySword);
    EXPECT_EQ(Drawn(manager->golfInventoryUI->scrollRectRef.get())[0], catalogue.legendarySword);
    // A stack of two shows its count label.
    EXPECT_TRUE(manager->ItemWithoutDuplicatesDictionary.at(common)->ItemCountText->gameObject()->activeSelf());
}

TEST_F(FoundItems, GainedItemsPayloadsArriveOnlyWhileTheBattleSideIsActive) {
    NewDropsEvent drops;
    drops.itemsDropped = {catalogue.helmet, catalogue.helmet};
    // The event carries the drops as JSON text, so the handler has to turn them back into items
    // before it adds them. The two helmets then merge like any other drops.
    EventManager::TriggerEvent(AllGameEvents::ITEMS_GAINED, drops.ToJson());
    ASSERT_EQ(manager->itemsInInventory.size(), 1u);
    EXPECT_EQ(manager->itemsInInventory[0]->GetCount(), 2);

    // While its object is inactive the inventory does not hear the event. Otherwise the same two
    // helmets would raise the count from 2 to 4.
    manager->gameObject()->SetActive(false);
    EventManager::TriggerEvent(AllGameEvents::ITEMS_GAINED, drops.ToJson());
    EXPECT_EQ(manager->itemsInInventory[0]->GetCount(), 2);
}

TEST_F(FoundItems, RowsKeepOrderAndCountsThroughTheBattleRecord) {
    testing_support::GameSetup setup;
    // The three swords are spread through the call, yet they must give one row with count 3 behind
    // the legendary sword and the helmet.
    manager->AddItemsToInventory({catalogue.sword, catalogue.legendarySword, catalogue.sword, catalogue.helmet, catalogue.sword});
    const std::vector<ItemDataSaveLoad> rows = manager->SaveSessionInventory();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].itemRarity, static_cast<int>(Rarities::LEGENDARY));
    EXPECT_EQ(rows[2].itemCount, 3);
    EXPECT_EQ(rows[2].itemCourseLocation, static_cast<int>(CourseDropLocation::ROLLING_GREENS));
    ASSERT_TRUE(SaveLoad<FoundItemsRecord>::Save({rows}, SaveLoadFolderNames::TEMP_DATA_FOLDER, SaveLoadFileNames::BATTLE_SAVE_DATA));

    // A second, empty inventory stands for the resumed run, and the first stays as it was for
    // comparison.
    InventoryManager* resumed = Build();
    auto stored = SaveLoad<FoundItemsRecord>::Load(SaveLoadFolderNames::TEMP_DATA_FOLDER, SaveLoadFileNames::BATTLE_SAVE_DATA);
    ASSERT_TRUE(stored);
    resumed->LoadInSessionInventory(stored->PlaySessionInventory);
    // The rows hold numbers and no pointers, so equal pairs show that each row was resolved to the
    // same catalogue definition again.
    EXPECT_EQ(Slots(resumed->itemsInInventory), Slots(manager->itemsInInventory));
    EXPECT_EQ(Slots(resumed->golfInventoryUI->itemsInInventory), Slots(manager->itemsInInventory));
    EXPECT_EQ(Drawn(resumed->golfInventoryUI->scrollRectRef.get()), Drawn(manager->InventoryScrollRef.get()));
    // Later drops after the resume still land where they belong.
    resumed->AddItemsToInventory({catalogue.sword});
    // 3 + 1 = 4 in the same slot. Loading must therefore also restore the lookup by definition, or
    // the sword would open a new slot with a count of 1.
    EXPECT_EQ(resumed->itemsInInventory[2]->GetCount(), 4);
}

TEST_F(FoundItems, ARowTheCatalogueNoLongerHasIsSkippedAndTheRestResumes) {
    // The fourth number picks among the catalogue's items of that rarity and type, and the last is
    // the count. Common sword 1 is thus the second common sword, with 5 copies, while no mythic
    // sword stands at 57.
    std::vector<ItemDataSaveLoad> rows = {
        {4, static_cast<int>(Rarities::LEGENDARY), static_cast<int>(ItemType::SWORD), 0, 1},
        {4, static_cast<int>(Rarities::MYTHIC), static_cast<int>(ItemType::SWORD), 57, 2},
        {4, static_cast<int>(Rarities::COMMON), static_cast<int>(ItemType::SWORD), 1, 5},
    };
    manager->LoadInSessionInventory(rows);
    using Row = std::pair<const Item*, int64_t>;
    EXPECT_EQ(Slots(manager->itemsInInventory), (std::vector<Row>{{catalogue.legendarySword, 1}, {catalogue.sword2, 5}}));
    EXPECT_EQ(Slots(manager->golfInventoryUI->itemsInInventory), Slots(manager->itemsInInventory));
    // The lost row is not carried along: the next save writes only the two rows that were
    // resolved.
    EXPECT_EQ(manager->SaveSessionInventory().size(), 2u);
}

TEST_F(FoundItems, OpeningThePanelClosesAnOpenTooltipFirst) {
    // Takes the tooltip's place as listener. It notes each payload and whether the panel was
    // visible at that moment, which is how the test can prove the order of two steps that happen
    // inside one call.
    struct Listener : engine::Component {
        std::vector<std::string> heard;
        InventoryManager* manager = nullptr;
        bool panelWasShown = false;
        void OnDescription(const EventPayload& p) {
            heard.push_back(p.value_or(""));
            panelWasShown = manager->InventoryRootPanel->activeSelf();
        }
    };
    auto* listener = testing_support::MakeObjectWith<Listener>("Tooltip host");
    listener->manager = manager;
    EventManager::StartListening(AllGameEvents::SHOW_ITEM_DESCRIPTION, EventHandler::Of(listener, &Listener::OnDescription));
    // The panel starts hidden, so the toggle below opens it.
    ASSERT_FALSE(manager->InventoryRootPanel->activeSelf());

    manager->ToggleInventory();
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_FALSE(listener->panelWasShown);
    // A description event with a null item is the request to close the tooltip.
    EXPECT_NE(listener->heard[0].find("\"itemReference\":null"), std::string::npos);
    EXPECT_TRUE(manager->InventoryRootPanel->activeSelf());
    EXPECT_TRUE(manager->ExitButton->activeSelf());

    manager->ForceCloseInventory();
    EXPECT_FALSE(manager->InventoryRootPanel->activeSelf());
    EXPECT_FALSE(manager->ExitButton->activeSelf());
    manager->ForceCloseInventory();  // already closed: nothing to do
    // Opening sent one event and the first close another. The second close sends none, so the
    // count stays at 2.
    EXPECT_EQ(listener->heard.size(), 2u);
}

}  // namespace
