// The clubhouse's screens in the real town, played through the pointer: the caddie panel signing
// a contract and listing a weapon's abilities, the tree screen showing what it unlocked, the
// party panel opened, a card dropped on its fire strip and the panel closed, and a
// special caddie hired and kicked from its pop-up; what they change reaches the saved records.
#include <gtest/gtest.h>

#include "game/caddies/CaddieManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/battle/NormalAbility.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieShackCaddies.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/CaddieTreeCaddieData.h"
#include "game/town/CaddieTreeSpecificCourseOverview.h"
#include "game/town/CaddieTreeWidgets.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/town/TownManagerScript.h"
#include "game/ui/DynamicCurrencyText.h"
#include "game/ui/ItemPicture.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using game::SaveLoad;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

// Far more than the tests spend, so no purchase fails for want of gold and each price can be read
// off as a difference from this.
constexpr int64_t GOLD = 100000;
// The first course's hire price and the first contract's price in the game's tables.
constexpr int64_t HIRE = 500;
// The panel shortens this to -1K. Once it is paid the hire price drops from 500 to 250, which is
// why the first test subtracts HIRE / 2.
constexpr int64_t CONTRACT = 1000;

// Opens the clubhouse in a loaded town with a known purse and offers the gestures the tests share:
// tapping a figure, dragging a card and saving the town. The tests act through the pointer, then
// read the shack, the purse or the saved records to see the result.
class ClubhouseScreens : public town_test::TownFlowTest {
protected:
    game::CaddieShackScript* Shack() { return engine::Object::FindObjectOfType<game::CaddieShackScript>(); }
    // The title's end is announced before the clubhouse is opened, and a frame passes before its
    // objects are used.
    void OpenClubhouse() {
        OpenTown();
        game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
        engine::Object::FindObjectOfType<game::TownManagerScript>()->ToggleClubHouse(true);
        Step();
        // Set once the town is open, so that loading the player's record can't replace it.
        game::PlayerInventoryManager::Instance()->SetGold(GOLD);
    }
    /// Taps roll figures until one opens the caddie panel; its caddie. Figures walk, and one
    /// crossing another under the finger takes the tap, as it would a player's.
    game::CaddieObject* TapAFigure(UiDriver& ui) {
        // Figures that are missing, hidden or covered at the point of the tap are passed over,
        // since a click on them could not open their panel.
        for (auto& [caddie, f] : Shack()->CaddiesInClubHouse) {
            if (!f || !f->gameObject()->activeInHierarchy() || !ui.Reaches(f->gameObject())) continue;
            ui.Click(f->gameObject());
            // The click alone proves nothing; the tap counts when the panel is open, and otherwise
            // the next figure is tried.
            if (Shack()->cmiUI->gameObject()->activeInHierarchy()) return caddie;
        }
        // No figure could be tapped. Callers assert on this before using the caddie.
        return nullptr;
    }
    /// Holds the object until it lifts, carries it to `to` and lets go there.
    void DragOnto(UiDriver& ui, engine::GameObject* from, engine::GameObject* to) {
        // Both points are measured before the press, so the path stays fixed even if the card
        // moves with the pointer.
        const engine::Vector2 a = UiDriver::ScreenCentre(from), b = UiDriver::ScreenCentre(to);
        ui.Press(a);
        // Holding a tenth of a second past the threshold makes the press a drag; a shorter hold
        // would not lift the card.
        world().StepSeconds(game::DragAndDropCaddies::DEFAULT_TIME_BEFORE_DRAG + 0.1f);
        // Moves in eight even steps, as a finger would, and not in one jump: step 4 is halfway and
        // step 8 is on the target, where the pointer is released.
        for (int i = 1; i <= 8; ++i) ui.MoveTo(a + (b - a) * (static_cast<float>(i) / 8.0f));
        ui.Release();
    }
    // Raises the event that goes with leaving for the golf scene, on which the town writes its
    // records. Call it before loading a record to check.
    void SaveTown() {
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SCENE_LOADING);
        Step();
    }
    /// Each shown row of a weapon's abilities wears its own ability's painted picture.
    static void ExpectAbilityPictures(const std::vector<engine::Ref<game::CaddieMoreInfoAbilityUI>>& rows, const game::Weapons& weapon) {
        // A list may have more rows than the weapon has abilities, and the spare ones are not
        // looked at. An ASSERT here ends this helper only; the calling test goes on.
        ASSERT_GE(rows.size(), weapon.Abilities.size());
        for (size_t i = 0; i < weapon.Abilities.size(); ++i) {
            // The name and the sprite are read from the player's kind of ability, so an entry of
            // another kind fails here.
            const auto* ability = dynamic_cast<const game::PlayerAbility*>(weapon.Abilities[i].Ability);
            ASSERT_NE(ability, nullptr);
            SCOPED_TRACE(ability->AbilityName);
            ASSERT_TRUE(rows[i]->AbilityImageRef);
            // Checked on its own because the comparison below asks the same lookup for its
            // expected value, so it could still match for a name without a picture.
            EXPECT_TRUE(game::ItemPictures::Knows(ability->AbilitySprite));
            EXPECT_EQ(rows[i]->AbilityImageRef->sprite(),
                      game::ItemPictures::For({ability->AbilitySprite, engine::Color::white(), ""}, game::PictureSlot::WEAPON_ABILITY));
            EXPECT_EQ(rows[i]->AbilityImageRef->color(), engine::Color::white()) << "untinted";
        }
    }
    // A missing or hidden label gives an empty string, so a price that isn't shown fails as a
    // plain text mismatch.
    std::string CostText(UiDriver& ui, const engine::Ref<game::DynamicCurrencyText>& label) {
        return label && label->gameObject()->activeInHierarchy() ? ui.TextOf(label->gameObject()) : "";
    }
};

// Signs the contract before hiring, because the contract is what makes the hire cheaper. It then
// follows the caddie through the tree screen and into both saved records.
TEST_F(ClubhouseScreens, AContractSignedInThePanelOpensTheTreeAndReachesTheNextRunsParty) {
    OpenClubhouse();
    UiDriver ui(world());
    game::CaddieObject* caddie = TapAFigure(ui);
    ASSERT_NE(caddie, nullptr);
    game::CaddieMoreInfoUI* panel = Shack()->cmiUI.get();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(CostText(ui, panel->rightText), "-1K");
    EXPECT_EQ(CostText(ui, panel->leftText), "-500");

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Caddie Contract")));
    EXPECT_TRUE(caddie->isPermPurchased);
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), GOLD - CONTRACT);
    EXPECT_TRUE(ui.FindByText("Lvl. 1"));
    EXPECT_TRUE(ui.FindButtonWithText("Add Caddie to Room"));
    EXPECT_EQ(CostText(ui, panel->leftText), "-250") << "the contract halves the hire price";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Hire Caddie")));
    // 100000 less 1000 for the contract and 250 for the halved hire leaves 98750.
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), GOLD - CONTRACT - HIRE / 2);

    // The tree screen: the caddie's course, its card, its page.
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Caddie Tree")));
    Step();
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Rolling Greens")));
    Step();
    engine::GameObject* card = nullptr;
    // The card is recognised by the name it shows, so a card that doesn't show the caddie's name
    // is not found.
    for (auto* c : engine::Object::FindObjectsOfType<game::CaddieTreeSpecificCaddieData>())
        if (c->CaddieName && c->CaddieName->GetParsedText() == caddie->EntityName) card = c->gameObject();
    ASSERT_NE(card, nullptr) << "the contracted caddie's card, without a lock";
    ASSERT_TRUE(ui.Click(card));
    Step();
    // One contract at level 1 earns one step of forty, so below the entry at index 0 is open and
    // the one at index 1 is still locked.
    EXPECT_TRUE(ui.FindByText("Bonuses Unlocked: 1/40"));
    auto* page = engine::Object::FindObjectOfType<game::CaddieTreeCaddieData>();
    ASSERT_NE(page, nullptr);
    // Asserted before the entries are indexed, and it ties the list to the 40 in the text above.
    ASSERT_EQ(page->CaddieTreeObjects.size(), 40u);
    EXPECT_FALSE(page->CaddieTreeObjects[0]->IsLocked()) << "its first step is earned";
    EXPECT_TRUE(page->CaddieTreeObjects[1]->IsLocked());
    EXPECT_EQ(page->CaddieTreeObjects[0]->IconImage->sprite(), game::ItemPictures::For({"tree_hire", engine::Color::white(), ""}, game::PictureSlot::REWARD))
        << "the earned first step, a cheaper hire, wears the hire's painted picture";
    // A locked step wears the lock mark in place of its reward's picture.
    EXPECT_EQ(page->CaddieTreeObjects[1]->IconImage->sprite(), game::ItemPictures::ForMark(game::PictureMark::LOCK));
    ExpectAbilityPictures(page->CaddieAbilityInfo, *dynamic_cast<const game::Weapons*>(caddie->EntityWeapon));
    EXPECT_TRUE(ui.Reaches(page->CaddieAbilityInfo[0]->gameObject())) << "the list opens with its first ability in sight";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Caddie Skills")));
    EXPECT_TRUE(ui.FindByText("Hiring Cost Decreased"));
    SaveTown();

    // The party lies in the temporary folder and the caddies' own rows in the persistent one, so
    // both files are read.
    auto party = SaveLoad<game::CaddiePartySaveLoad>::Load(Folder::TEMP_DATA_FOLDER, File::PLAYER_PARTY);
    ASSERT_TRUE(party);
    // Entry 0 is the player, so the first hire is entry 1. A course index and the caddie's index
    // within that course together name a caddie; 4 is the course opened above.
    EXPECT_EQ(party->CaddieParty[1].courseIndex, 4);
    EXPECT_EQ(party->CaddieParty[1].hiddenId, caddie->caddieIndex);
    EXPECT_EQ(party->CaddieParty[1].caddieLevel, 1);
    auto caddies = SaveLoad<game::AllCaddieSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::CADDIE_SAVE_DATA);
    ASSERT_TRUE(caddies);
    // The checks inside the loop run only for a matching row, so this flag makes a missing row
    // fail as well.
    bool found = false;
    for (const auto& row : caddies->AllCaddieSaveLoadData)
        if (row.courseIndex == 4 && row.hiddenIndex == caddie->caddieIndex) {
            found = true;
            EXPECT_TRUE(row.isPermPurchase);
            EXPECT_TRUE(row.isOnTeam);
        }
    EXPECT_TRUE(found);
}

// Checks the data first and the panel second, so an ability that didn't resolve is reported with
// its caddie's name before a figure is tapped.
TEST_F(ClubhouseScreens, TheCaddiePanelListsTheWeaponsAbilitiesOfTheRollsAndThePartysCaddies) {
    OpenClubhouse();
    game::CaddieShackScript* shack = Shack();
    // The caddies the panel can show: the party's and the roll's.
    std::vector<game::FriendlyObject*> members(shack->FriendlyParty.begin() + 1, shack->FriendlyParty.end());
    // The party without the player at its front, followed by the roll.
    members.insert(members.end(), shack->CaddiesToSpawn.begin(), shack->CaddiesToSpawn.end());
    // An empty roll would leave the loop below with little or nothing to check.
    ASSERT_GT(shack->CaddiesToSpawn.size(), 0u);
    for (const game::FriendlyObject* member : members) {
        const auto* weapon = member ? dynamic_cast<const game::Weapons*>(member->EntityWeapon) : nullptr;
        // Party places can be empty, and a member without this kind of weapon has no ability list
        // to check.
        if (!weapon) continue;
        ASSERT_FALSE(weapon->Abilities.empty()) << member->EntityName;
        for (const auto& entry : weapon->Abilities) EXPECT_NE(entry.Ability, nullptr) << member->EntityName << " " << entry.abilityId;
    }
    UiDriver ui(world());
    game::CaddieObject* caddie = TapAFigure(ui);
    ASSERT_NE(caddie, nullptr);
    const auto* weapon = dynamic_cast<const game::Weapons*>(caddie->EntityWeapon);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(shack->cmiUI->numberOfActiveAbilities, static_cast<int>(weapon->Abilities.size()));
    EXPECT_TRUE(ui.FindByText(weapon->Abilities[0].Ability->AbilityName)) << "the first ability's row shows its name";
    ExpectAbilityPictures(shack->cmiUI->AbilityInfoUI, *weapon);
}

// Hires without a contract, so the full 500 is paid and has to come back when the caddie is fired.
// The same drag is made with the player's card first, to show that the strip refuses it.
TEST_F(ClubhouseScreens, InThePartyPanelACardDroppedOnTheFireStripFiresItsCaddieButNotThePlayer) {
    OpenClubhouse();
    UiDriver ui(world());
    game::CaddieObject* caddie = TapAFigure(ui);
    ASSERT_NE(caddie, nullptr);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Hire Caddie")));
    game::CaddieShackScript* shack = Shack();
    ASSERT_EQ(shack->FriendlyParty[1], caddie);
    EXPECT_FALSE(ui.FindByText("Drop a caddie here to fire it")) << "the cards wait in the party panel";
    // The player counts as a member: one hire makes two of four.
    EXPECT_EQ(ui.TextOf(shack->teamCountText->gameObject()), "2/4") << "the clubhouse shows the party's count";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Edit Party")));
    ASSERT_TRUE(shack->FriendlyPartyMoreInfoUI->activeInHierarchy());
    EXPECT_EQ(shack->currentCaddieTeamUI[1]->tempObject, static_cast<game::FriendlyObject*>(caddie)) << "the panel's card shows the hire";
    engine::GameObject* strip = ui.FindByText("Drop a caddie here to fire it");
    ASSERT_TRUE(strip);
    // The search finds the text itself; its parent is the strip on which the card is dropped.
    strip = strip->parent();
    DragOnto(ui, shack->currentCaddieTeamUI[0]->gameObject(), strip);
    EXPECT_NE(shack->FriendlyParty[0], nullptr) << "the player stays";
    DragOnto(ui, shack->currentCaddieTeamUI[1]->gameObject(), strip);
    EXPECT_EQ(shack->FriendlyParty[1], nullptr);
    // The 500 paid for the hire is returned in full, so the purse is back at 100000.
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), GOLD);
    EXPECT_TRUE(shack->CaddiesInClubHouse.count(caddie)) << "it stands in the clubhouse again";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Done")));
    EXPECT_FALSE(shack->FriendlyPartyMoreInfoUI->activeSelf());
    EXPECT_TRUE(shack->IsCaddieShackActive()) << "back on the clubhouse floor";
}

// Works from in front of the clubhouse, not inside it, and clicks the caddie again for each choice
// because a choice closes the pop-up.
TEST_F(ClubhouseScreens, ASpecialCaddieIsHiredAndKickedFromItsPopUp) {
    OpenClubhouse();
    // The three stand in front of the clubhouse.
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    hub->ToggleClubHouse(false);
    hub->ScrollToClubHouse();
    // The scroll takes time, so two seconds pass before the caddies' buttons are looked for.
    world().StepSeconds(2.0f);
    hub->ToggleClubHouse(false);
    Step();
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Scott")));
    EXPECT_TRUE(ui.FindByText("Upgrades"));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Hire")));
    game::CaddieShackScript* shack = Shack();
    EXPECT_TRUE(shack->HasCaddieOnTeam("Scott"));
    EXPECT_FALSE(ui.FindByText("Upgrades")) << "every choice closes the pop-up";
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), GOLD - HIRE);

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Scott")));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Kick From Team")));
    EXPECT_FALSE(shack->HasCaddieOnTeam("Scott"));
    // Kicking gives back the 500 paid, from 99500 to 100000.
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), GOLD);

    // A full party: Duffy cannot be hired, but his service is still there.
    game::CaddieManager* caddies = game::CaddieManager::Instance();
    // Fills places 1 to 3 directly with caddies 0 to 2 of course 4. With the player in place 0
    // that makes four of four, and no gold is spent.
    for (int i = 1; i < 4; ++i) shack->FriendlyParty[static_cast<size_t>(i)] = caddies->FindCaddie(4, i - 1);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Duffy")));
    // The button is still shown but can't be pressed, so the test looks at its state and doesn't
    // click it.
    EXPECT_FALSE(UiDriver::IsInteractable(ui.FindButtonWithText("Hire")));
    EXPECT_TRUE(ui.FindByText("Enter Reward Code"));
}

}  // namespace
