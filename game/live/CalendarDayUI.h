#pragma once
// One cell of the login calendar (a day of the month, the bonus day or a streak step): its label,
// the reward's picture and amount, and the marks for collected, open and future days. Tapping an
// open cell shows its reward in the calendar's tooltip.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"

namespace game {

class CalendarDayUI : public engine::Component {
public:
    engine::Ref<engine::Text> CurrentDay;
    engine::Ref<engine::Text> RewardAmount;
    engine::Ref<engine::Image> RewardImage;
    /// The placeholder picture's short label, drawn over RewardImage.
    engine::Ref<engine::Text> RewardImageLabel;
    engine::Ref<engine::GameObject> CheckMark;
    engine::Ref<engine::GameObject> grayOutImg;
    engine::Ref<engine::GameObject> RandomIcon;
    engine::Ref<engine::Button> btn;
    int rewardIndex = -1;

    void InitUI(const std::string& day, const ItemSpriteData& spt, int rewardIdx, const std::string& amt, bool hasCollected,
                bool isRandom, bool isFuture);
    void UpdateCheckMark(bool hasCollected);
    void MarkAsFutureDay(bool isFuture);
    /// Raises "ItemDescription" for the cell's reward, pointing at the picture.
    void InspectRewardCallback();
};

}  // namespace game
