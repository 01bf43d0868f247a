// The calendar's rewards: reading a cell's reward, granting a collection, and the tooltip.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemRewardManager.h"
#include "game/live/CalendarManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

namespace C = AllGameConstants;

// The index comes from a payload entry, so its range is checked before it reaches the registry,
// and callers must handle a null result.
const RewardItemObject* CalendarManager::Definition(int index) const {
    const ItemRewardManager* registry = ItemRewardManager::Instance();
    if (index < 0 || index >= registry->GetTotalRewardCount()) return nullptr;
    return registry->GetRewardItemFromIndex(index);
}

int CalendarManager::IndexOf(const RewardItemObject* reward) const { return ItemRewardManager::Instance()->GetItemIndex(reward); }

bool CalendarManager::IsRandom(const RewardItemObject& reward) { return reward.isRandom; }

ItemSpriteData CalendarManager::SpriteOf(const RewardItemObject& reward) const { return reward.rewardSprite; }

// For gold the payload amount is a multiplier: 1.5 with a course average of 200 reads as 300. For
// other rewards it is the count itself, and 2.9 reads as 2.
std::string CalendarManager::AmountText(const RewardItemObject& reward, float amount) const {
    float shown = amount;
    if (reward.rType == RewardType::GOLD)
        shown = amount * static_cast<float>(C::AVERAGE_GOLD_EARNED_PER_COURSE()[static_cast<size_t>(MaxCourse())]);
    return HelperFunctions::FormatNumber(static_cast<int64_t>(std::trunc(shown)));
}

// Cells count from 0, so d = 0 is labelled Day 1, and a d at or past MAX_CALENDAR_DAYS draws the
// bonus cell from payload entry d. A cell that is not set, or a d beyond the payload, draws
// nothing.
void CalendarManager::DrawMonthCell(int d, bool hasCollectedCell, bool isFuture) {
    const bool bonus = d >= C::MAX_CALENDAR_DAYS;
    CalendarDayUI* cell = bonus ? BonusCalendarRewardDay.get()
                                : (static_cast<size_t>(d) < CalendarDays.size() ? CalendarDays[static_cast<size_t>(d)].get() : nullptr);
    if (!cell || static_cast<size_t>(d) >= CalendarRewards.size()) return;
    const RewardDataForCloud& entry = CalendarRewards[static_cast<size_t>(d)];
    const std::string label = bonus ? "Day 28+" : "Day " + std::to_string(d + 1);
    const RewardItemObject* reward = Definition(entry.index);
    // An entry the registry cannot resolve still draws its label and collected state, with an
    // empty sprite and no amount.
    if (!reward) {
        cell->InitUI(label, ItemSpriteData{}, entry.index, "", hasCollectedCell, false, isFuture);
        return;
    }
    ItemSpriteData sprite = reward->rewardSprite;
    // The legendary material shows the one the furthest course gives; the bonus day keeps its own picture.
    if (!bonus && reward->IsLegendaryMaterial()) {
        RewardGiver giver(RANDOM_STREAM, MaxCourse());
        if (const Item* item = giver.LegendaryMaterialOf(*reward)) sprite = item->ItemSprite;
    }
    cell->InitUI(label, sprite, entry.index, AmountText(*reward, entry.amount), hasCollectedCell, reward->isRandom, isFuture);
}

void CalendarManager::AddItemsToRewards(RewardTable& ItemsGained, const RewardItemObject* reward, float amt) {
    RewardGiver(RANDOM_STREAM, MaxCourse()).AddItemsToRewards(ItemsGained, reward, amt);
}

// Grants the day at currentCalendarIndex, then moves both counters on by one. It does not look at
// hasCollected, so the caller must make sure a day is due: a second call grants the next day.
void CalendarManager::CollectItems() {
    RewardTable gained;
    const int index = currentCalendarIndex;
    // The index keeps growing past the month and the min holds it on the bonus entry: with 28
    // days, indexes 28 and 40 both read entry 28. CalendarRewards must already hold that entry.
    const RewardDataForCloud& entry = CalendarRewards[static_cast<size_t>(std::min(index, C::MAX_CALENDAR_DAYS))];
    if (const RewardItemObject* reward = Definition(entry.index))
        AddItemsToRewards(gained, reward, entry.amount);
    else
        engine::Debug::LogError("Error: calendar entry " + std::to_string(std::min(index, C::MAX_CALENDAR_DAYS)) +
                                " names no reward; only the streak reward is given");
    if (index <= C::MAX_CALENDAR_DAYS - 1 && static_cast<size_t>(index) < CalendarDays.size())
        if (CalendarDayUI* cell = CalendarDays[static_cast<size_t>(index)].get()) cell->UpdateCheckMark(true);
    currentCalendarIndex = index + 1;

    const int streak = consecutiveDayCounter;
    // Past the last step the streak keeps paying the last reward: with 7 steps, streaks of 6 and 9
    // both give reward 6.
    const size_t k = static_cast<size_t>(std::min(streak, C::MAX_CONSECUTIVE_DAYS - 1));
    if (streak == 0) SetConsecutiveDayUI();
    if (k < ConsecutiveRewards.size() && ConsecutiveRewards[k].reward)
        AddItemsToRewards(gained, ConsecutiveRewards[k].reward, ConsecutiveRewards[k].rewardAmount);
    // Steps before the last get their check mark here: with 7 steps, streaks 0 to 5.
    if (streak <= C::MAX_CONSECUTIVE_DAYS - 2 && static_cast<size_t>(streak) < ConsecutiveDays.size())
        if (CalendarDayUI* cell = ConsecutiveDays[static_cast<size_t>(streak)].get()) cell->UpdateCheckMark(true);
    consecutiveDayCounter = streak + 1;

    PlayerProgressData* progress = PlayerProgressData::Instance();
    // The counter has already advanced, so the first day of a streak is recorded as 1.
    progress->SetIndividualValue(PlayerProgressDataTypes::CONSECUTIVE_LOGIN_DAYS, consecutiveDayCounter, false);
    progress->UpdateIndividualValue(PlayerProgressDataTypes::CALENDAR_REWARD_CLAIMED, 1, false);
    // Month and streak rewards share one table, so a single call hands out both.
    RewardGiver(RANDOM_STREAM, MaxCourse()).HandOutRewards(gained);
}

void CalendarManager::ShowItemDescriptionUI(const EventPayload& eventData) {
    if (eventData && itemDescriptionPopUp) RewardGiver(RANDOM_STREAM, MaxCourse()).ShowItemDescriptionUI(*eventData, *itemDescriptionPopUp);
}

}  // namespace game
