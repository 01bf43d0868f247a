#pragma once
// The pro shop's pop-ups of the upgrade and reforge tabs: one action panel per choice for the
// tapped item. An item's first upgrade chooses its build path; later upgrades follow that path.
// A reforge offers the other allowed paths and, at the maximum level, the rarity or prestige step.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/items/ItemDataHolder.h"

namespace game {

class ProShopTradeUpgradeReforgePanel;

class ProShopUpgradeItemPopUp : public engine::Component {
public:
    /// One per build path, in path order.
    std::vector<engine::Ref<ProShopTradeUpgradeReforgePanel>> UpgradePanels;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> scrollContent;

    void UpgradeNewItem(const ItemDataHolder& item);
    void ExitUI();
    /// The build paths the pop-up offers for an item, in panel order.
    static std::vector<int> OfferedPaths(const ItemDataHolder& item);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool prepared_ = false;
};

}  // namespace game
