/*
 * Checks what the tutorial fixer does on activation to the ability, the player's gear and the
 * party cards, and how one progression signal opens the potion hint. The fixture points the fixer
 * at its own player, ability and caddie and at a small canvas built in code, all while the fixer
 * object is inactive. A test then activates it, steps the world and reads the outcome from those
 * same objects. Signals reach the fixer as strings through the event manager that SetUp creates
 * first.
 */
#include "game/tutorial/TutorialFixerScript.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/caddies/CaddieObject.h"
#include "game/core/AllGameEvents.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerObject.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/town/AfterActionReportUI.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/town/TownContent.h"
#include "tests/support/EngineTest.h"

using namespace game;
namespace sw = game::scene_widgets;

namespace {

class TutorialFixerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content path belongs to the whole application, so the old one is kept here for
        // TearDown to put back; later tests would otherwise read the town test's folder.
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(town_test::ContentDir().string());
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        catalogue = engine::GameObject::Create("Catalogue")->AddComponent<ItemReferenceManager>();
        // Index 7, the ball's empty item, is the highest entry read below, so eight entries are
        // the least that will do.
        ASSERT_GE(catalogue->EmptyItems.size(), 8u);
        // Dressed, so emptying shows.
        player.EntityWeapon = player.Helmet = player.Cart = player.Ball = catalogue->PlayerStartingWeapon;
        player.WeaponCosmetic = player.BallCosmetic = catalogue->PlayerStartingBodyArmor;
        // Set to the opposite of what the start must leave, so the change to inactive can be seen.
        ability.abilityActive = true;
        cath.EntityName = "Cath";
        cath.isPermPurchased = true;
        cath.caddieLevel = 3;

        engine::GameObject* canvas = sw::OverlayCanvas("Canvas");
        fixerObject = engine::GameObject::Create("Fixer");
        // Inactive before the component is added, so that it starts only once the references below
        // are set.
        fixerObject->SetActive(false);
        fixer = fixerObject->AddComponent<TutorialFixerScript>();
        fixer->player = &player;
        fixer->cathAbility = &ability;
        fixer->cath = &cath;
        fixer->PotionButton = sw::ButtonAt("Potion", canvas, {0.5f, 0.5f}, {0, 0}, [] {});
        // Locked here, and the hint area hidden below, so that opening the lesson shows as a
        // change in both.
        fixer->PotionButton->SetInteractable(false);
        fixer->UsePotionOnCathArea = sw::FullPanel("Use Potion", canvas);
        fixer->UsePotionOnCathArea->SetActive(false);
        // The report's party page, as the run left it: the player rose from level 1 to 2.
        engine::GameObject* page = sw::FullPanel("Party Page", canvas);
        // No fixer field is set to this page; the cards made below are its children.
        auto* partyPage = page->AddComponent<AfterActionXPScript>();
        partyPage->oldPlayerLevel = 1;
        partyPage->newPlayerLevel = 2;
        for (int i = 0; i < TutorialFixerScript::REPORT_CARDS; ++i) {
            engine::GameObject* cardObj = sw::Panel("Card " + std::to_string(i), page, {0.5f, 0.5f}, {0, 0}, {200, 200});
            auto* card = cardObj->AddComponent<AfterActionFriendlyXPCard>();
            card->PermCaddieOrPlayerInfo = sw::FullPanel("Info", cardObj);
            card->EmptySlotObject = sw::FullPanel("Empty", cardObj);
            card->CaddieName = sw::TextAt("Name", card->PermCaddieOrPlayerInfo.get(), {0.5f, 1.0f}, {0, 0}, {200, 40});
            card->OldNewLevel = sw::TextAt("Level", card->PermCaddieOrPlayerInfo.get(), {0.5f, 0.5f}, {0, 0}, {200, 40});
            card->XPBar = sw::FullPanel("XP", card->PermCaddieOrPlayerInfo.get())->AddComponent<XPLoadingBarUI>();
            // The order of adding fixes each card's role: 0 is the player, 1 is Cath, and 2 and 3
            // must end up empty.
            fixer->CaddieScript.emplace_back(card);
        }
    }
    void TearDown() override {
        // The base class tears down while the test's content path is still in force; the old path
        // comes back last.
        EngineTest::TearDown();
        engine::Application::SetContentPath(oldContent_);
    }

    std::string oldContent_;
    ItemReferenceManager* catalogue = nullptr;
    // The fixer holds the addresses of this player, the ability and the caddie, so they must
    // outlive its use of them.
    PlayerObject player;
    BallAbility ability;
    CaddieObject cath;
    engine::GameObject* fixerObject = nullptr;
    TutorialFixerScript* fixer = nullptr;
};

TEST_F(TutorialFixerTest, StartingReadiesTheAbilityEmptiesThePlayerAndShowsTheTutorialParty) {
    fixerObject->SetActive(true);
    Step();
    EXPECT_TRUE(ability.ready);
    EXPECT_FALSE(ability.abilityActive);
    // The position in this list decides the slot: 0 weapon, 1 helmet, 6 cart, 7 ball. A cosmetic
    // takes the entry of its item, so the weapon's uses 0 and the ball's uses 7.
    const auto& empty = catalogue->EmptyItems;
    EXPECT_EQ(player.EntityWeapon, empty[0]);
    EXPECT_EQ(player.Helmet, empty[1]);
    EXPECT_EQ(player.Cart, empty[6]);
    EXPECT_EQ(player.Ball, empty[7]);
    EXPECT_EQ(player.WeaponCosmetic, empty[0]);
    EXPECT_EQ(player.BallCosmetic, empty[7]);

    const auto& cards = fixer->CaddieScript;
    EXPECT_EQ(cards[0]->OldNewLevel->text(), AfterActionFriendlyXPCard::LevelText(1, 2)) << "the levels the run took the player through";
    EXPECT_TRUE(cards[0]->XPBar->gameObject()->activeSelf());
    EXPECT_EQ(cards[1]->CaddieName->text(), "Cath");
    EXPECT_EQ(cards[1]->OldNewLevel->text(), AfterActionFriendlyXPCard::LevelText(3, 3)) << "no level change";
    EXPECT_FALSE(cards[1]->XPBar->gameObject()->activeSelf()) << "no experience bar";
    for (int i : {2, 3}) {
        EXPECT_TRUE(cards[static_cast<size_t>(i)]->EmptySlotObject->activeSelf()) << i;
        EXPECT_FALSE(cards[static_cast<size_t>(i)]->PermCaddieOrPlayerInfo->activeSelf()) << i;
    }
}

TEST_F(TutorialFixerTest, OnlyTheEnemiesHavingActedOpensThePotionLesson) {
    fixerObject->SetActive(true);
    Step();
    // Near misses for "6": other numbers, no number at all, and "6x", which a parse that stops at
    // the first non-digit would accept.
    for (const char* other : {"4", "10", "", "6x"}) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, other);
    EXPECT_FALSE(fixer->UsePotionOnCathArea->activeSelf());
    EXPECT_FALSE(fixer->PotionButton->IsInteractable());
    EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, "6");
    EXPECT_TRUE(fixer->UsePotionOnCathArea->activeSelf());
    EXPECT_TRUE(fixer->PotionButton->IsInteractable());
    // Won without a potion: the hint does not stay over the earnings.
    EventManager::TriggerEvent(AllGameEvents::DISPLAY_GOLD_XP);
    EXPECT_FALSE(fixer->UsePotionOnCathArea->activeSelf());
}

}  // namespace
