#pragma once
// The login calendar of the town board: a month row of 28 days and a bonus day, each collection
// giving the next reward of the row, and a login streak of 7 steps. A day is collected only after
// a fresh server-time fetch confirms a new UTC day; a missed day of the month can be won back by
// watching an advert, with a pause between adverts. The month's rewards come from the remote
// configuration; the streak rewards are designer data. Stored as the `dailyData` row of the time
// record.
//
// Concerns: the day reckoning and its redraws (CalendarManager.cpp), granting and the reward
// tooltip (CalendarManagerRewards.cpp).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/HiddenInt.h"
#include "game/live/CalendarData.h"
#include "game/live/CalendarDayUI.h"
#include "game/live/RewardGiver.h"
#include "game/live/TimeManager.h"

namespace game {

class EnergyCourseSource;
class ItemDescriptionPanelFiller;

class CalendarManager : public engine::Component {
public:
    static constexpr const char* COLLECT_TEXT = "Collect";
    static constexpr const char* OFFLINE_MONTH_TEXT = "Not available right now...";
    static constexpr const char* OFFLINE_COLLECT_TEXT = "Check network connection...";
    static constexpr const char* STREAK_SUFFIX = " Day \nLogin Streak";
    static constexpr const char* RANDOM_STREAM = "CalendarManager";

    std::vector<engine::Ref<CalendarDayUI>> CalendarDays;
    engine::Ref<CalendarDayUI> BonusCalendarRewardDay;
    std::vector<engine::Ref<CalendarDayUI>> ConsecutiveDays;
    /// The streak rewards: a definition of the reward registry and its amount each.
    std::vector<RewardItem> ConsecutiveRewards;
    engine::Ref<ItemDescriptionPanelFiller> itemDescriptionPopUp;
    std::vector<RewardDataForCloud> CalendarRewards = CalendarDataForCloud{}.calendarData;
    engine::Ref<engine::GameObject> notificationIcon;
    engine::Ref<engine::Button> CollectibleButton;
    engine::Ref<engine::Text> CollectText;
    engine::Ref<engine::Text> CurrentMonthText;
    engine::Ref<engine::Text> CurrentConsecutiveLogins;
    engine::Ref<engine::GameObject> LoadingScreenBlocker;
    engine::Ref<engine::Text> ReclaimRewardCooldown;
    engine::Ref<engine::RectTransform> currentCalendarDay;
    engine::Ref<engine::RectTransform> currentRewardDay;
    engine::Ref<engine::Button> adButton;
    HiddenInt currentCalendarIndex = 0;
    HiddenInt currentCalendarDayIndex = 1;
    HiddenInt consecutiveDayCounter = 0;
    engine::DateTime lastUTCCheckInTime;
    engine::DateTime lastRewardReclaimUse;
    bool hasCollected = false;
    bool reclaimedReward = false;
    /// Source of `currentMaxCourseUnlocked`, which scales gold and picks the legendary material.
    EnergyCourseSource* css = nullptr;
    /// The time service; none means the scene's.
    TimeManager* timeManager = nullptr;

    void LoadDailyData(const DailiesSaveLoadData& data);
    DailiesSaveLoadData SaveDailyData() const;
    void SetCalendarDataFromServer(const CalendarDataForCloud& calendarData);
    void SetInitialValuesOnLoad(engine::DateTime currentDate, engine::DateTime lastLoggedDate);
    void VerifyCollection();
    void UpdateDailiesAfterVerification(engine::DateTime currentTime);
    void CollectItems();
    /// Adds one reward to the gained-items table, crediting currencies and energy at once.
    void AddItemsToRewards(RewardTable& ItemsGained, const RewardItemObject* reward, float amt);
    void WatchAdToGainCalendarDayBack();
    void GiveBackRewardDay();
    void DisableFunctionality();
    void AttemptingToReconnect(int seconds);
    void SetConsecutiveDayUI();
    void SetCollectibleActive();
    void UpdateCurrentRewardDay();
    void UpdateGiveBackRewarAdButton();
    void UpdateNotificationLocalIcon();
    void ShowItemDescriptionUI(const EventPayload& eventData);
    bool HasCollectedDailies() const { return hasCollected; }

    /// The per-frame step: the countdown to the next day and the reclaim pause.
    void Tick();
    bool isDisabled() const { return disabled_; }
    /// Whether the month's rewards have arrived (nothing is collected before they have).
    bool hasMonthRewards() const { return hasMonthRewards_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    TimeManager* Time() const;
    engine::DateTime GameClock() const;
    int MaxCourse() const;
    /// Draws one cell of the month row (or the bonus cell) from its payload entry.
    void DrawMonthCell(int d, bool hasCollectedCell, bool isFuture);
    void DrawMonthRow();
    void PlaceMarker(engine::RectTransform* marker, int cell);
    /// The amount as the player reads it: gold scaled by the furthest course, counts truncated.
    std::string AmountText(const RewardItemObject& reward, float amount) const;
    /// The registry's definition at `index`; none for an index outside it.
    const RewardItemObject* Definition(int index) const;
    int IndexOf(const RewardItemObject* reward) const;
    ItemSpriteData SpriteOf(const RewardItemObject& reward) const;
    static bool IsRandom(const RewardItemObject& reward);
    engine::Routine GiveBackNextFrame();

    bool disabled_ = false;
    bool hasMonthRewards_ = false;
};

}  // namespace game
