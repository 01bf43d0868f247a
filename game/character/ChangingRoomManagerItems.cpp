// Moving stacks in the changing room: equipping into a slot, unequipping back into the sorted
// inventory, and using consumables.
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/character/ChangingRoomManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/PlayerAssetLooks.h"
#include "game/character/PlayerStatsSetting.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/core/AllGameConstants.h"
#include "game/items/Consumable.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/items/ui/HiddenStatDescriptionManager.h"
#include "game/live/EnergyManager.h"
#include "game/character/ConsumableUseHost.h"
#include "game/live/PotionBonusManager.h"

namespace game {

namespace {

// An item whose CourseDropLocation is NONE counts as no item at all: EquipItem does not return
// such a stack to the inventory, and UnequipItem refuses to take it off.
bool IsRealItem(const ItemDataHolder& stack) {
    return stack.GetItem() && stack.GetItem()->CourseDropLocation != CourseDropLocation::NONE;
}

// These types become running bonuses in UseConsumableCallback. A new boost type has to be listed
// here too, or the callback would take it from the stack without adding a bonus.
bool IsBoostPotion(ConsumableType t) {
    return t == ConsumableType::GOLD_BOOST || t == ConsumableType::XP_BOOST || t == ConsumableType::ITEM_FIND_BOOST ||
           t == ConsumableType::ITEM_RARITY_BOOST || t == ConsumableType::BATTLE_SPEED_BOOST;
}

}  // namespace

// Draws both figures from the player object, so whatever changes the player's items or looks has
// to do so before calling this. Cosmetics are drawn or left out by the inventory's switch.
void ChangingRoomManager::RedrawFigures() {
    if (!player) return;
    const bool cosmetics = PlayerInventoryManager::Instance()->GetShowCosmetics();
    for (FriendlySpriteLayering* figure : {fsl.get(), fslOverlay.get()})
        if (figure) figure->InitFriendlyBody(player, true, cosmetics, false);
}

void ChangingRoomManager::KeepLooks() {
    if (player) KeepPlayerLooks(*player, *PlayerInventoryManager::Instance());
}

// Acts on the inspected stack. Despite its name, a true equip takes off what the slot holds; false
// opens the consumable dialog or puts the stack on, depending on its type. Other types change
// nothing, but the panel still closes.
void ChangingRoomManager::InteractWithItem(bool equip) {
    if (!currentLookedAtItem || !currentLookedAtItem->GetItem()) return;
    // A copy, so the steps below keep a valid stack whatever happens to currentLookedAtItem
    // meanwhile.
    const ItemDataHolder stack = *currentLookedAtItem;
    const int slot = SlotOf(stack.GetItem()->TypeOfItem);
    if (equip) {
        UnequipItem(PlayerInventoryManager::Instance()->PlayerEquipment[static_cast<size_t>(slot)], slot);
    } else if (stack.GetItem()->TypeOfItem == ItemType::CONSUMABLE) {
        if (auto* host = ConsumablePopUpManager.get()) host->SetNewConsumableUI(stack);
        else engine::Debug::LogWarning("Warning: the changing room has no consumable dialogs");
    } else if (IsEquipmentType(stack.GetItem()->TypeOfItem)) {
        EquipItem(stack, slot);
    }
    CartTakesPlayerLooks();
    CancelButton();
}

// Moves one piece from an inventory stack into a slot and sends the slot's old content back. The
// inventory, slot picture, stat panel, hidden stats, player and figures are brought up to date in
// that order, and nothing is touched when the slot is out of range or the stack cannot be found.
void ChangingRoomManager::EquipItem(const ItemDataHolder& stack, int slot) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    if (slot < 0 || static_cast<size_t>(slot) >= inventory->PlayerEquipment.size()) return;
    bool found = false;
    const size_t at = inventory->Search(stack, found);
    if (!found) {
        engine::Debug::LogWarning("Warning: the stack to equip is not in the inventory");
        return;
    }
    SoundManager::Instance()->PlaySoundEffect(SoundEffectID::EQUIP_ITEM, engine::Vector3{});
    // Both stacks are copied before anything moves: the slot is overwritten below, and erasing the
    // stack makes the index useless for reading it.
    const ItemDataHolder previous = inventory->PlayerEquipment[static_cast<size_t>(slot)];
    ItemDataHolder equipped = inventory->PlayerInventory[at];
    // One piece leaves the stack: a stack of 3 stays as 2, while a stack of 1 is erased so that no
    // empty stack is left behind. The worn copy gets a count of 1 either way.
    if (inventory->PlayerInventory[at].GetCount() >= 2) inventory->PlayerInventory[at].DecCount();
    else inventory->EraseStack(at);
    equipped.SetCount(1);
    equipped.SetEquipped(true);
    equipped.CalculateTotalStats();
    inventory->PlayerEquipment[static_cast<size_t>(slot)] = equipped;
    if (static_cast<size_t>(slot) < equipmentUIList.size() && equipmentUIList[static_cast<size_t>(slot)])
        equipmentUIList[static_cast<size_t>(slot)]->SetNewEquipment(equipped, true);
    if (pss) {
        pss->UnEquipItem(previous);
        pss->EquipItem(equipped);
    }
    // The hidden-stat list counts set pieces on the player: the old stack leaves while still worn.
    if (hiddenStatManager && IsRealItem(previous)) hiddenStatManager->UnequipItem(previous);
    // The new item has to be on the player before the hidden-stat list takes it in, and before
    // KeepLooks and RedrawFigures, which both work from the player.
    if (player) player->SetNewItem(dynamic_cast<EquippableItems*>(equipped.GetItem()));
    if (hiddenStatManager) hiddenStatManager->EquipItem(equipped);
    KeepLooks();
    RedrawFigures();
    OverwriteCosmetics(false);
    // InsertItemBackToInventory searches afresh, so the erase above cannot mislead it, and it
    // rebuilds the filtered list itself. With nothing to return, the rebuild is called directly.
    if (IsRealItem(previous)) InsertItemBackToInventory(previous);
    else RebuildSubList();
    inventory->CheckEquipmentAchievement();
}

// Takes a worn stack off and fills the slot with its entry from EmptyItems, so a slot holds a
// placeholder and not a null item. A slot that already holds a placeholder is left as it is.
void ChangingRoomManager::UnequipItem(const ItemDataHolder& stack, int slot) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    const auto& empty = ItemReferenceManager::Instance()->EmptyItems;
    if (slot < 0 || static_cast<size_t>(slot) >= inventory->PlayerEquipment.size() || static_cast<size_t>(slot) >= empty.size()) return;
    if (!IsRealItem(stack)) return;
    // The caller may pass a reference to the slot itself, which is overwritten with the
    // placeholder further down.
    const ItemDataHolder taken = stack;
    if (player) player->SetNewItem(empty[static_cast<size_t>(slot)]);
    if (hiddenStatManager) hiddenStatManager->UnequipItem(taken);
    KeepLooks();
    RedrawFigures();
    if (pss) pss->UnEquipItem(taken);
    InsertItemBackToInventory(taken);
    ItemDataHolder placeholder(empty[static_cast<size_t>(slot)], 1, true, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
    inventory->PlayerEquipment[static_cast<size_t>(slot)] = placeholder;
    if (static_cast<size_t>(slot) < equipmentUIList.size() && equipmentUIList[static_cast<size_t>(slot)])
        equipmentUIList[static_cast<size_t>(slot)]->SetNewEquipment(placeholder, true);
    RefreshCells();
    if (slot == AllGameConstants::GOLFCART && cartCosmetics)
        cartCosmetics->SetNewPreviewCartData(PreviewCartCosmetics::LookOf(empty[static_cast<size_t>(slot)]));
}

// Search gives the index of a matching stack or, when there is none, the place to insert at, which
// keeps the inventory sorted. A piece returning to a matching stack of 2 makes it 3, and the
// piece's lock state is handed on to that stack.
void ChangingRoomManager::InsertItemBackToInventory(const ItemDataHolder& item) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    bool found = false;
    const size_t at = inventory->Search(item, found);
    if (found) {
        inventory->PlayerInventory[at].IncByAmount(item.GetCount());
        inventory->PlayerInventory[at].SetLockedWhenUnequip(item.GetLocked());
    } else {
        ItemDataHolder back = item;
        // The worn copy carries the equipped flag, which must not follow it into the inventory.
        back.SetEquipped(false);
        inventory->InsertStack(at, back);
    }
    RebuildSubList();
}

bool ChangingRoomManager::OffersUse(const Item* item) {
    // The cast gives null both for a null item and for one that is not a consumable, so neither
    // offers a Use button.
    const auto* consumable = dynamic_cast<const Consumable*>(item);
    if (!consumable) return false;
    const ConsumableType t = consumable->consumableType;
    return t != ConsumableType::HEALTH && t != ConsumableType::MANA && t != ConsumableType::RESET_ABILITY_TOKENS;
}

// Applies the effect of a used consumable and then takes the amount from its stack. An amt of -1
// means that nothing is used, so it leaves everything as it was.
void ChangingRoomManager::UseConsumableCallback(const ItemDataHolder& item, int64_t amt) {
    const auto* consumable = dynamic_cast<const Consumable*>(item.GetItem());
    if (!consumable || amt == -1) return;
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    bool found = false;
    // The stack is looked up again because the inventory may have changed while the dialog was
    // open; if it is gone, no effect is applied.
    const size_t at = inventory->Search(item, found);
    if (!found) return;
    SoundManager::Instance()->PlaySoundEffect(SoundEffectID::POTION_DRINK, engine::Vector3{});
    const ConsumableType type = consumable->consumableType;
    if (IsBoostPotion(type)) {
        PotionConsumable potion;
        potion.hiddenIndex = consumable->hiddenIndex;
        potion.consumableType = type;
        potion.PotionEffectiveness = consumable->PotionEffectiveness;
        potion.PotionHourDuration = consumable->PotionHourDuration;
        potion.PotionMinuteDuration = consumable->PotionMinuteDuration;
        PotionBonusManager::Instance()->AddNewBonus(potion);
    } else if (type == ConsumableType::ENERGY_INCREASE) {
        // The effectiveness is cut toward zero, so 7.9 adds 7 energy.
        EnergyManager::Instance()->AddEnergy(static_cast<int>(std::trunc(consumable->PotionEffectiveness)));
    } else if (type == ConsumableType::RESET_STAT_POINTS || type == ConsumableType::STAT_POINT) {
        if (pss) pss->SetNewPlayerStats(player);
    } else if (type == ConsumableType::BALL_ABILITY_TOKEN) {
        inventory->IncreasePlayerAbilityTokens(amt);
    } else if (type == ConsumableType::RESET_CHARACTER_COSMETIC) {
        // The creator redraws the room's figure; the player seated in the cart picture is ours.
        CartTakesPlayerLooks();
    }
    engine::Debug::Log("Successfully used the consumable: " + consumable->ItemName + " and used amount: " + std::to_string(amt));
    // Using 2 of 5 leaves 3; using 5 of 5 erases the stack. An amount above the count erases it
    // too, so the count cannot drop below zero.
    if (amt >= inventory->PlayerInventory[at].GetCount()) inventory->EraseStack(at);
    else inventory->PlayerInventory[at].DecByAmount(amt);
    RebuildSubList();
}

}  // namespace game
