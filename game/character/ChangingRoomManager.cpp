// Opening the changing room, its slots and grid, the filtered list and the inspection panel.
#include "game/character/ChangingRoomManager.h"

#include <algorithm>
#include <array>

#include "engine/ui/Layout.h"
#include "game/battle/NormalAbility.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/BallCosmeticPreviewMovement.h"
#include "game/character/ChangingRoomItemFilters.h"
#include "game/character/ConsumableUseHost.h"
#include "game/character/CosmeticUIManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/PlayerAssetLooks.h"
#include "game/character/PlayerStatsSetting.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/GameColors.h"
#include "game/core/IsTutorial.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerBattleEquipment.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/items/Consumable.h"
#include "game/items/ui/HiddenStatDescriptionManager.h"
#include "game/items/ui/InspectionButtons.h"
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"
#include "game/items/ui/StatInspection.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/XPLoadingBarUI.h"

namespace game {

namespace {

constexpr engine::Color LOCKED_RED{1, 0, 0, 1};
constexpr engine::Color UNLOCKED_GREEN{0, 1, 0, 1};

bool IsPlaceholder(const ItemDataHolder& stack) {
    return !stack.GetItem() || stack.GetItem()->CourseDropLocation == CourseDropLocation::NONE;
}

// The cast cuts the fraction off, so 12.9 is shown as 12.
std::string StatLine(const char* name, float value) { return std::string(name) + " " + std::to_string(static_cast<int>(value)); }

}  // namespace

// ---- ChangingRoomAbilityDisplay ----

void ChangingRoomAbilityDisplay::Init(const std::vector<std::string>& abilities, const std::string& weaponElementalType) {
    gameObject()->SetActive(true);
    numberOfAbilities = 0;
    // Fills the fixed rows from the front and hides the rest: two abilities on four rows leave the
    // last two hidden. Abilities beyond the number of rows are not shown.
    for (size_t i = 0; i < AbilityUIList.size(); ++i) {
        engine::Text* row = AbilityUIList[i].get();
        if (!row) continue;
        const bool used = i < abilities.size();
        row->gameObject()->SetActive(used);
        if (!used) continue;
        row->SetText(abilities[i] + "  " + weaponElementalType);
        ++numberOfAbilities;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        // The second pass starts from the sizes that the first one left, so nested layouts can
        // settle within this call.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

// Hides rows from the front up to the count left by the last Init, then the panel itself. The
// count starts over at the next Init.
void ChangingRoomAbilityDisplay::Deactivate() {
    for (int i = 0; i < numberOfAbilities && i < static_cast<int>(AbilityUIList.size()); ++i)
        if (AbilityUIList[static_cast<size_t>(i)]) AbilityUIList[static_cast<size_t>(i)]->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

// ---- ChangingRoomManager ----

int ChangingRoomManager::SlotOf(ItemType type) {
    // Maps an item type to its index in PlayerEquipment. A type past the end of the table takes
    // its last entry, so callers look at the type itself before treating the slot as meaningful.
    const auto& map = AllGameConstants::ENUM_TO_EQUIP_INDEX();
    const int t = std::clamp(static_cast<int>(type), 0, static_cast<int>(map.size()) - 1);
    return map.empty() ? 0 : map[static_cast<size_t>(t)];
}

void ChangingRoomManager::Awake() {
    // The room is built before the scene's caddie manager; it wakes when first opened.
    if (!player) player = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference);
    // Either the full inspection window or the two plain buttons get wired, not both. The plain
    // button reads currentLookedAtIsEquipped at the moment of the click, so it acts on the stack
    // inspected last.
    if (inspectionWindow.buttons) {
        inspectionWindow.buttons->Init([this](bool isEquipped) { InteractWithItem(isEquipped); }, [this] { CancelButton(); });
    } else {
        if (inspection.mainButton)
            inspection.mainButton->onClick.AddListener([this] { InteractWithItem(currentLookedAtIsEquipped); });
        if (inspection.backButton) inspection.backButton->onClick.AddListener([this] { CancelButton(); });
    }
    // The filter buttons must exist before OnEnable calls itemFilter->Init, which puts the type
    // list on show.
    if (itemFilter) itemFilter->CreateFilters();
    if (auto* host = ConsumablePopUpManager.get())
        host->SetCallback([this](const ItemDataHolder& item, int64_t amt) { UseConsumableCallback(item, amt); });
    if (CosmeticPanelManager) CosmeticPanelManager->InitChangingRoomCallback([this](int type) { ToggleCartOrBallCosmeticPreview(type); });
    // Worn slots and inventory cells report to the same InspectItemCallback; the flag they pass
    // tells the two apart.
    for (auto& slot : equipmentUIList)
        if (slot) slot->SetCallback([this](const ItemDataHolder& stack, bool equipped) { InspectItemCallback(stack, equipped); });
}

void ChangingRoomManager::Start() {
    // Drawn whole once, body look included; the redraws after an equip change only what is worn.
    const bool cosmetics = PlayerInventoryManager::Instance()->GetShowCosmetics();
    for (FriendlySpriteLayering* figure : {fsl.get(), fslOverlay.get()})
        if (figure && player) figure->InitFriendlyBody(player, false, cosmetics, false);
    if (pss) pss->SetNewPlayerStats(player);
    if (TutorialRunning()) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, TUTORIAL_STEP);
}

void ChangingRoomManager::OnEnable() {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    // The inventory is asked first, so the question is put on each opening, even when the grid has
    // yet to be set up and a resort is due anyway.
    if (inventory->PlayerInventoryMarkedForResort(this, PlayerInventoryManager::InventoryScreen::CHANGING_ROOM) || !initializedDynamicUI)
        ResortUI();
    inventory->CheckEquipmentAchievement();
    // Listening has to start before itemFilter->Init below, because that raises
    // ITEM_FILTER_CHANGED, and FilterChanged is what fills the sub list. Started later, the room
    // would miss that first event.
    EventManager::Listen(true, this, {{AllGameEvents::ITEM_FILTER_CHANGED, &ChangingRoomManager::FilterChanged},
                                      {AllGameEvents::SHOW_COSMETIC, &ChangingRoomManager::CosmeticClicked}});
    ToggleCosmetics(false);
    ToggleEquipmentCosmeticUI(inventory->GetShowCosmetics());
    if (itemFilter) itemFilter->Init();
    if (pss) pss->SetNewPlayerStats(player);
    ToggleCosmeticButtonUI();
    StartXPBar();
    ToggleStatPage(false);
    // The room stays invisible until FadeIn has moved the grid to its first row, so the unfinished
    // layout is not seen.
    if (gp) gp->alpha = 0.0f;
    StartCoroutine(FadeIn());
}

void ChangingRoomManager::OnDisable() {
    // Names the same two events and handlers as OnEnable; the lists must be kept alike so that
    // nothing stays subscribed while the room is closed.
    EventManager::Listen(false, this, {{AllGameEvents::ITEM_FILTER_CHANGED, &ChangingRoomManager::FilterChanged},
                                       {AllGameEvents::SHOW_COSMETIC, &ChangingRoomManager::CosmeticClicked}});
    CancelButton();
}

engine::Routine ChangingRoomManager::FadeIn() {
    // Waits a frame so that the panels just enabled exist in the layout before the scroll and the
    // rebuild.
    co_await engine::NextFrame{};
    if (_recyclableScrollRect) _recyclableScrollRect->ReturnToFirst();
    if (gp) gp->alpha = 1.0f;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

void ChangingRoomManager::AboutToToggle() {
    // The figure's idle pose is its default state; nothing of the room is left mid-animation.
    CancelButton();
}

// Equipment goes first: it fills empty slots and dresses the player asset, and the figures are
// redrawn once that is done.
void ChangingRoomManager::ResortUI() {
    InitPlayerEquips();
    InitPlayerInventory();
    RedrawFigures();
}

void ChangingRoomManager::InitPlayerEquips() {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    const auto& empty = ItemReferenceManager::Instance()->EmptyItems;
    for (int i = 0; i < SLOT_COUNT && i < static_cast<int>(inventory->PlayerEquipment.size()); ++i) {
        ItemDataHolder& slot = inventory->PlayerEquipment[static_cast<size_t>(i)];
        if (!slot.GetItem() && static_cast<size_t>(i) < empty.size()) {
            slot = ItemDataHolder(empty[static_cast<size_t>(i)], 1, true, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
        }
        // Totals are worked out before the slot is drawn and before PlayerBattleEquipment is built
        // from the same array.
        slot.CalculateTotalStats();
        if (static_cast<size_t>(i) < equipmentUIList.size() && equipmentUIList[static_cast<size_t>(i)])
            equipmentUIList[static_cast<size_t>(i)]->SetNewEquipment(slot, true);
    }
    // The set and mythic rules are the fight's; the hidden-stat panel shows what the fight will use.
    equipmentHiddenStats = PlayerBattleEquipment(inventory->PlayerEquipment).hiddenStats;
    FeedHiddenStatTotals();
    if (player) DressPlayerAsset(*player, *inventory);
}

void ChangingRoomManager::InitPlayerInventory() {
    PlayerInventoryManager::Instance()->SortInventory(true);
    if (!_recyclableScrollRect) return;
    // The data source and the cell callbacks are set once. The flag also tells the other methods
    // that the grid may be reloaded, and it stays false while there is no scroll view.
    if (!initializedDynamicUI) {
        _recyclableScrollRect->SetDataSource(this);
        _recyclableScrollRect->ForEachCell([this](engine::IRecyclingCell& cell) {
            if (auto* c = dynamic_cast<InventoryUIHolderDynamicScroll*>(&cell))
                c->SetCallback([this](const ItemDataHolder& stack, bool equipped) { InspectItemCallback(stack, equipped); });
        });
        initializedDynamicUI = true;
    }
    _recyclableScrollRect->ReturnToFirst();
}

// Copies the stacks that pass the filter, in inventory order; without a filter widget everything
// passes. Being copies, they go stale when a stack in the inventory changes, so such a change
// needs another rebuild.
void ChangingRoomManager::RebuildSubList() {
    inventorySubList.clear();
    for (const ItemDataHolder& stack : PlayerInventoryManager::Instance()->PlayerInventory)
        if (!itemFilter || itemFilter->ShouldItemBeShown(stack.GetItem(), stack.GetEquipped(), stack.GetLevel(), item_filter::NO_EXTRA_RULE, false))
            inventorySubList.push_back(stack);
    if (_recyclableScrollRect && initializedDynamicUI) _recyclableScrollRect->ReloadData();
}

void ChangingRoomManager::FilterChanged(const EventPayload&) {
    RebuildSubList();
    // A new filter can leave far fewer rows, so the view goes back to the start instead of keeping
    // an old position.
    if (_recyclableScrollRect && initializedDynamicUI) _recyclableScrollRect->ReturnToFirst();
}

// Redraws the cells on screen without building the sub list again, so it suits changes that leave
// the list's contents alone.
void ChangingRoomManager::RefreshCells() {
    if (_recyclableScrollRect && initializedDynamicUI) _recyclableScrollRect->RefreshVisibleCells();
}

// Rounds up to full rows so that the last one is padded with empty cells: 7 stacks in 3 columns
// give 3 * ((7 + 2) / 3) = 9. Zero stacks give 0.
int ChangingRoomManager::GetItemCount(int columns) {
    if (columns <= 0) return 0;
    const int n = static_cast<int>(inventorySubList.size());
    return columns * ((n + columns - 1) / columns);
}

void ChangingRoomManager::SetCell(engine::IRecyclingCell& cell, int index) {
    auto* c = dynamic_cast<InventoryUIHolderDynamicScroll*>(&cell);
    if (!c) return;
    const bool inList = index >= 0 && index < static_cast<int>(inventorySubList.size());
    // Padding cells past the end get a null stack. The pointer aims into inventorySubList, so it
    // is good until RebuildSubList next clears that vector.
    c->ConfigureCell(inList ? &inventorySubList[static_cast<size_t>(index)] : nullptr, index);
    if (inList) c->UpdateAtAGlance();
}

void ChangingRoomManager::ShowLockIcon(bool locked) {
    if (!lockImage) return;
    // CancelButton hides the icon, so it has to be switched on again at each use.
    lockImage->gameObject()->SetActive(true);
    lockImage->SetColor(locked ? LOCKED_RED : UNLOCKED_GREEN);
    if (auto* label = lockImage->gameObject()->GetComponentInChildren<engine::Text>()) label->SetText(locked ? "Locked" : "Unlocked");
}

// Fills whichever inspection views are present for one stack and then swaps the grid for the
// panel. The stack is remembered by value for the lock and main button handlers, and CancelButton
// undoes the whole display.
void ChangingRoomManager::InspectItemCallback(const ItemDataHolder& item, bool isEquipped) {
    const Item* definition = item.GetItem();
    if (!definition) return;
    const PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    const int slot = SlotOf(definition->TypeOfItem);
    currentLookedAtItem = item;
    currentLookedAtIsEquipped = isEquipped;
    const ItemDataHolder compared =
        isEquipped || static_cast<size_t>(slot) >= inventory->PlayerEquipment.size() ? item : inventory->PlayerEquipment[static_cast<size_t>(slot)];
    if (definition->CourseDropLocation == CourseDropLocation::NONE) {
        // An empty slot is not inspected: it narrows the inventory to what fits it.
        currentLookedAtItem.reset();
        if (itemFilter) itemFilter->ChangeFilterToOneItem(definition->TypeOfItem);
        return;
    }
    const bool equipment = IsEquipmentType(definition->TypeOfItem);
    if (equipment) ShowLockIcon(item.GetLocked());
    if (equipment) {
        if (const auto* weapon = dynamic_cast<const Weapons*>(definition); weapon && WeaponAbilitiesPanel) {
            std::vector<std::string> names;
            // An ability without a loaded definition is listed under its id.
            for (const auto& a : weapon->Abilities) names.push_back(a.Ability ? a.Ability->AbilityName : a.abilityId);
            WeaponAbilitiesPanel->Init(names, weapon->GetLeadingElementType());
            // The ability list takes the place of the worn equipment until CancelButton brings
            // that back.
            if (EquipsPanel) EquipsPanel->SetActive(false);
        }
        if (pss) {
            if (!IsPlaceholder(compared)) pss->ShowEquipmentStatChanges(compared, item);
            else pss->ShowEquipmentStats(item);
        }
    }
    const auto* gloves = dynamic_cast<const Gloves*>(definition);
    // Gloves share their picture handling with other items and get their colour here; white leaves
    // the rest untinted.
    const engine::Color tint = gloves ? gloves->GlovesColor : engine::Color::white();
    ShowItemPicture(inspection.picture.get(), definition->ItemSprite, PictureSlotOf(*definition), inspection.pictureLabel.get(), tint);
    if (inspection.title) inspection.title->SetText(definition->ItemName + "  (" + RarityName(definition->Rarity) + ")");
    if (inspection.description) inspection.description->SetText(definition->ItemDesc);
    if (inspection.stats) {
        std::string text;
        // Equipment whose totals are zero gets an empty stat line, and items that are not
        // equipment show how many are owned.
        if (equipment && item.GetTotalStats() > 0) {
            const Stats s = ItemReferenceManager::Instance()->GetItemStats(item);
            text = "Level " + std::to_string(item.GetLevel()) + "   " + StatLine("ATK", s.mDamage) + "  " + StatLine("HP", s.mMaxHealth) +
                   "  " + StatLine("MP", s.mMaxMana) + "  " + StatLine("REGEN", s.mRegenMana);
        } else if (!equipment) {
            text = "Owned: " + std::to_string(item.GetCount());
        }
        inspection.stats->SetText(text);
    }
    if (inspection.mainButtonText) {
        const bool consumable = definition->TypeOfItem == ItemType::CONSUMABLE && OffersUse(definition);
        inspection.mainButtonText->SetText(isEquipped ? "Unequip" : equipment ? "Equip" : consumable ? "Use" : "");
        // The button is hidden for what can be neither worn nor used here, such as materials.
        if (inspection.mainButton) inspection.mainButton->gameObject()->SetActive(equipment || consumable);
    }
    if (inspectionWindow.root) {
        // Unlike compared above, this is the slot's content even when the inspected item is itself
        // worn; the window gets isEquipped separately.
        const ItemDataHolder worn =
            static_cast<size_t>(slot) < inventory->PlayerEquipment.size() ? inventory->PlayerEquipment[static_cast<size_t>(slot)] : item;
        if (equipment && inspectionWindow.stats) inspectionWindow.stats->SetNewItem(worn, item, isEquipped);
        if (inspectionWindow.picture)
            inspectionWindow.picture->SetNewItem(ItemPictures::For(definition->ItemSprite, PictureSlotOf(*definition)), tint);
        if (inspectionWindow.description) inspectionWindow.description->SetNewItem(*definition);
        const auto* consumable = dynamic_cast<const Consumable*>(definition);
        if (inspectionWindow.buttons)
            inspectionWindow.buttons->SetNewItem(isEquipped, equipment, definition->Rarity == Rarities::COSMETIC,
                                                 // A type the room cannot use is shown as a battle potion: no Use button.
                                                 consumable && OffersUse(definition) ? consumable->consumableType : ConsumableType::MANA);
    }
    if (equipment && hiddenStatManager) {
        // Follows the same rule as the plain stats: a comparison against a real item, otherwise
        // the new item's values alone.
        if (!IsPlaceholder(compared))
            hiddenStatManager->ShowEquipmentStatChanges(compared, item);
        else
            hiddenStatManager->ShowEquipmentStats(item);
    }
    if (inspection.panel) inspection.panel->SetActive(true);
    if (InventoryScroll) InventoryScroll->SetActive(false);
    if (FilterPanel) FilterPanel->SetActive(false);
}

void ChangingRoomManager::InspectEmptyInventorySlot(int itemType) {
    const auto& empty = ItemReferenceManager::Instance()->EmptyItems;
    if (itemType < 0 || itemType >= static_cast<int>(empty.size())) return;
    InspectItemCallback(ItemDataHolder(empty[static_cast<size_t>(itemType)], 0, true, 0, ItemBuildPaths::HEALTH_MAIN, 0, true), true);
}

// Puts the room back to its plain view, and is also run when the room closes or is about to be
// toggled. It must therefore cope with nothing being inspected, and each part is tested before
// use.
void ChangingRoomManager::CancelButton() {
    if (InventoryScroll) InventoryScroll->SetActive(true);
    // The filter panel stays hidden while the cosmetic panel is open.
    if (FilterPanel && !(CosmeticPanelManager && CosmeticPanelManager->gameObject()->activeSelf())) FilterPanel->SetActive(true);
    if (EquipsPanel) EquipsPanel->SetActive(true);
    if (WeaponAbilitiesPanel) WeaponAbilitiesPanel->Deactivate();
    if (inspection.panel) inspection.panel->SetActive(false);
    if (inspectionWindow.stats) inspectionWindow.stats->Deactivate();
    if (inspectionWindow.picture) inspectionWindow.picture->Deactivate();
    if (inspectionWindow.description) inspectionWindow.description->Deactivate();
    if (inspectionWindow.buttons) inspectionWindow.buttons->Deactivate();
    if (hiddenStatManager) hiddenStatManager->HidePreivewText();
    if (pss) pss->HideNewItemText();
    if (lockImage) lockImage->gameObject()->SetActive(false);
    ClosePreview();
    // From here ToggleLockedAtItemLock does nothing until another stack is inspected.
    currentLookedAtItem.reset();
}

// The lock lives in three places: the stored stack, the remembered copy and the copies in the sub
// list. The first two are flipped and the third is rebuilt.
void ChangingRoomManager::ToggleLockedAtItemLock() {
    if (!currentLookedAtItem) return;
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    if (currentLookedAtIsEquipped) {
        const int slot = SlotOf(currentLookedAtItem->GetItem()->TypeOfItem);
        inventory->PlayerEquipment[static_cast<size_t>(slot)].ToggleLocked();
    } else {
        bool found = false;
        // The search uses the remembered copy before its own lock is flipped, so it still
        // describes the stack as it was inspected.
        const size_t at = inventory->Search(*currentLookedAtItem, found);
        if (found) inventory->PlayerInventory[at].ToggleLocked();
    }
    currentLookedAtItem->ToggleLocked();
    ShowLockIcon(currentLookedAtItem->GetLocked());
    RebuildSubList();
}

void ChangingRoomManager::FeedHiddenStatTotals() {
    if (!hiddenStatManager) return;
    std::array<float, HIDDEN_STAT_COUNT> totals{};
    // Several pieces can carry the same stat and are added up: 5 and 3 become 8. A stat number
    // outside the array is skipped; a negative one turns into a huge index and fails the same
    // test.
    for (const HiddenStatData& h : equipmentHiddenStats)
        if (static_cast<size_t>(h.Stat) < totals.size()) totals[static_cast<size_t>(h.Stat)] += h.HiddenStatValue;
    hiddenStatManager->SetPlayerEquipmentHiddenStats(totals);
}

void ChangingRoomManager::ToggleStatPage(bool toggle) {
    // The new state depends on what is showing: true swaps the stat panel for the other one, and
    // true again brings it back. False shows the stat panel in either case, which is how OnEnable
    // resets the page.
    const bool statShowing = StatPanel && StatPanel->activeSelf();
    const bool comingSoon = toggle && statShowing;
    if (StatPanel) StatPanel->SetActive(!comingSoon);
    if (HiddenStatPanelComingSoon) HiddenStatPanelComingSoon->SetActive(comingSoon);
}

void ChangingRoomManager::StartXPBar() {
    if (!XPLoadingAnimation) return;
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    const int level = inventory->GetPlayerLevel();
    const int64_t xp = inventory->GetPlayerXP();
    const auto& table = LevelXPValues::XPValues();
    // Once the level reaches the table's size there is no next entry to subtract from, so need
    // stays 0 and the bar is told it is at the maximum.
    const bool atMax = level >= static_cast<int>(table.size());
    int64_t need = 0;
    if (!atMax && level >= 1) {
        // The table is cumulative, so a level's need is a difference: at level 1 it is table[1] -
        // table[0].
        need = table[static_cast<size_t>(level)] - table[static_cast<size_t>(level - 1)];
        // A record that holds a level's whole need (an interrupted level-up) stops one short.
        if (need - xp <= 0) inventory->SetPlayerXP(need - 1);
    }
    // The bar is first put at 0 for this level, and the coroutine later moves it to the real
    // amount.
    XPLoadingAnimation->StartXPMovementAnimation(level, 0, need, atMax);
    StartCoroutine(AnimateXPWhenVisible(level, inventory->GetPlayerXP(), need, atMax));
}

engine::Routine ChangingRoomManager::AnimateXPWhenVisible(int level, int64_t xp, int64_t need, bool atMax) {
    while (XPLoadingAnimation && !XPLoadingAnimation->gameObject()->activeInHierarchy()) co_await engine::NextFrame{};
    // One more frame after the bar becomes visible lets its zero state be drawn before the
    // movement starts. The bar is tested again because it may have gone during the wait.
    co_await engine::NextFrame{};
    if (XPLoadingAnimation) XPLoadingAnimation->StartXPMovementAnimation(level, xp, need, atMax);
}

}  // namespace game
