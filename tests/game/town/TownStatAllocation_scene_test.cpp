// The town's stat-point panel on the shipped catalogue: new points spend one consumable each, a
// reset redistributes every allocated point with each stat keeping 1, Confirm and Reset follow the
// points placed, and the points-left line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/core/EventManager.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/StatRowBuilder.h"
#include "game/town/TownStatAllocationManager.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

// Built from this source file's own location, three folders up from tests/game/town, so the
// shipped content is found without relying on a path set by the test runner.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// Sets up a new player and a hand-built panel for each test. Tests set the saved stats, open the
// panel with DisplayStatUI, place points through the rows, and then read the stats and the numbers
// passed to the callback.
class TownStatAllocation : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        // Cleared after the path is switched, so that data loaded earlier from another content
        // folder is not reused.
        testing_support::ClearDesignerData();
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        ItemReferenceManager::Instance()->EnsureContent();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        inventory = managers->AddComponent<PlayerInventoryManager>();
        stats = managers->AddComponent<PlayerStatManager>();
        inventory->LoadInPlayerData(PlayerInventoryManager::NewPlayerRecord());
        equipment = inventory->GetPlayerItemStats();
        // The rows show equipment plus allocated points. With no health from equipment, the health
        // checks could not tell whether the panel adds it.
        ASSERT_GT(equipment.mMaxHealth, 0.0f) << "a new player wears armour";

        engine::GameObject* root = scene_widgets::OverlayCanvas("Canvas");
        engine::GameObject* box = scene_widgets::FullPanel("Stat Points", root);
        box->SetActive(false);
        panel = box->AddComponent<TownStatAllocationManager>();
        panel->HeaderText = scene_widgets::TextAt("Header", box, {0.5f, 1}, {0, 0}, {800, 80});
        panel->SubheaderText = scene_widgets::TextAt("Left", box, {0.5f, 1}, {0, -100}, {800, 80});
        panel->AttackPanel = stat_row::Build(box, "Attack", -200);
        panel->HealthPanal = stat_row::Build(box, "Health", -340);
        panel->ManaPanel = stat_row::Build(box, "Mana", -480);
        // The click handlers are empty because the tests call ConfirmAllocation and
        // ResetAllocation directly. The buttons serve only to show whether they are enabled.
        panel->ResetButton = scene_widgets::ButtonAt("Reset", box, {0.5f, 0}, {-200, 40}, [] {});
        panel->ConfirmButton = scene_widgets::ButtonAt("Confirm", box, {0.5f, 0}, {200, 40}, [] {});
        // Every report is kept, so comparing the whole vector checks both the number and that the
        // callback ran exactly once.
        panel->SetCallback([this](int64_t used) { reported.push_back(used); });
    }
    // The base teardown runs before the designer data is cleared, so whatever it takes down can
    // still reach the catalogue. The old content path is put back last, because it is shared with
    // the tests that follow.
    void TearDown() override {
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }
    bool ConfirmOn() const { return panel->ConfirmButton->IsInteractable(); }
    bool ResetOn() const { return panel->ResetButton->IsInteractable(); }
    // Calls the row directly and not through its plus button, so the button's enabled state has to
    // be checked separately.
    static void Tap(PlayerLevelUpIndividualStat* row, int times) {
        for (int i = 0; i < times; ++i) row->IncreaseStat();
    }

    PlayerInventoryManager* inventory = nullptr;
    PlayerStatManager* stats = nullptr;
    TownStatAllocationManager* panel = nullptr;
    Stats equipment;
    std::vector<int64_t> reported;
    std::string oldContent_;
};

TEST_F(TownStatAllocation, AResetPlacesEveryPointOnTopOfOneAStatAndUsesOneConsumable) {
    stats->SetAllStats(10, 15, 5, 0);
    panel->DisplayStatUI(true, stats->GetTotalAllocatedStats());
    EXPECT_EQ(panel->HeaderText->text(), "Reallocate Stat Points");
    // The total is 10 + 15 + 5 = 30, and each of the three stats keeps 1, which leaves 30 - 3 = 27
    // to place.
    EXPECT_EQ(static_cast<int64_t>(panel->maxStatsToAllocate), 27);
    EXPECT_EQ(panel->AttackPanel->GetTotalAllocatedStat(), static_cast<int>(equipment.mDamage) + 1);
    EXPECT_EQ(panel->HealthPanal->GetTotalAllocatedStat(), static_cast<int>(equipment.mMaxHealth) + 1);
    EXPECT_EQ(panel->ManaPanel->GetTotalAllocatedStat(), static_cast<int>(equipment.mMaxMana) + 1);
    EXPECT_FALSE(ConfirmOn());
    EXPECT_FALSE(ResetOn());

    // One short of the 27, to catch a Confirm that turns on too early. Confirming a partial
    // redistribution would lose the unplaced point.
    Tap(panel->HealthPanal.get(), 26);
    EXPECT_FALSE(ConfirmOn()) << "a partial redistribution cannot be confirmed";
    EXPECT_TRUE(ResetOn());
    Tap(panel->HealthPanal.get(), 1);
    EXPECT_TRUE(ConfirmOn());
    EXPECT_FALSE(panel->AttackPanel->AddStat->IsInteractable()) << "no plus once every point is placed";

    panel->ConfirmAllocation();
    EXPECT_EQ(stats->GetAttackStat(), 1);
    // The kept point plus all 27 placed gives 28, and 1 + 28 + 1 is again 30, so a reset neither
    // creates nor loses points. It reports one consumable however many points were moved.
    EXPECT_EQ(stats->GetHealthStat(), 28);
    EXPECT_EQ(stats->GetManaStat(), 1);
    EXPECT_EQ(stats->GetTotalAllocatedStats(), 30);
    EXPECT_EQ(reported, std::vector<int64_t>{1});
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(TownStatAllocation, NewPointsAddWhatWasPlacedAndReportOneConsumablePerPoint) {
    stats->SetAllStats(10, 15, 5, 0);
    panel->DisplayStatUI(false, 5);
    EXPECT_EQ(panel->HeaderText->text(), "Use New Stat Points");
    EXPECT_EQ(panel->HealthPanal->GetTotalAllocatedStat(), static_cast<int>(15 + equipment.mMaxHealth));
    Tap(panel->AttackPanel.get(), 1);
    EXPECT_TRUE(ConfirmOn()) << "new points may be confirmed after the first";
    Tap(panel->AttackPanel.get(), 1);
    Tap(panel->ManaPanel.get(), 1);
    panel->ConfirmAllocation();
    // New points go on top of the saved stats: attack 10 + 2 = 12, mana 5 + 1 = 6, health
    // unchanged. The report is 3, the points placed, and not the 5 offered, so the unused two are
    // not charged.
    EXPECT_EQ(stats->GetAttackStat(), 12);
    EXPECT_EQ(stats->GetHealthStat(), 15);
    EXPECT_EQ(stats->GetManaStat(), 6);
    EXPECT_EQ(reported, std::vector<int64_t>{3});
}

TEST_F(TownStatAllocation, TheBudgetCapsThePlusAndGivingEveryPointBackStartsOver) {
    panel->DisplayStatUI(false, 2);
    const int start = panel->AttackPanel->GetTotalAllocatedStat();
    Tap(panel->AttackPanel.get(), 2);
    EXPECT_FALSE(panel->AttackPanel->AddStat->IsInteractable());
    // No mana was placed, yet its plus is off too, because the rows share one budget and attack
    // has used both points.
    EXPECT_FALSE(panel->ManaPanel->AddStat->IsInteractable());

    panel->AttackPanel->DecreaseStat();
    EXPECT_TRUE(ConfirmOn()) << "one point still placed";
    EXPECT_TRUE(panel->ManaPanel->AddStat->IsInteractable());
    // Giving back the last point must restore the opening state in full: the starting total, the
    // budget of 2, Confirm and Reset off, and a minus that cannot go below what the player already
    // had.
    panel->AttackPanel->DecreaseStat();
    EXPECT_FALSE(ConfirmOn());
    EXPECT_FALSE(ResetOn());
    EXPECT_EQ(panel->AttackPanel->GetTotalAllocatedStat(), start);
    EXPECT_FALSE(panel->AttackPanel->SubtractStat->IsInteractable());
    EXPECT_EQ(static_cast<int64_t>(panel->maxStatsToAllocate), 2);

    // Reset takes back what was placed in one go.
    Tap(panel->HealthPanal.get(), 1);
    panel->ResetAllocation();
    EXPECT_EQ(panel->HealthPanal->GetStatAllocation(), 0);
    EXPECT_EQ(static_cast<int64_t>(panel->maxStatsToAllocate), 2);
}

TEST_F(TownStatAllocation, CancelWritesNothingAndReportsMinusOne) {
    stats->SetAllStats(10, 15, 5, 0);
    panel->DisplayStatUI(true, 30);
    // All 27 points are placed, so this allocation could have been confirmed. The unchanged stats
    // therefore come from cancelling, and -1 cannot be mistaken for a number of consumables used.
    Tap(panel->ManaPanel.get(), 27);
    panel->CancelAllocation();
    EXPECT_EQ(stats->GetAttackStat(), 10);
    EXPECT_EQ(stats->GetManaStat(), 5);
    EXPECT_EQ(reported, std::vector<int64_t>{-1});
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(TownStatAllocation, AResetOfFewerThanOnePointAStatHasNothingToPlace) {
    stats->SetAllStats(0, 1, 1, 0);
    panel->DisplayStatUI(true, stats->GetTotalAllocatedStats());
    // The total is 0 + 1 + 1 = 2, and keeping 1 a stat would leave 2 - 3 = -1. The budget stops at
    // 0, so the plus and Confirm stay off.
    EXPECT_EQ(static_cast<int64_t>(panel->maxStatsToAllocate), 0);
    EXPECT_FALSE(panel->HealthPanal->AddStat->IsInteractable());
    EXPECT_FALSE(ConfirmOn());
}

TEST_F(TownStatAllocation, ThePointsLeftLine) {
    // The budget is the second argument of DisplayStatUI: the new points on offer, or for a reset
    // the total allocated, from which 3 are kept back. A reset of 5 therefore has 2 to place, and
    // placing 1 leaves the singular "1 stat".
    struct Case {
        bool reset;
        int64_t budget;
        int placed;
        const char* text;
    };
    const Case cases[] = {
        {false, 1, 0, "You can allocate <color=yellow><size=120%>1</color></size> more stat"},
        {false, 1, 1, "You can allocate <color=grey><size=120%>0</color></size> more stats"},
        {false, 5, 0, "You can allocate <color=yellow><size=120%>5</color></size> more stats"},
        {true, 5, 1, "You have <color=yellow><size=120%>1</color></size> stat left to reallocate"},
        {true, 5, 2, "You have <color=grey><size=120%>0</color></size> stats left to reallocate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The panel is shown again without confirming or cancelling the previous case, so this
        // also relies on each display starting with nothing placed. Otherwise the point from the
        // second case would turn the third case's 5 into 4.
        panel->DisplayStatUI(c.reset, c.budget);
        Tap(panel->AttackPanel.get(), c.placed);
        EXPECT_EQ(panel->SubheaderText->text(), c.text);
    }
}

}  // namespace
