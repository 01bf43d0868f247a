#pragma once
// The item catalogue: the registry through which save files, loot, rewards and shops turn a stored
// identity back into a definition. Equipment is identified by (rarity, type, index), materials and
// consumables by their list index. It also holds the per-tier stat tables, the empty-slot
// placeholders, the starting equipment and the definitions that stand for currencies.
//
// The lists are designer data: a scene may set them before the catalogue wakes; otherwise it takes
// the shared content catalogue (content/items).
#include <array>
#include <vector>

#include "game/battle/FriendlyObject.h"
#include "game/progression/Stats.h"
#include "game/core/Singleton.h"
#include "game/items/Item.h"
#include "game/items/ItemStatTables.h"
#include "game/items/PlayerSaveRecords.h"

namespace game {

class ItemDataHolder;
struct ItemSaveData;
class ItemCatalogueContent;
class MasterShopTradeItemSO;

struct ItemTypeList {
    std::vector<EquippableItems*> ItemList;
};

/// One rarity's equipment: a list per equipment type, in ItemType order.
struct ItemManagerObject {
    std::string id;
    std::vector<ItemTypeList> ItemTypes = std::vector<ItemTypeList>(EQUIPMENT_TYPE_COUNT);
    /// Gives unset indexes their position and logs those that differ; true when none differed.
    bool ValidateIndexes(int rarity);
};

class ItemReferenceManager : public Singleton<ItemReferenceManager> {
public:
    /// One entry per rarity, in Rarities order.
    std::vector<ItemManagerObject> AllGameItemsByRarityThenType;
    /// Indexed by tier.
    std::vector<ProShopItemData> ProShopData;
    /// One placeholder per equipment slot, in slot order, location NONE.
    std::vector<EquippableItems*> EmptyItems;
    /// The hair and beard styles a body look indexes.
    std::vector<const FriendlyBodyObject*> HairObjects;
    std::vector<const FriendlyBodyObject*> BeardObjects;
    EquippableItems* PlayerStartingWeapon = nullptr;
    EquippableItems* PlayerStartingBodyArmor = nullptr;
    std::vector<Item*> AllGameMaterials;
    std::vector<Item*> AllGameConsumables;
    std::array<ItemType, 2> NoneEquippableItems{ItemType::MATERIAL, ItemType::CONSUMABLE};
    Item* GoldReference = nullptr;
    Item* HardCurrencyReference = nullptr;
    Item* EnergyReference = nullptr;
    Item* StatPointReference = nullptr;
    Item* UnlockStartAtBackNine = nullptr;
    Item* UnlockJustBattleMode = nullptr;
    Item* UnlockJustGolfMode = nullptr;
    std::array<Item*, 2> NormalCourseUnlock{};
    std::array<Item*, 2> HardcoreCourseUnlock{};
    /// The master shop's offers that the server's limited offers index (the shop fills them from
    /// its own content when a scene set none).
    std::vector<MasterShopTradeItemSO*> AllGameColossalPotionsTrades;
    std::vector<MasterShopTradeItemSO*> AllGameItemChests;

    /// Fills the lists from a content catalogue (what Awake does when the scene set none).
    void UseContent(const ItemCatalogueContent& content);
    /// Takes the shared content catalogue when no scene set the lists. The player files load in
    /// the save manager's wake-up, which comes before this manager's own, and need it then.
    void EnsureContent();

    /// The equipment definition at (rarity, type, index); none for an identity outside the lists.
    EquippableItems* GetItem(int rarity, int itemType, int index) const;
    /// The definition a stored identity names: materials and consumables by list index, other types
    /// by GetItem; none (with a warning naming the identity) when the catalogue has no such item.
    Item* FindStoredItem(int rarity, int itemType, int index) const;
    const std::vector<EquippableItems*>& GetItemsByRarityAndType(int rarity, int itemType) const;
    int GetRaritySize() const { return static_cast<int>(AllGameItemsByRarityThenType.size()); }
    int GetItemTypeListSize(int itemType) const;
    bool IsEquippable(ItemType type) const;
    /// A uniform pick among the LEGENDARY, MYTHIC, SET and COSMETIC definitions of a type; none
    /// when the type has none.
    EquippableItems* GetRandomItem(ItemType type) const;

    /// The tier gains of a stack (its rarity in its tier's record); none when the tables lack them.
    const LevelUpStatGains* GainsOf(const ItemDataHolder& stack) const;
    Stats GetItemStats(const ItemDataHolder& stack) const;
    Stats GetItemStatUpgrade(const ItemDataHolder& stack, ItemBuildPaths path, int level) const;
    int GetItemTotalStats(const ItemDataHolder& stack, int level) const;

    UnlockedItemSaveLoad SavePlayerSeenItemData() const;
    void LoadPlayerSeenItemData(UnlockedItemSaveLoad record);
    void CreateInstace() const {}
    void ValidateMaterialIndexes();
    void ValidateConsumableIndex();

protected:
    void Awake() override;
};

}  // namespace game
