#pragma once
// The records of the player files: PLAYER_SAVE_DATA, INVENTORY_SAVE_DATA and COSMETIC_UNLOCK_DATA
// (the potions' record is PotionSaveData).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/AllGameConstants.h"
#include "game/golf/abilities/BallAbilityData.h"
#include "game/items/CosmeticCreatorSaveLoad.h"
#include "game/items/ItemSaveData.h"
#include "game/persistence/JsonRecord.h"

// An absent cosmetic entry is written as null and a null reads as absent.
template <>
struct nlohmann::adl_serializer<std::optional<game::ItemSaveData>> {
    template <class BasicJson>
    static void to_json(BasicJson& j, const std::optional<game::ItemSaveData>& row) {
        if (row)
            j = *row;
        else
            j = nullptr;
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, std::optional<game::ItemSaveData>& row) {
        if (j.is_null())
            row.reset();
        else
            row = j.template get<game::ItemSaveData>();
    }
};

namespace game {

/// The reward codes already redeemed, exactly as typed.
struct ActivatedRewards {
    std::vector<std::string> usedRewards;
};
SAVE_RECORD_JSON(ActivatedRewards, usedRewards)

inline constexpr int BALL_ABILITY_LOADOUTS = 3;

struct PlayerSaveLoad {
    int playerLevel = 1;
    int64_t playerXP = 0;
    int64_t playerGold = 0;
    int64_t playerHardCurrency = 0;
    int64_t playerBallAbilityTokens = 0;
    std::vector<BallAbilityData> ballAbilityData = std::vector<BallAbilityData>(BALL_ABILITY_LOADOUTS);
    std::string playerUserID;
    std::string saveGUID;
    bool showCosmetics = true;
    bool isChangingRoomSort = false;
    std::string currentAppVersion = AllGameConstants::VERSION_NUMBER;
    std::vector<ItemSaveData> PlayerEquips;
    /// Per slot the cosmetic look; none (or a row of level -1) for no look.
    std::vector<std::optional<ItemSaveData>> PlayerCosmetics =
        std::vector<std::optional<ItemSaveData>>(AllGameConstants::NUMBER_OF_EQUIP_SLOTS);
    CosmeticCreatorSaveLoad PlayerBodyCosmetics;
    ActivatedRewards UsedRewardCodes;
    /// The game-service account identifier at the last signed-in save; display names are not
    /// unique, so the account check compares this when it is present. Older records lack it.
    std::string playerAccountID;
};
SAVE_RECORD_JSON(PlayerSaveLoad, playerLevel, playerXP, playerGold, playerHardCurrency, playerBallAbilityTokens,
                 ballAbilityData, playerUserID, saveGUID, showCosmetics, isChangingRoomSort, currentAppVersion,
                 PlayerEquips, PlayerCosmetics, PlayerBodyCosmetics, UsedRewardCodes, playerAccountID)

struct PlayerInventoySaveLoad {
    std::vector<ItemSaveData> PlayerInventory;
};
SAVE_RECORD_JSON(PlayerInventoySaveLoad, PlayerInventory)

struct UnlockedItemTypes {
    std::vector<bool> ItemsUnlockedByItemType;
};
SAVE_RECORD_JSON(UnlockedItemTypes, ItemsUnlockedByItemType)

struct UnlockedItemRarities {
    std::vector<UnlockedItemTypes> ItemsUnlockedByRarity;
};
SAVE_RECORD_JSON(UnlockedItemRarities, ItemsUnlockedByRarity)

struct UnlockedItemSaveLoad {
    /// A fresh record: 8 rarities of 12 empty type lists.
    std::vector<UnlockedItemRarities> ItemsUnlocked = std::vector<UnlockedItemRarities>(
        AllGameConstants::NUMBER_OF_RARITIES,
        UnlockedItemRarities{std::vector<UnlockedItemTypes>(AllGameConstants::NUMBER_OF_ALL_EQUIPPABLE_ITEMS)});
};
SAVE_RECORD_JSON(UnlockedItemSaveLoad, ItemsUnlocked)

}  // namespace game
