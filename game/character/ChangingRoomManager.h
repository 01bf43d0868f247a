#pragma once
// The changing room: the player's eight equipment slots, the sorted inventory in a recycling grid
// narrowed by the item filters, an inspection panel for one stack (picture, description, stats,
// weapon abilities, lock, equip / unequip / use), the figure drawn in what is worn, the stat panel
// with the change an equip would make, the level bar, and a cosmetics mode in which each slot can
// take a look-only override, with the cart and ball previews.
//
// Every equip, unequip, lock and use changes the player's inventory and equipment at once; looks
// picked in the cosmetics mode change nothing until saved. Split by concern: this file opens the
// room and shows the lists, ChangingRoomManagerItems.cpp moves stacks, ChangingRoomManagerLooks.cpp
// holds the cosmetics mode.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ui/InventoryUIHolder.h"
#include "game/items/ui/ItemInspectionWindow.h"
#include "game/progression/HiddenStatData.h"

namespace game {

class BallCosmeticPreviewMovement;
class ChangingRoomItemFilters;
class ConsumableUseHost;
class CosmeticUIManager;
class FriendlySpriteLayering;
class PlayerObject;
class PlayerStatsSetting;
class PreviewCartCosmetics;
class XPLoadingBarUI;

/// A weapon's abilities, one row each.
class ChangingRoomAbilityDisplay : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> AbilityUIList;
    int numberOfAbilities = 0;

    void Init(const std::vector<std::string>& abilities, const std::string& weaponElementalType);
    void Deactivate();
};

/// The inspected stack's panel: picture, description, stat comparison, main and back buttons.
struct ChangingRoomInspection {
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> pictureLabel;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> stats;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> mainButtonText;
    engine::Ref<engine::Button> backButton;
};

class HiddenStatDescriptionManager;

class ChangingRoomManager : public engine::Component, public engine::IRecyclingDataSource {
public:
    static constexpr int SLOT_COUNT = 8;
    static constexpr const char* TUTORIAL_STEP = "11";
    static constexpr const char* COSMETICS_ON_TEXT = "Cosmetics On";
    static constexpr const char* COSMETICS_OFF_TEXT = "Cosmetics Off";

    PlayerObject* player = nullptr;
    engine::Ref<FriendlySpriteLayering> fsl, fslOverlay;
    engine::Ref<PlayerStatsSetting> pss;
    engine::Ref<ChangingRoomItemFilters> itemFilter;
    engine::Ref<BallCosmeticPreviewMovement> ballCosmeticPreview;
    engine::Ref<engine::GameObject> ballCosmeticRenderTexture;
    engine::Ref<PreviewCartCosmetics> cartCosmetics;
    std::vector<engine::Ref<InventoryUIHolder>> equipmentUIList;
    /// The inventory stacks that pass the filters, in inventory order.
    std::vector<ItemDataHolder> inventorySubList;
    engine::Ref<engine::RecyclingScrollList> _recyclableScrollRect;
    engine::Ref<engine::GameObject> EquipsPanel, InventoryScroll, FilterPanel;
    engine::Ref<ChangingRoomAbilityDisplay> WeaponAbilitiesPanel;
    ChangingRoomInspection inspection;
    /// The inspection window: tabs, picture, description, stat comparison and its buttons.
    ItemInspectionWindow inspectionWindow;
    /// The full hidden-stat list: the equipment's totals and the previews of a swap.
    engine::Ref<HiddenStatDescriptionManager> hiddenStatManager;
    engine::Ref<engine::GameObject> StatPanel, HiddenStatPanelComingSoon;
    engine::Ref<CosmeticUIManager> CosmeticPanelManager;
    engine::Ref<XPLoadingBarUI> XPLoadingAnimation;
    /// The consumable dialogs: a used stack goes there, and its answer comes back here.
    engine::Ref<ConsumableUseHost> ConsumablePopUpManager;
    engine::Ref<engine::GameObject> ToggleCosmeticsButton, CustomizeComseticsButton, SaveCosmeticsButton, RevertCosmeticssButton,
        RandomizeCosmeticsButton;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::CanvasGroup> gp;
    /// The inspected stack; none when nothing is inspected.
    std::optional<ItemDataHolder> currentLookedAtItem;
    bool currentLookedAtIsEquipped = false;
    engine::Ref<engine::Image> ToggleButtonImage;
    engine::Ref<engine::Text> ToggleButtonText;
    bool initializedDynamicUI = false;
    /// The equipment's hidden-stat totals, for the hidden-stat panel.
    std::vector<HiddenStatData> equipmentHiddenStats;

    // Bound to controls.
    void InteractWithItem(bool equip);
    void CancelButton();
    void ToggleLockedAtItemLock();
    void ToggleShowCosmetics();
    void ToggleCosmetics(bool toggle);
    void RandomizeCosmetics();
    void SaveCosmetics() { OverwriteCosmetics(true); }
    void ToggleStatPage(bool toggle);
    void InspectEmptyInventorySlot(int itemType);

    // Called by others.
    void AboutToToggle();
    void InspectItemCallback(const ItemDataHolder& lookedAtItem, bool isEquipped);
    void UseConsumableCallback(const ItemDataHolder& item, int64_t amt);
    /// Whether the room offers a Use button for this stack: every consumable but the battle potions
    /// and the token resets, which are spent elsewhere.
    static bool OffersUse(const Item* item);
    void ToggleCartOrBallCosmeticPreview(int idx);
    void FilterChanged(const EventPayload& payload);
    void CosmeticClicked(const EventPayload& payload);

    void ResortUI();
    void InitPlayerEquips();
    void InitPlayerInventory();
    void EquipItem(const ItemDataHolder& stack, int slot);
    void UnequipItem(const ItemDataHolder& stack, int slot);
    void InsertItemBackToInventory(const ItemDataHolder& item);
    void OverwriteCosmetics(bool playSound);
    void ToggleEquipmentCosmeticUI(bool show);
    void ToggleCosmeticButtonUI();

    int GetItemCount(int columns) override;
    void SetCell(engine::IRecyclingCell& cell, int index) override;

    /// The equipment slot an item type goes to.
    static int SlotOf(ItemType type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildSubList();
    void RefreshCells();
    void RedrawFigures();
    void CartTakesPlayerLooks();
    void ClosePreview();
    void ShowLockIcon(bool locked);
    void FeedHiddenStatTotals();
    void StartXPBar();
    void KeepLooks();
    engine::Routine FadeIn();
    engine::Routine AnimateXPWhenVisible(int level, int64_t xp, int64_t need, bool atMax);
};

}  // namespace game
