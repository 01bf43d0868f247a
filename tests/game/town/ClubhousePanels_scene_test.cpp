// The caddie panel and the caddie tree screen as the clubhouse builds them, on the game's
// caddies: what each state of a caddie offers, and what the tree shows of mastery and steps.
#include <gtest/gtest.h>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/caddies/FriendlyStatUIDisplay.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/scenes/ClubhouseBuilder.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieStats.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/town/CaddieTreeCaddieData.h"
#include "game/town/CaddieTreeSpecificCourseOverview.h"
#include "game/town/CaddieTreeUIManager.h"
#include "game/town/CaddieTreeWidgets.h"
#include "game/ui/DynamicCurrencyText.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/town/TownContent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

using namespace game;
using testing_support::UiDriver;

namespace {

// Hire price handed to the panel for a caddie without a contract. The state table expects half of
// it, 100, once the caddie is contracted.
constexpr int HIRE = 200;

// Puts the clubhouse panels on a bare canvas over the real caddie content. Caddies and gold are
// reached through singletons, so each test starts by resetting them.
class ClubhousePanels : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content path belongs to the whole process; it is kept here so that TearDown can put
        // it back for later tests.
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(town_test::ContentDir().string());
        engine::Application::SetScreen(1080, 1920, 60);
        canvas = scene_widgets::OverlayCanvas("Canvas");
        caddies = CaddieManager::Instance();
        caddies->EnsureReady();
        // The caddie assets are the process's: start every test from fresh progress.
        caddies->WipeData();
        // Room occupancy is cleared caddie by caddie on top of the wipe, since the state table
        // sets this flag on caddies that later tests use again.
        for (auto& list : caddies->CaddieList)
            for (CaddieObject* c : list.ListOfCaddiesOnThisCourse) c->isInRoom = false;
        // Enough for every price in the state table, the 1000 gold contract included, so a
        // disabled button there is not a matter of gold.
        PlayerInventoryManager::Instance()->SetGold(10000);
    }
    void TearDown() override {
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }
    // Builds a panel whose callbacks do nothing, so a press shows only what the panel itself
    // changes. The last argument is the hire price.
    CaddieMoreInfoUI* Panel() {
        CaddieMoreInfoUI* ui = clubhouse::BuildDetailsPanel(canvas);
        ui->Init([] {}, {}, {}, {}, {}, HIRE);
        return ui;
    }
    static std::string Shown(const engine::Ref<engine::Text>& t) { return t ? t->GetParsedText() : ""; }
    // Returns an empty string when the price widget is missing, switched off or has no text, so an
    // empty cost in a table means that no price is shown.
    static std::string Cost(const engine::Ref<DynamicCurrencyText>& c) {
        return c && c->gameObject()->activeSelf() && c->costText ? c->costText->GetParsedText() : "";
    }
    CaddieObject* Caddie(int list, int j) { return caddies->FindCaddie(list, j); }
    engine::GameObject* canvas = nullptr;
    CaddieManager* caddies = nullptr;
    std::string oldContent_;
};

// One caddie is taken through all five states, with the flags set by hand. Plus marks a refund and
// minus a charge. The right button is unusable in one state alone, contracted with no free room;
// leaving a room needs no free one, so that button stays usable even though hasRoom is false.
TEST_F(ClubhousePanels, ThePanelsTwoButtonsFollowTheCaddiesState) {
    CaddieMoreInfoUI* ui = Panel();
    struct Case {
        const char* what;
        bool contracted, inRoom, onTeam, hasRoom;
        const char *right, *rightCost, *left, *leftCost;
        bool rightUsable;
    } cases[] = {
        {"in a room and the party", true, true, true, false, "Remove Caddie from Room", "", "Fire Caddie", "+100", true},
        {"in a room only", true, true, false, false, "Remove Caddie from Room", "", "Hire Caddie", "-100", true},
        {"contracted, no free room", true, false, false, false, "Add Caddie to Room", "", "Hire Caddie", "-100", false},
        {"contracted, a free room", true, false, false, true, "Add Caddie to Room", "", "Hire Caddie", "-100", true},
        {"free to hire", false, false, false, true, "Caddie Contract", "-1K", "Hire Caddie", "-200", true},
    };
    for (const Case& c : cases) {
        CaddieObject* co = Caddie(4, 0);
        // The contract flag is set before the tree data is loaded, so that the load already sees
        // this row's contract state.
        co->isPermPurchased = c.contracted;
        co->LoadCaddieTreeData();
        co->isInRoom = c.inRoom;
        co->isOnTeam = c.onTeam;
        ui->SetNewCaddie(co, c.hasRoom, true, false);
        EXPECT_EQ(Shown(ui->RightButtonText), c.right) << c.what;
        EXPECT_EQ(Cost(ui->rightText), c.rightCost) << c.what;
        EXPECT_EQ(ui->RightButton->IsInteractable(), c.rightUsable) << c.what;
        EXPECT_EQ(Shown(ui->LeftButtonText), c.left) << c.what;
        EXPECT_EQ(Cost(ui->leftText), c.leftCost) << c.what;
        // The same panel and caddie serve the next row, so the panel is cleaned up before the
        // flags change under it.
        ui->CleanUp();
    }
    CaddieObject* free = Caddie(4, 1);
    free->LoadCaddieTreeData();
    free->isOnTeam = true;
    // The price is zeroed before the caddie is shown. Firing is still offered, but a refund of 0
    // leaves the price hidden instead of reading +0.
    ui->UpdateCaddiePrice(0);
    ui->SetNewCaddie(free, false, false, false);
    EXPECT_EQ(Shown(ui->LeftButtonText), "Fire Caddie");
    EXPECT_EQ(Cost(ui->leftText), "") << "nothing to refund";
}

TEST_F(ClubhousePanels, SigningAContractShowsTheLevelTheNewQuoteAndTheDiscountedHire) {
    CaddieMoreInfoUI* ui = Panel();
    CaddieObject* co = Caddie(4, 2);
    co->LoadCaddieTreeData();
    // A copy, because signing replaces the quote on the caddie itself.
    const std::string before = co->caddieQuote;
    // The contract costs 1000 and leaves exactly 100, the contracted hire price, so this also
    // checks that having just enough gold counts as enough.
    PlayerInventoryManager::Instance()->SetGold(1100);
    ui->SetNewCaddie(co, true, true, false);
    ui->RightButton->Press();
    EXPECT_TRUE(co->isPermPurchased);
    EXPECT_EQ(caddies->numberOfPermCaddies, 1);
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetGold(), 100);
    EXPECT_EQ(Shown(ui->CaddieLvl), "Lvl. 1");
    EXPECT_EQ(Shown(ui->RightButtonText), "Add Caddie to Room");
    EXPECT_EQ(Shown(ui->CaddieQuoteText), co->caddieQuote);
    EXPECT_NE(co->caddieQuote, before) << "a contracted caddie speaks its next quote";
    EXPECT_EQ(Cost(ui->leftText), "-100");
    EXPECT_TRUE(ui->LeftButton->IsInteractable()) << "the 100 gold left pays the contracted price";
    // The button now stands for adding the caddie to a room, and Panel gave it nothing to call, so
    // the gold must stay at 100.
    ui->RightButton->Press();
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetGold(), 100) << "a second tap signs nothing";
}

// The first stat is health and the second attack. Attack 12.5 becomes 12 and 13.5 becomes 14, both
// the even neighbour; rounding halves up would give 13 for the first. Health gets a half added
// before rounding: 10 gives 10.5 and shows 10, while 11 gives 11.5 and shows 12.
TEST_F(ClubhousePanels, StatsAreRoundedHalfToEvenWithHealthShownHalfHigher) {
    FriendlyStatUIDisplay* stats = clubhouse::BuildDetailsPanel(canvas)->statUI.get();
    struct Case {
        Stats in;
        const char *attack, *health;
    } cases[] = {{{10, 12.5f, 0, 0}, "12", "10"}, {{11, 13.5f, 0, 0}, "14", "12"}};
    for (const Case& c : cases) {
        stats->SetNewStats(c.in);
        EXPECT_EQ(Shown(stats->AttackText), c.attack);
        EXPECT_EQ(Shown(stats->HealthText), c.health);
    }
}

TEST_F(ClubhousePanels, APartyCardShowsTheHealthThePanelShowsAndTheFightGives) {
    CaddieObject* co = Caddie(4, 0);
    co->LoadCaddieTreeData();
    // A product just under a whole number and a half: one half added twice reads one too high.
    const float share = co->GetCaddieStatPercentage() * static_cast<float>(PlayerTotalStatCount());
    // Guards the division below; a share of zero would make the health infinite.
    ASSERT_GT(share, 0.0f);
    // Picks the health so that health times share is 100.7. Adding a half gives 101.2, which
    // rounds to 101; adding it a second time would give 101.7 and show 102.
    co->EntityStats.mMaxHealth = 100.7f / share;
    // The fight gives the nearest whole number to the product plus a half: 101.
    const std::string fought = "101";

    CaddieMoreInfoUI* ui = Panel();
    ui->SetNewCaddie(co, true, true, false);
    // The card has its own stat display, so it is compared with the panel for the same caddie to
    // catch a half added in one place and not in the other.
    DragAndDropCaddies* card = clubhouse::Card(canvas, {200, 260}, 0.3f, true, canvas->transform(), {0, 0, 0, 1});
    card->SetNewPlayer(co, false);
    EXPECT_EQ(Shown(ui->statUI->HealthText), fought);
    EXPECT_EQ(Shown(card->statDisplay->HealthText), fought);
}

// Adds the tree screen to the panel fixture, with the same fresh caddies, canvas and gold.
class CaddieTreeScreen : public ClubhousePanels {
protected:
    // The frame stepped after activation lets the screen settle before its texts are read.
    // Progress that the first page should show has to be set before this call.
    engine::GameObject* Open() {
        engine::GameObject* screen = clubhouse::BuildTreeScreen(canvas, nullptr);
        screen->SetActive(true);
        Step();
        return screen;
    }
    // Finds the manager by type in the scene, so Open must have run first.
    CaddieTreeUIManager* Manager() { return engine::Object::FindObjectOfType<CaddieTreeUIManager>(); }
};

TEST_F(CaddieTreeScreen, TheGlobalPageShowsHowFarEachBonusIs) {
    engine::GameObject* screen = Open();
    UiDriver ui(world());
    EXPECT_TRUE(ui.FindByText("Course Bonus 1"));
    EXPECT_TRUE(ui.FindByText("100% 1 course to unlock"));
    auto* mastery = engine::Object::FindObjectOfType<CaddieTreeCourseMastery>();
    EXPECT_EQ(mastery->CourseBonusDescription->color(), CaddieTreeCourseMastery::DIMMED);
    EXPECT_EQ(Shown(mastery->CourseProgressBar->ProgressPercent), "0% complete");

    // Changing the count does not by itself redraw the open page; the screen is switched off and
    // on so that it reads the count again.
    CourseCompletionManager::Instance()->TotalCourseCompletion = 1;
    screen->SetActive(false);
    screen->SetActive(true);
    Step();
    EXPECT_EQ(Shown(mastery->CourseProgressBar->ProgressPercent), "100% complete");
    EXPECT_EQ(mastery->CourseBonusDescription->color(), engine::Color::white());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText(">")));
    EXPECT_TRUE(ui.FindByText("100% 2 courses to unlock"));
    // The second bonus needs two courses and one is complete, so it stands at 1 / 2 = 50%.
    EXPECT_EQ(Shown(mastery->CourseProgressBar->ProgressPercent), "50% complete");
}

TEST_F(CaddieTreeScreen, ACoursePageShowsItsMasteryAndACaddieWithoutContractShowsNothingEarned) {
    // Index 4 is the course opened below as Rolling Greens, the same number its caddies are listed
    // under. It is set before the screen opens so that the first display already has it.
    CourseCompletionManager::Instance()->IndividualCourseCompletion[4] = 5;
    Open();
    UiDriver ui(world());
    auto* forgotten = Manager()->NavButtons.at(CourseDropLocation::FORGOTTEN_SANDS).get();
    EXPECT_EQ(Shown(forgotten->CourseName), "???") << "only the first course is open";
    EXPECT_FALSE(forgotten->CallbackButton->IsInteractable());

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Rolling Greens")));
    auto* page = Manager()->SpecificCourseUI.get();
    EXPECT_EQ(Shown(page->CourseBonusNextUntilUnlock), "Maxed Level Reached");
    for (auto& icon : page->CourseRewards) EXPECT_FALSE(icon->IsLocked());
    // The course's mastery is at its maximum, yet this caddie has no contract: the level stays 0
    // and all 40 steps are locked. Course progress and caddie progress are separate.
    ASSERT_TRUE(ui.Click(page->SpecificCaddieData[0]->gameObject()));
    EXPECT_EQ(Shown(page->SpecificCaddieData[0]->CaddieLvl), "Lv. 0");
    auto* caddiePage = page->CaddieDataUI.get();
    EXPECT_EQ(Shown(caddiePage->BonusesUnlocked), "Bonuses Unlocked: 0/40");
    ASSERT_EQ(caddiePage->CaddieTreeObjects.size(), 40u);
    for (auto& icon : caddiePage->CaddieTreeObjects) {
        EXPECT_TRUE(icon->IsLocked());
        EXPECT_FALSE(icon->Desc->text().empty()) << "a locked step still says what it gives";
    }
    // Tapping the same card again changes nothing.
    page->SelectSpecificCaddieCallback(0);
    EXPECT_EQ(caddiePage->ShownCaddie(), Caddie(4, 0));
}

}  // namespace
