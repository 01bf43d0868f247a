#pragma once
// One purchasable pro-shop action: an upgrade along a build path, a reforge (path change, rarity
// step or prestige step) or a trade. It shows the resulting item, a label and icon, a row of price
// cells, a purchase button enabled only when the whole price is affordable, and a more-information
// view with the stat comparison or the trade's rewards.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PurchaseCost.h"

namespace game {

class ProShopTradeObject;
class ProShopTradeRewardUI;
class ProShopTradeUpgradeReforgeItemHolder;
class ProShopTradeUpgradeReforgeMoreInfoPanel;

class ProShopTradeUpgradeReforgePanel : public engine::Component {
public:
    using TradeCallBack = std::function<void(int tradeIndex)>;

    enum ButtonMode { UPGRADE_MODE = 0, TRADE_MODE = 1, REFORGE_MODE = 2 };
    /// Sprites of `panelActionIcons` past the four build paths.
    static constexpr int PRESTIGE_ICON = 4;
    static constexpr int RARITY_ICON = 5;
    static constexpr int TRADE_ICON = 6;
    static constexpr engine::Color PIP_GREY{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color PIP_GREEN{0.0f, 1.0f, 0.0f, 1.0f};

    engine::Ref<ProShopTradeUpgradeReforgeItemHolder> itemReference;
    engine::Ref<ProShopTradeUpgradeReforgeMoreInfoPanel> moreInfoPanel;
    /// One cell per material entry of a price, then the gold cell.
    std::vector<engine::Ref<ProShopTradeRewardUI>> PriceItemImages;
    engine::Ref<engine::Text> selectionText;
    engine::Ref<engine::CanvasGroup> MoreInfoPanel;
    engine::Ref<engine::Image> panelActionIcon;
    /// 0 to 3 the build paths, 4 prestige step, 5 rarity step, 6 trade.
    std::vector<engine::SpriteRef> panelActionIcons;
    engine::Ref<engine::Button> PurchaseButton;
    float ColorAnimationTime = 0.6f;
    engine::Ref<engine::Image> levelUpImageRef;
    int currentUpgradePathIndex = 0;
    std::string upgradeText = "Upgrade\nLevel";
    std::string tradeText = "Make\nTrade";
    std::string reforgeText = "Reforge\nPath";
    std::string prestigeText = "Prestige\nItem";
    std::string rarityText = "Reforge\nRarity";
    bool doNotHideOnDisable = false;
    int buttonCallbackIndex = 0;

    void InitButtonCallback(int buttoncallbackIndex, TradeCallBack callback);
    void SetNewUpgradePanel(const ItemDataHolder& data, int pathIndex);
    void SetNewReforgePanel(const ItemDataHolder& item, int newPath, bool isUpgradeRarityOrCourse);
    void SetNewTradePanel(const ProShopTradeObject& tradeItem, int callbackIndex);
    /// Re-tests every price cell and the purchase button against the current balances.
    void UpdateMaterialCountTradePanel(const PurchaseCost& tradeCost);
    void ToggleMoreInfo(bool on);
    void ToggleMoreInfoUI();
    void PurchaseUpgrade();
    void PurchaseReforge();

protected:
    void OnDisable() override;

private:
    /// Fills the price cells; true when every cell is affordable.
    bool SetPriceRow(const PurchaseCost& price, bool keep);
    void SetActionIcon(int sprite);
    void StopBlink();
    engine::Routine LevelBlink();
    engine::CoroutineHandle blink_;
    /// The picture of a random trade's reward (a definition of its own, never in the catalogue).
    std::unique_ptr<Item> multiRewardPicture_;
};

}  // namespace game
