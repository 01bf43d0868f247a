#pragma once
// The reforge tab's pop-up (see ProShopUpgradeItemPopUp.h).
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/items/ItemDataHolder.h"

namespace game {

class ProShopTradeUpgradeReforgePanel;

class ProShopReforgeItemPopUp : public engine::Component {
public:
    /// As many panels as build paths.
    std::vector<engine::Ref<ProShopTradeUpgradeReforgePanel>> ReforgePanels;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> scrollContent;

    void ReforgeNewItem(const ItemDataHolder& item);
    void ExitUI();
    /// What the pop-up offers, in panel order: path indexes, 4 for the rarity or prestige step.
    static std::vector<int> OfferedChoices(const ItemDataHolder& item);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool prepared_ = false;
};

}  // namespace game
