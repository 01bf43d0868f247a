#pragma once
// The caddies of the content folder (content/caddies), loaded once per process and shared like every
// designer asset. A file is a JSON object with "caddies" (records with an "id", a "location" and an
// inline "tree") and optionally "catalogue" (price tables, the special caddies and the player).
// Starting items name item ids of the item content; a reference that names nothing fails the load
// with the file and the ids.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/caddies/CaddieObject.h"
#include "game/caddies/CaddieTree.h"
#include "game/items/PlayerObject.h"

namespace game {

struct CaddieLists;
class ItemCatalogueContent;

class CaddieContent {
public:
    CaddieContent();
    ~CaddieContent();
    static const CaddieContent* Shared();
    static std::unique_ptr<CaddieContent> LoadFrom(const std::filesystem::path& fileOrFolder, const ItemCatalogueContent& items,
                                                   engine::LoadResult& result);

    std::vector<CaddieLists> lists;
    std::vector<int> hirePrices;
    std::vector<int> contractPrices;
    CaddieObject* scott = nullptr;
    CaddieObject* alba = nullptr;
    CaddieObject* duffy = nullptr;
    FriendlyObject* player = nullptr;

    std::vector<std::unique_ptr<CaddieObject>> caddies_;
    std::vector<std::unique_ptr<CaddieTree>> trees_;
    std::unique_ptr<PlayerObject> player_;
};

}  // namespace game
