// The item tooltip: the equipment, count and description views, its width with special stats,
// and a tap outside that closes it and goes on to the button under the finger.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/ItemDescriptionUIScript.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/UiDriver.h"

using namespace game;
namespace C = AllGameConstants;

namespace {

/// A screen owning the tooltip: it fills the panel from every "ItemDescription".
class Host : public engine::Component {
public:
    ItemDescriptionPanelFiller* panel = nullptr;
    void OnDescription(const EventPayload& payload) { panel->ShowOwnedItem(payload.value_or("")); }
};

// The fixture puts a slot, a button and the tooltip on one canvas. Tests either fill the panel
// directly through Open or go the whole way from a slot tap through the event to the host.
class Tooltip : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(1080, 1920, 60);
        catalogue.Install();
        testing_support::MakeObjectWith<EventManager>("Events");
        testing_support::MakeObjectWith<PlayerInventoryManager>("Inventory");
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::BuildObject([&] {
            slotObj = scene_widgets::Panel("Slot", canvas, {0.5f, 0.5f}, {0, 300}, {120, 120});
            slot = ItemDescriptionUIScript::Make(slotObj);
            // The button sits 900 units below the slot, so a tap on it falls outside the open
            // tooltip. The counter shows whether that tap got through.
            below = scene_widgets::ButtonAt("Shop Tile", canvas, {0.5f, 0.5f}, {0, -600}, [this] { ++pressed; });
            panel = ItemDescriptionPanelFiller::Build(canvas);
            return canvas;
        });
        Step();
    }
    // The amount chooses the view: one of the event's view constants selects equipment or
    // description, and other text, such as "12", is shown as a count. This skips the event and the
    // ownership lookup.
    void Open(Item* item, const std::string& amount) {
        panel->SetPanelData(scene_widgets::RectOf(slotObj), item, amount, ItemBuildPaths::HEALTH_MAIN, 2, 0, false);
    }
    // A part counts as shown only if its parents are active too, and an unset reference counts as
    // hidden.
    bool Shown(const engine::Ref<engine::GameObject>& part) const { return part && part->activeInHierarchy(); }

    itemtest::TestCatalogue catalogue;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* slotObj = nullptr;
    ItemDescriptionUIScript* slot = nullptr;
    engine::Button* below = nullptr;
    ItemDescriptionPanelFiller* panel = nullptr;
    int pressed = 0;
};

TEST_F(Tooltip, EquipmentViewShowsTierAndStatsAndWidensForSpecialStats) {
    // The tier text comes from the drop location, so it is fixed here before the panel is filled.
    catalogue.helmet->CourseDropLocation = CourseDropLocation::FORGOTTEN_SANDS;
    Open(catalogue.helmet, ShowItemDescriptionEvent::EQUIPMENT_VIEW);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->itemTier->text(), "Tier 1");
    EXPECT_EQ(panel->itemRarity->text(), "RARE");
    EXPECT_TRUE(Shown(panel->StatPanel));
    EXPECT_FALSE(Shown(panel->RemainingText));
    EXPECT_FALSE(panel->itemHealthBoost->text().empty());
    EXPECT_FLOAT_EQ(panel->width(), C::ITEM_DESCRIPTION_WIDTH_NORMAL);

    // One default entry is enough to widen the panel, because the list being non-empty decides it.
    // The helmet is still the item on display when its data changes, hence the detour through
    // another item before it is opened again.
    catalogue.helmet->ItemSpecialStats.specialItemStats.emplace_back();
    Open(catalogue.legendarySword, ShowItemDescriptionEvent::EQUIPMENT_VIEW);  // a different item refills
    Open(catalogue.helmet, ShowItemDescriptionEvent::EQUIPMENT_VIEW);
    EXPECT_FLOAT_EQ(panel->width(), C::ITEM_DESCRIPTION_WIDTH_HIDDEN_STATS);

    Open(catalogue.ball, ShowItemDescriptionEvent::EQUIPMENT_VIEW);
    EXPECT_EQ(panel->itemTier->text(), "") << "a ball has no tier";
    // The equipment view alone does not bring up the stats; the kind of item counts too.
    EXPECT_FALSE(Shown(panel->StatPanel));
}

TEST_F(Tooltip, CountAndDescriptionViews) {
    Open(catalogue.potion, "12");
    EXPECT_TRUE(Shown(panel->RemainingText));
    EXPECT_EQ(panel->itemAmountRemaining->text(), "12");
    EXPECT_FALSE(Shown(panel->DescriptionPanel));
    EXPECT_FALSE(Shown(panel->ExtraInformationTexts));

    // The text is set before opening because the panel takes it while it is being filled.
    catalogue.materials[0]->ItemDesc = "Shiny.";
    Open(catalogue.materials[0], ShowItemDescriptionEvent::DESCRIPTION_VIEW);
    EXPECT_FALSE(Shown(panel->RemainingText)) << "the description view shows no amount";
    EXPECT_TRUE(Shown(panel->DescriptionPanel));
    EXPECT_EQ(panel->itemDescription->text(), "Shiny.");

    // A payload without rectangle or item closes it.
    panel->ShowOwnedItem(ShowItemDescriptionEvent::CloseJson());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(Tooltip, TheHostPicksTheViewFromWhatThePlayerOwns) {
    // Three potions are the only stack added, so the other items in the table are not owned
    // through this test.
    PlayerInventoryManager::Instance()->AddNewItem(ItemDataHolder(catalogue.potion, 3, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true));
    struct Case {
        Item* item;
        std::string amount;
    };
    // A countable item the player lacks reads "0" and not blank, while equipment gets its own view
    // whether or not it is owned.
    const Case cases[] = {{catalogue.potion, "3"},
                          {catalogue.materials[1], "0"},
                          {catalogue.helmet, ShowItemDescriptionEvent::EQUIPMENT_VIEW}};
    for (const Case& c : cases) EXPECT_EQ(ItemDescriptionPanelFiller::OwnedAmountText(*c.item), c.amount) << c.item->ItemName;
    // A hidden index of -1 moves the same material from the count view to the description view.
    catalogue.materials[1]->hiddenIndex = -1;
    EXPECT_EQ(ItemDescriptionPanelFiller::OwnedAmountText(*catalogue.materials[1]), ShowItemDescriptionEvent::DESCRIPTION_VIEW);
}

TEST_F(Tooltip, ASlotTapOpensItAndATapOutsideClosesItAndPressesTheButtonBelow) {
    testing_support::UiDriver ui(world());
    auto* host = testing_support::MakeObjectWith<Host>("Host");
    // The handler uses this pointer unchecked, so it must be set before the event can arrive.
    host->panel = panel;
    EventManager::StartListening(AllGameEvents::SHOW_ITEM_DESCRIPTION, EventHandler::Of(host, &Host::OnDescription));
    // The slot needs its item before the tap, since the tap announces what the slot holds.
    slot->SetNewItemInfo(catalogue.helmet, 0, 1, false, 0);
    // The clickable part is the slot's first child, not the slot object itself.
    ASSERT_TRUE(ui.Click(slotObj->transform()->GetChild(0)->gameObject()));
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->itemName->text(), catalogue.helmet->ItemName);

    // The tap is given as a screen point and not as a target object, so it has to find the button
    // by position while the tooltip is open.
    ui.Tap(testing_support::UiDriver::ScreenCentre(below->gameObject()));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(pressed, 1) << "the closing tap reaches the button under it";
}

/// How many of the slot's rings are grown past their resting size.
int Growing(const ItemDescriptionUIScript& slot) {
    int n = 0;
    // A resting ring has scale 1; the 0.001 margin keeps rounding error from counting as growth.
    for (const auto& ring : slot.RareItemAnimationImages)
        if (ring->transform()->localScale().x > 1.001f) ++n;
    return n;
}

TEST_F(Tooltip, RareSlotsPulseOneThreeOrFiveRingsAndRepeat) {
    // An assertion, because the cases expect up to five rings and the first is later taken by
    // index.
    ASSERT_EQ(slot->RareItemAnimationImages.size(), 5u);
    struct Case {
        Rarities rarity;
        int rings;
    };
    // A second in, every ring of the rarity has started and none has been reset.
    const Case cases[] = {{Rarities::EPIC, 0}, {Rarities::LEGENDARY, 1}, {Rarities::SET, 3}, {Rarities::MYTHIC, 5}};
    for (const Case& c : cases) {
        catalogue.legendarySword->Rarity = c.rarity;
        // The slot must be given the item again after its rarity is edited, as this call is what
        // picks the number of rings and restarts the pulse.
        slot->SetNewItemInfo(catalogue.legendarySword, 0, 1, false, 0);
        world().StepSeconds(1.1f);
        EXPECT_EQ(Growing(*slot), c.rings) << static_cast<int>(c.rarity);
        EXPECT_EQ(slot->animationParent->activeSelf(), c.rings > 0) << static_cast<int>(c.rarity);
    }

    // A legendary ring grows for 2 s, rests until 2.75 s, then grows again from its start.
    catalogue.legendarySword->Rarity = Rarities::LEGENDARY;
    slot->SetNewItemInfo(catalogue.legendarySword, 0, 1, false, 0);
    engine::Image* ring = slot->RareItemAnimationImages[0].get();
    // Growth runs from 1 to 1.5 over 2 s, so one second in the scale is 1 + 0.5 * 1 / 2 = 1.25.
    world().StepSeconds(1.0f);
    const float halfway = ring->transform()->localScale().x;
    EXPECT_NEAR(halfway, 1.25f, 0.03f);
    EXPECT_LT(ring->color().a, 0.6f) << "the ring fades as it grows";
    // The clock now stands at 2.5 s, inside the rest, where the ring holds its full size of 1.5.
    world().StepSeconds(1.5f);
    EXPECT_NEAR(ring->transform()->localScale().x, 1.5f, 0.03f);
    // At 3.0 s the second cycle is 0.25 s old, so the scale is a little above 1 and well below the
    // 1.25 measured before.
    world().StepSeconds(0.5f);
    const float again = ring->transform()->localScale().x;
    EXPECT_GT(again, 1.0f);
    EXPECT_LT(again, halfway) << "the next cycle starts from the resting size";

    // A hidden slot stops pulsing and hides its rings.
    slot->gameObject()->SetActive(false);
    EXPECT_FALSE(slot->animationParent->activeSelf());
    // An epic item has no rings of its own, so growth seen after the slot returns could only be
    // left over from the legendary pulse.
    catalogue.legendarySword->Rarity = Rarities::EPIC;
    slot->SetNewItemInfo(catalogue.legendarySword, 0, 1, false, 0);  // shows the slot again
    world().StepSeconds(0.5f);
    EXPECT_EQ(Growing(*slot), 0);
}

}  // namespace
