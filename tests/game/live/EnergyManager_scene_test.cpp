/*
 * Checks how energy is earned over time, spent on runs and carried through saves. A stored amount
 * and countdown are loaded first, and a verified time away then turns them into the displayed
 * estimate; until that second step there is no recharge. From there ticks add points locally,
 * while the verified amount stays put until the next fetch. The tests share one manager wired to a
 * fake course source, which decides the cap and the price of a run. Times are in milliseconds,
 * with 300000 as the normal period for one point.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/core/AllGameConstants.h"
#include "game/live/EnergyManager.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::TimeSpan;

namespace {

// Stands in for the course map with plain fields, so a test can change the cap or the difficulty
// between two calls.
class Courses : public EnergyCourseSource {
public:
    int unlocked = 0;
    bool hardcore = false;
    bool underPar = false;
    int currentMaxCourseUnlocked() const override { return unlocked; }
    bool isHardcore() const override { return hardcore; }
    bool UnderParredCurrentCourse() const override { return underPar; }
};

class Energy : public testing_support::EngineTest {
protected:
    // The object is off while the component is added and wired, so the manager first becomes
    // active with its course source and widgets in place.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Energy");
        go->SetActive(false);
        energy = go->AddComponent<EnergyManager>();
        energy->csc = &courses;
        energy->EnergyTimer = engine::GameObject::CreateWith<engine::RectTransform>("Timer", go)->AddComponent<engine::Text>();
        energy->CurrentEnergy = engine::GameObject::CreateWith<engine::RectTransform>("Label", go)->AddComponent<engine::Text>();
        energy->EnergyFillImage = engine::GameObject::CreateWith<engine::RectTransform>("Fill", go)->AddComponent<engine::Image>();
        go->SetActive(true);
    }
    // The two calls belong together in this order: the second reckons from the values the first
    // has stored. Calling the first alone leaves the manager offline.
    void Verify(int stored, int remainingMs, double awaySeconds) {
        energy->LoadEnergyData({stored, remainingMs});
        energy->SetInitialValuesOnLoad(TimeSpan::FromSeconds(awaySeconds), engine::DateTime());
    }
    std::string Timer() const { return energy->EnergyTimer->text(); }

    Courses courses;
    EnergyManager* energy = nullptr;
};

TEST_F(Energy, TimeAwayIsReckonedFromTheStoredCountdown) {
    struct Case {
        int stored, remainingMs;
        double away;
        int energy, countdown;
        const char* timer;
    };
    // First row: 120 s of the 1200 finish the pending point, the other 1080 s hold three periods
    // of 300 s and leave 180 s, so 95 + 1 + 3 = 99 with 120 s to go. In the third row the time
    // away would earn far more than 2 points, but the cap stops it at 100 and the countdown
    // returns to a full period.
    const Case cases[] = {
        {95, 120000, 1200, 99, 120000, "02:00"},
        {90, 200000, 100, 90, 100000, "01:40"},
        {98, 100000, 10800, 100, 300000, "FULL"},
        {100, 300000, 0, 100, 300000, "FULL"},
        // At the cap nothing is earned and the stored countdown stays, whatever it is.
        {104, 1234, 5000, 104, 1234, "00:01"},
        // The server behind the last save: the pending point just waits longer.
        {50, 60000, -30, 50, 90000, "01:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        energy->ResetEnergyReductions();
        Verify(c.stored, c.remainingMs, c.away);
        EXPECT_EQ(energy->currentEstimatedEnergy, c.energy);
        EXPECT_EQ(energy->timeUntilNextEnergy, c.countdown);
        EXPECT_EQ(Timer(), c.timer);
    }
}

// No unlocked course gives a cap of 100 and two give 120. The cap limits recharge but not gifts:
// 57 + 80 = 137 is kept, and the amount takes the cap's colour once it is no longer below it.
TEST_F(Energy, TheCapGrowsWithUnlockedCoursesAndTheLabelColoursTheFullNumbers) {
    courses.unlocked = 2;
    Verify(57, 300000, 0);
    EXPECT_EQ(energy->adjustedMaxEnergy, 120);
    EXPECT_EQ(energy->CurrentEnergy->text(), "57/<color=#88ff00>120</color>");
    energy->AddEnergy(80);
    EXPECT_EQ(energy->CurrentEnergy->text(), "<color=#88ff00>137</color>/<color=#88ff00>120</color>");
    EXPECT_EQ(Timer(), "FULL");
}

TEST_F(Energy, PricesByDifficultyAndReduction) {
    struct Case {
        float reduction;
        int normal, normalPar, hardcore, hardcorePar;
    };
    // The reduction applies to the finished price and the fraction is dropped: hardcore under par
    // at 0.25 is 12 * 0.75 = 9, not twice the normal 4. Each new reduction replaces the one
    // before.
    const Case cases[] = {{0.0f, 10, 6, 20, 12}, {0.1f, 9, 5, 18, 10}, {0.25f, 7, 4, 15, 9}, {0.3f, 7, 4, 14, 8}, {0.5f, 5, 3, 10, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduction);
        energy->SetEnergyCostReduction(c.reduction);
        EXPECT_EQ(energy->GetEnergyCost(false, false), c.normal);
        EXPECT_EQ(energy->GetEnergyCost(false, true), c.normalPar);
        EXPECT_EQ(energy->GetEnergyCost(true, false), c.hardcore);
        EXPECT_EQ(energy->GetEnergyCost(true, true), c.hardcorePar);
    }
}

TEST_F(Energy, LocalRechargeAddsOnePointPerPeriodAndDropsTheOvershoot) {
    Verify(97, 50, 0);
    // 80 ms pass with 50 ms left: one point is added and the extra 30 ms are lost, so the
    // countdown restarts at exactly 300000.
    energy->Tick(0.08);
    EXPECT_EQ(energy->currentEstimatedEnergy, 98);
    EXPECT_EQ(energy->timeUntilNextEnergy, 300000);
    EXPECT_EQ(energy->currentEnergy, 97) << "only the displayed energy grows locally";
    // Two points are missing from 98 to 100: the running countdown and one more full period.
    EXPECT_EQ(energy->GetTimeUntilMaxEnergy(), 600000);
}

TEST_F(Energy, RegenerationEventsShortenThePeriodAndRescaleTheRememberedCountdown) {
    energy->LoadEnergyData({50, 270000});
    energy->SetEnergyRechargeReduction(0.2f);
    EXPECT_EQ(energy->energyRechargeReduction, 240000);
    // The countdown shrinks by the same share as the period, 270000 * 0.8 = 216000, so the
    // progress made towards the next point is kept.
    EXPECT_EQ(energy->lastVerifiedTimeUntilNextEnergy, 216000);
    energy->LoadEnergyData({50, 200000});
    energy->SetEnergyRechargeReduction(0.0f);
    EXPECT_EQ(energy->lastVerifiedTimeUntilNextEnergy, 200000);
}

TEST_F(Energy, StackedRegenerationEventsStopAtTheShortestPeriod) {
    // Reductions add up here: each takes 150000 from the period, so two would already reach 0
    // without the floor.
    for (float r : {0.5f, 0.5f, 0.5f}) energy->SetEnergyRechargeReduction(r);
    EXPECT_EQ(energy->energyRechargeReduction, EnergyManager::MIN_RECHARGE_PERIOD);
    Verify(10, 1000, 600);
    // Ten minutes at the floor earn twenty points, not one per frame or a division by zero.
    EXPECT_EQ(energy->currentEstimatedEnergy, 10 + 1 + 19);
    // The first point took 1 s and nineteen more took 570 s, leaving 29 s spent of a 30 s period.
    // One frame is too short to finish the last second.
    energy->Tick(1.0 / 60.0);
    EXPECT_EQ(energy->currentEstimatedEnergy, 30);
}

TEST_F(Energy, TimeBetweenTheFetchAndASaveIsEarnedOnce) {
    Verify(95, 120000, 0);
    // Points arrive after 120 s and 420 s, giving 97 with 120 s left on the countdown.
    for (int i = 0; i < 600; ++i) energy->Tick(1.0);
    EXPECT_EQ(energy->currentEstimatedEnergy, 97);
    // The two points are saved in the amount, so the saved countdown has to be long enough to
    // cover the 600 s already counted: 120000 + 600000 = 720000. Reloading then subtracts 600 s
    // and lands on 120000 again.
    const EnergySaveLoadData saved = energy->SaveEnergyData();
    EXPECT_EQ(saved.energy, 97);
    // Reopened at once: the stored time is still the fetch's, 600 s ago.
    Verify(saved.energy, saved.timeRemaining, 600);
    EXPECT_EQ(energy->currentEstimatedEnergy, 97);
    EXPECT_EQ(energy->timeUntilNextEnergy, 120000);
}

TEST_F(Energy, ARunStartedAfterLocalRechargeIsNotPaidBackByTheNextFetch) {
    Verify(95, 120000, 0);
    for (int i = 0; i < 600; ++i) energy->Tick(1.0);
    // The price comes from the course source, here a normal run at 10: 97 - 10 = 87.
    energy->UseEnergy();
    EXPECT_EQ(energy->currentEstimatedEnergy, 87);
    // The app comes back 60 s later: the fetch reckons from the last fetch, 660 s ago.
    energy->SetInitialValuesOnLoad(TimeSpan::FromSeconds(660), engine::DateTime());
    // Reckoning 660 s from the original 120 s countdown would earn the same two points again and
    // show 89. They are already counted, so just the last 60 s come off the countdown.
    EXPECT_EQ(energy->currentEstimatedEnergy, 87);
    EXPECT_EQ(energy->timeUntilNextEnergy, 60000);
}

TEST_F(Energy, OfflineTheWidgetIsBlankButARunStillPays) {
    energy->LoadEnergyData({40, 100000});
    // Without a verified time away a tick earns nothing and the timer stays blank.
    energy->Tick(5.0);
    EXPECT_EQ(Timer(), "");
    EXPECT_EQ(energy->currentEstimatedEnergy, 40);
    courses.hardcore = true;
    ASSERT_TRUE(energy->HasEnoughEnergy(true, false));
    energy->UseEnergy();
    // A hardcore run costs 20. The countdown is saved below just as it was loaded.
    EXPECT_EQ(energy->currentEstimatedEnergy, 20);
    EXPECT_EQ(energy->SaveEnergyData().timeRemaining, 100000);
    energy->SetEnergyCostReduction(0.5f);
    energy->DisableFunctionality();
    EXPECT_EQ(energy->GetEnergyCost(false, false), 10) << "going offline drops the day's reductions";
}

// A separate fixture, because the other one puts a manager in the scene and this test needs none
// there.
class EnergyOnDemand : public testing_support::EngineTest {};

TEST_F(EnergyOnDemand, AskedForWithNoneInTheSceneAManagerIsMadeAndAnswers) {
    EnergyManager* made = EnergyManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(EnergyManager::Instance(), made);
    EXPECT_EQ(made->adjustedMaxEnergy, AllGameConstants::MAX_BASE_ENERGY) << "no course map: the first course's cap";
    // The new manager has loaded no save and still holds enough for a normal run.
    EXPECT_TRUE(made->HasEnoughEnergy(false, false));
}

}  // namespace
