// The player files into and out of the inventory manager.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/items/Consumable.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"

namespace game {

namespace {

// The count is set here and not left to FromDefinition, so a starting item's row stands for
// exactly one worn unit.
ItemSaveData StartingRow(const EquippableItems* item) {
    ItemSaveData row = ItemSaveData::FromDefinition(*item);
    row.itemCount = 1;
    return row;
}

}  // namespace

// Gives one row per entry of EmptyItems, in the same order. A null placeholder still gets a
// default row, because skipping it would shift every later slot down by one. The length follows
// the catalogue and not the slot count, so the callers resize the list before they index it.
PlayerSaveLoad PlayerInventoryManager::FreshPlayerRecord() {
    PlayerSaveLoad record;
    for (const EquippableItems* placeholder : ItemReferenceManager::Instance()->EmptyItems)
        record.PlayerEquips.push_back(placeholder ? ItemSaveData::FromDefinition(*placeholder) : ItemSaveData{});
    return record;
}

PlayerSaveLoad PlayerInventoryManager::NewPlayerRecord() {
    ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    PlayerSaveLoad record = FreshPlayerRecord();
    // Only ever lengthens the list: a catalogue with few placeholders still leaves room for the
    // two indexed writes below, and extra rows are not cut off.
    record.PlayerEquips.resize(std::max<size_t>(record.PlayerEquips.size(), AllGameConstants::NUMBER_OF_EQUIP_SLOTS));
    if (EquippableItems* weapon = catalogue->PlayerStartingWeapon) {
        record.PlayerEquips[AllGameConstants::WEAPON_INDEX_POSITION] = StartingRow(weapon);
        // This marks the shared catalogue definition, not the record, so building a new record has
        // an effect outside its return value. The same holds for the armour and for the soft
        // reset, which calls this method.
        weapon->hasBeenDropped = true;
    }
    if (EquippableItems* armour = catalogue->PlayerStartingBodyArmor) {
        record.PlayerEquips[AllGameConstants::BODY_ARMOR_INDEX_POSITION] = StartingRow(armour);
        armour->hasBeenDropped = true;
    }
    record.saveGUID = NewGuidText();
    return record;
}

// Restores everything but the carried stacks, which LoadPlayerInventory and LoadInPotionData bring
// in. The slots are filled and completed first, and only then copied to the scene's player.
void PlayerInventoryManager::LoadInPlayerData(const PlayerSaveLoad& record) {
    PlayerXP = record.playerXP;
    PlayerLevel = record.playerLevel;
    PlayerGold = record.playerGold;
    showCosmetics = record.showCosmetics;
    isChangingRoomSort = record.isChangingRoomSort;
    PlayerHardCurrency = record.playerHardCurrency;
    PlayerBallAbilityTokens = record.playerBallAbilityTokens;
    userID = record.playerUserID;
    userAccountID = record.playerAccountID;
    // A record without an identifier gets one now, and SavePlayerData writes it back from
    // dataGUID.
    dataGUID = record.saveGUID.empty() ? NewGuidText() : record.saveGUID;
    ballAbilityData = record.ballAbilityData;
    // Forces exactly three loadouts: a record with one gains two default ones, and a record with
    // five loses its last two.
    ballAbilityData.resize(BALL_ABILITY_LOADOUTS);
    usedRewardCodes = record.UsedRewardCodes;

    ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    // Every writer writes eight rows of each; a shorter record leaves the missing slots empty.
    for (size_t i = 0; i < PlayerEquipment.size(); ++i) {
        PlayerEquipment[i] = i < record.PlayerEquips.size() ? ItemDataHolder(record.PlayerEquips[i], true) : ItemDataHolder{};
        PlayerCosmetics[i] = nullptr;
        if (i >= record.PlayerCosmetics.size() || !record.PlayerCosmetics[i]) continue;
        const ItemSaveData& look = *record.PlayerCosmetics[i];
        if (look.itemLevel == ItemSaveData::EMPTY_LEVEL) continue;
        // Location 0 means the look is the slot's own placeholder, picked by position: slot 2
        // takes EmptyItems[2]. Other looks are found by rarity, type and hidden index.
        PlayerCosmetics[i] = look.itemCourseLocation == 0 ? (i < catalogue->EmptyItems.size() ? catalogue->EmptyItems[i] : nullptr)
                                                          : catalogue->FindStoredItem(look.itemRarity, look.itemType, look.itemHiddenIndex);
    }
    PlayerCosmeticData = record.PlayerBodyCosmetics;
    CompleteSlots();
    // The player's asset wears what the record holds, so the screens that ask it (set pieces
    // worn, the drawn body) agree with the slots.
    if (PlayerObject* player = PlayerObject::InScene())
        for (size_t i = 0; i < PlayerEquipment.size(); ++i) {
            auto* item = dynamic_cast<EquippableItems*>(PlayerEquipment[i].GetItem());
            // SetNewItem ignores null, so an empty slot passes its placeholder; otherwise the
            // player would go on wearing the item from before the load.
            if (!item && i < catalogue->EmptyItems.size()) item = catalogue->EmptyItems[i];
            player->SetNewItem(item);
        }
    UpdateGoldUI();
    UpdateGemsUI();
}

// Replaces the whole inventory, so it has to run before LoadInPotionData: the clear would wipe the
// potion stacks inserted there.
void PlayerInventoryManager::LoadPlayerInventory(const PlayerInventoySaveLoad& record) {
    // Rows were saved in the order named by the saved isChangingRoomSort, so they are not re-sorted.
    PlayerInventory.clear();
    for (const ItemSaveData& row : record.PlayerInventory) {
        ItemDataHolder stack(row, false);
        if (!stack.GetItem()) {
            engine::Debug::LogWarning("Warning: an inventory row names no item of the catalogue and is skipped");
            continue;
        }
        PlayerInventory.push_back(std::move(stack));
    }
    // Runs once the list has its final length. With rows A, unknown, B, the stack of B sits at
    // index 1 and not 2.
    for (ItemDataHolder& stack : PlayerInventory) stack.CalculateTotalStats();
    ReindexMaterials();
}

// PlayerPotions takes the rows as they are, even those the loop skips for a zero count or a
// missing definition. They stay there until SavePlayerInventory rebuilds the list.
void PlayerInventoryManager::LoadInPotionData(const PotionSaveData& record) {
    PlayerPotions = record.Potions;
    ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    for (const PotionData& potion : record.Potions) {
        if (potion.numberOfPotion <= 0) continue;
        // A potion row holds no rarity, so the lookup uses rarity 0 with the consumable type, and
        // the hidden index alone tells potions apart.
        Item* definition = catalogue->FindStoredItem(0, static_cast<int>(ItemType::CONSUMABLE), potion.potionHiddenIndex);
        if (!definition) continue;
        ItemDataHolder stack(definition, potion.numberOfPotion, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
        bool found = false;
        // Search gives both the match and the place to insert, so the list must not change before
        // InsertAt. Rows of 3 and 2 for one potion end as one stack of 5.
        const size_t at = Search(stack, found);
        if (found) {
            // Two rows of one potion, or a potion left in the inventory file: the count is kept
            // rather than dropped.
            engine::Debug::LogError("Error: Potion is found in inventory before it's insert. This should NEVER happen!");
            PlayerInventory[at].IncByAmount(stack.GetCount());
            continue;
        }
        InsertAt(at, std::move(stack));
    }
}

PlayerSaveLoad PlayerInventoryManager::SavePlayerData() const {
    PlayerSaveLoad record = FreshPlayerRecord();
    record.playerXP = GetPlayerXP();
    record.playerLevel = GetPlayerLevel();
    record.playerGold = GetGold();
    record.playerBallAbilityTokens = GetAbilityTokens();
    record.showCosmetics = showCosmetics;
    record.isChangingRoomSort = isChangingRoomSort;
    record.playerHardCurrency = GetPlayerHardCurrency();
    record.playerUserID = userID;
    record.playerAccountID = userAccountID;
    record.saveGUID = dataGUID;
    record.UsedRewardCodes = usedRewardCodes;
    record.currentAppVersion = AllGameConstants::VERSION_NUMBER;
    record.ballAbilityData = ballAbilityData;
    record.PlayerBodyCosmetics = PlayerCosmeticData;
    // Both lists get exactly one row per slot, and the loop then overwrites all the placeholder
    // rows that FreshPlayerRecord put in.
    record.PlayerEquips.resize(PlayerEquipment.size());
    record.PlayerCosmetics.resize(PlayerEquipment.size());
    for (size_t i = 0; i < PlayerEquipment.size(); ++i) {
        record.PlayerEquips[i] = ItemSaveData::FromStack(PlayerEquipment[i]);
        const Item* look = PlayerCosmetics[i];
        // Only a look other than the equipped item is a cosmetic; rings and necklaces never have one.
        const bool hasLook = look && look != PlayerEquipment[i].GetItem() && i != static_cast<size_t>(AllGameConstants::RING) &&
                             i != static_cast<size_t>(AllGameConstants::NECKLACE);
        // A slot without a look gets an empty row instead of an absent entry; the loader reads
        // either as no look.
        record.PlayerCosmetics[i] = hasLook ? ItemSaveData::FromDefinition(*look) : ItemSaveData::Empty();
    }
    return record;
}

// Splits the stacks in two: potions refill PlayerPotions and the rest go into the returned record.
// Call it before SavePotionData, which only copies that list. With a sword and 3 units of potion
// 7, the record holds the sword and PlayerPotions holds (7, 3).
PlayerInventoySaveLoad PlayerInventoryManager::SavePlayerInventory() {
    PlayerInventoySaveLoad record;
    PlayerPotions.clear();
    for (const ItemDataHolder& stack : PlayerInventory) {
        const auto* consumable = dynamic_cast<const Consumable*>(stack.GetItem());
        if (consumable && consumable->isPotion) {
            if (stack.GetCount() > 0) PlayerPotions.emplace_back(consumable->hiddenIndex, stack.GetCount());
            // Stands outside the count check, so a potion stack of zero is written to neither
            // file.
            continue;
        }
        record.PlayerInventory.push_back(ItemSaveData::FromStack(stack));
    }
    return record;
}

PotionSaveData PlayerInventoryManager::SavePotionData() const { return PotionSaveData{PlayerPotions}; }

PlayerSaveLoad PlayerInventoryManager::ResetPlayerDataForSoftReset() const {
    PlayerSaveLoad record = NewPlayerRecord();
    record.playerGold = AllGameConstants::STARTING_GOLD;
    record.playerUserID = userID;
    record.playerAccountID = userAccountID;
    // Replaces the identifier NewPlayerRecord has just made, so the reset record still counts as
    // the same save. Level 1 and zero XP come from the record's defaults.
    record.saveGUID = dataGUID;
    record.currentAppVersion = AllGameConstants::VERSION_NUMBER;
    return record;
}

}  // namespace game
