// Upgrades and reforges: the pending purchase, its confirmation and the change of the item. An
// equipped item changes in place; one unit of an inventory stack is split off and changed.
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/AllGameConstants.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/shops/ProShopManager.h"
#include "game/shops/ProShopPrices.h"
#include "game/shops/ProShopReforgeItemPopUp.h"
#include "game/shops/ProShopUpgradeItemPopUp.h"

namespace game {

namespace {

// Accepts a whole decimal number from 0 to STEP_PATH_INDEX and nothing else: "3" passes, while an
// empty text, "3x" and "5" are logged and give nullopt.
std::optional<int> ReadPathIndex(const EventPayload& payload) {
    const std::string text = payload.value_or("");
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit, so the end check is what
    // rejects trailing text.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > ProShopManager::STEP_PATH_INDEX) {
        engine::Debug::LogError("Error: a pro-shop purchase named the unknown path \"" + text + "\"");
        return std::nullopt;
    }
    return value;
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// The stack must hold equipment at its own top level. Below MAX_ITEM_LEVEL the step needs a next
// rarity to move to; at that level it needs a tier to climb to, so tier 5 passes and tier 6 does
// not.
bool ProShopManager::HasStep(const ItemDataHolder& stack) {
    const auto* definition = dynamic_cast<const EquippableItems*>(stack.GetItem());
    // The cast also yields null for a stack with no item or with a material, so both have no step.
    if (!definition || stack.GetLevel() != stack.MaxLevel()) return false;
    if (stack.GetLevel() < AllGameConstants::MAX_ITEM_LEVEL) return definition->NextRarityInLine != nullptr;
    return stack.CourseIndex() + 1 <= LAST_TIER;
}

void ProShopManager::HandleUpgradeButtonClick() {
    if (lastItemRef && upgradeItemUI) upgradeItemUI->UpgradeNewItem(*lastItemRef);
}

void ProShopManager::HandleReforgeButtonClick() {
    if (lastItemRef && reforgeItemUI) reforgeItemUI->ReforgeNewItem(*lastItemRef);
}

void ProShopManager::UpgradeBeingPurchased(const EventPayload& eventData) {
    const auto index = ReadPathIndex(eventData);
    // An upgrade follows one of the paths 0 to 3; the step index is meaningful only for a reforge.
    if (!index || *index == STEP_PATH_INDEX) return;
    // Only remembered here: nothing changes or is charged until the confirmation calls
    // PurchaseUpgrade.
    lastUpgradePathIndex = *index;
    Show(ConfirmUpgradePurchaseUI, true);
}

void ProShopManager::ReforgeAttemptPurchase(const EventPayload& eventData) {
    const auto index = ReadPathIndex(eventData);
    if (!index) return;
    lastUpgradePathIndex = *index;
    Show(ConfirmReforgePurchaseUI, true);
}

void ProShopManager::CancelPurcahseUpgrade() { Show(ConfirmUpgradePurchaseUI, false); }

void ProShopManager::CancelReforge() { Show(ConfirmReforgePurchaseUI, false); }

void ProShopManager::PurchaseUpgrade() {
    if (!lastItemRef) {
        engine::Debug::LogError("Error: an upgrade was bought with no item chosen");
        return;
    }
    if (lastItemRef->GetEquipped()) UpgradeEquipmentItem();
    else UpgradeInventoryItem();
    // The change may have moved or removed the tapped stack, so the pointer is dropped. A second
    // confirmation then ends in the check above instead of buying again.
    lastItemRef = nullptr;
    SoundManager::Instance()->PlaySoundEffect(SoundEffectID::REFOREGE_UPGRADE_ITEM, engine::Vector3{});
    RefreshGrid();
    if (upgradeItemUI) upgradeItemUI->ExitUI();
    Show(ConfirmUpgradePurchaseUI, false);
    if (InventoryScroll) InventoryScroll->ShouldScroll();
}

void ProShopManager::UpgradeEquipmentItem() {
    ItemDataHolder& item = *lastItemRef;
    // The price is looked up and copied before LevelUp, so the charge is for the step being bought
    // and not for the one after it. With no price, nothing changes.
    const PurchaseCost* found = ProShopPrices::UpgradePrice(item);
    if (!found) return;
    const PurchaseCost price = *found;
    item.LevelUp(static_cast<ItemBuildPaths>(lastUpgradePathIndex));
    MoreItemsPopUpScript::Instance()->AddItemToList(item);
    // ShouldList takes the level into account, so the changed item may enter or leave the grid.
    RebuildLists();
    MoreItemsPopUpScript::Instance()->DisplayUI();
    RemoveMaterials(price);
}

void ProShopManager::UpgradeInventoryItem() {
    const PurchaseCost* found = ProShopPrices::UpgradePrice(*lastItemRef);
    if (!found) return;
    const PurchaseCost price = *found;
    ItemDataHolder copy(*lastItemRef);
    // Read before AlterAndUpdateItems, which may remove the stack this pointer refers to.
    const int64_t n = lastItemRef->GetCount();
    copy.LevelUp(static_cast<ItemBuildPaths>(lastUpgradePathIndex));
    // The copy starts with the whole stack's count, but only one unit is upgraded: a stack of 5
    // becomes 4 unchanged units and 1 upgraded one.
    copy.SetCount(1);
    AlterAndUpdateItems(copy, n == 1);
    RemoveMaterials(price);
}

void ProShopManager::PurchaseReforge() {
    if (!lastItemRef) {
        engine::Debug::LogError("Error: a reforge was bought with no item chosen");
        return;
    }
    if (lastItemRef->GetEquipped()) ReforgeEquipmentItem();
    else ReforgeInventoryItem();
    lastItemRef = nullptr;
    RefreshGrid();
    Show(ConfirmReforgePurchaseUI, false);
    SoundManager::Instance()->PlaySoundEffect(SoundEffectID::REFOREGE_UPGRADE_ITEM, engine::Vector3{});
    if (reforgeItemUI) reforgeItemUI->ExitUI();
    if (InventoryScroll) InventoryScroll->ShouldScroll();
}

// A path index below STEP_PATH_INDEX only switches the path and keeps the level. A step raises the
// rarity, or the prestige at MAX_ITEM_LEVEL, and restarts the item at level 0 on HEALTH_MAIN.
// False means the stack was left unchanged, and callers return before charging.
bool ProShopManager::ApplyReforge(ItemDataHolder& stack) {
    if (lastUpgradePathIndex != STEP_PATH_INDEX) {
        stack.SetPath(static_cast<ItemBuildPaths>(lastUpgradePathIndex));
        return true;
    }
    if (!HasStep(stack)) {
        engine::Debug::LogError("Error: a reforge step was bought for an item that has none");
        return false;
    }
    if (stack.GetLevel() == AllGameConstants::MAX_ITEM_LEVEL) {
        stack.IncPrestigeAmount();
    } else {
        // HasStep has already proved that the item is equipment and, below MAX_ITEM_LEVEL, that a
        // next rarity exists, so neither the cast nor the pointer is checked again.
        EquippableItems* next = static_cast<EquippableItems*>(stack.GetItem())->NextRarityInLine;
        // The flag sits on the shared item definition, not on this stack, and marks the new rarity
        // as obtained.
        next->hasBeenDropped = true;
        stack.SetItem(next);
    }
    stack.SetLevel(0);
    stack.SetPath(ItemBuildPaths::HEALTH_MAIN);
    // Comes last because the item or prestige, the level and the path must all be settled first.
    stack.CalculateTotalStats();
    return true;
}

void ProShopManager::ReforgeEquipmentItem() {
    ItemDataHolder& item = *lastItemRef;
    const PurchaseCost* found = ProShopPrices::ReforgePrice(item, lastUpgradePathIndex);
    if (!found) return;
    const PurchaseCost price = *found;
    if (!ApplyReforge(item)) return;
    MoreItemsPopUpScript::Instance()->AddItemToList(item);
    RebuildLists();
    RemoveMaterials(price);
    MoreItemsPopUpScript::Instance()->DisplayUI();
    RedrawPlayer(item);
}

void ProShopManager::ReforgeInventoryItem() {
    const PurchaseCost* found = ProShopPrices::ReforgePrice(*lastItemRef, lastUpgradePathIndex);
    if (!found) return;
    const PurchaseCost price = *found;
    ItemDataHolder copy(*lastItemRef);
    const int64_t n = lastItemRef->GetCount();
    copy.SetCount(1);
    // The step is tried on the copy, so a refusal leaves the owned stack untouched and unpaid.
    if (!ApplyReforge(copy)) return;
    AlterAndUpdateItems(copy, n == 1);
    RemoveMaterials(price);
}

// Replaces one unit of the tapped stack with the changed unit. If an equal stack exists, that one
// grows; otherwise a lone unit is taken out and put back at its new sorted place, and a unit from
// a larger stack becomes a stack of its own. isNotAStack tells that the old stack held exactly one
// unit.
void ProShopManager::AlterAndUpdateItems(const ItemDataHolder& tempDataHolder, bool isNotAStack) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    auto& stacks = inventory->PlayerInventory;
    ItemDataHolder* old = lastItemRef;
    // The index below comes from pointer subtraction, which is meaningful only for a pointer into
    // the inventory's own storage.
    if (!old || old < stacks.data() || old >= stacks.data() + stacks.size()) {
        engine::Debug::LogError("Error: the changed item is not in the inventory");
        return;
    }
    const size_t oldAt = static_cast<size_t>(old - stacks.data());
    MoreItemsPopUpScript::Instance()->AddItemToList(tempDataHolder);
    bool canStack = false;
    const int at = FindInsertionIndex(tempDataHolder, canStack);
    if (canStack) {
        ItemDataHolder& equal = stacks[static_cast<size_t>(at)];
        // The equal stack grows before the old one is removed, because the removal may shift it
        // and leave this reference on a neighbour.
        equal.IncCount();
        equal.SetLockedWhenUnequip(tempDataHolder.GetLocked());
        if (isNotAStack) inventory->RemoveStackAt(oldAt);
        else old->DecCount();
    } else if (isNotAStack) {
        inventory->RemoveStackAt(oldAt);
        bool unused = false;
        // Searched again because the removal shifts later stacks: with the old unit at 2 and a
        // place found at 6, the right place is now 5.
        const int place = FindInsertionIndex(tempDataHolder, unused);
        ItemDataHolder copy(tempDataHolder);
        copy.SetEquipped(false);
        copy.SetMarkForDeletion(false);
        inventory->InsertStackAt(static_cast<size_t>(place), std::move(copy));
    } else {
        // Must precede the insertion, which may move the stacks and leave `old` pointing
        // elsewhere.
        old->DecCount();
        InsertItemBackToInventory(tempDataHolder, false);
    }
    lastItemRef = nullptr;
    RebuildLists();
    MoreItemsPopUpScript::Instance()->DisplayUI();
}

void ProShopManager::RedrawPlayer(const ItemDataHolder& changed) {
    if (!fslOverlay) return;
    auto* player = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference);
    if (player) {
        // The body is drawn from the player's definition: it must wear what the slot now holds.
        auto* worn = dynamic_cast<EquippableItems*>(changed.GetItem());
        const auto& slots = PlayerInventoryManager::Instance()->PlayerEquipment;
        // `changed` must be the slot itself and not a copy, since its distance from the first slot
        // is the slot number.
        const size_t slot = static_cast<size_t>(&changed - slots.data());
        // Listed in the slot order of PlayerEquipment. The null entries hold the places of slots 4
        // and 5, which set no field here, so that Cart and Ball line up with 6 and 7.
        EquippableItems** drawn[] = {&player->EntityWeapon, &player->Helmet, &player->BodyArmor, &player->Gloves,
                                     nullptr,                nullptr,         &player->Cart,      &player->Ball};
        if (slot < std::size(drawn) && drawn[slot] && worn) *drawn[slot] = worn;
    }
    if (player)
        fslOverlay->InitFriendlyBody(player, true, PlayerInventoryManager::Instance()->GetShowCosmetics(), false);
}

}  // namespace game
