/*
 * Reads the drop table files into templates and tables and links them to the item catalogue by id.
 * LoadFrom works in two passes: templates are built while the files are read, whereas tables are
 * set aside until all files are in, so a table may use a template from a later file. The first
 * error throws with the current file and record noted, and the whole load is then given up. Shared
 * keeps the loaded content for the process.
 */
#include "game/items/DropTableContent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "game/items/ItemCatalogueContent.h"

namespace game {

namespace {

using nlohmann::json;

// A missing or null key leaves the defaults in place, but a list that is present must have one
// value per rarity. The sign check is optional because rarity increases may be negative while
// weights may not.
template <class T>
void ReadRarityArray(const json& j, std::string_view key, std::array<T, ItemsSorted::LIST_COUNT>& out, bool nonNegative) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array() || it->size() != out.size())
        throw std::runtime_error("\"" + std::string(key) + "\" needs " + std::to_string(out.size()) + " values, COMMON to COSMETIC");
    for (size_t r = 0; r < out.size(); ++r) {
        out[r] = it->at(r).get<T>();
        if (nonNegative && out[r] < T{}) throw std::runtime_error("\"" + std::string(key) + "\" holds a negative weight");
    }
}

void ReadDifficulties(const json& j, std::string_view key, std::array<ItemWeights, DropTableTemplateData::DIFFICULTY_COUNT>& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array() || it->size() != out.size())
        throw std::runtime_error("\"" + std::string(key) + "\" needs one weight list per difficulty (normal, hardcore)");
    // Wraps each inner list in a small object so that ReadRarityArray can check it by key. An
    // error inside therefore names "w" rather than the outer key.
    for (size_t d = 0; d < out.size(); ++d) ReadRarityArray(json{{"w", it->at(d)}}, "w", out[d].mWeights, true);
}

}  // namespace

const DropTableContent* DropTableContent::Shared() {
    static std::unique_ptr<DropTableContent> shared;
    if (shared) return shared.get();
    const ItemCatalogueContent* items = ItemCatalogueContent::Shared();
    // Nothing is stored when the catalogue is unavailable, so a later call tries again.
    if (!items) return nullptr;
    return engine::KeepGoodLoad(shared, [items](engine::LoadResult& result) {
        return LoadFrom(std::filesystem::path(engine::Application::contentPath()) / "droptables", *items, result);
    });
}

DropTableSO* DropTableContent::Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::unique_ptr<DropTableContent> DropTableContent::LoadFrom(const std::filesystem::path& fileOrFolder, const ItemCatalogueContent& items,
                                                             engine::LoadResult& result) {
    auto content = std::make_unique<DropTableContent>();
    std::map<std::string, DropTableTemplateData*, std::less<>> templates;
    std::vector<std::pair<std::string, json>> tables;
    // Resolves an id or throws, so no null item gets into a table. The items belong to the
    // catalogue, which must outlive this content.
    auto item = [&](const json& id) {
        Item* found = items.Find(id.get<std::string>());
        if (!found) throw std::runtime_error("refers to missing item id \"" + id.get<std::string>() + "\"");
        return found;
    };
    auto eachFile = [&](engine::RecordPlace& at, json& doc) {
        for (const json& t : doc.value("templates", json::array())) {
            // Noted before any check, so that an error can be traced to this record.
            at.recordId = t.value("id", "");
            if (at.recordId.empty() || templates.count(at.recordId))
                throw std::runtime_error("a template needs an id of its own");
            auto data = std::make_unique<DropTableTemplateData>();
            data->id = at.recordId;
            ReadDifficulties(t, "BaseWeights", data->BaseWeights);
            ReadDifficulties(t, "MaxWeights", data->MaxWeights);
            ReadRarityArray(t, "RarityIncrease", data->RarityIncrease.mIncreases, false);
            engine::ReadField(t, "BasePercentDropRate", data->BasePercentDropRate);
            engine::ReadField(t, "BaseDropRolls", data->BaseDropRolls);
            engine::ReadField(t, "GuranteedDropRolls", data->GuranteedDropRolls);
            engine::ReadField(t, "TestDropRates", data->TestDropRates);
            // The raw pointer stays valid after the move below, because only ownership changes
            // hands and the template itself does not move.
            templates[at.recordId] = data.get();
            content->templates_.push_back(std::move(data));
        }
        for (const json& t : doc.value("tables", json::array())) tables.emplace_back(at.file, t);
    };
    auto afterAll = [&](engine::RecordPlace& at) {
        for (const auto& [tableFile, t] : tables) {
            // The tables come from different files, so the place has to be set back to the file
            // each was read from; otherwise an error would name the wrong one.
            at.file = tableFile;
            at.recordId = t.value("id", "");
            if (at.recordId.empty() || content->byId_.count(at.recordId))
                throw std::runtime_error("a drop table needs an id of its own");
            auto table = std::make_unique<DropTableSO>();
            table->id = at.recordId;
            // Unlike the optional lists below, the template is required: at() throws when the key
            // is absent.
            const std::string templateId = t.at("dropTemplateData").get<std::string>();
            auto found = templates.find(templateId);
            if (found == templates.end()) throw std::runtime_error("refers to missing template id \"" + templateId + "\"");
            table->dropTemplateData = found->second;
            for (const json& id : t.value("DropTableItems", json::array())) table->DropTableItems.push_back(item(id));
            for (const json& g : t.value("GuranteedDrops", json::array())) {
                GuranteedItemDrops entry;
                entry.item = item(g.at("item"));
                engine::ReadField(g, "spawnLowerBound", entry.spawnLowerBound);
                engine::ReadField(g, "spawnUpperBound", entry.spawnUpperBound);
                // Equal bounds are allowed and mean a fixed amount: 2 and 2 passes, 3 and 2 fails.
                if (entry.spawnLowerBound > entry.spawnUpperBound)
                    throw std::runtime_error("a guaranteed drop's spawnLowerBound is above its spawnUpperBound");
                table->GuranteedDrops.push_back(entry);
            }
            // Must follow the filling of the pool, since the rarity lists are derived from it.
            table->SortItemList();
            content->byId_[at.recordId] = table.get();
            content->tables_.push_back(std::move(table));
        }
    };
    result = engine::ReadRecordFiles(fileOrFolder, "record", eachFile, afterAll);
    // A failed load returns nothing, even if some tables were already built; the reason is left in
    // result.
    if (!result) return nullptr;
    return content;
}

}  // namespace game
