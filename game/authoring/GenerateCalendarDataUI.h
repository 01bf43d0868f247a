#pragma once
// The login calendar's month editor on the screen: the 28 day cells and the bonus cell drawn as
// the calendar draws them, the reward picker (a scroll list of the reward registry in rows of 6,
// the chosen reward's name and picture, the amount field, confirm and cancel), the paste row and
// the output button. Every action goes to the month's editing model and the widgets are then
// drawn from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/live/CalendarDayUI.h"
#include "game/live/authoring/GenerateCalendarData.h"

namespace game::authoring {

/// One reward button of the picker.
class GenerateCalendarRewardUI : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    /// The frame shown while this reward is chosen.
    engine::Ref<engine::Image> outlineImg;
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Text> rewardLabel;
    engine::Ref<engine::Text> caption;

    /// The button calls back with idx; the picture is black for a random reward.
    void InitUI(std::function<void(int)> callback, int idx, const ItemSpriteData& spt, bool isRandom);
    void ToggleOutline(bool toggle);
};

class GenerateCalendarDataUI : public engine::Component {
public:
    /// Rewards per row of the picker.
    static constexpr int REWARDS_PER_ROW = 6;

    std::unique_ptr<GenerateCalendarData> tool;
    /// The 28 days, then the bonus cell.
    std::vector<engine::Ref<CalendarDayUI>> CalendarUIObjects;
    engine::Ref<engine::GameObject> rewardItemSelectionUI;
    std::function<GenerateCalendarRewardUI*(engine::GameObject*)> rewardPrefab;
    engine::Ref<engine::ScrollRect> rewardItemsScrollList;
    engine::Ref<engine::GameObject> rewardItemContent;
    engine::Ref<engine::InputField> rewardAmountInput;
    engine::Ref<engine::Text> currentRewardNameName;
    engine::Ref<engine::Image> currentRewardSelected;
    engine::Ref<engine::Text> currentRewardSelectedLabel;
    engine::Ref<engine::InputField> newJSONSubmission;
    /// The frame over the cell being edited.
    engine::Ref<engine::RectTransform> lastSelectedReward;
    std::vector<engine::Ref<GenerateCalendarRewardUI>> rewardSelectionUI;

    /// Makes the editing model on the registry (in its order) and the built-in month, a reward
    /// button per definition, and binds the cells.
    void Init(std::vector<const RewardItemObject*> registry, const std::string& builtIn);

    void DecryptJSONData(const std::string& str);
    void ClickOnDayCallback(int idx);
    void SetNewRewardIndex(int idx);
    void UpdateCurrentRewardAmount(const std::string& amt);
    void SaveNewCalendarDay(bool save);
    /// Copies the encrypted month and saves it to the game's remote values; refuses (logged) while
    /// a day lacks a reward or an amount above 0.
    void GenerateCalendarJSONData();

    /// The picker's vertical scroll position showing reward `index`'s row (1 is the top).
    static float ScrollPositionFor(int index, int rewardCount);

private:
    void Redraw();
    std::vector<const RewardItemObject*> registry_;
};

}  // namespace game::authoring
