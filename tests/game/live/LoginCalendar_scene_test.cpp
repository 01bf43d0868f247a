// The login calendar on its own screen: the day reckoning against verified server times, the month
// and streak rewards each collection gives, the advert reclaim of missed days, the month change at
// midnight, the offline state and the cells.
//
// Every reward is a number of gems, so one collection's gain tells which rewards it gave: the
// month's day d gives d gems (the bonus day 100), streak step k gives 1000 x k.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemRewardManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/live/CalendarManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/persistence/AESEncryption.h"
#include "game/live/TimeManager.h"
#include "game/scenes/LoginCalendarBuilder.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/SceneWidgets.h"
#include "services/LocalRemoteConfig.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;
using engine::DateTime;

namespace {

// The kind is set to Utc explicitly, and the time parts default to midnight, so Utc(2026, 12, 11)
// is the very start of that day.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc); }

// A course source with fixed answers apart from maxCourse. Gold cells are scaled by the course
// reached: with maxCourse at 1, a stored gold amount of 2 is shown as 63000.
struct Courses : EnergyCourseSource {
    int maxCourse = 0;
    int currentMaxCourseUnlocked() const override { return maxCourse; }
    bool isHardcore() const override { return false; }
    bool UnderParredCurrentCourse() const override { return false; }
};

// Drives one calendar by hand. Nothing here runs on real time: a test sets the clock, passes the
// same moment to the calendar through Fetch or Collect, and steps the world when it needs the
// per-frame texts and buttons brought up to date. The balance is read from the shared inventory as
// a difference, so gems left from an earlier step do not matter.
class LoginCalendar : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The local services keep their files in the world's data directory, so the base set-up
        // has to come first.
        standIns = std::make_unique<testing_support::LocalServicesScope>(world().dataDir().string());
        // The gem placeholder the pop-up shows gems with.
        ItemReferenceManager* refs = catalogue.Install();
        refs->HardCurrencyReference = catalogue.Own<Materials>();
        refs->HardCurrencyReference->hiddenIndex = -1;
        testing_support::MakeObjectWith<EventManager>("Events");
        gems.rType = RewardType::GEMS;
        gems.rewardName = "Gems";
        gold.rType = RewardType::GOLD;
        gold.rewardName = "Gold";
        mystery.rType = RewardType::GEMS;
        mystery.rewardName = "Mystery";
        // Gives gems like the first reward, but is marked random, which is what turns its cell
        // into a black silhouette with the random icon.
        mystery.isRandom = true;
        engine::GameObject* registryObj = engine::GameObject::Create("Rewards");
        // The registry stays switched off until its list is filled, so whatever it does on waking
        // already finds the rewards.
        registryObj->SetActive(false);
        registry = registryObj->AddComponent<ItemRewardManager>();
        // The order matters: the first number of a month entry is an index into this list, so 0 is
        // gems, 1 is gold and 2 is the random reward.
        registry->AllRewardItems = {&gems, &gold, &mystery};
        registryObj->SetActive(true);

        // Never woken: a clock the test sets by hand, and a configuration whose fetches are counted.
        engine::GameObject* timeObj = engine::GameObject::Create("Time");
        timeObj->SetActive(false);
        time = timeObj->AddComponent<TimeManager>();
        config = std::make_unique<services::LocalRemoteConfig>(world().dataDir().string(), (world().dataDir() / "values.json").string());
        // The same configuration object counts the fetches that the midnight test compares, and it
        // is given its values by the test of the real time service.
        time->config = config.get();

        engine::GameObject* canvas = scene_widgets::OverlayCanvas("Canvas");
        blocker = engine::GameObject::Create("Board Blocker");
        blocker->SetActive(false);
        engine::BuildObject([&] {
            calendar = BuildLoginCalendar({canvas, nullptr, blocker, time, &courses});
            return calendar->gameObject();
        });
        // The streak rewards from the builder are replaced before the calendar is switched on,
        // leaving seven steps worth 1000 to 7000 gems.
        calendar->ConsecutiveRewards.clear();
        for (int k = 1; k <= 7; ++k) calendar->ConsecutiveRewards.push_back({1000.0f * static_cast<float>(k), &gems});
        calendar->gameObject()->SetActive(true);
        world().Step();
    }

    // The base tear-down runs while the local services still exist, so anything it shuts down can
    // still reach them.
    void TearDown() override {
        EngineTest::TearDown();
        standIns.reset();
    }

    // Fills 29 entries, all with reward 0 (gems): indices 0 to 27 hold 1 to 28 gems, and index 28
    // is the bonus entry of 100, which is given on the days after the 28th.
    static CalendarDataForCloud Month() {
        CalendarDataForCloud m;
        for (int d = 0; d < 28; ++d) m.calendarData[static_cast<size_t>(d)] = {0, static_cast<float>(d + 1)};
        m.calendarData[28] = {0, 100.0f};
        return m;
    }

    /// A fresh fetch at `now`, as the time service makes it when the town opens or the app returns.
    void Fetch(DateTime now) {
        time->CurrentUTCUpdatedTime = now;
        // The calendar gets both the new time and the time of the fetch before it, so lastLogged
        // may move on only after this call. Were it updated first, a fetch on 1 January after one
        // on 31 December would look like two fetches in the same month.
        calendar->SetInitialValuesOnLoad(now, lastLogged);
        lastLogged = now;
    }
    /// The collect button's fetch at `now`; the gems it gave.
    int64_t Collect(DateTime now) {
        // Read before the fetch, so gems given by the fetch itself would show up in the result as
        // well as those from the collection.
        const int64_t before = PlayerInventoryManager::Instance()->GetPlayerHardCurrency();
        Fetch(now);
        // Must follow the fetch, which decides whether the day is open. On a day already
        // collected, or before the month's rewards are there, this adds nothing.
        calendar->UpdateDailiesAfterVerification(now);
        return PlayerInventoryManager::Instance()->GetPlayerHardCurrency() - before;
    }
    // Day 5 with step 3 is 3005. Day rewards stay below 1000, so a gain modulo 1000 gives the
    // day's part alone, whatever the streak.
    static int64_t Gain(int day, int step) { return day + 1000 * step; }
    bool Shown(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }

    std::unique_ptr<testing_support::LocalServicesScope> standIns;
    itemtest::TestCatalogue catalogue;
    RewardItemObject gems, gold, mystery;
    ItemRewardManager* registry = nullptr;
    TimeManager* time = nullptr;
    std::unique_ptr<services::LocalRemoteConfig> config;
    engine::GameObject* blocker = nullptr;
    Courses courses;
    CalendarManager* calendar = nullptr;
    // The start of the file-time count, standing for a player with no earlier fetch. A test that
    // loads a row from the middle of a month has to move it, or the row would be taken as
    // belonging to an old month.
    DateTime lastLogged = Utc(1601, 1, 1);
};

TEST_F(LoginCalendar, ANewPlayersFirstCollectionGivesDayOneAndStepOneAndWaitsForMidnight) {
    calendar->LoadDailyData(DailiesSaveLoadData{});
    calendar->SetCalendarDataFromServer(Month());
    Fetch(Utc(2026, 12, 10, 15, 0));
    EXPECT_FALSE(calendar->hasCollected);
    EXPECT_EQ(calendar->currentCalendarIndex, 0);
    EXPECT_TRUE(calendar->CollectibleButton->interactable());
    // The icon is optional here: it has to be visible if the built calendar has one.
    EXPECT_TRUE(Shown(calendar->notificationIcon) || !calendar->notificationIcon);
    EXPECT_EQ(calendar->CurrentMonthText->text(), "December 10");

    EXPECT_EQ(Collect(Utc(2026, 12, 10, 15, 0)), Gain(1, 1));
    EXPECT_TRUE(calendar->hasCollected);
    EXPECT_FALSE(calendar->CollectibleButton->interactable());
    // The stored check-in is the midnight that ends the collected day, not the moment of
    // collecting. It serves both as the end of the countdown and as the start of the day on which
    // the streak can go on.
    EXPECT_EQ(calendar->lastUTCCheckInTime, Utc(2026, 12, 11));
    EXPECT_TRUE(calendar->CalendarDays[0]->CheckMark->activeSelf());
    EXPECT_TRUE(calendar->ConsecutiveDays[0]->CheckMark->activeSelf());
    EXPECT_EQ(calendar->CurrentConsecutiveLogins->text(), "1 Day \nLogin Streak");
    world().Step();
    // The countdown text is written by the frame, hence the step before it. From 15:00 to midnight
    // is 9 hours.
    EXPECT_EQ(calendar->CollectText->text(), "9h 0m");

    const DailiesSaveLoadData saved = calendar->SaveDailyData();
    // The index is zero-based and names the next day to give, so after day one it is 1, which is
    // also the number of days collected so far.
    EXPECT_EQ(saved.calendarIndex, 1);
    EXPECT_EQ(saved.consecutiveDay, 1);
    EXPECT_EQ(saved.lastDailyCheckin.value, Utc(2026, 12, 11).ToFileTimeUtc());
}

// Collecting on 10 December stores 11 December 00:00, and the streak holds for less than 24 hours
// from there. So 11 December 23:59 still gives step 2, while 12 December 00:00 gives step 1. The
// month's day moves on to 2 in each case, because a missed date does not skip a reward.
TEST_F(LoginCalendar, TheStreakHoldsForTheNextUtcDayAndIsLostAfterAWholeMissedDay) {
    struct Case {
        DateTime next;
        int step;
    };
    const Case cases[] = {
        {Utc(2026, 12, 11, 0, 0), 2}, {Utc(2026, 12, 11, 23, 59), 2}, {Utc(2026, 12, 12, 0, 0), 1}, {Utc(2026, 12, 15, 9, 0), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next.ToString());
        // Each case starts from an empty row and an empty fetch history; otherwise the previous
        // case's index and streak would carry over into this one.
        calendar->LoadDailyData(DailiesSaveLoadData{});
        lastLogged = Utc(1601, 1, 1);
        calendar->SetCalendarDataFromServer(Month());
        ASSERT_EQ(Collect(Utc(2026, 12, 10, 8, 0)), Gain(1, 1));
        EXPECT_EQ(Collect(c.next), Gain(2, c.step));
    }
}

TEST_F(LoginCalendar, EveryCollectionFromTheSeventhGivesTheLastStepWhoseCellIsNeverChecked) {
    calendar->SetCalendarDataFromServer(Month());
    for (int d = 1; d <= 9; ++d) {
        // The reward step stops at 7 while the day goes on: the eighth collection gives 8 + 7000 =
        // 7008.
        EXPECT_EQ(Collect(Utc(2026, 12, d, 12)), Gain(d, std::min(d, 7))) << "day " << d;
        // The last cell stands for every later day of the streak too, so it stays unchecked even
        // on the day its reward is given.
        EXPECT_FALSE(calendar->ConsecutiveDays[6]->CheckMark->activeSelf());
    }
    // The counter itself is not capped. Code that uses it to pick a reward has to limit it to the
    // last step.
    EXPECT_EQ(calendar->consecutiveDayCounter, 9);
}

TEST_F(LoginCalendar, ALongMonthGivesTheBonusDayAfterTheTwentyEighthAndTheNextMonthStartsAgain) {
    calendar->SetCalendarDataFromServer(Month());
    // The modulo removes the streak's thousands: day 3 gives 3003, which leaves 3.
    for (int d = 1; d <= 28; ++d) ASSERT_EQ(Collect(Utc(2026, 12, d, 7)) % 1000, d) << "day " << d;
    // The bonus entry is given again on each of the three remaining days, and is not used up by
    // the first.
    for (int d = 29; d <= 31; ++d) EXPECT_EQ(Collect(Utc(2026, 12, d, 7)) % 1000, 100) << "day " << d;
    // The new month sends the day back to 1 but leaves the streak alone, so this collection gives
    // 1 + 7000.
    EXPECT_EQ(Collect(Utc(2027, 1, 1, 7)), Gain(1, 7));
    EXPECT_EQ(calendar->currentCalendarIndex, 1);
    EXPECT_FALSE(calendar->CalendarDays[1]->CheckMark->activeSelf()) << "last month's marks are cleared";
}

TEST_F(LoginCalendar, ASecondCollectionOnTheSameDayGivesNothing) {
    calendar->SetCalendarDataFromServer(Month());
    ASSERT_EQ(Collect(Utc(2026, 12, 10, 8)), Gain(1, 1));
    // The fetch inside Collect must not reopen a collected day: the stored check-in is still ahead
    // of 08:01.
    EXPECT_EQ(Collect(Utc(2026, 12, 10, 8, 1)), 0);
    EXPECT_TRUE(calendar->hasCollected);
    EXPECT_EQ(calendar->currentCalendarIndex, 1);
}

TEST_F(LoginCalendar, MissedDaysAreWonBackOneAdvertAtATimeWithAPauseBetween) {
    calendar->SetCalendarDataFromServer(Month());
    Collect(Utc(2026, 12, 1, 9));
    Collect(Utc(2026, 12, 2, 9));
    EXPECT_FALSE(calendar->adButton->interactable()) << "nothing missed yet";
    // Two days were collected, then three dates were skipped. The month goes on with day 3 and the
    // streak falls back to step 1, which leaves the index at 3 on the sixth: days 4, 5 and 6 can
    // be won back.
    ASSERT_EQ(Collect(Utc(2026, 12, 6, 9)), Gain(3, 1));
    EXPECT_TRUE(calendar->adButton->interactable());
    EXPECT_TRUE(Shown(engine::Ref<engine::GameObject>(calendar->currentRewardDay->gameObject())));

    // Calls the advert's reward directly, without showing an advert. The two frames let the
    // calendar bring its button and cooldown text up to date before the caller checks them.
    auto reclaim = [&] {
        const int64_t before = PlayerInventoryManager::Instance()->GetPlayerHardCurrency();
        calendar->GiveBackRewardDay();
        world().StepFrames(2);
        return PlayerInventoryManager::Instance()->GetPlayerHardCurrency() - before;
    };
    // A reclaimed day counts for the streak like a collected one, so step 1 becomes step 2.
    EXPECT_EQ(reclaim(), Gain(4, 2));
    EXPECT_FALSE(calendar->adButton->interactable()) << "the pause has begun";
    EXPECT_TRUE(calendar->ReclaimRewardCooldown->gameObject()->activeSelf());
    // Despite its name, the field holds the end of the pause: the reclaim took place at 09:00 and
    // the pause lasts 15 minutes. At 09:10 the text therefore shows 5 minutes left.
    EXPECT_EQ(calendar->lastRewardReclaimUse, Utc(2026, 12, 6, 9, 15));
    time->CurrentUTCUpdatedTime = Utc(2026, 12, 6, 9, 10);
    world().Step();
    EXPECT_EQ(calendar->ReclaimRewardCooldown->text(), "Cooldown: 5m 0s");
    time->CurrentUTCUpdatedTime = Utc(2026, 12, 6, 9, 15, 1);
    world().Step();
    EXPECT_TRUE(calendar->adButton->interactable());
    EXPECT_FALSE(calendar->ReclaimRewardCooldown->gameObject()->activeSelf());

    EXPECT_EQ(reclaim(), Gain(5, 3));
    // The second reclaim was made at 09:15:01, so its pause ends at 09:30:01, and by 09:31 the
    // button is free again.
    time->CurrentUTCUpdatedTime = Utc(2026, 12, 6, 9, 31);
    world().Step();
    ASSERT_TRUE(calendar->adButton->interactable()) << "the sixth day is still missing";
    EXPECT_EQ(reclaim(), Gain(6, 4));
    // The third pause ended at 09:46, so at 09:47 it is the lack of missed days that keeps the
    // button shut. The index is now 6, while the zero-based index of the sixth is 5.
    time->CurrentUTCUpdatedTime = Utc(2026, 12, 6, 9, 47);
    world().Step();
    EXPECT_FALSE(calendar->adButton->interactable()) << "the index is one ahead of today's";
}

TEST_F(LoginCalendar, NoAdvertOnceTheMonthRowIsFull) {
    DailiesSaveLoadData full;
    // All 28 ordinary days are already given, so the next reward is the bonus entry.
    full.calendarIndex = 28;
    calendar->LoadDailyData(full);
    // A fetch from the same month keeps the loaded index. With the default date from 1601 the row
    // would start again at day one, and this test would check a different state.
    lastLogged = Utc(2026, 12, 30, 9);
    calendar->SetCalendarDataFromServer(Month());
    Collect(Utc(2026, 12, 31, 9));
    // On the 31st the date is ahead of the index, yet no advert is offered, since no ordinary day
    // is left to win back.
    EXPECT_FALSE(calendar->adButton->interactable());
}

TEST_F(LoginCalendar, MidnightOfANewMonthReopensTheButtonShowsTheBlockerAndFetchesTheNewMonth) {
    calendar->SetCalendarDataFromServer(Month());
    Collect(Utc(2026, 12, 31, 10));
    time->CurrentUTCUpdatedTime = Utc(2026, 12, 31, 23, 59, 30);
    world().Step();
    // Half a minute before midnight still reads as one minute, not as zero.
    EXPECT_EQ(calendar->CollectText->text(), "0h 1m");
    // Counted just before midnight, so the comparison below covers only the fetch that the date
    // change sets off.
    const int fetches = config->controls().Calls("fetch");
    time->CurrentUTCUpdatedTime = Utc(2027, 1, 1, 0, 0, 1);
    // A single frame past midnight is enough: the calendar notices the new date from the clock,
    // without a call from the test.
    world().Step();
    EXPECT_FALSE(calendar->hasCollected);
    EXPECT_EQ(calendar->CollectText->text(), "Collect");
    EXPECT_EQ(calendar->CurrentMonthText->text(), "January 1");
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_EQ(config->controls().Calls("fetch"), fetches + 1);
    // The previous fetch was still in December, so this one sets the index back before the
    // collection is made.
    EXPECT_EQ(Collect(Utc(2027, 1, 1, 0, 1)) % 1000, 1) << "the new month starts at its first day";
}

TEST_F(LoginCalendar, CellsShowAmountsScaledGoldAndRandomSilhouettes) {
    courses.maxCourse = 1;
    CalendarDataForCloud m = Month();
    // Each entry is a reward index and an amount: one gem, two gold and three of the random
    // reward.
    m.calendarData[0] = {0, 1.0f};
    m.calendarData[1] = {1, 2.0f};
    m.calendarData[2] = {2, 3.0f};
    // The gems get a tint of their own, so the white expected below shows that the cell takes the
    // tint with the picture and leaves the image's colour alone.
    gems.rewardSprite.color = engine::Color(0.2f, 0.4f, 0.9f, 1);
    calendar->SetCalendarDataFromServer(m);
    const CalendarDayUI& one = *calendar->CalendarDays[0];
    EXPECT_EQ(one.RewardAmount->text(), "") << "an amount of 1 shows no number";
    EXPECT_EQ(one.RewardImage->sprite(), ItemPictures::For(gems.rewardSprite, PictureSlot::REWARD));
    EXPECT_EQ(one.RewardImage->color(), engine::Color::white());
    EXPECT_FALSE(one.RandomIcon->activeSelf());
    // The stored amount is 2; the cell shows gold after scaling for the course reached and in the
    // game's short number format.
    EXPECT_EQ(calendar->CalendarDays[1]->RewardAmount->text(), HelperFunctions::FormatNumber(63000));
    const CalendarDayUI& random = *calendar->CalendarDays[2];
    EXPECT_EQ(random.RewardImage->color(), engine::Color::black());
    EXPECT_TRUE(random.RandomIcon->activeSelf());
    EXPECT_EQ(calendar->BonusCalendarRewardDay->CurrentDay->text(), "Day 28+");

    // A tap on an open cell shows its reward beside it; a collected one takes no tap.
    calendar->CalendarDays[1]->btn->Press();
    ASSERT_TRUE(calendar->itemDescriptionPopUp->gameObject()->activeSelf());
    EXPECT_EQ(calendar->itemDescriptionPopUp->itemName->text(), "Gold");
    {
        // It reads near the size of the calendar's own button texts, and stays whole on the screen at that size.
        const ItemDescriptionPanelFiller& tooltip = *calendar->itemDescriptionPopUp;
        // The pop-up and the button can sit under different scales, so font sizes compare only
        // after multiplying by the scale they are drawn at.
        const auto drawn = [](const engine::Text& t) { return t.fontSize() * t.transform()->lossyScale().y; };
        const float buttonSize = drawn(*calendar->CollectText);
        for (const engine::Text* t : {tooltip.itemDescription.get(), tooltip.itemRarity.get(), tooltip.itemName.get()}) {
            ASSERT_NE(t, nullptr);
            EXPECT_GE(drawn(*t), buttonSize * 0.85f) << "a tooltip text of " << drawn(*t) << " beside a button text of " << buttonSize;
        }
        // Layout needs frames to settle, so the rectangles are read only after two of them.
        StepFrames(2);
        const engine::Rect r = static_cast<engine::RectTransform*>(tooltip.transform())->worldRect();
        // The root canvas stands for the screen. The checks below allow half a unit on each side
        // for rounding.
        const engine::Rect screen = engine::Canvas::Enclosing(tooltip.gameObject())->rootCanvas()->rectTransform()->worldRect();
        EXPECT_GE(r.xMin(), screen.xMin() - 0.5f);
        EXPECT_LE(r.xMax(), screen.xMax() + 0.5f);
        EXPECT_GE(r.yMin(), screen.yMin() - 0.5f);
        EXPECT_LE(r.yMax(), screen.yMax() + 0.5f);
    }
    // Marking a cell as collected also closes its button, so it no longer opens the pop-up.
    calendar->CalendarDays[0]->UpdateCheckMark(true);
    EXPECT_FALSE(calendar->CalendarDays[0]->btn->interactable());
    EXPECT_EQ(calendar->ConsecutiveDays[6]->CurrentDay->text(), "Day 7+");
}

TEST_F(LoginCalendar, OfflineTheCalendarStandsStillUntilTheNextMonthArrives) {
    calendar->SetCalendarDataFromServer(Month());
    Fetch(Utc(2026, 12, 10, 8));
    calendar->DisableFunctionality();
    EXPECT_EQ(calendar->CurrentMonthText->text(), "Not available right now...");
    EXPECT_EQ(calendar->CollectText->text(), "Check network connection...");
    EXPECT_FALSE(calendar->CollectibleButton->interactable());
    EXPECT_TRUE(calendar->HasCollectedDailies()) << "so the board's badge follows the quests alone";
    // Sets the seconds to show; the text itself is written by the next frame.
    calendar->AttemptingToReconnect(5);
    world().Step();
    EXPECT_EQ(calendar->CollectText->text(), "Attempting to reconnect in: 5...");

    // Coming back online takes both halves, the month's rewards and a fetch with the time, after
    // which the day that was left open can be collected.
    calendar->SetCalendarDataFromServer(Month());
    Fetch(Utc(2026, 12, 10, 8, 1));
    EXPECT_FALSE(calendar->isDisabled());
    EXPECT_TRUE(calendar->CollectibleButton->interactable());
}

TEST_F(LoginCalendar, BeforeTheMonthsRewardsArriveNothingIsCollectedAndTheDayStaysOpen) {
    // An attempt without rewards must leave no trace. If it marked the day or moved the index, the
    // player would lose day one once the rewards arrive.
    EXPECT_EQ(Collect(Utc(2026, 12, 10, 8)), 0);
    EXPECT_FALSE(calendar->hasCollected);
    EXPECT_EQ(calendar->currentCalendarIndex, 0);
    EXPECT_FALSE(calendar->CollectibleButton->interactable());
    calendar->SetCalendarDataFromServer(Month());
    // The arrival of the rewards opens the button by itself, using the time of the earlier fetch.
    EXPECT_TRUE(calendar->CollectibleButton->interactable());
    EXPECT_EQ(Collect(Utc(2026, 12, 10, 8, 5)), Gain(1, 1));
}

}  // namespace

// The calendar behind the real time service: the month arrives with the configuration, the collect
// button asks for a fresh fetch, and the time record carries the calendar's row both ways.
TEST_F(LoginCalendar, TheCollectButtonCollectsAfterAFreshFetchAndTheTimeRecordKeepsTheRow) {
    testing_support::GameSetup setup;
    services::LocalTimeServer server;
    // Port 0 lets the system choose a free one, which is why the address is read back from the
    // server further down.
    ASSERT_TRUE(server.Start(0));
    // The server answers each request with this same moment, 15:00 on 10 December, so the result
    // does not depend on how long the test takes.
    server.SetFixedTime(Utc(2026, 12, 10, 15).ToUnixTimeMilliseconds());
    services::CurlHttpClient http;
    // The month travels as encrypted JSON text inside the configuration, so this also covers
    // decrypting and parsing it.
    config->SetValues(std::map<std::string, std::string>{
        {"VersionNumber", "1.030r"},
        {"CalendarRewardData", AESEncryption::EncryptDataString(nlohmann::ordered_json(Month()).dump())}});
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<EnergyManager>();
    managers->AddComponent<PotionBonusManager>();
    managers->AddComponent<TownOverlayManager>();
    engine::GameObject* timeObj = engine::GameObject::Create("Online Time");
    // Kept off until the client, the configuration, the address and the calendar are set, because
    // the service may start fetching once it wakes.
    timeObj->SetActive(false);
    TimeManager* online = timeObj->AddComponent<TimeManager>();
    online->http = &http;
    online->config = config.get();
    online->timeUrl = server.baseUrl() + "/dev/time";
    online->timeoutSeconds = 2.0;
    online->dailyManager = calendar;
    // The link has to go both ways: the service hands times and the saved row to the calendar, and
    // the calendar's button asks this service for a fetch instead of the hand-set clock.
    calendar->timeManager = online;
    timeObj->SetActive(true);

    TimeSensitiveSaveData record;
    record.lastLoggedTime = JsonDateTime(Utc(2026, 12, 9, 20).ToFileTimeUtc());
    DailiesSaveLoadData daily;
    daily.calendarIndex = 4;
    daily.consecutiveDay = 2;
    // The midnight after a collection on 9 December. At 15:00 on the 10th less than a day has
    // passed since then, so the streak goes from 2 to 3.
    daily.lastDailyCheckin = JsonDateTime(Utc(2026, 12, 10).ToFileTimeUtc());
    record.dailyData = nlohmann::ordered_json(daily);
    online->LoadTimeManagerData(record);
    // The row is applied on loading, before any time has been pulled.
    EXPECT_EQ(calendar->currentCalendarIndex, 4);
    // The time and the month's rewards arrive independently, and a collection needs both.
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return online->hasPulledTime && calendar->hasMonthRewards(); }));
    ASSERT_FALSE(calendar->hasCollected);

    const int64_t before = PlayerInventoryManager::Instance()->GetPlayerHardCurrency();
    calendar->CollectibleButton->Press();
    // Pressing only asks for a fetch. The reward follows when the answer comes back, so the test
    // has to step until then.
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return calendar->hasCollected; }));
    // Index 4 is day 5 and the streak rises to step 3, so the gain is 3005.
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetPlayerHardCurrency() - before, Gain(5, 3));
    DailiesSaveLoadData saved;
    online->SaveTimeManagerData().dailyData.get_to(saved);
    EXPECT_EQ(saved.calendarIndex, 5);
    EXPECT_EQ(saved.consecutiveDay, 3);
    EXPECT_EQ(saved.lastDailyCheckin.value, Utc(2026, 12, 11).ToFileTimeUtc());

    // A row that cannot be read starts the calendar afresh instead of failing the time record.
    record.dailyData = {{"calendarIndex", "four"}};
    online->LoadTimeManagerData(record);
    EXPECT_EQ(calendar->currentCalendarIndex, 0);
    // The service holds a plain pointer to the local HTTP client, so it is destroyed before that
    // client goes out of scope.
    engine::Object::DestroyImmediate(timeObj);
    server.Stop();
}
