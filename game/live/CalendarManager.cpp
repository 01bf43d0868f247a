/*
 * Runs the login calendar: which day's reward is open, the streak, the countdown to the next day
 * and the advert that gives back a missed day. Stored counts and dates come in through
 * LoadDailyData, and SetInitialValuesOnLoad turns them into today's state by comparing them with
 * the current date. The month's rewards arrive separately, and collecting stays closed until they
 * have. A collection goes through a time verification first; after it, Tick counts down to the
 * next UTC midnight and opens the day again. The markers, buttons and texts all follow
 * hasCollected, reclaimedReward and currentCalendarIndex.
 */
#include "game/live/CalendarManager.h"
#include "game/persistence/JsonDateTimeConvert.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/progression/AdManager.h"

namespace game {

namespace C = AllGameConstants;
using engine::DateTime;
using engine::TimeSpan;

namespace {


// Gives text such as "January 31". The month has to come first, because Tick compares the first
// word to notice a new month.
std::string MonthAndDay(const DateTime& d) { return d.ToString("MMMM") + " " + std::to_string(d.Day()); }

// Text without a space comes back whole, since find then gives npos.
std::string FirstWord(const std::string& s) { return s.substr(0, s.find(' ')); }

}  // namespace

// --- the stored row ----------------------------------------------------------------------------

void CalendarManager::LoadDailyData(const DailiesSaveLoadData& data) {
    // A negative count is no count: it would index before the first day.
    currentCalendarIndex = std::max(0, data.calendarIndex);
    consecutiveDayCounter = std::max(0, data.consecutiveDay);
    // FileEpoch in this field means never collected; SetInitialValuesOnLoad tests for it.
    lastUTCCheckInTime = FromJsonDate(data.lastDailyCheckin);
    lastRewardReclaimUse = FromJsonDate(data.rewardReclaimUse);
}

// hasCollected and reclaimedReward are not stored: SetInitialValuesOnLoad works them out again
// from the two dates.
DailiesSaveLoadData CalendarManager::SaveDailyData() const {
    DailiesSaveLoadData d;
    d.calendarIndex = currentCalendarIndex;
    d.consecutiveDay = consecutiveDayCounter;
    d.lastDailyCheckin = ToJsonDate(lastUTCCheckInTime);
    d.rewardReclaimUse = ToJsonDate(lastRewardReclaimUse);
    return d;
}

// --- lifecycle ----------------------------------------------------------------------------------

void CalendarManager::Start() { SetConsecutiveDayUI(); }

void CalendarManager::OnEnable() {
    EventManager::Listen(true, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &CalendarManager::ShowItemDescriptionUI}});
    UpdateNotificationLocalIcon();
}

void CalendarManager::OnDisable() {
    // Must name the same event and method as OnEnable, so that each subscription is taken back.
    EventManager::Listen(false, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &CalendarManager::ShowItemDescriptionUI}});
}

void CalendarManager::Update() { Tick(); }

// Prefers the assigned manager and falls back to the running instance. It can be null, so callers
// check it.
TimeManager* CalendarManager::Time() const {
    if (timeManager) return timeManager;
    return TimeManager::HasInstance() ? TimeManager::Instance() : nullptr;
}

DateTime CalendarManager::GameClock() const {
    const TimeManager* t = Time();
    return t ? t->CurrentUTCUpdatedTime : FileEpoch();
}

int CalendarManager::MaxCourse() const {
    const int unlocked = css ? css->currentMaxCourseUnlocked() : 0;
    // An empty table makes this -1; the inner max below then keeps the upper bound at 0, as
    // std::clamp is undefined when its bounds are reversed.
    const int last = static_cast<int>(C::AVERAGE_GOLD_EARNED_PER_COURSE().size()) - 1;
    return std::clamp(unlocked, 0, std::max(0, last));
}

// --- the rows ------------------------------------------------------------------------------------

void CalendarManager::SetCalendarDataFromServer(const CalendarDataForCloud& calendarData) {
    CalendarRewards = calendarData.calendarData;
    // Forces exactly 29 entries, so the loops here can index without a check: a short list is
    // filled with default entries, a long one is cut.
    CalendarRewards.resize(CalendarDataForCloud::ENTRIES);
    disabled_ = false;
    hasMonthRewards_ = true;
    for (int d = 0; d < CalendarDataForCloud::ENTRIES; ++d)
        if (!Definition(CalendarRewards[static_cast<size_t>(d)].index))
            engine::Debug::LogError("Error: calendar day " + std::to_string(d + 1) + " names no reward (index " +
                                    std::to_string(CalendarRewards[static_cast<size_t>(d)].index) + ")");
    DrawMonthRow();
    // The rewards and the daily verification can arrive in either order, so both places set the
    // button.
    if (CollectibleButton) CollectibleButton->SetInteractable(!hasCollected);
}

// Cells before currentCalendarIndex are collected and cells after today are future. On the 10th
// with 3 rewards collected, cells 0 to 2 are marked, 3 to 9 are open and 10 to 27 are future. The
// bonus cell is never marked collected, because it serves every later collection; it opens on the
// 29th.
void CalendarManager::DrawMonthRow() {
    for (int d = 0; d < C::MAX_CALENDAR_DAYS; ++d) DrawMonthCell(d, d < currentCalendarIndex, d > currentCalendarDayIndex);
    DrawMonthCell(C::MAX_CALENDAR_DAYS, false, currentCalendarDayIndex < C::MAX_CALENDAR_DAYS);
}

// The last step stands for every longer streak too, so it is labelled with a plus and never
// marked. A counter of 3 marks days 1 to 3; a counter of 9 marks days 1 to 6 and leaves "Day 7+"
// open.
void CalendarManager::SetConsecutiveDayUI() {
    for (int k = 0; k < C::MAX_CONSECUTIVE_DAYS; ++k) {
        if (static_cast<size_t>(k) >= ConsecutiveDays.size() || static_cast<size_t>(k) >= ConsecutiveRewards.size()) break;
        CalendarDayUI* cell = ConsecutiveDays[static_cast<size_t>(k)].get();
        const RewardItemObject* reward = ConsecutiveRewards[static_cast<size_t>(k)].reward;
        const float amount = ConsecutiveRewards[static_cast<size_t>(k)].rewardAmount;
        if (!cell || !reward) continue;
        const bool last = k == C::MAX_CONSECUTIVE_DAYS - 1;
        const std::string label = last ? "Day " + std::to_string(k + 1) + "+" : "Day " + std::to_string(k + 1);
        cell->InitUI(label, SpriteOf(*reward), IndexOf(reward), AmountText(*reward, amount), k < consecutiveDayCounter && !last,
                     IsRandom(*reward), false);
    }
}

// An index past the month's days, or past the cells that exist, puts the marker on the bonus cell.
void CalendarManager::PlaceMarker(engine::RectTransform* marker, int cell) {
    if (!marker) return;
    CalendarDayUI* target = cell < C::MAX_CALENDAR_DAYS && static_cast<size_t>(cell) < CalendarDays.size()
                                ? CalendarDays[static_cast<size_t>(cell)].get()
                                : BonusCalendarRewardDay.get();
    if (!target) return;
    marker->SetParent(target->transform(), false);
    // Anchors on the parent's corners with no offset and no extra size stretch the marker over the
    // whole cell, so it must already have its new parent.
    marker->SetAnchors({0, 0}, {1, 1});
    marker->SetAnchoredPosition({0, 0});
    marker->SetSizeDelta({0, 0});
}

// --- the daily verification ---------------------------------------------------------------------

void CalendarManager::SetInitialValuesOnLoad(DateTime currentDate, DateTime lastLoggedDate) {
    const bool checkedIn = lastUTCCheckInTime != FileEpoch();
    // lastUTCCheckInTime is the midnight after the last collection, so the sign of S tells the
    // day. After a collection on the 10th it is the 11th at 00:00: later on the 10th S is
    // negative, during the 11th it lies between 0 and one day and the streak goes on, and from the
    // 12th a day was missed. Without any collection, S is the largest span, which opens the day
    // and resets the streak.
    const TimeSpan S = checkedIn ? currentDate - lastUTCCheckInTime : TimeSpan::MaxValue();
    // The year is compared too, so the same month a year later counts as new.
    const bool newMonth = lastLoggedDate.Month() != currentDate.Month() || lastLoggedDate.Year() != currentDate.Year();
    if (!newMonth) {
        if (S < TimeSpan::zero()) {
            engine::Debug::Log("Same day, no progress");
            hasCollected = true;
        } else {
            SetCollectibleActive();
            if (S >= TimeSpan::FromDays(1)) consecutiveDayCounter = 0;
        }
    } else {
        engine::Debug::Log("No calendar data or new month/year, pull calendar data from server");
        // The count of collected rewards belongs to one month; the streak runs on across the
        // change unless a day was missed.
        currentCalendarIndex = 0;
        SetCollectibleActive();
        if (S > TimeSpan::FromDays(1)) consecutiveDayCounter = 0;
        SetConsecutiveDayUI();
    }
    // True while the pause after the last reclaim is still running.
    reclaimedReward = currentDate < lastRewardReclaimUse;
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
    UpdateNotificationLocalIcon();
    if (CurrentMonthText) CurrentMonthText->SetText(MonthAndDay(currentDate));
    if (CurrentConsecutiveLogins) CurrentConsecutiveLogins->SetText(std::to_string(consecutiveDayCounter) + STREAK_SUFFIX);
    if (CollectibleButton) CollectibleButton->SetInteractable(!hasCollected && hasMonthRewards_);
    // Zero-based day of the month: the 1st gives 0. The marks below depend on it, so it is set
    // before they are drawn.
    currentCalendarDayIndex = currentDate.Day() - 1;
    // A new month starts on a clean row: last month's check marks would otherwise stay.
    if (newMonth && hasMonthRewards_) DrawMonthRow();
    const int index = currentCalendarIndex;
    PlaceMarker(currentCalendarDay.get(), index < C::MAX_CALENDAR_DAYS ? std::clamp(index, 0, C::MAX_CALENDAR_DAYS - 1)
                                                                        : C::MAX_CALENDAR_DAYS);
    if (currentCalendarDay) currentCalendarDay->gameObject()->SetActive(!hasCollected);
    // Starts at the next reward to give, so the check marks of the collected cells before it are
    // left alone; MarkAsFutureDay would remove them.
    for (int d = index; d < C::MAX_CALENDAR_DAYS; ++d)
        if (CalendarDayUI* cell = static_cast<size_t>(d) < CalendarDays.size() ? CalendarDays[static_cast<size_t>(d)].get() : nullptr)
            cell->MarkAsFutureDay(d > currentCalendarDayIndex);
    if (BonusCalendarRewardDay) BonusCalendarRewardDay->MarkAsFutureDay(currentCalendarDayIndex < C::MAX_CALENDAR_DAYS);
    UpdateCurrentRewardDay();
    // UpdateNotificationLocalIcon above has already run this check, but before
    // currentCalendarDayIndex was set to today.
    UpdateGiveBackRewarAdButton();
}

// Opens the day. The button stays closed while the month's rewards are not there, though the day
// itself counts as uncollected.
void CalendarManager::SetCollectibleActive() {
    if (CollectibleButton) CollectibleButton->SetInteractable(hasMonthRewards_);
    if (CollectText) CollectText->SetText(COLLECT_TEXT);
    hasCollected = false;
}

// Gives nothing itself: it asks the time manager for a verification, and the reward is handed out
// in UpdateDailiesAfterVerification. Without a time manager nothing happens.
void CalendarManager::VerifyCollection() {
    if (TimeManager* t = Time()) t->VerifyTimeDataEvent(TimeManager::TIME_REQUESTS_TYPES::DAILIES_VERIFICATION);
}

// A second verification on the same day finds hasCollected set and only refreshes the button,
// marker and icon, so no reward is given twice.
void CalendarManager::UpdateDailiesAfterVerification(DateTime currentTime) {
    if (!hasCollected) {
        if (!hasMonthRewards_) {
            // Without the month's rewards there is nothing to give; the day stays open.
            engine::Debug::LogWarning("Warning: the calendar's rewards have not arrived; nothing collected");
        } else {
            engine::Debug::Log("Collect item at index: " + std::to_string(static_cast<int>(currentCalendarIndex)));
            engine::Debug::Log("Consecutive Logins: " + std::to_string(static_cast<int>(consecutiveDayCounter)));
            CollectItems();
            if (CurrentConsecutiveLogins) CurrentConsecutiveLogins->SetText(std::to_string(consecutiveDayCounter) + STREAK_SUFFIX);
            // Stores the next UTC midnight, not the moment of collection: 15:20 on the 10th
            // becomes 00:00 on the 11th. Tick counts down to it and SetInitialValuesOnLoad
            // measures the streak from it.
            lastUTCCheckInTime = currentTime.Date().AddDays(1).SpecifyKind(engine::DateTimeKind::Utc);
            hasCollected = true;
            if (currentCalendarDay) currentCalendarDay->gameObject()->SetActive(false);
        }
    }
    if (CollectibleButton) CollectibleButton->SetInteractable(!hasCollected && hasMonthRewards_);
    UpdateCurrentRewardDay();
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
    UpdateNotificationLocalIcon();
}

// --- the advert reclaim --------------------------------------------------------------------------

void CalendarManager::UpdateGiveBackRewarAdButton() {
    // A day can be given back only after today's reward is taken and while fewer rewards were
    // collected than days have passed. On the 10th the day index is 9: with 9 collected one day
    // was missed and the button opens, with 10 there is nothing to give back. The bonus entry
    // cannot be reclaimed.
    const bool enabled = hasCollected && !reclaimedReward && !disabled_ && hasMonthRewards_ &&
                         currentCalendarIndex <= C::MAX_CALENDAR_DAYS - 1 && currentCalendarIndex <= currentCalendarDayIndex;
    if (adButton) adButton->SetInteractable(enabled);
    if (ReclaimRewardCooldown) ReclaimRewardCooldown->gameObject()->SetActive(reclaimedReward);
    if (currentRewardDay) currentRewardDay->gameObject()->SetActive(enabled);
}

void CalendarManager::UpdateCurrentRewardDay() {
    const int index = currentCalendarIndex;
    PlaceMarker(currentRewardDay.get(), index > C::MAX_CALENDAR_DAYS - 1 ? C::MAX_CALENDAR_DAYS : index);
    // Follows the advert button's state, so where both are refreshed UpdateGiveBackRewarAdButton
    // should run first.
    if (currentRewardDay) currentRewardDay->gameObject()->SetActive(adButton && adButton->interactable());
}

void CalendarManager::WatchAdToGainCalendarDayBack() {
    if (adButton && !adButton->interactable()) return;
    // The advert finishes later, so the callback holds a Ref and tests it before use instead of
    // relying on a bare this.
    engine::Ref<CalendarManager> self(this);
    AdManager::Instance()->ShowRewardedVideo([self] {
        if (self) self->GiveBackRewardDay();
    });
}

void CalendarManager::GiveBackRewardDay() { StartCoroutine(GiveBackNextFrame()); }

engine::Routine CalendarManager::GiveBackNextFrame() {
    co_await engine::NextFrame{};
    // Set before the button update below, which reads it to close the button and show the
    // cooldown.
    reclaimedReward = true;
    lastRewardReclaimUse = GameClock().AddMinutes(C::CALENDAR_REWARD_RECLAIM_COOLDOWN);
    // Gives the next entry through the same path as a daily collection. This routine itself leaves
    // hasCollected and lastUTCCheckInTime alone, so the wait for the next day goes on.
    CollectItems();
    UpdateGiveBackRewarAdButton();
    UpdateCurrentRewardDay();
    if (CurrentConsecutiveLogins) CurrentConsecutiveLogins->SetText(std::to_string(consecutiveDayCounter) + STREAK_SUFFIX);
}

// --- the per-frame step and the offline state ----------------------------------------------------

void CalendarManager::Tick() {
    // Keeps the offline texts from being overwritten by the countdown.
    if (disabled_) return;
    if (hasCollected) {
        // Time left until the stored midnight; zero or less means the next day has begun.
        const TimeSpan T = lastUTCCheckInTime - GameClock();
        if (CollectText) {
            if (T.TotalMinutes() > 1.0)
                CollectText->SetText(std::to_string(static_cast<int>(T.TotalHours())) + "h " + std::to_string(T.Minutes()) + "m");
            else
                CollectText->SetText("0h 1m");
        }
        if (T.TotalMinutes() <= 0.0) {
            // Clears hasCollected, so this block runs once per day change; it also replaces the
            // countdown text written just above.
            SetCollectibleActive();
            // Read before the label is overwritten, as it is the only record of the month shown
            // until now.
            const std::string previous = CurrentMonthText ? CurrentMonthText->text() : std::string();
            if (CurrentMonthText) CurrentMonthText->SetText(MonthAndDay(lastUTCCheckInTime));
            // Going from "January 31" to "February 1" compares "February" with "January": the
            // calendar is blocked and the new configuration is fetched. Within a month the words
            // match and nothing more is needed.
            if (lastUTCCheckInTime.ToString("MMMM") != FirstWord(previous)) {
                if (LoadingScreenBlocker) LoadingScreenBlocker->SetActive(true);
                engine::Debug::Log("NEW MONTH");
                if (TimeManager* t = Time()) t->FetchConfigUpdate();
            }
        }
    }
    if (reclaimedReward) {
        const TimeSpan T = lastRewardReclaimUse - GameClock();
        if (ReclaimRewardCooldown)
            ReclaimRewardCooldown->SetText("Cooldown: " + std::to_string(T.Minutes()) + "m " + std::to_string(T.Seconds()) + "s");
        if (T.TotalSeconds() <= 0.0) {
            // Must come before the button update, which keeps the button closed while this flag is
            // set.
            reclaimedReward = false;
            UpdateGiveBackRewarAdButton();
            if (ReclaimRewardCooldown) ReclaimRewardCooldown->gameObject()->SetActive(false);
        }
    }
}

// The offline state lasts until SetCalendarDataFromServer clears disabled_; until then Tick does
// nothing and the reclaim button stays closed.
void CalendarManager::DisableFunctionality() {
    if (CurrentMonthText) CurrentMonthText->SetText(OFFLINE_MONTH_TEXT);
    if (CollectText) CollectText->SetText(OFFLINE_COLLECT_TEXT);
    if (CollectibleButton) CollectibleButton->SetInteractable(false);
    hasCollected = true;
    disabled_ = true;
    // Offline the day's reward counts as collected: the board's badge follows the quests alone.
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
}

// The text holds only while Tick leaves CollectText alone, which is when disabled_ is set or the
// day is not yet collected.
void CalendarManager::AttemptingToReconnect(int seconds) {
    if (CollectText) CollectText->SetText("Attempting to reconnect in: " + std::to_string(seconds) + "...");
}

// The icon is lit while a reward waits. The reclaim button depends on the same flag, so it is
// refreshed along with it.
void CalendarManager::UpdateNotificationLocalIcon() {
    if (notificationIcon) notificationIcon->SetActive(!hasCollected);
    UpdateGiveBackRewarAdButton();
}

}  // namespace game
