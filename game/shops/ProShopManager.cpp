/*
 * Drives the pro shop screen: it switches tabs, builds the grid's lists and keeps the inventory
 * sorted as stacks are added or used up. Opening subscribes to the events, selects the scrap tab
 * and filters the inventory; a tab change runs the old tab's deactivation, then the new tab's
 * activation, then refilters. The grid fetches its cells through GetItemCount and SetCell, and a
 * tap returns through ItemButtonCallback, which stores lastItemRef before the tab's handler reads
 * it. Both lists hold raw pointers, so inserting or removing a stack must be followed by
 * RebuildLists before the grid is used again.
 */
#include "game/shops/ProShopManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/character/ChangingRoomItemFilters.h"
#include "game/core/AllGameEvents.h"
#include "game/core/GameColors.h"
#include "game/items/Item.h"
#include "game/items/ItemSorts.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/shops/ProShopItemInventoryHolder.h"
#include "game/shops/ProShopPrices.h"
#include "game/shops/ProShopRareItemWarning.h"
#include "game/shops/ProShopSingleScrapPopUp.h"
#include "game/shops/ProShopTradeTabManager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void ProShopManager::Awake() {
    auto showGrid = [this] {
        Show(InventoryUI, true);
        RelayoutInventory();
    };
    // Entry order must match the tab constants (scrap 0, upgrade 1, trade 2, reforge 3), because
    // SetUIScreen calls the entry at the tab's index.
    ActivateUiFunctions = {
        [this, showGrid] {
            Show(ScrapButtons, true);
            showGrid();
        },
        showGrid,
        [this] {
            Show(InventoryUI, false);
            Show(TradeUI, true);
            if (tradingManager) tradingManager->RefreshTradeValues();
        },
        showGrid,
    };
    // Same order as above. Leaving the scrap tab also drops its marks, so they do not follow the
    // player into another tab.
    DeactivationUIFunctions = {
        [this] {
            Show(ScrapButtons, false);
            SetAllDeletions(false);
        },
        [] {},
        [this] { Show(TradeUI, false); },
        [] {},
    };
    // Both pop-ups finish through this callback, so a confirmed scrap takes the same route as one
    // that needed no question.
    auto scrap = [this](ItemDataHolder* item, int64_t count) { CalculateMaterialsEarned(item, count); };
    if (singleItemUI) singleItemUI->scrapCallback = scrap;
    if (warningRareUI) warningRareUI->InitScrapCallback(scrap);
    if (tradingManager) tradingManager->InitUI();
    if (itemFilter) itemFilter->CreateFilters();
}

void ProShopManager::Listen(bool on) {
    EventManager::Listen(on, this,
                         {{AllGameEvents::ITEM_FILTER_CHANGED, &ProShopManager::RefilterItems},
                          {AllGameEvents::ITEM_UPGRADE_PURCHASED, &ProShopManager::UpgradeBeingPurchased},
                          {AllGameEvents::PURCHASE_PRO_SHOP_REFORGE, &ProShopManager::ReforgeAttemptPurchase},
                          {AllGameEvents::PURCHASE_PRO_SHOP_TRADE, &ProShopManager::HandleTradeButtonClick},
                          {AllGameEvents::SHOW_ITEM_DESCRIPTION, &ProShopManager::ShowItemDescriptionUI}});
}

void ProShopManager::OnEnable() {
    // Must come before the filter reset below, whose event reaches RefilterItems only once this
    // screen is subscribed.
    Listen(true);
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    if (inventory->PlayerInventoryMarkedForResort(this, PlayerInventoryManager::InventoryScreen::PRO_SHOP)) {
        inventory->SortInventory(false);
        // The flag keeps the tap callback and data source from being attached again on later
        // openings.
        if (!initializedDynamicUI && InventoryScroll) {
            initializedDynamicUI = true;
            InventoryScroll->SetInventoryCallback([this](int index) { ItemButtonCallback(ListedAt(index)); });
            InventoryScroll->SetDataSource(this);
        }
        if (InventoryScroll) InventoryScroll->ScrollUp();
    }
    // Returns at once if scrap is still the open tab from last time. Otherwise `true` skips the
    // refilter here, since the filter reset below brings it about.
    SetUIScreen(SCRAP_TAB, true);
    // The filter widget's reset raises "ItemFilterChanged", which rebuilds the lists.
    if (itemFilter) itemFilter->Init();
    else RefilterItems();
    if (InventoryScroll) InventoryScroll->ScrollUp();
    ClearListedMarks();
    if (cg) {
        // The canvas is invisible for one frame; FadeIn then makes it opaque in a single step and
        // lays the grid out again.
        cg->alpha = 0.0f;
        StartCoroutine(FadeIn());
    }
}

engine::Routine ProShopManager::FadeIn() {
    co_await engine::NextFrame{};
    if (cg) cg->alpha = 1.0f;
    RelayoutInventory();
}

void ProShopManager::OnDisable() {
    Listen(false);
    numberOfScrap = 0;
    // Marks live on the inventory's stacks, not on this screen, so they would otherwise still be
    // set at the next opening.
    ClearListedMarks();
}

void ProShopManager::ClearListedMarks() {
    for (ItemDataHolder* stack : inventorySubList) stack->SetMarkForDeletion(false);
    numberOfScrap = 0;
    RefreshGrid();
}

void ProShopManager::SetUIScreen(int index, bool isInit) {
    if (index == lastIndexSelected) return;
    if (index < 0 || index >= TAB_COUNT) {
        engine::Debug::LogError("Error: Unknown pro shop state found!");
        return;
    }
    // -1 means no tab has been opened yet, so there is nothing to deactivate.
    if (lastIndexSelected >= 0) {
        DeactivationUIFunctions[static_cast<size_t>(lastIndexSelected)]();
        if (static_cast<size_t>(lastIndexSelected) < ButtonImages.size() && ButtonImages[static_cast<size_t>(lastIndexSelected)])
            ButtonImages[static_cast<size_t>(lastIndexSelected)]->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    }
    ActivateUiFunctions[static_cast<size_t>(index)]();
    if (static_cast<size_t>(index) < ButtonImages.size() && ButtonImages[static_cast<size_t>(index)])
        ButtonImages[static_cast<size_t>(index)]->SetColor(GameColors::SELECTED_TAB_GRAY);
    // Stored before refiltering, because RefilterItems and ShouldList both read the open tab from
    // here.
    lastIndexSelected = index;
    if (!isInit) RefilterItems();
}

bool ProShopManager::ShouldList(const ItemDataHolder& stack, bool equipped) const {
    const Item* item = stack.GetItem();
    if (!item) return false;
    if (itemFilter) return itemFilter->ShouldItemBeShown(item, equipped, stack.GetLevel(), lastIndexSelected, stack.GetLocked());
    return item_filter::PassesFilters(item, equipped, stack.GetLevel(), lastIndexSelected, stack.GetLocked(),
                                      static_cast<int>(FilterItemTypes::ALL_ITEMS), static_cast<int>(FilterItemRarities::ALL_RARITIES),
                                      static_cast<int>(FilterItemCourses::ALL_COURSES));
}

void ProShopManager::RebuildLists() {
    if (lastIndexSelected == TRADE_TAB) {
        // The grid is hidden; the lists are rebuilt when a grid tab opens, and must not keep
        // pointing at stacks a change has moved.
        inventorySubList.clear();
        equipmentSubList.clear();
        return;
    }
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    inventorySubList.clear();
    equipmentSubList.clear();
    for (ItemDataHolder& slot : inventory->PlayerEquipment) {
        const Item* item = slot.GetItem();
        // Equipped items without a course drop location are left out before the filters are even
        // asked.
        if (!item || item->CourseDropLocation == CourseDropLocation::NONE) continue;
        if (ShouldList(slot, true)) equipmentSubList.push_back(&slot);
    }
    for (ItemDataHolder& stack : inventory->PlayerInventory) {
        if (ShouldList(stack, false)) {
            inventorySubList.push_back(&stack);
        } else if (stack.ShouldDelete()) {
            // A marked stack that drops out of the list is unmarked and uncounted, so nothing
            // hidden gets scrapped: with 3 marked and 1 filtered away, numberOfScrap becomes 2.
            stack.SetMarkForDeletion(false);
            --numberOfScrap;
        }
    }
    if (InventoryScroll) InventoryScroll->ReloadData();
}

void ProShopManager::RefilterItems(const EventPayload&) {
    if (lastIndexSelected == TRADE_TAB) return;
    RebuildLists();
    if (InventoryScroll) {
        InventoryScroll->ScrollUp();
        InventoryScroll->ShouldScroll();
    }
}

void ProShopManager::RefreshGrid() {
    if (InventoryScroll) InventoryScroll->UpdateAllViewedCells();
}

// With 2 equipped and 5 inventory stacks listed, index 3 gives inventorySubList[1] and index 7
// gives null.
ItemDataHolder* ProShopManager::ListedAt(int index) const {
    if (index < 0) return nullptr;
    const size_t i = static_cast<size_t>(index);
    if (i < equipmentSubList.size()) return equipmentSubList[i];
    if (i < equipmentSubList.size() + inventorySubList.size()) return inventorySubList[i - equipmentSubList.size()];
    return nullptr;
}

int ProShopManager::GetItemCount(int columns) {
    if (columns <= 0) return 0;
    const double total = static_cast<double>(equipmentSubList.size() + inventorySubList.size());
    // Rounds up to whole rows: 10 stacks in 4 columns give 3 rows, so 12 cells, and ListedAt
    // returns null for the last 2. The total is a double so that the division keeps its fraction.
    return columns * static_cast<int>(std::ceil(total / columns));
}

void ProShopManager::SetCell(engine::IRecyclingCell& cell, int index) {
    if (auto* holder = dynamic_cast<ProShopItemInventoryHolder*>(&cell)) holder->ConfigureCell(ListedAt(index), index, lastIndexSelected);
}

void ProShopManager::ItemButtonCallback(ItemDataHolder* data) {
    // Null when an empty cell is tapped; the tab handlers check for that.
    lastItemRef = data;
    switch (lastIndexSelected) {
        case SCRAP_TAB: HandleScrapClick(); break;
        case UPGRADE_TAB: HandleUpgradeButtonClick(); break;
        case REFORGE_TAB: HandleReforgeButtonClick(); break;
        case TRADE_TAB: break;
        default: engine::Debug::LogError("Error: Unknown pro shop state found!"); break;
    }
}

void ProShopManager::ShowItemDescriptionUI(const EventPayload& eventData) {
    if (!itemDescriptionPopUp) return;
    const auto e = ItemDescriptionPanelFiller::ReadEvent(eventData.value_or(""));
    // An event that cannot be read, or that lacks its rectangle or item, hides the panel instead
    // of filling it.
    if (!e || !e->rectReference || !e->itemReference) {
        itemDescriptionPopUp->HideItemDescription(false);
        return;
    }
    itemDescriptionPopUp->SetPanelData(e->rectReference, e->itemReference, e->amountRemaining, e->path, e->level,
                                       e->courseIndexOffset, true);
}

// Binary search over [low, high), valid only while the inventory is sorted by
// ProShopSort::Compare. An equal stack returns its own index with canStack set; otherwise the
// result is the index at which inserting keeps the order. For an item that belongs between entries
// 1 and 2 of 5, mid 2 lowers high to 2, mid 1 raises low to 2, and 2 is returned.
int ProShopManager::FindInsertionIndex(const ItemDataHolder& item, bool& canStack) const {
    const auto& list = PlayerInventoryManager::Instance()->PlayerInventory;
    size_t low = 0, high = list.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const int c = ProShopSort::Compare(list[mid], item);
        if (c == 0) {
            canStack = true;
            return static_cast<int>(mid);
        }
        if (c < 0) low = mid + 1;
        else high = mid;
    }
    canStack = false;
    return static_cast<int>(low);
}

// The same search over the listed stacks, which keep the inventory's order because RebuildLists
// walks it front to back. A miss returns the insertion place, so the result alone does not prove a
// match.
int ProShopManager::FindIndexInInventorySublist(const ItemDataHolder& item) const {
    size_t low = 0, high = inventorySubList.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const int c = ProShopSort::Compare(*inventorySubList[mid], item);
        if (c == 0) return static_cast<int>(mid);
        if (c < 0) low = mid + 1;
        else high = mid;
    }
    return static_cast<int>(low);
}

void ProShopManager::InsertItemBackToInventory(const ItemDataHolder& equipmentItem, bool addToMaterialDictionary) {
    // The material map follows the inventory list, so a new material stack is registered either way.
    (void)addToMaterialDictionary;
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    bool canStack = false;
    const int at = FindInsertionIndex(equipmentItem, canStack);
    if (canStack) {
        // Growing a stack moves nothing, so the list pointers stay valid and a redraw is enough.
        // The insertion below can shift or reallocate the stacks, hence its RebuildLists.
        inventory->PlayerInventory[static_cast<size_t>(at)].IncByAmount(equipmentItem.GetCount());
        RefreshGrid();
        return;
    }
    ItemDataHolder copy(equipmentItem);
    copy.SetEquipped(false);
    copy.SetMarkForDeletion(false);
    inventory->InsertStackAt(static_cast<size_t>(at), std::move(copy));
    RebuildLists();
}

void ProShopManager::MarkAllItemsToDelete(bool toDelete) {
    for (ItemDataHolder* stack : inventorySubList) stack->SetMarkForDeletion(toDelete);
}

void ProShopManager::RelayoutInventory() {
    if (!InventoryScroll) return;
    InventoryScroll->ScrollUp();
    InventoryScroll->ReloadData();
    InventoryScroll->ReloadData();
}

void ProShopManager::RemoveMaterials(const PurchaseCost& upgradeCost) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    inventory->DecreaseGold(ProShopPrices::ChargedGold(upgradeCost.GoldCost));
    bool removed = false;
    for (const MaterialCostAmounts& entry : upgradeCost) {
        // Looked up afresh for each entry, since removing an earlier stack may have moved this
        // one.
        ItemDataHolder* stack = inventory->FindMaterialStack(entry.mat);
        if (!stack) {
            // A missing stack is logged and skipped; the remaining entries are still charged.
            engine::Debug::LogError("Error: a pro-shop price names a material the player has no stack of");
            continue;
        }
        stack->DecByAmount(ProShopPrices::ChargedMaterial(entry.amount));
        if (stack->GetCount() > 0) continue;
        bool found = false;
        // Removal needs an index, so the emptied stack is found again by its sort position. After
        // RemoveStackAt the `stack` pointer may refer to a neighbour and must not be used.
        const int at = FindInsertionIndex(*stack, found);
        if (found) inventory->RemoveStackAt(static_cast<size_t>(at));
        inventory->ForgetMaterial(entry.mat);
        removed = true;
    }
    // One rebuild after the loop covers all removals; charges that leave every stack above 0 move
    // nothing.
    if (removed) RebuildLists();
}

}  // namespace game
