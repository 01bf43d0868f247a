/*
 * Resolves item definitions by rarity, type and index, and turns owned stacks into stats through
 * the tier tables. Awake fills the lists from the shared catalogue, which keeps ownership of the
 * definitions; the manager holds plain pointers to them. Stacks come back here for their
 * definition and their level gains. Lookups outside the tables give null or an empty list, so
 * callers must test the result. The seen flags are stored on the shared definitions themselves,
 * and saving or loading them goes by list position.
 */
#include "game/items/ItemReferenceManager.h"

#include "engine/core/Log.h"
#include "game/items/BodyPartShapes.h"
#include "game/core/ListExtensions.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/ItemDataHolder.h"

namespace game {

namespace {

// Lets GetItemsByRarityAndType return a reference even when there is no such list.
const std::vector<EquippableItems*> kNoItems;

bool InRange(int i, size_t size) { return i >= 0 && static_cast<size_t>(i) < size; }

// Makes each definition's hiddenIndex agree with its slot, which index lookups rely on. An index
// of -1 means unassigned and takes the slot number: in slot 2 it becomes 2, while a 5 there is
// reported and left alone. A definition listed twice fails at its second slot. Null slots are
// skipped but still count as positions, and checking goes on after an error so that every mismatch
// is reported.
template <class T>
bool ValidateList(std::vector<T*>& list, const std::function<void(const T&)>& onError) {
    bool ok = true;
    for (size_t j = 0; j < list.size(); ++j) {
        if (!list[j]) continue;
        if (list[j]->hiddenIndex == -1) list[j]->hiddenIndex = static_cast<int>(j);
        if (list[j]->hiddenIndex != static_cast<int>(j)) {
            onError(*list[j]);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool ItemManagerObject::ValidateIndexes(int rarity) {
    bool ok = true;
    // The call stands before "&& ok" so that each type is checked even after a failure; the other
    // way round, short-circuiting would leave later lists without assigned indexes.
    for (size_t type = 0; type < ItemTypes.size(); ++type)
        ok = ValidateList<EquippableItems>(ItemTypes[type].ItemList, [&](const EquippableItems& item) {
                 engine::Debug::LogError("Error: Unaligned item index for rarity " + std::to_string(rarity) + " of the type " +
                                         std::to_string(type) + " with the name of " + item.ItemName);
             }) && ok;
    if (ok)
        engine::Debug::Log("<color=green>Validation Complete! For rarity... </color>" + id);
    else
        engine::Debug::LogError("Validation failed for rarity... " + id);
    return ok;
}

// Only empty style lists are filled, so a second call adds no duplicates. The pointers refer to
// elements of the shared shapes, which must therefore stay in place.
void ItemReferenceManager::Awake() {
    // The styles are painted art, not item content, so a scene's own item lists keep them too.
    if (HairObjects.empty())
        for (const FriendlyBodyObject& h : BodyPartShapes::Shared().hair) HairObjects.push_back(&h);
    if (BeardObjects.empty())
        for (const FriendlyBodyObject& b : BodyPartShapes::Shared().beard) BeardObjects.push_back(&b);
    EnsureContent();
}

void ItemReferenceManager::EnsureContent() {
    // A filled rarity table counts as loaded content, so a manager with its own table keeps all
    // its other lists as well, even empty ones. If the catalogue does not load, the table stays
    // empty and a later call tries again.
    if (!AllGameItemsByRarityThenType.empty()) return;
    if (const ItemCatalogueContent* content = ItemCatalogueContent::Shared()) UseContent(*content);
}

// Replaces the current references and tier tables wholesale, so list references and gains pointers
// handed out earlier must not be used afterwards.
void ItemReferenceManager::UseContent(const ItemCatalogueContent& content) {
    AllGameItemsByRarityThenType = content.byRarity;
    ProShopData = content.tiers;
    EmptyItems = content.emptyItems;
    PlayerStartingWeapon = content.startingWeapon;
    PlayerStartingBodyArmor = content.startingBodyArmor;
    AllGameMaterials = content.materials;
    AllGameConsumables = content.consumables;
    GoldReference = content.gold;
    HardCurrencyReference = content.gems;
    EnergyReference = content.energy;
    StatPointReference = content.statPoint;
    UnlockStartAtBackNine = content.unlockBackNine;
    UnlockJustBattleMode = content.unlockJustBattle;
    UnlockJustGolfMode = content.unlockJustGolf;
    // Both unlock arrays have two slots. A content list with one entry fills slot 0 and nulls slot
    // 1; entries past the second are ignored.
    for (size_t i = 0; i < 2; ++i) {
        NormalCourseUnlock[i] = i < content.normalCourseUnlock.size() ? content.normalCourseUnlock[i] : nullptr;
        HardcoreCourseUnlock[i] = i < content.hardcoreCourseUnlock.size() ? content.hardcoreCourseUnlock[i] : nullptr;
    }
}

EquippableItems* ItemReferenceManager::GetItem(int rarity, int itemType, int index) const {
    const auto& list = GetItemsByRarityAndType(rarity, itemType);
    return InRange(index, list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

// Materials and consumables sit in flat lists, so their rarity plays no part in the lookup: a
// material row with index 4 means AllGameMaterials[4]. Other types go through the rarity and type
// table. A null slot is warned about just like an index out of range.
Item* ItemReferenceManager::FindStoredItem(int rarity, int itemType, int index) const {
    Item* found = nullptr;
    if (itemType == static_cast<int>(ItemType::MATERIAL))
        found = InRange(index, AllGameMaterials.size()) ? AllGameMaterials[static_cast<size_t>(index)] : nullptr;
    else if (itemType == static_cast<int>(ItemType::CONSUMABLE))
        found = InRange(index, AllGameConsumables.size()) ? AllGameConsumables[static_cast<size_t>(index)] : nullptr;
    else
        found = GetItem(rarity, itemType, index);
    if (!found)
        engine::Debug::LogWarning("Warning: no item of rarity " + std::to_string(rarity) + ", type " + std::to_string(itemType) +
                                  " and index " + std::to_string(index) + " in the catalogue");
    return found;
}

const std::vector<EquippableItems*>& ItemReferenceManager::GetItemsByRarityAndType(int rarity, int itemType) const {
    if (!InRange(rarity, AllGameItemsByRarityThenType.size())) return kNoItems;
    const auto& types = AllGameItemsByRarityThenType[static_cast<size_t>(rarity)].ItemTypes;
    return InRange(itemType, types.size()) ? types[static_cast<size_t>(itemType)].ItemList : kNoItems;
}

// Counts slots across the rarities, null ones included.
int ItemReferenceManager::GetItemTypeListSize(int itemType) const {
    int count = 0;
    for (int r = 0; r < GetRaritySize(); ++r) count += static_cast<int>(GetItemsByRarityAndType(r, itemType).size());
    return count;
}

// Works by exclusion: a type counts as equippable unless NoneEquippableItems lists it.
bool ItemReferenceManager::IsEquippable(ItemType type) const {
    for (ItemType none : NoneEquippableItems)
        if (none == type) return false;
    return true;
}

// Puts the four rarities into one pool instead of picking a rarity first, so a rarity's share
// follows its item count: 30 legendary and 10 mythic items make 40 entries, 30 of them legendary.
EquippableItems* ItemReferenceManager::GetRandomItem(ItemType type) const {
    std::vector<EquippableItems*> pool;
    for (Rarities r : {Rarities::LEGENDARY, Rarities::MYTHIC, Rarities::SET, Rarities::COSMETIC}) {
        const auto& list = GetItemsByRarityAndType(static_cast<int>(r), static_cast<int>(type));
        pool.insert(pool.end(), list.begin(), list.end());
    }
    if (pool.empty()) return nullptr;
    return ListExtensions::RandomElement(pool);
}

// Indexes first by tier, then by rarity: location 2 with 1 prestige reads ProShopData[3] and takes
// the entry for the item's rarity. The result points into ProShopData, so it must not outlive a
// reload of that list.
const LevelUpStatGains* ItemReferenceManager::GainsOf(const ItemDataHolder& stack) const {
    const Item* item = stack.GetItem();
    const int tier = stack.CourseIndex();
    if (!item || !InRange(tier, ProShopData.size())) return nullptr;
    const auto& gains = ProShopData[static_cast<size_t>(tier)].ItemLevelUpStatsData.ItemStatLevelGains;
    const int rarity = static_cast<int>(item->Rarity);
    return InRange(rarity, gains.size()) ? &gains[static_cast<size_t>(rarity)] : nullptr;
}

Stats ItemReferenceManager::GetItemStats(const ItemDataHolder& stack) const {
    return GetItemStatUpgrade(stack, stack.GetPath(), stack.GetLevel());
}

// Path and level come from the caller, so an upgrade can be previewed without changing the stack;
// tier and rarity are still the stack's own. A definition that is missing or is not equipment
// gives default Stats.
Stats ItemReferenceManager::GetItemStatUpgrade(const ItemDataHolder& stack, ItemBuildPaths path, int level) const {
    const auto* item = dynamic_cast<const EquippableItems*>(stack.GetItem());
    const LevelUpStatGains* gains = GainsOf(stack);
    if (!item || !gains) return {};
    return gains->GetItemStats(*item, path, level);
}

// Reads the gains table for any item, without the fixed totals that CalculateTotalStats gives to
// cosmetics, materials and the like.
int ItemReferenceManager::GetItemTotalStats(const ItemDataHolder& stack, int level) const {
    const LevelUpStatGains* gains = GainsOf(stack);
    return gains ? gains->GetTotalStats(level) : 0;
}

UnlockedItemSaveLoad ItemReferenceManager::SavePlayerSeenItemData() const {
    UnlockedItemSaveLoad record;
    record.ItemsUnlocked.clear();
    for (const ItemManagerObject& rarity : AllGameItemsByRarityThenType) {
        UnlockedItemRarities& r = record.ItemsUnlocked.emplace_back();
        r.ItemsUnlockedByRarity.clear();
        for (const ItemTypeList& type : rarity.ItemTypes) {
            UnlockedItemTypes& t = r.ItemsUnlockedByRarity.emplace_back();
            // A null slot is written as false rather than skipped, because loading matches flags
            // to items by position.
            for (const EquippableItems* item : type.ItemList) t.ItemsUnlockedByItemType.push_back(item && item->hasBeenDropped);
        }
    }
    return record;
}

// Takes the record by value, so padding it leaves the caller's copy untouched. With 3 stored flags
// for 5 items, items 3 and 4 become unseen; surplus flags are ignored.
void ItemReferenceManager::LoadPlayerSeenItemData(UnlockedItemSaveLoad record) {
    // A record older than the catalogue reads the newer definitions, rarities and types as unseen.
    if (record.ItemsUnlocked.size() < AllGameItemsByRarityThenType.size()) record.ItemsUnlocked.resize(AllGameItemsByRarityThenType.size());
    for (size_t r = 0; r < AllGameItemsByRarityThenType.size(); ++r) {
        auto& types = AllGameItemsByRarityThenType[r].ItemTypes;
        auto& storedTypes = record.ItemsUnlocked[r].ItemsUnlockedByRarity;
        if (storedTypes.size() < types.size()) storedTypes.resize(types.size());
        for (size_t t = 0; t < types.size(); ++t) {
            auto& flags = storedTypes[t].ItemsUnlockedByItemType;
            if (flags.size() < types[t].ItemList.size()) flags.resize(types[t].ItemList.size(), false);
            for (size_t i = 0; i < types[t].ItemList.size(); ++i)
                if (types[t].ItemList[i]) types[t].ItemList[i]->hasBeenDropped = flags[i];
        }
    }
    // Starting gear counts as seen whatever the record says. This must follow the loop, which
    // could set the flags back to false.
    if (PlayerStartingWeapon) PlayerStartingWeapon->hasBeenDropped = true;
    if (PlayerStartingBodyArmor) PlayerStartingBodyArmor->hasBeenDropped = true;
}

// Also assigns missing indexes, so it changes the definitions as well as checking them.
void ItemReferenceManager::ValidateMaterialIndexes() {
    if (ValidateList<Item>(AllGameMaterials, [](const Item& item) {
            engine::Debug::LogError("Error: material " + item.ItemName + " has an invalid index!");
        }))
        engine::Debug::Log("<color=green>Validated</color> all game materials");
}

void ItemReferenceManager::ValidateConsumableIndex() {
    if (ValidateList<Item>(AllGameConsumables, [](const Item& item) {
            engine::Debug::LogError("Error: consumable " + item.ItemName + " has an invalid index!");
        }))
        engine::Debug::Log("<color=green>Validated</color> all game consumables");
}

}  // namespace game
