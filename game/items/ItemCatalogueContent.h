#pragma once
// The item definitions of the content folder (content/items), loaded once per process and shared by
// reference like every designer asset. Files there are JSON objects whose members are sections:
// "templates", "tiers", "uniques", "equipment", "materials", "consumables", "others" (arrays of
// records with an "id") and "catalogue" (the catalogue's own references). A reference that names no
// record fails the load with the file and the ids.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/items/Item.h"
#include "game/items/ItemStatTables.h"

namespace game {

struct ItemManagerObject;

class ItemCatalogueContent {
public:
    ItemCatalogueContent();
    ~ItemCatalogueContent();
    ItemCatalogueContent(const ItemCatalogueContent&) = delete;
    ItemCatalogueContent& operator=(const ItemCatalogueContent&) = delete;

    /// The catalogue of the game's content folder, loaded on first use; none (logged) when the
    /// content does not load.
    static const ItemCatalogueContent* Shared();
    /// Unbinds the shared catalogue's weapons from their abilities, so their next Init looks them
    /// up again; for when the battle's data store is emptied while the catalogue lives on. Does
    /// nothing when the catalogue was never loaded.
    static void ForgetBoundAbilities();
    /// Loads the catalogue of a folder (or one file); on failure `result` names the file and ids.
    static std::unique_ptr<ItemCatalogueContent> LoadFrom(const std::filesystem::path& fileOrFolder,
                                                          engine::LoadResult& result);

    Item* Find(const std::string& id) const;
    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }

    std::vector<ItemManagerObject> byRarity;
    std::vector<ProShopItemData> tiers;
    std::vector<EquippableItems*> emptyItems;
    EquippableItems* startingWeapon = nullptr;
    EquippableItems* startingBodyArmor = nullptr;
    std::vector<Item*> materials;
    std::vector<Item*> consumables;
    Item* gold = nullptr;
    Item* gems = nullptr;
    Item* energy = nullptr;
    Item* statPoint = nullptr;
    Item* unlockBackNine = nullptr;
    Item* unlockJustBattle = nullptr;
    Item* unlockJustGolf = nullptr;
    std::vector<Item*> normalCourseUnlock;
    std::vector<Item*> hardcoreCourseUnlock;

    std::vector<std::unique_ptr<Item>> items_;
    std::vector<std::unique_ptr<EquippableItemTemplate>> templates_;
    std::vector<std::unique_ptr<UniqueEquippableItems>> uniques_;
    std::map<std::string, Item*, std::less<>> byId_;
};

}  // namespace game
