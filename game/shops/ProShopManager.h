#pragma once
// The pro shop screen: four tabs (scrap, upgrade, trade, reforge) over a grid of the player's owned
// items, the dispatch of a cell tap to the open tab's action, and the shop's operations on the
// inventory. Every change goes straight into PlayerInventoryManager; the screen saves nothing of
// its own (the town's save rows write the inventory, gold and seen items).
//
// Concerns by file: ProShopManager.cpp (opening, tabs, the lists and the grid, sorted insertion),
// ProShopManagerScrap.cpp, ProShopManagerUpgrade.cpp (upgrade and reforge), ProShopManagerTrade.cpp.
//
// The grid's lists point into the inventory and the equipment slots; they are rebuilt after every
// change of the inventory, since a change may move the stacks they point at.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScrollList.h"
#include "game/core/EventManager.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PurchaseCost.h"
#include "game/ui/GameRecyclingScrollList.h"

namespace game {

class ChangingRoomItemFilters;
class FriendlySpriteLayering;
class ItemDescriptionPanelFiller;
class ProShopSingleScrapPopUp;
class ProShopRareItemWarning;
class ProShopUpgradeItemPopUp;
class ProShopReforgeItemPopUp;
class ProShopTradeTabManager;

class ProShopManager : public engine::Component, public engine::IRecyclingDataSource {
public:
    using DeactivateUI = std::function<void()>;
    using ActivateUI = std::function<void()>;

    static constexpr int SCRAP_TAB = 0;
    static constexpr int UPGRADE_TAB = 1;
    static constexpr int TRADE_TAB = 2;
    static constexpr int REFORGE_TAB = 3;
    static constexpr int TAB_COUNT = 4;
    /// The path index that stands for the rarity or prestige step.
    static constexpr int STEP_PATH_INDEX = 4;
    /// The last tier a prestige can reach.
    static constexpr int LAST_TIER = 6;
    static constexpr const char* RANDOM_KEY = "ProShopManager";

    engine::Ref<ChangingRoomItemFilters> itemFilter;
    engine::Ref<engine::GameObject> ScrapButtons;
    engine::Ref<engine::GameObject> InventoryUI;
    engine::Ref<engine::GameObject> TradeUI;
    engine::Ref<engine::GameObject> ConfirmUpgradePurchaseUI;
    engine::Ref<engine::GameObject> ConfirmReforgePurchaseUI;
    std::vector<engine::Ref<engine::Image>> ButtonImages;
    int lastIndexSelected = -1;
    std::vector<DeactivateUI> DeactivationUIFunctions;
    std::vector<ActivateUI> ActivateUiFunctions;
    engine::Ref<ProShopSingleScrapPopUp> singleItemUI;
    engine::Ref<ProShopUpgradeItemPopUp> upgradeItemUI;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<ProShopReforgeItemPopUp> reforgeItemUI;
    engine::Ref<ItemDescriptionPanelFiller> itemDescriptionPopUp;
    engine::Ref<ProShopRareItemWarning> warningRareUI;
    engine::Ref<ProShopTradeTabManager> tradingManager;
    engine::Ref<FriendlySpriteLayering> fslOverlay;
    /// The owned stack tapped last (in the inventory or an equipment slot); none once a change
    /// replaced it.
    ItemDataHolder* lastItemRef = nullptr;
    bool initializedDynamicUI = false;
    std::vector<ItemDataHolder*> inventorySubList;
    std::vector<ItemDataHolder*> equipmentSubList;
    int lastUpgradePathIndex = 0;
    int numberOfScrap = 0;
    engine::Ref<GameRecyclingScrollList> InventoryScroll;
    engine::Ref<engine::RectTransform> InventoryScrollContent;

    // Tabs and lists.
    void SetUIScreenButton(int index) { SetUIScreen(index, false); }
    void SetUIScreen(int index, bool isInit);
    /// Rebuilds both lists for the open tab and returns the grid to its top.
    void RefilterItems(const EventPayload& emptyEvent = std::nullopt);
    void ItemButtonCallback(ItemDataHolder* data);
    int GetItemCount(int columns) override;
    void SetCell(engine::IRecyclingCell& cell, int index) override;
    void ShowItemDescriptionUI(const EventPayload& eventData);
    /// Whether the open tab lists the stack (its rule, then the filter widget's filters).
    bool ShouldList(const ItemDataHolder& stack, bool equipped) const;
    /// The stack shown at a grid index: equipment first, then inventory; none past the end.
    ItemDataHolder* ListedAt(int index) const;

    // Sorted insertion into the inventory.
    /// Grows an equal stack or inserts a copy at its sorted place (not equipped, unmarked).
    void InsertItemBackToInventory(const ItemDataHolder& equipmentItem, bool addToMaterialDictionary);
    int FindInsertionIndex(const ItemDataHolder& item, bool& canStack) const;
    int FindIndexInInventorySublist(const ItemDataHolder& item) const;
    void MarkAllItemsToDelete(bool toDelete);
    void RelayoutInventory();

    // Prices.
    /// Charges a price with the town's discounts: gold, then each material in order; a material
    /// stack charged down to 0 leaves the inventory.
    void RemoveMaterials(const PurchaseCost& upgradeCost);

    // Scrapping.
    void SetAllDeletions(bool toset);
    void ScrapItems();
    void HandleScrapClick();
    /// Scraps `amount` units of `singleItem`, or every marked stack whole when it is none.
    void CalculateMaterialsEarned(ItemDataHolder* singleItem, int64_t amount);

    // Upgrade and reforge.
    void HandleUpgradeButtonClick();
    void HandleReforgeButtonClick();
    void UpgradeBeingPurchased(const EventPayload& eventData);
    void ReforgeAttemptPurchase(const EventPayload& eventData);
    void PurchaseUpgrade();
    void PurchaseReforge();
    void CancelPurcahseUpgrade();
    void CancelReforge();
    void UpgradeEquipmentItem();
    void UpgradeInventoryItem();
    void ReforgeEquipmentItem();
    void ReforgeInventoryItem();
    void AlterAndUpdateItems(const ItemDataHolder& tempDataHolder, bool isNotAStack);
    /// Whether the stack can take a rarity step (below level 4) or a prestige step (at level 4).
    static bool HasStep(const ItemDataHolder& stack);

    // Trades.
    void HandleTradeButtonClick(const EventPayload& eventData);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FadeIn();
    void Listen(bool on);
    /// Rebuilds the lists without moving the grid (after a change of the inventory).
    void RebuildLists();
    void RefreshGrid();
    void ClearListedMarks();
    /// The reforge change itself on `stack` (a step with index 4, else a path change).
    bool ApplyReforge(ItemDataHolder& stack);
    /// The changed equipped stack goes onto the player's definition, then the body is redrawn.
    void RedrawPlayer(const ItemDataHolder& changed);
};

}  // namespace game
