#pragma once
// The pro shop's small item pictures: a price cell (the discounted amount of one material or of
// gold, red with a mark when the player has too little), a reward cell of a trade's reward list,
// the list itself, and the picture of the item an action results in.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PurchaseCost.h"
#include "game/items/ui/DisplayItemInfo.h"

namespace game {

class RewardItemObject;

class ProShopTradeRewardUI : public DisplayItemInfo {
public:
    static constexpr engine::Color AFFORDABLE_COLOR = engine::Color::white();
    static constexpr engine::Color UNAFFORDABLE_COLOR = engine::Color::red();
    /// The recorded count of a reward-list cell: no amount.
    static constexpr int64_t NO_COUNT = -1;

    engine::Ref<engine::RectTransform> ImageTransform;
    engine::Ref<engine::RectTransform> ImageParentTransform;
    engine::Ref<engine::GameObject> NotEnoughMaterialImage;
    /// When false the cell hides itself whenever it becomes inactive.
    bool hideOnDisable = false;
    bool canShowDescription = false;

    /// A price cell: 0 leaves the cell untouched and answers affordable; otherwise the cell shows
    /// the item with `number` and answers whether the player has that much.
    bool SetNewItem(int number, const game::Item* itemReference, bool shouldDisable);
    /// Records the player's owned amount and colours the cell; true when it covers `number`.
    bool UpdatePriceAmount(int number);
    /// A reward-list cell: the item with no count; a tap opens the tooltip.
    void InitRewardUI(const game::Item* itemToDisplay, bool shouldDisable);
    /// A tooltip's picture: the item at count 1, no tooltip on tap.
    void SetNewItemDescriptionUI(const game::Item* newItem, bool isEquippable);
    /// A tooltip's picture of a reward: its sprite, black when the reward is drawn at random, on
    /// the first rarity's colours.
    void SetNewRewardImage(const RewardItemObject& reward);
    void SetImageToStretched();
    void SetNativeSize();
    /// Raises "ItemDescription" for the cell's item when taps may open the tooltip.
    void MoreInfoOnClick();
    void SetHide(bool toHide) { hideOnDisable = toHide; }

protected:
    void Awake() override;
    void OnDisable() override;
};

class ProShopTradeRewardListUI : public engine::Component {
public:
    /// Makes one reward cell under the list's content.
    std::function<ProShopTradeRewardUI*(engine::GameObject* content)> rewardCellFactory;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Text> RewardDescription;
    engine::Ref<engine::GameObject> RewardListObject;
    std::vector<engine::Ref<ProShopTradeRewardUI>> rewardCells;

    /// With `isMultiReward` one cell per entry, in order (earlier cells removed first); without
    /// it the list's frame is hidden.
    void InitRewardItems(const PurchaseCost& RewardList, const std::string& description, bool isMultiReward);

protected:
    void OnEnable() override;
};

class ProShopTradeUpgradeReforgeItemHolder : public DisplayItemInfo {
public:
    /// Shows the stack's definition, level and prestiges at count 1, not equipped; a non-equipment
    /// item shows its count.
    void SetNewProShopTransactionItem(const ItemDataHolder& data);
    /// Level pip `index`; none past the pips.
    engine::Image* GetLevelUpImageReference(int index) const;
};

}  // namespace game
