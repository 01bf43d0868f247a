// The inspection window: which buttons, tab and comparison sides it shows for equipment and for
// other items, the comparison mark, and a side without base stats opening on its special texts.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "game/core/AllGameConstants.h"
#include "game/items/Consumable.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/InspectionButtons.h"
#include "game/items/ui/InventoryUIHolder.h"
#include "game/items/ui/ItemInspectionWindow.h"
#include "game/items/ui/StatInspection.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

// These tests drive the inspection window by handing its parts a picked stack and reading which of
// them are visible. Inspect plays the changing room: it fills the stats for equipment, then the
// picture and description, and last the buttons, which settle the captions and the open tab.
// Button presses are recorded as words in a list, so their order and the equipped flag can be
// checked together. The worn stacks live in the inventory, and tests write to them before
// inspecting, because the comparison is made against them.
class Inspection : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(1080, 1920, 60);
        catalogue.Install();
        inventory = testing_support::MakeObjectWith<PlayerInventoryManager>("Inventory");
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::BuildObject([&] {
            window = ItemInspectionWindow::Build(canvas, 1000, 1400);
            return canvas;
        });
        // The equip button reports whether the inspected stack is worn, so one callback serves
        // both equipping and unequipping.
        window.buttons->Init([this](bool isEquipped) { actions.push_back(isEquipped ? "unequip" : "equip"); },
                             [this] { actions.push_back("leave"); });
        Step();
    }
    static ItemDataHolder Stack(Item* item, int level = 0) { return ItemDataHolder(item, 1, false, level, ItemBuildPaths::HEALTH_MAIN, 0, true); }
    // Returns a reference, so a test can put a stack into a slot by assignment.
    ItemDataHolder& Worn(int slot) { return inventory->PlayerEquipment[static_cast<size_t>(slot)]; }

    /// What the changing room calls when the player picks a stack.
    void Inspect(const ItemDataHolder& picked, bool isEquipped) {
        // Relies on the order of the enum: the types before CONSUMABLE are the wearable ones. A
        // new wearable type must be placed ahead of it.
        const bool equipment = static_cast<int>(picked.GetItem()->TypeOfItem) < static_cast<int>(ItemType::CONSUMABLE);
        window.root->SetActive(true);
        // The comparison is with the weapon slot whatever is picked, so this helper suits swords
        // only; the ring test below calls the stats panel itself. Other items leave the stats as
        // they were.
        if (equipment) window.stats->SetNewItem(Worn(AllGameConstants::WEAPON_INDEX_POSITION), picked, isEquipped);
        window.picture->SetNewItem(nullptr, engine::Color::white());
        window.description->SetNewItem(*picked.GetItem());
        // The cast gives null for items that are not consumables, and MANA then fills the
        // argument, a type that gets no "Use" button.
        const auto* consumable = dynamic_cast<const Consumable*>(picked.GetItem());
        window.buttons->SetNewItem(isEquipped, equipment, false, consumable ? consumable->consumableType : ConsumableType::MANA);
    }
    bool Shown(const engine::GameObject* go) const { return go && go->activeInHierarchy(); }
    bool Shown(const engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }
    bool StatsTab() const { return Shown(window.buttons->InspectionWindowTabs[InspectionButtons::STATS_WINDOW].get()); }

    itemtest::TestCatalogue catalogue;
    PlayerInventoryManager* inventory = nullptr;
    ItemInspectionWindow window;
    std::vector<std::string> actions;
};

TEST_F(Inspection, EquipmentOpensOnTheStatsWithTheSidesThatHoldRealItems) {
    testing_support::UiDriver ui(world());
    // The worn sword: "Unequip" and the current side alone.
    Worn(AllGameConstants::WEAPON_INDEX_POSITION) = Stack(catalogue.sword);
    // The picked stack is the worn one itself, so there is nothing to compare and the new side
    // stays hidden.
    Inspect(Worn(AllGameConstants::WEAPON_INDEX_POSITION), true);
    EXPECT_EQ(window.buttons->EquipText->text(), "Unequip");
    EXPECT_EQ(window.buttons->CancelText->text(), "Cancel");
    EXPECT_TRUE(Shown(window.stats));
    EXPECT_FALSE(Shown(window.description));
    EXPECT_TRUE(StatsTab());
    EXPECT_TRUE(Shown(window.stats->CurrentItem.get()));
    EXPECT_FALSE(Shown(window.stats->NewItem.get()));
    ASSERT_TRUE(ui.Click(window.buttons->EquipButton->gameObject()));

    // A sword for an empty weapon slot: "Equip" and the new side alone.
    Worn(AllGameConstants::WEAPON_INDEX_POSITION) = Stack(catalogue.empty[0]);
    Inspect(Stack(catalogue.sword2), false);
    EXPECT_EQ(window.buttons->EquipText->text(), "Equip");
    EXPECT_FALSE(Shown(window.stats->CurrentItem.get()));
    EXPECT_TRUE(Shown(window.stats->NewItem.get()));
    ASSERT_TRUE(ui.Click(window.buttons->EquipButton->gameObject()));
    ASSERT_TRUE(ui.Click(window.buttons->CancelButton->gameObject()));
    // The first two presses hit the same button; only the equipped flag given to Inspect tells
    // them apart.
    EXPECT_EQ(actions, (std::vector<std::string>{"unequip", "equip", "leave"}));
}

TEST_F(Inspection, OtherItemsOpenOnTheDescriptionAndOnlyUsableOnesGetUse) {
    struct Case {
        ConsumableType type;
        bool use;
    };
    auto* potion = dynamic_cast<Consumable*>(catalogue.potion);
    potion->ItemName = "Red Potion";
    // One potion is retyped on each pass, and the usable type comes last, so the button must
    // appear again after being hidden three times.
    for (const Case& c : {Case{ConsumableType::HEALTH, false}, Case{ConsumableType::MANA, false},
                          Case{ConsumableType::RESET_ABILITY_TOKENS, false}, Case{ConsumableType::XP_BOOST, true}}) {
        potion->consumableType = c.type;
        Inspect(Stack(potion), false);
        EXPECT_EQ(Shown(window.buttons->EquipButton.get()), c.use) << static_cast<int>(c.type);
        if (c.use) {
            EXPECT_EQ(window.buttons->EquipText->text(), "Use");
        }
        EXPECT_EQ(window.buttons->CancelText->text(), "Back");
        EXPECT_TRUE(Shown(window.description));
        EXPECT_EQ(window.description->NameOfItem->text(), "Red Potion");
        EXPECT_FALSE(StatsTab());
    }
}

TEST_F(Inspection, TheMarkComparesWithTheWornStackAndAnItemWithoutStatsOpensOnItsSpecialTexts) {
    Worn(AllGameConstants::WEAPON_INDEX_POSITION) = Stack(catalogue.sword, 1);
    StatInspectionPanels* side = window.stats->NewItem.get();
    // The mark is judged by its opacity, and a side without the animation counts as unmarked.
    auto mark = [&] { return side->itemData->atAGlanceAnimation && side->itemData->atAGlanceAnimation->currentOpacity > 0.0f; };
    Inspect(Stack(catalogue.sword2, 1), false);
    EXPECT_FALSE(mark()) << "equal totals show no mark";
    // One level more than the worn sword: 10 + 2 * 5 = 20 points against 15.
    Inspect(Stack(catalogue.sword2, 2), false);
    EXPECT_TRUE(mark());
    EXPECT_TRUE(Shown(side->BaseStatWindow.get()));
    EXPECT_FALSE(Shown(side->ToggleStatWindowButton.get())) << "no special texts, nothing to flip to";

    // A ring of a tier that grants no stats, with a hidden stat: its special page, no flip.
    catalogue.tiers[static_cast<size_t>(CourseDropLocation::FORGOTTEN_SANDS)].ItemLevelUpStatsData.ItemStatLevelGains.assign(9, {0, 0});
    auto* ring = catalogue.Equipment<EquippableItems>(ItemType::RING, Rarities::EPIC);
    ring->CourseDropLocation = CourseDropLocation::FORGOTTEN_SANDS;
    ring->ItemSpecialStats.specialItemStats.resize(1);
    ring->ItemSpecialStats.specialItemStats[0].stats.HiddenStats = {{HiddenStat::EVASION, 0.03f}};
    // Installed again because the tier table and the set of items have both changed since the
    // setup.
    catalogue.Install();
    // Slot 4 is where the ring is worn. The window is still active from the calls above, so
    // visibility can be read without Inspect.
    window.stats->SetNewItem(Worn(4), Stack(ring), false);
    EXPECT_FALSE(Shown(side->BaseStatWindow.get()));
    EXPECT_TRUE(Shown(side->HiddenStatWindow.get()));
    EXPECT_FALSE(Shown(side->ToggleStatWindowButton.get()));
    EXPECT_FALSE(mark());

    // A sword with a hidden stat flips between its pages.
    catalogue.sword2->ItemSpecialStats.specialItemStats = ring->ItemSpecialStats.specialItemStats;
    Inspect(Stack(catalogue.sword2, 1), false);
    ASSERT_TRUE(Shown(side->ToggleStatWindowButton.get()));
    // The side opens on the base page, so one toggle lands on the hidden stats.
    side->ToggleStatWindows();
    EXPECT_FALSE(Shown(side->BaseStatWindow.get()));
    EXPECT_TRUE(Shown(side->HiddenStatWindow.get()));
}

}  // namespace
