#pragma once
// The drop tables of the content folder (content/droptables), loaded once per process and shared by
// reference like every designer asset. A file is a JSON object with "templates" (the shared weights
// and rates) and "tables" (a pool of item ids, guaranteed drops and a template id). Each table's
// rarity lists are rebuilt from its pool at load. A reference that names nothing, a negative weight
// or a guaranteed entry whose lower bound is above its upper bound fails the load with the file and
// the id.
//
// The generated tables are named "<course>_<front|back>" for a nine's enemies and
// "<course>_<front|back>_boss" for its bosses (course ids as in content/courses).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/items/DropTableSO.h"

namespace game {

class ItemCatalogueContent;

class DropTableContent {
public:
    /// The tables of the game's content folder, loaded on first use; none (logged) when they do not load.
    static const DropTableContent* Shared();
    static std::unique_ptr<DropTableContent> LoadFrom(const std::filesystem::path& fileOrFolder, const ItemCatalogueContent& items,
                                                      engine::LoadResult& result);

    /// The table of that id; none when the content has no such table. Tables are shared, so a roll
    /// on the returned table is seen by every holder (only its latest-roll state changes).
    DropTableSO* Find(const std::string& id) const;
    const std::vector<std::unique_ptr<DropTableSO>>& tables() const { return tables_; }
    const std::vector<std::unique_ptr<DropTableTemplateData>>& templates() const { return templates_; }

private:
    std::vector<std::unique_ptr<DropTableTemplateData>> templates_;
    std::vector<std::unique_ptr<DropTableSO>> tables_;
    std::map<std::string, DropTableSO*, std::less<>> byId_;
};

}  // namespace game
