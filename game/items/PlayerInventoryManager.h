#pragma once
// The single owner of the player's lasting belongings in a scene: gold, gems, ball-ability tokens,
// XP and level, the eight equipment slots and the inventory of owned stacks, kept sorted so that
// equal stacks merge. Every other part of the game changes currencies and items through it.
//
// Currencies have no floor: spending subtracts what it is given, and callers test HasEnoughGold or
// HasEnoughHardCurrency first (true when the balance equals the price).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/PotionData.h"
#include "game/progression/Stats.h"
#include "game/core/HiddenInt.h"
#include "game/core/HiddenLong.h"
#include "game/core/Singleton.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/progression/PlayerStatManager.h"
#include "game/progression/SaveAccountSource.h"

namespace engine {
class Text;
}

namespace game {

class Item;

class PlayerInventoryManager : public Singleton<PlayerInventoryManager>, public SaveAccountSource {
public:
    /// The screens that sort the inventory in their own order.
    enum class InventoryScreen { OTHER, CHANGING_ROOM, PRO_SHOP };

    HiddenLong PlayerGold = 0;
    HiddenLong PlayerHardCurrency = 0;
    HiddenLong PlayerBallAbilityTokens = 0;
    engine::Ref<engine::Text> GoldText;
    engine::Ref<engine::Text> GemText;
    engine::Ref<engine::Text> PlayerLevelText;
    HiddenLong PlayerXP = 0;
    HiddenInt PlayerLevel = 1;
    bool showCosmetics = false;
    /// true: PlayerInventory is in InventorySort; false: ProShopSort.
    bool isChangingRoomSort = false;
    /// Items were added or removed since an inventory screen last asked to re-sort.
    bool addItemOutsideOfMainUI = false;
    std::string userID;
    /// The account identifier that goes with `userID`.
    std::string userAccountID;
    std::string dataGUID;
    std::vector<ItemDataHolder> PlayerEquipment = std::vector<ItemDataHolder>(AllGameConstants::NUMBER_OF_EQUIP_SLOTS);
    std::vector<ItemDataHolder> PlayerInventory;
    CosmeticCreatorSaveLoad PlayerCosmeticData;
    std::vector<PotionData> PlayerPotions;
    /// The inventory stack of each material the player has, by definition.
    std::map<const Item*, size_t> MaterialDictionary;
    /// The ball-ability loadouts and redeemed codes of the player record, kept for the screens
    /// that own them so a save writes back what was loaded.
    std::vector<BallAbilityData> ballAbilityData = std::vector<BallAbilityData>(BALL_ABILITY_LOADOUTS);
    ActivatedRewards usedRewardCodes;
    /// Per slot the cosmetic look drawn over the equipment; none for no look.
    std::vector<Item*> PlayerCosmetics = std::vector<Item*>(AllGameConstants::NUMBER_OF_EQUIP_SLOTS, nullptr);

    int64_t GetGold() const { return PlayerGold; }
    void SetGold(int64_t value);
    void IncreaseGold(int64_t amount);
    void DecreaseGold(int64_t amount);
    bool HasEnoughGold(int64_t amount) const { return GetGold() >= amount; }
    int64_t GetPlayerHardCurrency() const { return PlayerHardCurrency; }
    void IncreaseHardCurrency(int64_t amount);
    void DecreasedHardCurrency(int64_t amount);
    bool HasEnoughHardCurrency(int64_t amount) const { return GetPlayerHardCurrency() >= amount; }
    int64_t GetAbilityTokens() const { return PlayerBallAbilityTokens; }
    void IncreasePlayerAbilityTokens(int64_t amount);
    void IncreasePlayerAbilityTokensInt(int amount) { IncreasePlayerAbilityTokens(amount); }
    int64_t GetPlayerXP() const { return PlayerXP; }
    void SetPlayerXP(int64_t xp) { PlayerXP = xp; }
    int GetPlayerLevel() const { return PlayerLevel; }
    void SetPlayerLevel(int level) { PlayerLevel = level; }
    void SetLevelUI(int level);
    bool GetShowCosmetics() const { return showCosmetics; }
    void ToggleShowCosmetics() { showCosmetics = !showCosmetics; }
    const std::string& GetUserID() const override { return userID; }
    void SetUserID(std::string id) { userID = std::move(id); }
    const std::string& GetUserAccountID() const override { return userAccountID; }
    void SetUserAccountID(std::string id) { userAccountID = std::move(id); }
    const std::string& GetDataGUID() const { return dataGUID; }
    void UpdateGoldUI();
    void UpdateGemsUI();
    void UpdateLevelUI();

    /// Adds a stack to the inventory, merging it into an equal stack.
    void AddNewItem(const ItemDataHolder& stack);
    /// Takes the stack's count out of the equal inventory stack; the stack goes at 0 or below.
    void RemoveItem(const ItemDataHolder& stack);
    int64_t GetItemCount(const ItemDataHolder& stack) const;
    /// Brings home the items found during a course run.
    void LoadInNewPlayerItems(const std::vector<ItemDataSaveLoad>& rows);
    /// Whether the asking screen must rebuild and re-sort its inventory view.
    bool PlayerInventoryMarkedForResort(const void* screen, InventoryScreen kind);
    Stats GetPlayerItemStats() const;
    /// What the equipped stat-bearing items bring to the player's stats (placeholders and items
    /// without a total bring nothing).
    EquipmentStatTotals GetEquipmentStatTotals();
    void CheckEquipmentAchievement() const;
    /// The inventory stack of a material, or none.
    ItemDataHolder* FindMaterialStack(const Item* material);
    /// Drops the material entry of a stack that a charge emptied.
    void ForgetMaterial(const Item* material);
    /// Sorts PlayerInventory in the given order and makes it the current one.
    void SortInventory(bool changingRoomSort);
    /// Puts a stack at a position the caller found by the current order; the material map follows.
    void InsertStackAt(size_t position, ItemDataHolder stack) { InsertAt(position, std::move(stack)); }
    /// Takes the stack at a position out of the inventory; the material map follows.
    void RemoveStackAt(size_t position);

    /// Puts a stack at a position of the sorted inventory, or takes one out, as a screen that keeps
    /// the order itself does (no re-sort is asked of the other screens).
    void InsertStack(size_t position, ItemDataHolder stack) { InsertAt(position, std::move(stack)); }
    void EraseStack(size_t position);
    /// Position of a stack equal to `stack` under the current order (found), or where it would go.
    size_t Search(const ItemDataHolder& stack, bool& found) const;

    // The player files.
    void LoadInPlayerData(const PlayerSaveLoad& record);
    void LoadPlayerInventory(const PlayerInventoySaveLoad& record);
    void LoadInPotionData(const PotionSaveData& record);
    PlayerSaveLoad SavePlayerData() const;
    PlayerInventoySaveLoad SavePlayerInventory();
    PotionSaveData SavePotionData() const;
    PlayerSaveLoad ResetPlayerDataForSoftReset() const;
    /// A fresh player record: eight placeholder slot rows when the catalogue has them.
    static PlayerSaveLoad FreshPlayerRecord();
    /// The record of a player with nothing saved yet: the starting weapon and body armour (both
    /// marked seen) and a new save identifier.
    static PlayerSaveLoad NewPlayerRecord();

protected:
    void Awake() override;

private:
    /// Every slot equipped and holding a definition (its placeholder when empty), totals computed.
    void CompleteSlots();
    int Compare(const ItemDataHolder& x, const ItemDataHolder& y) const;
    void InsertAt(size_t position, ItemDataHolder stack);
    void ReindexMaterials();
    const void* lastSingletonCall = nullptr;
};

/// A new identifier in its usual 36-character text form.
std::string NewGuidText();

}  // namespace game
