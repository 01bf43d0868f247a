/*
 * Connects the month editor's widgets to a GenerateCalendarData model, which holds the editing
 * state. Clicks and finished edits are passed to the model, and Redraw then copies its whole state
 * back into the widgets, so no widget keeps state of its own that matters. Init creates the model
 * and has to run before any other action, since they use it without a check. Cells and rewards are
 * known by their index, so the widget lists must keep the same order as the model's.
 */
#include "game/authoring/GenerateCalendarDataUI.h"

#include <cmath>

#include "engine/ui/Layout.h"

#include "game/authoring/ToolWidgets.h"
#include "game/live/TimeManager.h"

namespace game::authoring {

// `idx` is stored in the click action, so the button reports its place in the registry. It starts
// without an outline; Redraw turns on the chosen one.
void GenerateCalendarRewardUI::InitUI(std::function<void(int)> callback, int idx, const ItemSpriteData& spt, bool isRandom) {
    if (btn) btn->onClick.AddListener([callback = std::move(callback), idx] { callback(idx); });
    ItemSpriteData shown = spt;
    // A random reward is a silhouette, as the calendar shows it to the player.
    if (isRandom) shown = {spt.id, engine::Color::black(), ""};
    ShowPicture(rewardImg.get(), rewardLabel.get(), shown);
    ToggleOutline(false);
}

void GenerateCalendarRewardUI::ToggleOutline(bool toggle) {
    if (outlineImg) outlineImg->gameObject()->SetActive(toggle);
}

// Counts the rows down to and including the reward's own, as a share of all rewards. For index 13
// of 30, rows = ceil(14 / 6) = 3 and the result is 1 - 18 / 30 = 0.4. The first row, an index of
// -1 and an empty registry give 1, the top. A part-filled last row can go below 0 (index 27 of 28
// counts 30), so the result is held at 0.
float GenerateCalendarDataUI::ScrollPositionFor(int index, int rewardCount) {
    if (index < REWARDS_PER_ROW || rewardCount <= 0) return 1.0f;
    const float rows = std::ceil(static_cast<float>(index + 1) / REWARDS_PER_ROW);
    return std::max(0.0f, 1.0f - rows * REWARDS_PER_ROW / static_cast<float>(rewardCount));
}

void GenerateCalendarDataUI::Init(std::vector<const RewardItemObject*> registry, const std::string& builtIn) {
    registry_ = registry;
    if (rewardAmountInput) {
        rewardAmountInput->contentType = engine::InputField::ContentType::DecimalNumber;
        // Checked when the edit ends: checked at each key, "0.5" could never be typed past its "0".
        rewardAmountInput->onEndEdit.AddListener([this](const std::string& s) { UpdateCurrentRewardAmount(s); });
    }
    // Each cell's action carries its index in the list, with the bonus cell last.
    for (size_t d = 0; d < CalendarUIObjects.size(); ++d)
        if (CalendarDayUI* cell = CalendarUIObjects[d].get(); cell && cell->btn)
            cell->btn->onClick.AddListener([this, d] { ClickOnDayCallback(static_cast<int>(d)); });
    // Button i stands for registry_[i], and the same i goes to SetNewRewardIndex, so no entry may
    // be skipped or reordered here.
    for (size_t i = 0; i < registry_.size() && rewardPrefab; ++i) {
        GenerateCalendarRewardUI* button = rewardPrefab(rewardItemContent.get());
        button->gameObject()->SetName("Reward " + std::to_string(i));
        button->InitUI([this](int idx) { SetNewRewardIndex(idx); }, static_cast<int>(i), registry_[i]->rewardSprite, registry_[i]->isRandom);
        if (button->caption) button->caption->SetText(GenerateCalendarData::RewardName(*registry_[i]));
        rewardSelectionUI.emplace_back(button);
    }
    // The model has to exist before the first Redraw, which reads it.
    tool = std::make_unique<GenerateCalendarData>(registry_, builtIn);
    Redraw();
}

void GenerateCalendarDataUI::DecryptJSONData(const std::string& str) {
    tool->DecryptJSONData(str);
    Redraw();
}

// Redraw comes before the scrolling because it is what makes the picker visible. With no reward
// chosen the list goes to the top.
void GenerateCalendarDataUI::ClickOnDayCallback(int idx) {
    tool->ClickOnDayCallback(idx);
    Redraw();
    if (rewardItemsScrollList && rewardItemContent) {
        // The list may have been hidden until now: it is laid out before it is scrolled.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<engine::RectTransform*>(rewardItemContent->transform()));
        rewardItemsScrollList->SetVerticalNormalizedPosition(ScrollPositionFor(tool->lastSelectedRewardIndex, static_cast<int>(registry_.size())));
    }
}

void GenerateCalendarDataUI::SetNewRewardIndex(int idx) {
    tool->SetNewRewardIndex(idx);
    Redraw();
}

void GenerateCalendarDataUI::UpdateCurrentRewardAmount(const std::string& amt) {
    tool->UpdateCurrentRewardAmount(amt);
    Redraw();
}

void GenerateCalendarDataUI::SaveNewCalendarDay(bool save) {
    // Confirming straight from the field counts what it holds.
    if (save && rewardAmountInput) tool->UpdateCurrentRewardAmount(rewardAmountInput->text());
    tool->SaveNewCalendarDay(save);
    Redraw();
}

void GenerateCalendarDataUI::GenerateCalendarJSONData() {
    // The model returns nothing when it refuses the month, and then nothing is published.
    if (const std::optional<std::string> text = tool->GenerateCalendarJSONData()) PublishToolPayload(TimeManager::CALENDAR_KEY, *text);
}

void GenerateCalendarDataUI::Redraw() {
    // Stops at the shorter of the two lists, so a missing cell on either side is not read.
    for (size_t d = 0; d < CalendarUIObjects.size() && d < tool->CalendarUIObjects.size(); ++d) {
        const CalendarToolCell& cell = tool->CalendarUIObjects[d];
        if (CalendarDayUI* ui = CalendarUIObjects[d].get()) ui->InitUI(cell.day, cell.sprite, cell.rewardIndex, cell.amount, false, cell.isRandom, false);
    }
    if (lastSelectedReward) {
        const int at = tool->LastSelectedCalendarIndex;
        // The frame shows only for an index inside the list whose cell still exists; an index of
        // -1 hides it.
        const bool shown = at >= 0 && at < static_cast<int>(CalendarUIObjects.size()) && CalendarUIObjects[static_cast<size_t>(at)];
        lastSelectedReward->gameObject()->SetActive(shown);
        if (shown) {
            auto* cellRect = dynamic_cast<engine::RectTransform*>(CalendarUIObjects[static_cast<size_t>(at)]->transform());
            lastSelectedReward->SetParent(cellRect, false);
            // Stretched to its parent and 6 units beyond each side, the frame fits either cell
            // size: 142 by 152 around a day, 272 by 152 around the bonus cell.
            lastSelectedReward->SetAnchors({0, 0}, {1, 1});
            lastSelectedReward->SetOffsetMin({-6, -6});
            lastSelectedReward->SetOffsetMax({6, 6});
            // As first child the frame is drawn before the cell's texts and picture, so it does
            // not cover them.
            lastSelectedReward->SetAsFirstSibling();
        }
    }
    if (rewardItemSelectionUI) rewardItemSelectionUI->SetActive(tool->rewardItemSelectionShown);
    if (rewardAmountInput) {
        rewardAmountInput->SetInteractable(tool->rewardAmountEnabled);
        // Set without notifying, so that drawing the model's value does not come back as a new
        // edit.
        rewardAmountInput->SetTextWithoutNotify(tool->rewardAmountInput);
    }
    if (currentRewardNameName) currentRewardNameName->SetText(tool->currentRewardNameName);
    const bool chosen = tool->lastSelectedRewardIndex >= 0;
    if (currentRewardSelected) currentRewardSelected->gameObject()->SetActive(chosen);
    ItemSpriteData picture = tool->currentRewardSelected;
    // A black picture is drawn without its label, as InitUI does for a random reward's button.
    if (picture.color == engine::Color::black()) picture.label.clear();
    ShowPicture(currentRewardSelected.get(), currentRewardSelectedLabel.get(), picture);
    // At most one button matches; an index outside the list clears every outline.
    for (size_t i = 0; i < rewardSelectionUI.size(); ++i)
        if (rewardSelectionUI[i]) rewardSelectionUI[i]->ToggleOutline(static_cast<int>(i) == tool->outlinedReward);
    if (newJSONSubmission) newJSONSubmission->SetTextWithoutNotify(tool->CloudCalendarData);
}

}  // namespace game::authoring
