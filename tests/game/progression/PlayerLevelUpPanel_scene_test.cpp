// The level-up panel as a player taps and holds its buttons.
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/progression/PlayerLevelUpPanelScript.h"
#include "game/progression/PlayerStatManager.h"
#include "tests/support/EngineTest.h"

namespace {

using game::PlayerLevelUpIndividualStat;
using game::PlayerLevelUpPanelScript;

// Builds the panel with three stat rows and drives it by pointer events and stepped time. A press
// makes the first change at once, holding repeats it and release ends it, so a tap is Down
// followed by Up.
class LevelUpPanelTest : public testing_support::EngineTest {
protected:
    PlayerLevelUpPanelScript* panel = nullptr;
    // Filled by Row in call order, so in both lists 0 is health, 1 is attack and 2 is mana.
    std::vector<game::AddSubtractStatButtonHoldDetection*> plus, minus;

    static engine::Text* TextUnder(engine::GameObject* parent, const char* name) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->AddComponent<engine::Text>();
    }
    PlayerLevelUpIndividualStat* Row(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* row = go->AddComponent<PlayerLevelUpIndividualStat>();
        row->CurrentStatText = TextUnder(go, "Current");
        row->NewStatText = TextUnder(go, "New");
        row->ArrowImage = engine::GameObject::CreateWith<engine::RectTransform>("Arrow", go)->AddComponent<engine::Image>();
        for (bool increase : {true, false}) {
            auto* b = engine::GameObject::CreateWith<engine::RectTransform>(increase ? "Plus" : "Minus", go);
            auto* button = b->AddComponent<engine::Button>();
            auto* hold = b->AddComponent<game::AddSubtractStatButtonHoldDetection>();
            // The tests send pointer events to the hold detector and not to the button, so it has
            // to know its row, its direction and the button it stands on.
            hold->statPanelParent = row;
            hold->isIncrease = increase;
            hold->symbolButton = button;
            (increase ? row->AddStat : row->SubtractStat) = button;
            (increase ? plus : minus).push_back(hold);
        }
        return row;
    }
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
        auto* stats = game::PlayerStatManager::Instance();
        // Attack 10, health 20, mana 1000. The tests rely on these: one attack point gives 11, and
        // just above 1000 the formatted and the plain number differ.
        stats->SetAllStats(10, 20, 1000, 0);
        engine::BuildObject([&] {
            auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Level Up Panel");
            // Kept inactive during wiring; Init is what shows the panel.
            go->SetActive(false);
            panel = go->AddComponent<PlayerLevelUpPanelScript>();
            panel->HealthPanel = Row(go, "Health");
            panel->AttackPanel = Row(go, "Attack");
            panel->ManaPanel = Row(go, "Mana");
            panel->HeaderText = TextUnder(go, "Header");
            panel->StatPointLeft = TextUnder(go, "Points Left");
            panel->ContinueButton = engine::GameObject::CreateWith<engine::RectTransform>("Continue", go)->AddComponent<engine::Button>();
            return go;
        });
    }
    void Down(game::AddSubtractStatButtonHoldDetection* b) {
        engine::PointerEventData e;
        b->OnPointerDown(e);
    }
    void Up(game::AddSubtractStatButtonHoldDetection* b) {
        engine::PointerEventData e;
        b->OnPointerUp(e);
    }
    int Points() const { return panel->numberOfStatPoints; }
};

TEST_F(LevelUpPanelTest, OnePointIsSpentByOneTapAndContinueAddsIt) {
    panel->Init(1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->HeaderText->text(), "Level Up!");
    EXPECT_EQ(panel->StatPointLeft->text(), "You have <color=yellow><size=120%>1</color></size> stat point left to use");
    EXPECT_FALSE(panel->ContinueButton->interactable());
    // The press itself spends the point; no time has to pass, and the release adds nothing more.
    Down(plus[1]);
    Up(plus[1]);
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(panel->ContinueButton->interactable());
    // With the budget empty no row may add, not just the one that was tapped.
    for (auto* row : {panel->HealthPanel.get(), panel->AttackPanel.get(), panel->ManaPanel.get()}) EXPECT_FALSE(row->AddStat->interactable());
    // Zero takes the plural and turns grey, where one point was singular and yellow.
    EXPECT_EQ(panel->StatPointLeft->text(), "You have <color=grey><size=120%>0</color></size> stat points left to use");
    // Continue carries the allocation into the stats, attack 10 + 1 = 11 with health untouched,
    // and hides the panel.
    panel->ContinueButton->onClick.Invoke();
    EXPECT_EQ(game::PlayerStatManager::Instance()->GetAttackStat(), 11);
    EXPECT_EQ(game::PlayerStatManager::Instance()->GetHealthStat(), 20);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(LevelUpPanelTest, HoldingPlusGivesOnePointWaitsThenRepeatsUntilTheBudgetIsSpent) {
    panel->Init(10);
    Down(plus[0]);
    EXPECT_EQ(Points(), 9);
    // Steps of 0.005 s are far shorter than the repeat interval, so no repeat is blurred. The
    // press took 10 to 9, and 1.2 s is still short of the first repeat.
    world().StepSeconds(1.2f, 0.005f);
    EXPECT_EQ(Points(), 9);
    // The first repeat at 1.25 s, then one every 0.05 s.
    world().StepSeconds(0.06f, 0.005f);
    EXPECT_EQ(Points(), 8);
    // From 1.26 s to 1.38 s the repeats at 1.30 and 1.35 fall due, taking 8 to 6.
    world().StepSeconds(0.12f, 0.005f);
    EXPECT_EQ(Points(), 6);
    // A second has room for some twenty repeats but six points are left, so the repeat ends by
    // itself at 0, before the button is released.
    world().StepSeconds(1.0f, 0.005f);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(panel->HealthPanel->GetStatAllocation(), 10);
    EXPECT_FALSE(panel->HealthPanel->pressToHold.running());
    Up(plus[0]);
}

TEST_F(LevelUpPanelTest, LettingGoStopsTheRepeat) {
    panel->Init(10);
    Down(plus[2]);
    // Past the first repeat at 1.25 s, so the release interrupts a repeat already under way.
    world().StepSeconds(1.3f, 0.01f);
    Up(plus[2]);
    const int left = Points();
    // Time enough for about ten more repeats, had the release not ended them.
    world().StepSeconds(0.5f, 0.01f);
    EXPECT_EQ(Points(), left);
}

TEST_F(LevelUpPanelTest, HoldingMinusCountsBackToTheStartAndTheRowGoesIdle) {
    panel->Init(5);
    // Three taps take mana from 1000 to 1003 and the budget from 5 to 2.
    for (int i = 0; i < 3; ++i) {
        Down(plus[2]);
        Up(plus[2]);
    }
    // Written with number formatting after a plus, plainly after a minus.
    EXPECT_EQ(panel->ManaPanel->NewStatText->text(), "1K");
    Down(minus[2]);
    EXPECT_EQ(panel->ManaPanel->NewStatText->text(), "1002");
    // The press went from three allocated points to two, and the repeats within 1.5 s return the
    // rest. Subtraction stops at the starting value, so the budget ends at 5 and not above it.
    world().StepSeconds(1.5f, 0.01f);
    EXPECT_EQ(panel->ManaPanel->GetStatAllocation(), 0);
    EXPECT_EQ(Points(), 5);
    EXPECT_FALSE(panel->ManaPanel->SubtractStat->interactable());
    EXPECT_FALSE(panel->ContinueButton->interactable());
    EXPECT_EQ(panel->ManaPanel->NewStatText->text(), panel->ManaPanel->CurrentStatText->text());
}

TEST_F(LevelUpPanelTest, NoPointsLeaveThePanelHidden) {
    // The text is still written for zero points, but the panel is not shown.
    panel->Init(0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->StatPointLeft->text(), "You have <color=grey><size=120%>0</color></size> stat points left to use");
}

}  // namespace
