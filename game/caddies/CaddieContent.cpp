/*
 * Loads the caddies, their trees and the player from JSON record files into one CaddieContent.
 * Each file's caddies are built and sorted into per-location lists first; the catalogue sections
 * are set aside and resolved after all files, because they refer to caddies by id. Bad data throws
 * inside the readers, and a failed result makes LoadFrom return nullptr, so a half-filled content
 * is not handed out. The content owns its caddies and trees, while the lists and links between
 * them are plain pointers.
 */
#include "game/caddies/CaddieContent.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "game/battle/PassiveContent.h"
#include "game/caddies/CaddieManager.h"
#include "game/items/BodyPartShapes.h"
#include "game/items/ItemCatalogueContent.h"

namespace game {

namespace {

using nlohmann::json;

// ReadLook falls back to these when the look leaves a colour out. Brows and beard have none here:
// brows copy the hair and a missing beard colour is fully transparent.
constexpr engine::Color DEFAULT_SKIN{0.83f, 0.60f, 0.42f, 1};
constexpr engine::Color DEFAULT_EYES{0.23f, 0.44f, 0.71f, 1};
constexpr engine::Color DEFAULT_HAIR{0.23f, 0.16f, 0.12f, 1};
constexpr engine::Color DEFAULT_LIPS{0.79f, 0.34f, 0.42f, 1};

// The cast gives null both for an unknown id and for an item that cannot be equipped, so either
// one throws and the result is never null. The item is only borrowed from the catalogue.
EquippableItems* NeedItem(const ItemCatalogueContent& items, const std::string& id, const std::string& field) {
    auto* found = dynamic_cast<EquippableItems*>(items.Find(id));
    if (!found) throw std::runtime_error("\"" + field + "\" refers to missing item id \"" + id + "\"");
    return found;
}

// An empty id means no passive and gives nullptr, while an id that cannot be found throws. The
// passives are looked up from the path of the file being read.
Passives* NeedPassive(const std::filesystem::path& from, const std::string& id, const std::string& field) {
    if (id.empty()) return nullptr;
    const PassiveContent* passives = PassiveContent::Beside(from);
    if (!passives) throw std::runtime_error("the passives did not load");
    Passives* found = passives->Find(id);
    if (!found) throw std::runtime_error("\"" + field + "\" refers to missing passive id \"" + id + "\"");
    return found;
}

// Lists differ in how strict they are. Passives and quotes may be shorter or longer than the
// tree's arrays: extra entries are ignored and unfilled places keep their defaults. Hidden stats
// and base stats may be left out, but must have the exact size when given. The four starting items
// are required.
void ReadTree(const json& j, CaddieTree& tree, const ItemCatalogueContent& items, const std::filesystem::path& from) {
    engine::ReadField(j, "xpMultiplier", tree.XPMultiplier);
    engine::ReadField(j, "percentOffHirePrice", tree.PercentOffHirePrice);
    engine::ReadField(j, "housingXPBonus", tree.HousingXPBonus);
    if (auto p = j.find("passives"); p != j.end())
        for (size_t i = 0; i < tree.TreePassives.size() && i < p->size(); ++i) {
            // An entry without an id reads as empty, so an empty object leaves its place without a
            // passive and lets later entries keep their positions.
            tree.TreePassives[i].id = p->at(i).value("id", "");
            tree.TreePassives[i].passive = NeedPassive(from, tree.TreePassives[i].id, "passives");
            tree.TreePassives[i].PassiveDescription = p->at(i).value("description", "");
        }
    if (auto h = j.find("hiddenStats"); h != j.end()) {
        if (h->size() != tree.TreeHiddenStats.size())
            throw std::runtime_error("\"hiddenStats\" must hold " + std::to_string(tree.TreeHiddenStats.size()) + " pairs");
        for (size_t i = 0; i < h->size(); ++i) {
            const int stat = h->at(i).at(0).get<int>();
            // The number is checked before the cast, so no value outside the enum's range gets
            // into the tree. A pair such as [3, 0.5] sets hidden stat 3 to 0.5.
            if (stat < 0 || stat >= HIDDEN_STAT_COUNT) throw std::runtime_error("hidden stat " + std::to_string(stat) + " is out of range");
            tree.TreeHiddenStats[i] = {static_cast<HiddenStat>(stat), h->at(i).at(1).get<float>()};
        }
    }
    if (auto b = j.find("baseStats"); b != j.end()) {
        if (b->size() != tree.TreeBaseStats.size())
            throw std::runtime_error("\"baseStats\" must hold " + std::to_string(tree.TreeBaseStats.size()) + " steps");
        for (size_t i = 0; i < b->size(); ++i) tree.TreeBaseStats[i] = b->at(i).get<float>();
    }
    if (auto q = j.find("quotes"); q != j.end())
        for (size_t i = 0; i < tree.CaddieQuotes.size() && i < q->size(); ++i) tree.CaddieQuotes[i].quote = q->at(i).get<std::string>();
    const json& start = j.at("startingItems");
    if (start.size() != tree.StartingItems.size()) throw std::runtime_error("\"startingItems\" must name 4 items");
    for (size_t i = 0; i < 4; ++i) tree.StartingItems[i] = NeedItem(items, start.at(i).get<std::string>(), "startingItems");
}


// A field left out takes the fallback, but one that is present and unreadable throws, so a typing
// mistake does not pass as a default.
engine::Color NeedColor(const json& look, const char* field, engine::Color fallback) {
    auto it = look.find(field);
    if (it == look.end()) return fallback;
    engine::Color c;
    if (!it->is_string() || !engine::Color::TryParseHex(it->get<std::string>(), c))
        throw std::runtime_error(std::string("\"look\": \"") + field + "\" is not a colour such as \"#A0652E\"");
    return c;
}

// Returns a pointer into the shapes vector, which must therefore outlive the caddie and not be
// resized. It must not be empty either, since a missing field takes the first shape.
const FriendlyBodyObject* NeedShape(const json& look, const char* field, const std::vector<FriendlyBodyObject>& shapes) {
    auto it = look.find(field);
    if (it == look.end()) return &shapes.front();
    // Anything but a whole number becomes -1 and fails the range check below. With 5 shapes, 0 to
    // 4 are accepted.
    const int i = it->is_number_integer() ? it->get<int>() : -1;
    if (i < 0 || static_cast<size_t>(i) >= shapes.size())
        throw std::runtime_error(std::string("\"look\": \"") + field + "\" must be a shape from 0 to " + std::to_string(shapes.size() - 1));
    return &shapes[static_cast<size_t>(i)];
}

// A caddie's body colours and shapes. Without a designer's look a caddie still gets a plain one of
// its own: the body's layers are white shapes, so an untinted caddie is a blank silhouette.
void ReadLook(const json& caddie, FriendlyObject& who) {
    static const json none = json::object();
    auto it = caddie.find("look");
    const json& look = it == caddie.end() ? none : *it;
    if (!look.is_object()) throw std::runtime_error("\"look\" is not an object");
    const BodyPartShapes& shapes = BodyPartShapes::Shared();
    who.isMale = look.value("male", true);
    who.SkinColor = NeedColor(look, "skin", DEFAULT_SKIN);
    who.EyeColor = NeedColor(look, "eyes", DEFAULT_EYES);
    who.HairColor = NeedColor(look, "hair", DEFAULT_HAIR);
    // The hair colour must be read before this, as it is the fallback for the brows.
    who.EyebrowsColor = NeedColor(look, "brows", who.HairColor);
    who.MouthColor = NeedColor(look, "lips", DEFAULT_LIPS);
    // No beard unless the look gives one a colour.
    who.BeardColor = NeedColor(look, "beard", engine::Color{0, 0, 0, 0});
    who.HairObject = NeedShape(look, "hairStyle", shapes.hair);
    who.BeardObject = NeedShape(look, "beardStyle", shapes.beard);
}
}  // namespace

CaddieContent::CaddieContent() = default;
CaddieContent::~CaddieContent() = default;

// Only a loaded content is kept for later calls. The items are needed first because starting items
// are looked up in them; if they are not there, nothing is stored and the next call tries again.
const CaddieContent* CaddieContent::Shared() {
    static std::unique_ptr<CaddieContent> shared;
    if (shared) return shared.get();
    const ItemCatalogueContent* items = ItemCatalogueContent::Shared();
    if (!items) return nullptr;
    return engine::KeepGoodLoad(shared, [items](engine::LoadResult& result) {
        return LoadFrom(std::filesystem::path(engine::Application::contentPath()) / "caddies", *items, result);
    });
}

std::unique_ptr<CaddieContent> CaddieContent::LoadFrom(const std::filesystem::path& fileOrFolder, const ItemCatalogueContent& items,
                                                       engine::LoadResult& result) {
    auto content = std::make_unique<CaddieContent>();
    // One list per location. The size must agree with the range check on "location", which is used
    // as the index.
    content->lists.resize(7);
    // Shared by all files, so an id repeated in another file is caught too. The pointers stay
    // valid when the owning unique_ptrs move into the content, since the objects themselves do not
    // move.
    std::map<std::string, CaddieObject*> byId;
    std::vector<json> catalogues;
    auto eachFile = [&](engine::RecordPlace& at, json& doc) {
        for (const json& c : doc.value("caddies", json::array())) {
            // Set before the checks, so the place already names the record when something below
            // throws.
            at.recordId = c.value("id", "");
            if (at.recordId.empty() || byId.count(at.recordId)) throw std::runtime_error("a caddie needs an id of its own");
            auto caddie = std::make_unique<CaddieObject>();
            caddie->id = at.recordId;
            BodyPartShapes::FillMissingParts(*caddie);
            ReadLook(c, *caddie);
            caddie->EntityName = c.at("name").get<std::string>();
            const int location = c.at("location").get<int>();
            if (location < 0 || location >= 7) throw std::runtime_error("\"location\" is out of range");
            caddie->CourseUnlockLocation = static_cast<CourseDropLocation>(location);
            // The four numbers are taken by position; a shorter array throws.
            if (auto s = c.find("stats"); s != c.end())
                caddie->EntityStats = {s->at(0).get<float>(), s->at(1).get<float>(), s->at(2).get<float>(), s->at(3).get<float>()};
            engine::ReadField(c, "baseStatScaling", caddie->basePercentStatScaling);
            auto tree = std::make_unique<CaddieTree>();
            tree->id = at.recordId + ".tree";
            ReadTree(c.at("tree"), *tree, items, at.file);
            caddie->Tree = tree.get();
            auto& list = content->lists[static_cast<size_t>(location)].ListOfCaddiesOnThisCourse;
            // The index is the caddie's place in its location's list, so the third one read there
            // gets 2. Changing the order of records changes these indexes.
            caddie->caddieIndex = static_cast<int>(list.size());
            list.push_back(caddie.get());
            // The raw pointers must be taken before the moves below, which leave the local
            // unique_ptrs null.
            byId[at.recordId] = caddie.get();
            content->trees_.push_back(std::move(tree));
            content->caddies_.push_back(std::move(caddie));
        }
        // Copied out to be resolved in afterAll, as it may name a caddie from a file that is still
        // to be read.
        if (auto cat = doc.find("catalogue"); cat != doc.end()) catalogues.push_back(*cat);
    };
    auto afterAll = [&](engine::RecordPlace& at) {
        for (const json& cat : catalogues) {
            at.recordId = "catalogue";
            engine::ReadField(cat, "hirePrices", content->hirePrices);
            engine::ReadField(cat, "contractPrices", content->contractPrices);
            // A field left out gives nullptr, while an id that no file defined throws.
            auto special = [&](const char* field) -> CaddieObject* {
                auto it = cat.find(field);
                if (it == cat.end()) return nullptr;
                auto found = byId.find(it->get<std::string>());
                if (found == byId.end()) throw std::runtime_error(std::string("\"") + field + "\" refers to missing caddie id \"" + it->get<std::string>() + "\"");
                return found->second;
            };
            content->scott = special("scott");
            content->alba = special("alba");
            content->duffy = special("duffy");
            // The player is optional and takes the id "player" unless the data gives one. player_
            // owns the object, and player is a plain pointer to it.
            if (auto p = cat.find("player"); p != cat.end()) {
                content->player_ = std::make_unique<PlayerObject>();
                content->player_->id = p->value("id", "player");
                BodyPartShapes::FillMissingParts(*content->player_);
                if (auto s = p->find("stats"); s != p->end())
                    content->player_->EntityStats = {s->at(0).get<float>(), s->at(1).get<float>(), s->at(2).get<float>(), s->at(3).get<float>()};
                content->player = content->player_.get();
            }
        }
    };
    result = engine::ReadRecordFiles(fileOrFolder, "record", eachFile, afterAll);
    if (!result) return nullptr;
    return content;
}

}  // namespace game
