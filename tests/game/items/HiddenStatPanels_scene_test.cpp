// The hidden-stat texts of the item screens: the short list of one item, the full list with its
// previews, commits and set rule, the set and mythic texts, and how the tooltip picks them.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/battle/Passives.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PlayerObject.h"
#include "game/items/ui/HiddenStatDescriptionManager.h"
#include "game/items/ui/HiddenStatDisplayListManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/SetDescriptionUI.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/UiDriver.h"

using namespace game;
using HS = HiddenStat;

namespace {

// Builds the hidden-stat widgets of the item screens on a test canvas and compares their texts,
// colour markup included, with exact strings. The tests share one fixture that holds a catalogue,
// a player reached through PlayerObject::sceneReference and a three-piece set whose bonuses depend
// on what that player wears. A test therefore puts pieces on the player first and then calls the
// widget. Stat values are stored as fractions and shown as percentages, so 0.03 reads as 3 %.
// Expected lines take the stat's name from the same lookup as the game, so a reworded stat name
// does not break them.
std::string Name(HS s) { return EntityBaseHiddenStats::Name(s); }

class HiddenStatPanels : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(1080, 1920, 60);
        catalogue.Install();
        PlayerObject::sceneReference = [this] { return &player; };
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        // A three-piece set: helmet, body armour and ring; +5 % accuracy for two, a passive for three.
        set.SetName = "Tide Set";
        for (ItemType t : {ItemType::HELMET, ItemType::BODY_ARMOR, ItemType::RING}) {
            auto* piece = catalogue.Equipment<EquippableItems>(t, Rarities::SET);
            piece->ItemName = "Tide " + std::to_string(static_cast<int>(t));
            // The links run both ways: each piece points at the set, and the set lists its pieces.
            // The set and the passive are fixture members, so these pointers are good only while
            // the test runs.
            piece->UniqueEquipmentData = &set;
            // This bonus belongs to the single piece and adds up with each one worn, whatever the
            // set count is.
            piece->setMythicBonusResistance.stats.HiddenStats = {{HS::WATER_RESISTANCE, 0.1f}};
            // Entry i is the bonus for i + 2 worn pieces, so two entries cover two and three
            // pieces.
            piece->ItemSpecialStats.specialItemStats.resize(2);
            piece->ItemSpecialStats.specialItemStats[0].stats.HiddenStats = {{HS::ACCURACY, 0.05f}};
            piece->ItemSpecialStats.specialItemStats[1].Passive = &passive;
            // The loop order fixes the indices the tests use: 0 is the helmet, 1 the body armour,
            // 2 the ring.
            set.SetItems.push_back(piece);
        }
        // The bold tags let the set text test tell a stripped description from an untouched one.
        passive.PassiveDescription = "Heals <b>10</b> each turn";
        // Every slot starts with its empty item, so no set piece counts until a test puts one on.
        for (int slot = 0; slot < 8; ++slot) player.SetNewItem(catalogue.empty[static_cast<size_t>(slot)]);
    }
    void TearDown() override {
        // The stored function captures this fixture, so it is cleared before the fixture and its
        // player are destroyed; a later call would read a dead object.
        PlayerObject::sceneReference = nullptr;
        EngineTest::TearDown();
    }
    // Makes a new definition on each call. The swap previews rely on that: they compare a 3 % ring
    // with a 5 % ring, and the two must not be one object.
    EquippableItems* Ring(float evasion) {
        auto* ring = catalogue.Equipment<EquippableItems>(ItemType::RING, Rarities::EPIC);
        ring->ItemSpecialStats.specialItemStats.resize(1);
        ring->ItemSpecialStats.specialItemStats[0].stats.HiddenStats = {{HS::EVASION, evasion}};
        return ring;
    }
    static ItemDataHolder Stack(EquippableItems* item, int level = 0) {
        return ItemDataHolder(item, 1, false, level, ItemBuildPaths::HEALTH_MAIN, 0, false);
    }
    HiddenStatDescriptionManager* FullList() {
        HiddenStatDescriptionManager* list = nullptr;
        engine::BuildObject([&] {
            list = HiddenStatDescriptionManager::Build(canvas, {700, 1000});
            return list->gameObject();
        });
        // With no equipment given, the rows hold the base values the tests count from: evasion 2.5
        // %, accuracy 95 % and water resistance 0 %.
        list->SetPlayerEquipmentHiddenStats({});
        return list;
    }
    // Rows are indexed by the stat's enum value. A preview is appended to the same text, so one
    // comparison covers both the current value and its preview.
    std::string Percent(HiddenStatDescriptionManager* list, HS s) const {
        return list->HiddenStatDescriptionScripts[static_cast<size_t>(s)]->HiddenStatPercent->text();
    }

    itemtest::TestCatalogue catalogue;
    PlayerObject player;
    SetEquips set;
    Passives passive;
    engine::GameObject* canvas = nullptr;
};

TEST_F(HiddenStatPanels, TheShortListShowsEachGrantedStatSignedWithCartAndBallGrowth) {
    auto* list = HiddenStatDisplayListManager::Build(canvas, 300);
    // There is one text per stat, shown or hidden, which is what makes indexing by enum value
    // valid below.
    ASSERT_EQ(list->CurrentDescriptions.size(), static_cast<size_t>(HIDDEN_STAT_COUNT));
    EquippableItems* ring = Ring(0.03f);
    ring->ItemSpecialStats.specialItemStats[0].stats.HiddenStats.push_back({HS::PIERCE, -0.05f});
    ring->setMythicBonusResistance.stats.HiddenStats = {{HS::FIRE_RESISTANCE, 0.2f}};
    list->ShowNewDescriptions(*ring, 0);
    EXPECT_EQ(list->ShownCount(), 2) << "the resistance bonus is not listed";
    EXPECT_EQ(list->CurrentDescriptions[static_cast<size_t>(HS::EVASION)]->text(), "+<color=#00FF00>3</color>% " + Name(HS::EVASION));
    // A negative value carries its minus inside the red tag, while a positive one has its plus in
    // front of the green tag.
    EXPECT_EQ(list->CurrentDescriptions[static_cast<size_t>(HS::PIERCE)]->text(), "<color=#FF0000>-5</color>% " + Name(HS::PIERCE));

    // A level-3 ball: 2 % accuracy and 0.5 % a level; a later pair of the same stat wins.
    catalogue.ball->ItemSpecialStats.specialItemStats.resize(1);
    catalogue.ball->ItemSpecialStats.specialItemStats[0].stats.HiddenStats = {{HS::EVASION, 0.5f}, {HS::ACCURACY, 0.02f}};
    catalogue.ball->ItemSpecialStats.specialItemStats.push_back({});
    catalogue.ball->ItemSpecialStats.specialItemStats[1].stats.HiddenStats = {{HS::EVASION, 0.01f}};
    catalogue.ball->HiddenStatUpgrades = {{HS::ACCURACY, 0.005f}};
    list->ShowNewDescriptions(*catalogue.ball, 3);
    EXPECT_EQ(list->ShownCount(), 2) << "the ring's lines are hidden again";
    // 0.02 + 3 levels × 0.005 = 0.035, printed as 3.5.
    EXPECT_EQ(list->CurrentDescriptions[static_cast<size_t>(HS::ACCURACY)]->text(), "+<color=#00FF00>3.5</color>% " + Name(HS::ACCURACY));
    // Evasion stands in both entries, first 0.5 and then 0.01, and has no growth. The later value
    // replaces the earlier one, so the line reads 1 and neither 50 nor 51.
    EXPECT_EQ(list->CurrentDescriptions[static_cast<size_t>(HS::EVASION)]->text(), "+<color=#00FF00>1</color>% " + Name(HS::EVASION));
}

TEST_F(HiddenStatPanels, PreviewsShowTheNetChangeOfASwapAndNothingBelowATenthOfAPercent) {
    HiddenStatDescriptionManager* list = FullList();
    EquippableItems* small = Ring(0.03f);
    EXPECT_EQ(Percent(list, HS::EVASION), "2.5%") << "the base evasion";

    // Nothing is being replaced here, so the whole 3 % of the ring is the preview. The base figure
    // in front of it stays as it is.
    list->ShowEquipmentStats(Stack(small));
    EXPECT_EQ(Percent(list, HS::EVASION), "2.5%<color=#00FF00>+3%</color>");

    list->ShowEquipmentStatChanges(Stack(small), Stack(small));
    EXPECT_EQ(Percent(list, HS::EVASION), "2.5%") << "the same definition previews nothing";

    // The first argument is the item that goes off and the second the one that goes on: 5 % - 3 %
    // gives +2 %. The next call swaps them and gives -2 %.
    list->ShowEquipmentStatChanges(Stack(small), Stack(Ring(0.05f)));
    EXPECT_EQ(Percent(list, HS::EVASION), "2.5%<color=#00FF00>+2%</color>");
    list->ShowEquipmentStatChanges(Stack(Ring(0.05f)), Stack(small));
    EXPECT_EQ(Percent(list, HS::EVASION), "2.5%<color=#FF0000>-2%</color>") << "the earlier comparison is cleared first";
    // 0.0305 - 0.03 = 0.0005, which is 0.05 % and so below the limit.
    list->ShowEquipmentStatChanges(Stack(small), Stack(Ring(0.0305f)));
    EXPECT_EQ(Percent(list, HS::EVASION), "2.5%") << "a change under 0.1 % shows no preview";

    // Equipping commits the value into the list's own total, 0.025 + 0.03 = 0.055, and the text
    // becomes plain again. The ring belongs to no set, so it need not be on the player for this.
    list->EquipItem(Stack(small));
    EXPECT_EQ(Percent(list, HS::EVASION), "5.5%");
    EXPECT_FLOAT_EQ(list->playerHiddenStats[static_cast<size_t>(HS::EVASION)], 0.055f);
    list->UnequipItem(Stack(small));
    EXPECT_EQ(Percent(list, HS::EVASION), "2.5%");
}

TEST_F(HiddenStatPanels, SetBonusesCountThePiecesTheHostHasPutOnThePlayer) {
    HiddenStatDescriptionManager* list = FullList();
    EquippableItems* helmet = set.SetItems[0];
    EquippableItems* armour = set.SetItems[1];
    EquippableItems* ring = set.SetItems[2];
    const std::string water = "10%";  // the resistance bonus of one piece

    // A first piece previews its resistance bonus and no set bonus.
    list->ShowEquipmentStats(Stack(helmet));
    EXPECT_EQ(Percent(list, HS::ACCURACY), "95%");
    EXPECT_EQ(Percent(list, HS::WATER_RESISTANCE), "0%<color=#00FF00>+10%</color>");
    list->HidePreivewText();

    // The player gets the piece before the list is told, because the list counts worn set pieces
    // on the player. In the other order the armour would be counted as the first piece and the
    // accuracy bonus would be missed.
    for (EquippableItems* piece : {helmet, armour}) {
        player.SetNewItem(piece);
        list->EquipItem(Stack(piece));
    }
    EXPECT_EQ(Percent(list, HS::ACCURACY), "100%") << "two pieces: the first bonus";
    // Each commit adds that piece's own 10 %: 0 + 10 + 10.
    EXPECT_EQ(Percent(list, HS::WATER_RESISTANCE), "20%");

    // Previewing the third shows exactly the second bonus: a passive, no stat rows.
    list->ShowEquipmentStats(Stack(ring));
    // The two-piece bonus is already part of the total, 95 + 5, so the preview of a third piece
    // must not offer it a second time.
    EXPECT_EQ(Percent(list, HS::ACCURACY), "100%");
    EXPECT_EQ(Percent(list, HS::WATER_RESISTANCE), "20%<color=#00FF00>+10%</color>");
    list->HidePreivewText();

    // Unequipping a piece: the empty item goes on first, then the list is told.
    player.SetNewItem(catalogue.empty[2]);
    // The player now wears only the helmet, so the armour takes two things with it: its own 10 %
    // resistance and the 5 % accuracy that needed two pieces.
    list->UnequipItem(Stack(armour));
    EXPECT_EQ(Percent(list, HS::ACCURACY), "95%") << "back to one piece: the first bonus goes";
    EXPECT_EQ(Percent(list, HS::WATER_RESISTANCE), "10%");
}

TEST_F(HiddenStatPanels, TappingAStatShowsItsDescriptionAndHighlightsItsName) {
    testing_support::UiDriver ui(world());
    HiddenStatDescriptionManager* list = FullList();
    Step();
    EXPECT_EQ(list->HiddenStatDescriptionText->text(), HiddenStatDescriptionManager::DEFAULT_STARTING_TEXT);
    // Row 0 and description 0 belong to the same stat, as both arrays are indexed by enum value.
    HiddenStatDescriptions* row = list->HiddenStatDescriptionScripts[0].get();
    ASSERT_TRUE(ui.Click(row->gameObject()));
    EXPECT_EQ(list->HiddenStatDescriptionText->text(), EntityBaseHiddenStats::HiddenStatDescription[0]);
    EXPECT_EQ(row->HiddenStatName->color(), list->SelectedStatColor);
    // A marker text: if the second tap wrote the description again, the marker would be gone.
    list->HiddenStatDescriptionText->SetText("unchanged");
    ASSERT_TRUE(ui.Click(row->gameObject()));
    EXPECT_EQ(list->HiddenStatDescriptionText->text(), "unchanged") << "tapping the selected stat again changes nothing";

    // Deactivating the list drops the selection, so it opens again with no name highlighted. An
    // index of -1 means that no stat is selected.
    list->gameObject()->SetActive(false);
    EXPECT_EQ(row->HiddenStatName->color(), list->DefaultStatColor);
    EXPECT_EQ(list->currentSelectedHiddenStat, -1);
}

TEST_F(HiddenStatPanels, SetTextsLightTheWornPiecesAndTheEarnedBonuses) {
    auto* ui = SetDescriptionUI::Build(canvas, 360);
    EquippableItems* helmet = set.SetItems[0];
    // Only the helmet gets this second stat. It makes the two-piece line join two stats with a
    // comma, one of each sign.
    helmet->ItemSpecialStats.specialItemStats[0].stats.HiddenStats.push_back({HS::EVASION, -0.02f});
    ui->InitNewSetItem(*helmet);
    EXPECT_EQ(ui->SetGroupName->text(), "Tide Set");
    // The resistance line is coloured even though nothing is worn yet, as it depends on the piece
    // and not on the set count.
    EXPECT_EQ(ui->SetResistanceBonus->text(), "+<color=green>10</color>% " + Name(HS::WATER_RESISTANCE));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(ui->SetItemNames[static_cast<size_t>(j)]->color(), engine::Color::gray());
    // The widget has more name lines than this set has pieces, and the unused ones are hidden.
    EXPECT_FALSE(ui->SetItemNames[3]->gameObject()->activeSelf());
    // While a bonus is not earned its line has no colour tags at all, only the count, the signs
    // and the values.
    EXPECT_EQ(ui->SetItemBonuses[0]->text(), "(2) +5% " + Name(HS::ACCURACY) + ", -2% " + Name(HS::EVASION));
    EXPECT_EQ(ui->SetItemBonuses[1]->text(), "(3) Heals 10 each turn") << "markup stripped while not earned";
    EXPECT_EQ(ui->SetItemBonuses[1]->color(), engine::Color::gray());
    // The set defines two bonuses, so the third line is hidden together with its parent object.
    EXPECT_FALSE(ui->SetItemBonuses[2]->gameObject()->parent()->activeSelf());

    // Wearing all three pieces earns both lines, since three also satisfies the two-piece bonus.
    // The widget is then filled again for the same helmet.
    for (int j = 0; j < 3; ++j) player.SetNewItem(set.SetItems[static_cast<size_t>(j)]);
    ui->InitNewSetItem(*helmet);
    const std::string lit = GameColors::RARITY_OUTLINES()[static_cast<size_t>(Rarities::SET)].ToHexRGB();
    EXPECT_EQ(ui->SetItemNames[0]->color(), GameColors::RARITY_OUTLINES()[static_cast<size_t>(Rarities::SET)]);
    EXPECT_EQ(ui->SetItemBonuses[0]->text(), "<color=#" + lit + ">(2)</color> +<color=#00FF00>5</color>% " + Name(HS::ACCURACY) +
                                                 ", <color=#FF0000>-2</color>% " + Name(HS::EVASION));
    // Once earned, the passive keeps its own bold tags, and only the count in front takes the
    // rarity colour.
    EXPECT_EQ(ui->SetItemBonuses[1]->text(), "<color=#" + lit + ">(3)</color> Heals <b>10</b> each turn");
    // The line's base colour turns from grey to white, so text outside the tags is no longer
    // dimmed.
    EXPECT_EQ(ui->SetItemBonuses[1]->color(), engine::Color::white());
}

TEST_F(HiddenStatPanels, AMythicWithoutResistanceHidesThatLineAndShowsItsPassive) {
    auto* ui = MythicDescriptionUI::Build(canvas, 360);
    auto* mythic = catalogue.Equipment<EquippableItems>(ItemType::NECKLACE, Rarities::MYTHIC);
    mythic->ItemSpecialStats.specialItemStats.resize(1);
    // For a mythic the passive sits in the first entry and is shown without a piece count, unlike
    // the bonuses of a set.
    mythic->ItemSpecialStats.specialItemStats[0].Passive = &passive;
    ui->InitNewMythicItem(*mythic);
    EXPECT_FALSE(ui->MythicResistanceBonus->gameObject()->activeSelf());
    EXPECT_EQ(ui->MythicPassiveDescription->text(), passive.PassiveDescription);
    // The same widget is filled again, now with a bonus, to show that the hidden line comes back.
    mythic->setMythicBonusResistance.stats.HiddenStats = {{HS::EARTH_RESISTANCE, 0.15f}};
    ui->InitNewMythicItem(*mythic);
    EXPECT_TRUE(ui->MythicResistanceBonus->gameObject()->activeSelf());
}

TEST_F(HiddenStatPanels, TheTooltipShowsTheSetTextsForSetsAndTheListForEverythingElse) {
    ItemDescriptionPanelFiller* panel = nullptr;
    engine::GameObject* slot = nullptr;
    engine::BuildObject([&] {
        slot = scene_widgets::Panel("Slot", canvas, {0.5f, 0.5f}, {0, 300}, {120, 120});
        panel = ItemDescriptionPanelFiller::Build(canvas);
        return canvas;
    });
    // Fills the tooltip for one item and reports which sections are active, in the order list, set
    // text, mythic text. The panel is reused between calls, so each case also checks that the
    // section of the item before it was switched off.
    auto shows = [&](Item* item) {
        panel->SetPanelData(scene_widgets::RectOf(slot), item, ShowItemDescriptionEvent::EQUIPMENT_VIEW, ItemBuildPaths::HEALTH_MAIN, 0, 0, false);
        return std::array<bool, 3>{panel->HiddenStatManager->gameObject()->activeSelf(), panel->SetDescriptionManager->gameObject()->activeSelf(),
                                   panel->MythicDescriptionManager->gameObject()->activeSelf()};
    };
    // A mythic with a plain stat and no passive has nothing for the mythic text to show, so it is
    // expected to fall back to the list.
    auto* mythicNoPassive = catalogue.Equipment<EquippableItems>(ItemType::RING, Rarities::MYTHIC);
    mythicNoPassive->ItemSpecialStats.specialItemStats.resize(1);
    mythicNoPassive->ItemSpecialStats.specialItemStats[0].stats.HiddenStats = {{HS::LUCKY, 0.1f}};
    EXPECT_EQ(shows(set.SetItems[0]), (std::array<bool, 3>{false, true, false}));
    // Read right after the set item, because the next call to shows sizes the panel for another
    // item.
    const float setHeight = panel->localRect->sizeDelta().y;
    EXPECT_GT(setHeight, panel->baseHeight) << "the panel grows to hold the set texts";
    EXPECT_EQ(shows(mythicNoPassive), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(shows(Ring(0.03f)), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(shows(catalogue.sword), (std::array<bool, 3>{false, false, false}));
    // The sword shows none of the three sections, so the height gained for the set must be gone
    // again.
    EXPECT_FLOAT_EQ(panel->localRect->sizeDelta().y, panel->baseHeight);
}

}  // namespace
