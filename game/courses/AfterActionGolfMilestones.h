#pragma once
// One course milestone row: its prizes, a check mark and a grey-out panel for a milestone reached
// before, and the success colour for one reached just now. Used by the after-action report's
// course page and by the course-selection map.
#include <functional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/ItemDataHolder.h"

namespace game {

/// One prize of a milestone row: the item it shows and the rectangle a tooltip would point at.
class MilestoneReward : public engine::Component {
public:
    ItemDataHolder item;
    engine::Ref<engine::RectTransform> rectRef;
    engine::Ref<engine::Text> label;

    void Show(const ItemDataHolder& prize);
    /// The prize was pressed: raises "ItemDescription" so the screen's tooltip opens beside it.
    void OnPressed();
    /// The amount text of a prize: "-2" for an unlock token, else its count.
    static std::string AmountText(const ItemDataHolder& prize);
};

class AfterActionGolfMilestones : public engine::Component {
public:
    /// Makes one prize widget under the anchor.
    std::function<engine::GameObject*(engine::GameObject* anchor)> rewardTemplate;
    engine::Ref<engine::RectTransform> RewardAnchor;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::Image> backgroundColor;
    engine::Ref<engine::GameObject> grayOutPanel;
    std::vector<engine::Ref<MilestoneReward>> rewardList;
    bool isInit = false;

    void InitMilestone(const std::vector<ItemDataHolder>& prizes, bool justReached, bool reachedBefore);
    void UpdateMilestoneUI(const std::vector<ItemDataHolder>& prizes, bool reachedBefore);

private:
    void ShowPrizes(const std::vector<ItemDataHolder>& prizes);
};

}  // namespace game
