/*
 * Checks potion bonuses, the daily events of the week, the overlay that shows both, and the weekly
 * schedule. The fixture puts the managers in one scene with a clock that moves only when a test
 * sets it, and builds by hand the interface objects the overlay needs. Potions and events reach
 * the overlay by separate ways: potions through the bonus manager once bonuses are active, events
 * through a week handed over with the current day. A test therefore sets the clock first, then
 * switches bonuses on or loads the week, and then reads the managers or the interface.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/live/TownOverlayUI.h"
#include "game/live/WeeklyEventScheduleUI.h"
#include "game/core/IsTutorial.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::DateTime;
using engine::DayOfWeek;

namespace {

engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// The town's time-driven managers with a clock the test sets; the tutorial marker keeps the time
// manager from fetching anything.
class LiveTown : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The marker has to be in the scene before the time manager is created, or the manager
        // could begin a fetch on waking.
        testing_support::MakeObjectWith<IsTutorial>("Tutorial");
        time = testing_support::MakeObjectWith<TimeManager>("Time");
        engine::GameObject* go = engine::GameObject::Create("Managers");
        potions = go->AddComponent<PotionBonusManager>();
        energy = go->AddComponent<EnergyManager>();
        overlay = go->AddComponent<TownOverlayManager>();
        // The interface comes last because it is attached to the overlay manager made just above.
        BuildOverlayUi();
    }
    void SetClock(DateTime t) { time->CurrentUTCUpdatedTime = t; }

    void BuildOverlayUi() {
        engine::GameObject* root = Ui("Overlay");
        ui = root->AddComponent<TownOverlayUI>();
        for (int i = 0; i < 8; ++i) {
            auto* icon = Ui("Icon " + std::to_string(i), root)->AddComponent<TownOverlayIndividualBonusUI>();
            icon->bonusBackground = icon->gameObject()->AddComponent<engine::Image>();
            ui->BonusUI.emplace_back(icon);
        }
        engine::GameObject* popObj = Ui("Pop-up", root);
        popup = popObj->AddComponent<BonusTypeDataPopUp>();
        popup->BonusTotal = Ui("Total", popObj)->AddComponent<engine::Text>();
        // Two rows, one per source: the first shows the day's event and the second the potion.
        for (int i = 0; i < 2; ++i) {
            auto* row = Ui("Row " + std::to_string(i), popObj)->AddComponent<IndividualPotionInfoExpanded>();
            row->BonusAmount = Ui("Amount", row->gameObject())->AddComponent<engine::Text>();
            row->TimeRemaining = Ui("Time", row->gameObject())->AddComponent<engine::Text>();
            popup->BonusDataUIHolders.emplace_back(row);
        }
        ui->bonusUI = popup;
        overlay->townOverlayUI = ui;
    }
    std::vector<int> IconsShown() const {
        std::vector<int> out;
        for (size_t i = 0; i < ui->BonusUI.size(); ++i)
            if (ui->BonusUI[i]->gameObject()->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // The lists are indexed by weekday with Sunday at 0. Sunday holds the energy cost event twice
    // on purpose, with 0.1 and then 0.3, to show which of the two each reader picks.
    static WeeklyEvents Week() {
        WeeklyEvents w;
        w.EventLists[6].Events = {{DailyEventTypes::XP_EVENT, 0.1f}};                                      // Saturday
        w.EventLists[0].Events = {{DailyEventTypes::ENERGY_REGEN_EVENT, 0.2f}, {DailyEventTypes::ENERGY_COST_EVENT, 0.1f},
                                  {DailyEventTypes::ENERGY_COST_EVENT, 0.3f}, {DailyEventTypes::GOLD_EVENT, 0.25f}};  // Sunday
        return w;
    }
    PotionConsumable Potion(ConsumableType type, float amount, int hours) const {
        return PotionConsumable{3, type, amount, hours, 0};
    }

    TimeManager* time = nullptr;
    PotionBonusManager* potions = nullptr;
    EnergyManager* energy = nullptr;
    TownOverlayManager* overlay = nullptr;
    TownOverlayUI* ui = nullptr;
    BonusTypeDataPopUp* popup = nullptr;
};

TEST_F(LiveTown, APotionDrunkAt2230EndsAt0030AndCountsDownOnTheServerClock) {
    SetClock(DateTime(2026, 12, 26, 22, 30, 0));
    // Without a verified server time an end date could not be relied on, so the potion is refused
    // and the caller can keep it.
    EXPECT_FALSE(potions->AddNewBonus(Potion(ConsumableType::XP_BOOST, 0.25f, 2))) << "no server time yet";
    potions->SetBonusesActive(true);
    ASSERT_TRUE(potions->AddNewBonus(Potion(ConsumableType::XP_BOOST, 0.25f, 2)));
    // The end is a full date, so two hours from 22:30 run over into the next day without special
    // handling.
    EXPECT_EQ(potions->GetBonusDataByType(ConsumableType::XP_BOOST)->potionEndDate, DateTime(2026, 12, 27, 0, 30, 0));
    EXPECT_EQ(IndividualPotionInfoExpanded::FormatRemaining(DateTime(2026, 12, 27, 0, 30, 0) - time->CurrentUTCUpdatedTime), "2h 0m");
    // A time already past reads as one minute, so a row never shows a negative or empty time in
    // the moment before it is removed.
    EXPECT_EQ(IndividualPotionInfoExpanded::FormatRemaining(engine::TimeSpan::FromSeconds(-5)), "0h 1m");

    SetClock(DateTime(2026, 12, 27, 0, 29, 59));
    potions->Tick();
    EXPECT_TRUE(potions->HasSpecificBonusActive(ConsumableType::XP_BOOST));
    // The end moment itself no longer counts as active; one second earlier the bonus was still
    // there.
    SetClock(DateTime(2026, 12, 27, 0, 30, 0));
    potions->Tick();
    EXPECT_FALSE(potions->HasSpecificBonusActive(ConsumableType::XP_BOOST));
}

TEST_F(LiveTown, BonusesEndingTogetherEndOnePerFrameAndOfflineNothingEnds) {
    SetClock(DateTime(2026, 12, 26, 10, 0, 0));
    potions->SetBonusesActive(true);
    potions->AddNewBonus(Potion(ConsumableType::ITEM_FIND_BOOST, 0.1f, 1));
    potions->AddNewBonus(Potion(ConsumableType::GOLD_BOOST, 0.1f, 1));
    // Both potions ended at 11:00, so at noon they are an hour overdue.
    SetClock(DateTime(2026, 12, 26, 12, 0, 0));
    potions->SetBonusesActive(false);
    // While bonuses are inactive a tick removes nothing, however late the clock is, and the save
    // keeps both potions with the inactive flag.
    potions->Tick();
    EXPECT_EQ(potions->GetAllConsumablesActive().size(), 2u);
    const PotionBonusSaveLoad offline = potions->SavePotionBonusData();
    EXPECT_FALSE(offline.areBonusesActive);
    EXPECT_EQ(offline.PotionData.size(), 2u);

    // Back online by a fetch: ended bonuses go at once; loaded ones likewise.
    potions->LoadPotionBonusData(offline);
    // The loaded data carries the inactive flag, so it is raised by hand. Setting the field
    // directly leaves the removal to Tick, which takes one ended bonus per call; here the gold
    // potion, added second, goes first.
    potions->areBonusesActive = true;
    potions->Tick();
    EXPECT_EQ(potions->GetAllConsumablesActive(), std::vector<ConsumableType>{ConsumableType::ITEM_FIND_BOOST});
    potions->Tick();
    EXPECT_TRUE(potions->GetAllConsumablesActive().empty());
}

TEST_F(LiveTown, EndingAPotionEarlyGoesByTheEventKind) {
    SetClock(DateTime(2026, 12, 26, 10, 0, 0));
    potions->SetBonusesActive(true);
    potions->AddNewBonus(Potion(ConsumableType::ITEM_FIND_BOOST, 0.1f, 1));
    // Removal is asked for by event kind and matched to the potion type behind it. A kind with no
    // matching potion leaves the others untouched.
    potions->RemovePotion(DailyEventTypes::CADDIE_LEVEL_EVENT);
    EXPECT_TRUE(potions->HasSpecificBonusActive(ConsumableType::ITEM_FIND_BOOST));
    potions->RemovePotion(DailyEventTypes::ITEM_FIND_EVENT);
    EXPECT_FALSE(potions->HasSpecificBonusActive(ConsumableType::ITEM_FIND_BOOST));
}

TEST_F(LiveTown, TheDaysEnergyEventsApplyInTownAndTheLastCostEventWins) {
    SetClock(DateTime(2026, 12, 27, 9, 0, 0));  // a Sunday
    overlay->SetOverlayDataFromConfig(Week(), DayOfWeek::Sunday);
    // The value is an amount of time taken off the recharge, not a fraction; it comes from
    // Sunday's 0.2 event.
    EXPECT_EQ(energy->energyRechargeReduction, 240000);
    EXPECT_FLOAT_EQ(energy->energyCostReduction, 0.3f);
    // The two readers differ: the overlay's lookup returns the first cost event, 0.1, while the
    // energy manager keeps the last one applied, 0.3. Changing the order of the day's events
    // changes both.
    EXPECT_FLOAT_EQ(overlay->GetDailyEventAmount(DailyEventTypes::ENERGY_COST_EVENT), 0.1f);
    EXPECT_EQ(energy->GetEnergyCost(false, false), 7);
    EXPECT_EQ(overlay->timeUntilTomorrow, DateTime(2026, 12, 28));
}

TEST_F(LiveTown, TheOverlayShowsEachKindInForceOnceAndThePopUpAddsBothSources) {
    SetClock(DateTime(2026, 12, 26, 9, 0, 0));  // a Saturday
    potions->SetBonusesActive(true);
    overlay->SetOverlayDataFromConfig(Week(), DayOfWeek::Saturday);
    potions->AddNewBonus(Potion(ConsumableType::XP_BOOST, 0.25f, 2));
    potions->AddNewBonus(Potion(ConsumableType::GOLD_BOOST, 0.5f, 2));
    // Experience comes from Saturday's event and from a potion but gets a single icon; gold comes
    // from the potion alone.
    EXPECT_EQ(IconsShown(), (std::vector<int>{0, 1}));

    ui->BonusOnclickCallback(DailyEventTypes::XP_EVENT);
    // The event's 10% and the potion's 25% are added, not multiplied.
    EXPECT_EQ(popup->BonusTotal->text(), "Total Bonus: 35%");
    EXPECT_TRUE(popup->BonusDataUIHolders[0]->gameObject()->activeSelf());
    EXPECT_EQ(popup->BonusDataUIHolders[0]->bonusEndTime, DateTime(2026, 12, 27)) << "the day's row ends at midnight";
    EXPECT_TRUE(popup->BonusDataUIHolders[1]->gameObject()->activeSelf());

    ui->BonusOnclickCallback(DailyEventTypes::GOLD_EVENT);
    EXPECT_EQ(popup->BonusTotal->text(), "Total Bonus: 50%");
    // Saturday has no gold event, so the event row is hidden and the potion's 50% is the whole
    // total.
    EXPECT_FALSE(popup->BonusDataUIHolders[0]->gameObject()->activeSelf());
    // Removing the potion updates the overlay at once, with no frame in between: the open pop-up
    // closes and the gold icon goes.
    potions->RemovePotion(DailyEventTypes::GOLD_EVENT);
    EXPECT_EQ(ui->lastEventShown, -1) << "a kind no longer in force closes its pop-up";
    EXPECT_EQ(IconsShown(), (std::vector<int>{0}));
}

TEST_F(LiveTown, RollOverTakesSundayFromTheWeekAndMondayWaitsForANewWeek) {
    SetClock(DateTime(2026, 12, 26, 23, 59, 0));  // Saturday
    overlay->SetOverlayDataFromConfig(Week(), DayOfWeek::Saturday);
    // Asking again for the day already in force, with the clock still short of midnight, must not
    // drop the loaded events.
    overlay->VerifiyNewDailyEvents(DayOfWeek::Saturday);
    EXPECT_TRUE(overlay->bonusesLoaded) << "the server still before midnight";
    SetClock(DateTime(2026, 12, 27, 0, 0, 1));
    // Sunday belongs to the week already held, so its events are taken from there without a new
    // configuration.
    overlay->VerifiyNewDailyEvents(DayOfWeek::Sunday);
    EXPECT_EQ(overlay->currentDay, DayOfWeek::Sunday);
    // Both cost events count, so the list has four entries even though it names three kinds.
    EXPECT_EQ(overlay->GetDailyEventTypes().size(), 4u);
    // Cleared by hand so the check below can tell whether Monday sets it again. It does not: a new
    // week begins on Monday, and last week's events must not be used for it.
    overlay->bonusesLoaded = false;
    overlay->VerifiyNewDailyEvents(DayOfWeek::Monday);
    EXPECT_FALSE(overlay->bonusesLoaded);
    EXPECT_TRUE(overlay->GetDailyEventTypes().empty());
}

TEST_F(LiveTown, OfflineNoWeekIsInForceAndTheScheduleClosesItself) {
    overlay->SetOverlayDataFromConfig(Week(), DayOfWeek::Saturday);
    overlay->DisableTownOverlay();
    // The week was loaded and Sunday has events, but once the overlay is disabled the lookup
    // reports none.
    EXPECT_FALSE(overlay->GetDailyEvents(DayOfWeek::Sunday));
    EXPECT_FALSE(ui->gameObject()->activeSelf());
    // A negative amount means that no such event is in force, so callers have to test for it
    // before using it as a bonus.
    EXPECT_FLOAT_EQ(overlay->GetDailyEventAmount(DailyEventTypes::XP_EVENT), -1.0f);
    engine::GameObject* go = Ui("Schedule");
    // The schedule is added while its object is off, so its opening runs on the switch below and
    // finds no week in force.
    go->SetActive(false);
    go->AddComponent<WeeklyEventScheduleUI>();
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(LiveTown, EventTextsAndScheduleStates) {
    // A number outside the known kinds gets a fallback name and an empty description instead of
    // failing.
    EXPECT_EQ(TownOverlayManager::GetBonusName(static_cast<DailyEventTypes>(9)), "Error");
    EXPECT_EQ(TownOverlayManager::GetWeeklyEventDescription({static_cast<DailyEventTypes>(9), 0.5f}), "");
    // The fraction is shown as a percentage and keeps its decimal: 0.125 becomes 12.5%.
    EXPECT_EQ(TownOverlayManager::GetWeeklyEventDescription({DailyEventTypes::GOLD_EVENT, 0.125f}),
              "Amount of gold earned in battle is increased by <color=#f9f0c1>12.5%</color>");
    // The first number is the event's day and the second the current one: lower is past, equal is
    // running, higher is still to come.
    EXPECT_EQ(WeeklyEventScheduleUI::GetEventState(0, 6), EventState::PREVIOUS);
    EXPECT_EQ(WeeklyEventScheduleUI::GetEventState(0, 0), EventState::ONGOING);
    EXPECT_EQ(WeeklyEventScheduleUI::GetEventState(1, 0), EventState::UPCOMING);
}

TEST_F(LiveTown, TheWeeklyResetCountdown) {
    engine::GameObject* go = Ui("Schedule");
    auto* schedule = go->AddComponent<WeeklyEventScheduleUI>();
    SetClock(DateTime(2026, 12, 26, 19, 0, 0));  // Saturday: reset Monday 00:00
    // Fixes the end date from the current clock. The later calls measure against that stored date,
    // so moving the clock changes only the time left.
    schedule->UpdateRemainingTime();
    EXPECT_EQ(schedule->endDate, DateTime(2026, 12, 28));
    // From Saturday 19:00 to Monday 00:00 is 29 hours, shown as one day and five hours. Under a
    // day, the text changes to hours and minutes.
    EXPECT_EQ(schedule->GetTimeRemainig(), "1d 5h");
    SetClock(DateTime(2026, 12, 27, 18, 57, 0));
    EXPECT_EQ(schedule->GetTimeRemainig(), "5h 3m");
    SetClock(DateTime(2026, 12, 28, 0, 0, 1));
    // Past the reset the text stops at zero, unlike the potion rows, which stop at one minute.
    EXPECT_EQ(schedule->GetTimeRemainig(), "0h 0m");
}

TEST_F(LiveTown, TheDesignerCheckRefusesADuplicateKind) {
    WeeklyEvents w;
    // The same kind on different days is allowed. Only the second entry added to one day's list
    // below makes a duplicate.
    for (auto& d : w.EventLists) d.Events = {{DailyEventTypes::XP_EVENT, 0.1f}};
    w.EventLists[2].Events.push_back({DailyEventTypes::XP_EVENT, 0.2f});
    overlay->WeeklyEventsToSerializeForCloud = w;
    // One duplicate is enough to hold back the JSON for the whole week. The result is read from
    // the log, where the kind appears under its display name.
    overlay->GenerateEventJSON();
    EXPECT_TRUE(log().Contains("Error: Duplicate event found! XP Boost"));
    EXPECT_TRUE(log().Contains("Errors displayed. No JSON will be printed until they are corrected!"));
}

}  // namespace
