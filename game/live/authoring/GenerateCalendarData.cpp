/*
 * Holds a month of rewards, the cells drawn from it and the choices pending in the picker. A
 * payload passes through decryption and parsing into a temporary month, which replaces cloudData
 * only when it can be read, and then each cell is redrawn. Edits go the other way:
 * ClickOnDayCallback copies a day into the pending fields, SetNewRewardIndex and
 * UpdateCurrentRewardAmount change them, and SaveNewCalendarDay writes them back.
 * GenerateCalendarJSONData checks the whole month before it lets any text out.
 */
#include "game/live/authoring/GenerateCalendarData.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/NumberParse.h"
#include "game/core/AllGameConstants.h"
#include "game/core/HelperFunctions.h"
#include "game/live/RewardGiver.h"
#include "game/persistence/AESEncryption.h"

namespace game {

namespace C = AllGameConstants;

// The registry holds plain pointers that are not owned here, so the reward objects must outlive
// this editor. Its order matters too, since the payload names rewards by index.
GenerateCalendarData::GenerateCalendarData(std::vector<const RewardItemObject*> registry, const std::string& builtIn)
    : registry_(std::move(registry)) {
    // Drawn before loading, so the cells carry their day labels even when the built-in text cannot
    // be read.
    for (int d = 0; d < CalendarDataForCloud::ENTRIES; ++d) DrawCell(d);
    CloudCalendarData = builtIn;
    LoadCloudData();
}

// An index outside the registry, including the -1 of an empty day, gives null, which callers treat
// as no reward.
const RewardItemObject* GenerateCalendarData::Reward(int index) const {
    return index >= 0 && index < static_cast<int>(registry_.size()) ? registry_[static_cast<size_t>(index)] : nullptr;
}

void GenerateCalendarData::LoadCloudData() {
    if (CloudCalendarData.empty()) {
        engine::Debug::LogError("Error: To load data need to have an input string");
        return;
    }
    std::string json;
    try {
        json = AESEncryption::DecryptData(CloudCalendarData);
    } catch (const std::exception& e) {
        // A paste that does not decrypt leaves the month being edited as it was.
        engine::Debug::LogError(std::string("Error: the pasted text is not an encrypted calendar (") + e.what() + ")");
        CloudCalendarData.clear();
        return;
    }
    // The pasted text is used up once decrypted, so calling this again without new input logs the
    // empty-input error.
    CloudCalendarData.clear();
    LoadCalendarDataToUI(json);
}

void GenerateCalendarData::DecryptJSONData(const std::string& str) {
    CloudCalendarData = str;
    LoadCloudData();
}

void GenerateCalendarData::LoadCalendarDataToUI(const std::string& str) {
    // Parsing fills a local month, so an exception halfway through leaves cloudData untouched.
    CalendarDataForCloud loaded;
    try {
        nlohmann::ordered_json::parse(str).get_to(loaded);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error: the pasted calendar cannot be read (") + e.what() + ")");
        return;
    }
    // A short month is filled with empty days, which the output refuses until they are set.
    if (loaded.calendarData.size() != static_cast<size_t>(CalendarDataForCloud::ENTRIES)) {
        engine::Debug::LogError("Error: the pasted calendar holds " + std::to_string(loaded.calendarData.size()) + " days, not " +
                                std::to_string(CalendarDataForCloud::ENTRIES));
        // Resizing also cuts a longer month, dropping the days past the end. DrawCell indexes
        // every entry without a check and relies on this length.
        loaded.calendarData.resize(CalendarDataForCloud::ENTRIES);
    }
    cloudData = loaded;
    for (int d = 0; d < CalendarDataForCloud::ENTRIES; ++d) DrawCell(d);
}

void GenerateCalendarData::DrawCell(int d) {
    CalendarToolCell& cell = CalendarUIObjects[static_cast<size_t>(d)];
    const RewardDataForCloud& entry = cloudData.calendarData[static_cast<size_t>(d)];
    // With 28 ordinary days, index 27 reads "Day 28" and the bonus entry at index 28 reads "Day
    // 28+".
    cell.day = d >= C::MAX_CALENDAR_DAYS ? "Day 28+" : "Day " + std::to_string(d + 1);
    cell.rewardIndex = entry.index;
    const RewardItemObject* reward = Reward(entry.index);
    // Clears what the previous reward left in the cell; the stored index stays as it is in the
    // payload.
    if (!reward) {
        cell.sprite = {};
        cell.amount.clear();
        cell.isRandom = false;
        return;
    }
    cell.sprite = reward->rewardSprite;
    // The tool shows the first course's view: its legendary material and its gold.
    if (reward->IsLegendaryMaterial())
        if (const Item* item = RewardGiver("GenerateCalendarData", 0).LegendaryMaterialOf(*reward)) cell.sprite = item->ItemSprite;
    float shown = entry.amount;
    // A gold amount is a multiple of a course's average earnings: if that average were 200, an
    // amount of 1.5 would be shown as 300. The stored entry is not changed.
    if (reward->rType == RewardType::GOLD) shown *= static_cast<float>(C::AVERAGE_GOLD_EARNED_PER_COURSE()[0]);
    // The fraction is cut off, not rounded, so 2.7 is shown as 2.
    const std::string text = HelperFunctions::FormatNumber(static_cast<int64_t>(std::trunc(shown)));
    // A single item needs no number, and neither does an amount such as 1.9, which is cut to 1
    // first.
    cell.amount = text == "1" ? "" : text;
    cell.isRandom = reward->isRandom;
}

void GenerateCalendarData::ClickOnDayCallback(int idx) {
    if (idx < 0 || idx >= CalendarDataForCloud::ENTRIES) return;
    LastSelectedCalendarIndex = idx;
    rewardItemSelectionShown = true;
    const RewardDataForCloud& entry = cloudData.calendarData[static_cast<size_t>(idx)];
    lastSelectedRewardIndex = entry.index;
    lastEnteredRewardAmt = entry.amount;
    // A day without a reward keeps the amount field locked until SetNewRewardIndex picks one.
    if (entry.index == -1) {
        rewardAmountEnabled = false;
        rewardAmountInput.clear();
        outlinedReward = -1;
    } else {
        rewardAmountEnabled = true;
        rewardAmountInput = engine::NumberFormat::ToString(entry.amount);
        outlinedReward = entry.index;
    }
    UpdateCurrentRewardSelectedUI();
}

void GenerateCalendarData::UpdateCurrentRewardSelectedUI() {
    const RewardItemObject* reward = Reward(lastSelectedRewardIndex);
    if (!reward) {
        currentRewardNameName.clear();
        currentRewardSelected = {};
        // The picker stays open on an empty day: it is where that day gets its reward.
        return;
    }
    currentRewardNameName = RewardName(*reward);
    currentRewardSelected = reward->rewardSprite;
    // A random reward appears as a black silhouette in the picker; the tint is set on the picker's
    // own copy of the sprite.
    if (reward->isRandom) currentRewardSelected.color = engine::Color::black();
    rewardItemSelectionShown = true;
}

std::string GenerateCalendarData::RewardName(const RewardItemObject& reward) {
    if (!reward.rewardName.empty()) return reward.rewardName;
    // Only single-item rewards can lend their item's name; other unnamed kinds, or one with no
    // item set, give an empty string.
    const auto* single = dynamic_cast<const SingleItemReward*>(&reward);
    return single && single->reward ? single->reward->ItemName : "";
}

void GenerateCalendarData::SetNewRewardIndex(int idx) {
    // Picking the reward already chosen, or an index with no reward, leaves the picker as it was.
    if (idx == lastSelectedRewardIndex || !Reward(idx)) return;
    rewardAmountEnabled = true;
    lastSelectedRewardIndex = idx;
    outlinedReward = idx;
    UpdateCurrentRewardSelectedUI();
}

void GenerateCalendarData::UpdateCurrentRewardAmount(const std::string& amt) {
    float value = 0.0f;
    rewardAmountInput = amt;
    // Written as !(value > 0) so that NaN is rejected along with zero and negative numbers. A
    // rejected entry empties the field.
    if (!engine::NumberParse::TryParseFloat(amt, value) || !(value > 0.0f)) rewardAmountInput.clear();
}

void GenerateCalendarData::SaveNewCalendarDay(bool save) {
    // The picker closes whether or not the choice is kept; the lines after this decide about
    // saving.
    rewardItemSelectionShown = false;
    outlinedReward = -1;
    if (!save || lastSelectedRewardIndex == -1 || LastSelectedCalendarIndex == -1) return;
    float amount = 0.0f;
    // An unreadable amount is stored as 0. The day keeps its reward, but GenerateCalendarJSONData
    // refuses the month until the amount is set.
    if (!engine::NumberParse::TryParseFloat(rewardAmountInput, amount)) amount = 0.0f;
    cloudData.calendarData[static_cast<size_t>(LastSelectedCalendarIndex)] = {lastSelectedRewardIndex, amount};
    lastEnteredRewardAmt = amount;
    DrawCell(LastSelectedCalendarIndex);
}

std::optional<std::string> GenerateCalendarData::GenerateCalendarJSONData() {
    // Faults are collected and not returned at once, so one run logs each day that needs work.
    bool faulty = false;
    for (int d = 0; d < CalendarDataForCloud::ENTRIES; ++d) {
        if (static_cast<size_t>(d) >= cloudData.calendarData.size()) {
            faulty = true;
            break;
        }
        const RewardDataForCloud& entry = cloudData.calendarData[static_cast<size_t>(d)];
        if (entry.amount <= 0.0f) {
            engine::Debug::LogError("Error: Item amount needs value greater than 0 @index: " + std::to_string(d));
            faulty = true;
        }
        if (!Reward(entry.index)) {
            engine::Debug::LogError("Unable to find item @index: " + std::to_string(d) + " in reward manager");
            faulty = true;
        }
    }
    if (faulty) {
        engine::Debug::LogError("Error: See above. JSON not displayed. Fix error(s).");
        return std::nullopt;
    }
    // The ordered JSON type keeps keys in the order they were written, where the default type
    // would sort them.
    const std::string text = AESEncryption::EncryptDataString(nlohmann::ordered_json(cloudData).dump());
    HelperFunctions::CopyTextToClipboard(text);
    engine::Debug::Log("<color=green>Copied encrypted JSON to clipboard!</color>");
    return text;
}

}  // namespace game
