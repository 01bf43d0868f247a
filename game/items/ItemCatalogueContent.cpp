/*
 * Builds the item catalogue from JSON files, and either returns a complete one or null with a
 * failure naming the file and record. All files are parsed first; one pass then reads templates,
 * tiers, prices and uniques, and a second creates the items. References between items are queued
 * as steps and run once every item exists, followed by set members and shop prices. The catalogue
 * owns the objects, while the id map, the lists and the links between items hold plain pointers
 * into it. Record order matters, because an item's index must equal its position in its list.
 */
#include "game/items/ItemCatalogueContent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/battle/PassiveContent.h"
#include "game/items/Consumable.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/ProShopTablesContent.h"

namespace game {

namespace {

using nlohmann::json;

// A designer mistake in one record: the loader turns it into a failure naming the file and id.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A set or mythic block's passive: none when it names none, and a named one must exist.
Passives* PassiveById(const std::filesystem::path& from, const std::string& id) {
    // An empty id means the block has no passive and is not an error; the passives are not even
    // looked up then.
    if (id.empty()) return nullptr;
    const PassiveContent* passives = PassiveContent::Beside(from);
    if (!passives) throw RecordError("the passives did not load");
    Passives* found = passives->Find(id);
    if (!found) throw RecordError("\"passive\" refers to missing passive id \"" + id + "\"");
    return found;
}

// A missing or null key gives the fallback, but text that is present and does not parse fails the
// record instead of quietly using it.
engine::Color ColorOf(const json& j, std::string_view key, engine::Color fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    engine::Color c = fallback;
    if (!engine::Color::TryParseHex(it->get<std::string>(), c)) throw RecordError("\"" + std::string(key) + "\" is not a colour");
    return c;
}

engine::Vector2 VecOf(const json& j, std::string_view key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    // Both numbers are required once the key is present: `at` throws on a shorter array, and
    // `LoadFrom` turns that into a failure for the record.
    return {it->at(0).get<float>(), it->at(1).get<float>()};
}

template <class E>
E EnumOf(const json& j, std::string_view key, E fallback, int low, int count) {
    // `low` is included and `count` is not: with 0 and 7, values 0 to 6 pass and 7 fails the
    // record. The check comes before the cast, so file data cannot produce an enum value outside
    // the range, which matters where the value later indexes an array.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    const int v = it->get<int>();
    if (v < low || v >= count) throw RecordError("\"" + std::string(key) + "\" " + std::to_string(v) + " is out of range");
    return static_cast<E>(v);
}

std::vector<HiddenStatData> HiddenStatsOf(const json& j, std::string_view key) {
    std::vector<HiddenStatData> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    // Each entry is a pair of stat number and value. Pairs keep their file order, and a stat named
    // twice gives two entries rather than a sum.
    for (const json& pair : *it) {
        const int stat = pair.at(0).get<int>();
        if (stat < 0 || stat >= HIDDEN_STAT_COUNT) throw RecordError("hidden stat " + std::to_string(stat) + " is out of range");
        out.emplace_back(static_cast<HiddenStat>(stat), pair.at(1).get<float>());
    }
    return out;
}

// The kind picks the C++ class, and `LoadFrom` later uses that class to decide which extra fields
// to read. Most constructors also set the item type. `Weapons` does not, so it keeps the HELMET
// default of `Item` unless the record gives a type.
std::unique_ptr<EquippableItems> MakeEquipment(const std::string& kind) {
    if (kind == "Weapons") return std::make_unique<Weapons>();
    if (kind == "Helmet") return std::make_unique<Helmet>();
    if (kind == "BodyArmor") return std::make_unique<BodyArmor>();
    if (kind == "Gloves") return std::make_unique<Gloves>();
    if (kind == "Ring") return std::make_unique<Ring>();
    if (kind == "Necklace") return std::make_unique<Necklace>();
    if (kind == "GolfCart") return std::make_unique<GolfCart>();
    if (kind == "Ball") return std::make_unique<Ball>();
    if (kind == "EquippableItems") return std::make_unique<EquippableItems>();
    throw RecordError("unknown equipment kind \"" + kind + "\"");
}

void ReadItemBase(const json& j, Item& item) {
    // The id is the one required field here; `at` throws when it is absent.
    item.id = j.at("id").get<std::string>();
    engine::ReadField(j, "name", item.ItemName);
    engine::ReadField(j, "desc", item.ItemDesc);
    // The item's current value is the fallback, so what the constructor chose survives a missing
    // key: a ball without a location stays at GOLF_BALL.
    item.CourseDropLocation = EnumOf(j, "location", item.CourseDropLocation, 0, 7);
    item.Rarity = EnumOf(j, "rarity", item.Rarity, 0, RARITY_COUNT);
    item.TypeOfItem = EnumOf(j, "type", item.TypeOfItem, 0, ITEM_TYPE_COUNT);
    engine::ReadField(j, "index", item.hiddenIndex);
    engine::ReadField(j, "alwaysLocked", item.isAlwaysLocked);
    if (auto s = j.find("sprite"); s != j.end()) {
        // The sprite goes by the item's own id, so a sprite block holds only the colour and label.
        // An item without the block keeps an empty sprite id.
        item.ItemSprite.id = item.id;
        item.ItemSprite.color = ColorOf(*s, "color", engine::Color::white());
        engine::ReadField(*s, "label", item.ItemSprite.label);
    }
}

void ReadBallLook(const json& j, Ball& ball) {
    BallCosmeticData& look = ball.CosmeticData;
    look.CommonColor = ColorOf(j, "common", engine::Color::white());
    look.NormalColor = ColorOf(j, "normal", engine::Color::white());
    const engine::Color from = ColorOf(j, "trailStart", engine::Color::white());
    const engine::Color to = ColorOf(j, "trailEnd", engine::Color::white());
    // Colour runs from start to end, while opacity runs from the start colour's alpha to 0. The
    // trail therefore fades out completely, whatever alpha `trailEnd` has.
    look.TrailColor.SetKeys({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {0.0f, 1.0f}});
    engine::ReadField(j, "particles", look.ps);
    // These two fall back to the normal colour, so it has to be read before them.
    ball.lookStaticColor = ColorOf(j, "static", look.NormalColor);
    ball.lookAnimatedColor = ColorOf(j, "animated", look.NormalColor);
    ball.lookScroll = VecOf(j, "scroll");
}

// Collects the cross references of the load so that they resolve once every record exists.
struct Linker {
    ItemCatalogueContent& content;
    std::string file;
    // Closures queued while records are read and run after the last file, which lets an item refer
    // to one defined later or in another file.
    std::vector<std::function<void()>> steps;

    // Throws a plain `runtime_error` with the whole message, because by the time a step runs the
    // loader no longer tracks which record it came from. The opening words matter: `LoadFrom`
    // recognises them and adds no second prefix.
    Item* Need(const std::string& from, const std::string& field, const std::string& id) const {
        Item* found = content.Find(id);
        if (!found)
            throw std::runtime_error("Designer data file " + file + ": record \"" + from + "\" field \"" + field +
                                     "\" refers to missing id \"" + id + "\"");
        return found;
    }
    EquippableItems* NeedEquipment(const std::string& from, const std::string& field, const std::string& id) const {
        // `Need` runs first, so an unknown id and an id of the wrong kind give different messages.
        auto* e = dynamic_cast<EquippableItems*>(Need(from, field, id));
        if (!e)
            throw std::runtime_error("Designer data file " + file + ": record \"" + from + "\" field \"" + field +
                                     "\" names \"" + id + "\", which is not equipment");
        return e;
    }
};

}  // namespace

ItemCatalogueContent::ItemCatalogueContent() = default;
ItemCatalogueContent::~ItemCatalogueContent() = default;

// The returned pointer belongs to the catalogue and must not be deleted or kept after the
// catalogue is gone.
Item* ItemCatalogueContent::Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

namespace {

// A function-local static, created on first use, so `Shared` and `ForgetBoundAbilities` work on
// the same slot.
std::unique_ptr<ItemCatalogueContent>& SharedSlot() {
    static std::unique_ptr<ItemCatalogueContent> shared;
    return shared;
}

}  // namespace

const ItemCatalogueContent* ItemCatalogueContent::Shared() {
    return engine::KeepGoodLoad(SharedSlot(), [](engine::LoadResult& result) {
        return LoadFrom(std::filesystem::path(engine::Application::contentPath()) / "items", result);
    });
}

void ItemCatalogueContent::ForgetBoundAbilities() {
    // Looks at the slot directly instead of calling `Shared`, so forgetting abilities does not
    // trigger a load.
    if (!SharedSlot()) return;
    // Only the pointers are cleared. The entries keep their ability ids and weights, and
    // `Weapons::Init` has to run again before the abilities are used.
    for (const auto& item : SharedSlot()->items_)
        if (auto* weapon = dynamic_cast<Weapons*>(item.get()))
            for (WeaponNormalAbilitiesAndWeights& entry : weapon->Abilities) entry.Ability = nullptr;
}

// On failure the half-built catalogue is destroyed with its `unique_ptr`, so a caller gets
// everything or null. The folder given here is also where passives are looked up from.
std::unique_ptr<ItemCatalogueContent> ItemCatalogueContent::LoadFrom(const std::filesystem::path& fileOrFolder,
                                                                     engine::LoadResult& result) {
    auto content = std::make_unique<ItemCatalogueContent>();
    // Equipment is filed by rarity number further down, so the outer list needs its full size
    // before the first item.
    content->byRarity.resize(AllGameConstants::NUMBER_OF_RARITIES);
    std::vector<std::filesystem::path> files;
    if (result = engine::ListDataFiles(fileOrFolder, files); !result) return nullptr;
    // Every document stays in memory because the two passes below both go over all of them.
    std::vector<std::pair<std::string, json>> docs;
    for (const auto& path : files) {
        json doc;
        if (result = engine::ReadJsonFile(path, doc); !result) return nullptr;
        docs.emplace_back(path.string(), std::move(doc));
    }
    std::vector<Linker> linkers;
    // Steps hold references to their file's linker, so the linkers must not move.
    linkers.reserve(docs.size());
    // The catch blocks report these two, so each loop has to set them before doing work that can
    // throw; otherwise the failure would name the previous record.
    std::string file, recordId;
    // Ids are unique across all files and all item kinds, so a material cannot reuse a helmet's
    // id. The map takes the raw pointer before ownership moves; the object itself stays put, so
    // the pointer remains good.
    auto addItem = [&](std::unique_ptr<Item> item) {
        if (content->byId_.count(item->id)) throw RecordError("the id is used twice");
        content->byId_[item->id] = item.get();
        content->items_.push_back(std::move(item));
    };
    try {
        // Templates and uniques first: equipment refers to them.
        std::map<std::string, EquippableItemTemplate*, std::less<>> templates;
        std::map<std::string, UniqueEquippableItems*, std::less<>> uniques;
        // Set members are equipment, which loads after the sets; they resolve at the end.
        struct SetMember {
            SetEquips* set;
            std::string file, from, id;
        };
        std::vector<SetMember> setMembers;
        // Names the last file that had prices, and being non-empty is also the sign that prices
        // need resolving at the end.
        std::string pricesFile;
        // This pass finishes for all files before any equipment is read, so equipment can use a
        // template or unique from a file that comes later.
        for (auto& [name, doc] : docs) {
            file = name;
            for (const json& t : doc.value("templates", json::array())) {
                recordId = t.at("id").get<std::string>();
                auto shape = std::make_unique<EquippableItemTemplate>();
                shape->id = recordId;
                const json& order = t.at("order");
                // Exactly three entries are read: fewer make `at` throw, and further ones are
                // ignored.
                for (size_t i = 0; i < 3; ++i)
                    shape->StatOrder[i] = {EnumOf(order.at(i), "stat", StatType::HEALTH, 0, 3), order.at(i).at("amount").get<float>()};
                templates[recordId] = shape.get();
                content->templates_.push_back(std::move(shape));
            }
            for (const json& t : doc.value("tiers", json::array())) {
                // Tiers have no id of their own, so a readable label stands in for failure
                // messages.
                recordId = "tier " + std::to_string(t.at("tier").get<int>());
                const size_t tier = static_cast<size_t>(t.at("tier").get<int>());
                // The tier number is the index, so the list grows to fit: reading tier 4 first
                // gives five records, with 0 to 3 at their defaults until their own data arrives.
                // Prices do the same, so either block may come first.
                if (content->tiers.size() <= tier) content->tiers.resize(tier + 1);
                ProShopItemData& record = content->tiers[tier];
                record.CourseLocation = EnumOf(t, "location", CourseDropLocation::NONE, 0, 7);
                for (const json& g : t.at("gains"))
                    record.ItemLevelUpStatsData.ItemStatLevelGains.push_back({g.at(0).get<int>(), g.at(1).get<int>()});
            }
            for (const json& p : doc.value("prices", json::array())) {
                recordId = "prices of tier " + std::to_string(p.at("tier").get<int>());
                const size_t tier = static_cast<size_t>(p.at("tier").get<int>());
                if (content->tiers.size() <= tier) content->tiers.resize(tier + 1);
                // The prices land in the same record as the tier's gains. They are resolved only
                // at the end, when the materials exist.
                ReadProShopPrices(p, content->tiers[tier]);
                pricesFile = name;
            }
            for (const json& u : doc.value("uniques", json::array())) {
                recordId = u.at("id").get<std::string>();
                std::unique_ptr<UniqueEquippableItems> unique;
                // Only the kind "Set" makes a set; any other value, or none, makes a mythic.
                if (u.value("kind", "") == "Set") {
                    auto set = std::make_unique<SetEquips>();
                    engine::ReadField(u, "setName", set->SetName);
                    for (const json& member : u.value("items", json::array()))
                        setMembers.push_back({set.get(), name, recordId, member.get<std::string>()});
                    unique = std::move(set);
                } else {
                    unique = std::make_unique<MythicEquips>();
                }
                unique->id = recordId;
                uniques[recordId] = unique.get();
                content->uniques_.push_back(std::move(unique));
            }
        }
        for (auto& [name, doc] : docs) {
            file = name;
            Linker& link = linkers.emplace_back(Linker{*content, name, {}});
            for (const json& e : doc.value("equipment", json::array())) {
                // A record without an id empties `recordId` instead of leaving the previous one
                // there; `ReadItemBase` then fails it.
                recordId = e.value("id", "");
                std::unique_ptr<EquippableItems> item = MakeEquipment(e.value("kind", "EquippableItems"));
                ReadItemBase(e, *item);
                // Checked after the base fields because the record can override the type its
                // constructor set, and the type later picks the list the item is filed in.
                if (!IsEquipmentType(item->TypeOfItem)) throw RecordError("equipment must have an equipment type");
                if (auto s = e.find("stats"); s != e.end())
                    item->ItemStats = {s->at(0).get<float>(), s->at(1).get<float>(), s->at(2).get<float>(), s->at(3).get<float>()};
                item->ItemSpriteOffset = VecOf(e, "spriteOffset");
                item->EquippedOffset = VecOf(e, "equippedOffset");
                engine::ReadField(e, "animation", item->EquipmentAnimation);
                // Without this field all four build paths stay allowed; with it, all four flags
                // must be given.
                if (auto p = e.find("paths"); p != e.end())
                    for (size_t i = 0; i < 4; ++i) item->attackTypes[i] = p->at(i).get<bool>();
                if (auto t = e.find("template"); t != e.end()) {
                    // Resolved on the spot, unlike `next`, because the first pass has already
                    // collected every template and unique.
                    auto found = templates.find(t->get<std::string>());
                    if (found == templates.end()) throw RecordError("\"template\" refers to missing id \"" + t->get<std::string>() + "\"");
                    item->LevelStatTemplate = found->second;
                }
                if (auto u = e.find("unique"); u != e.end()) {
                    auto found = uniques.find(u->get<std::string>());
                    if (found == uniques.end()) throw RecordError("\"unique\" refers to missing id \"" + u->get<std::string>() + "\"");
                    item->UniqueEquipmentData = found->second;
                }
                for (const json& s : e.value("special", json::array())) {
                    ItemSpecialStatsData data;
                    data.stats.HiddenStats = HiddenStatsOf(s, "stats");
                    engine::ReadField(s, "passive", data.passiveId);
                    // Passives come from their own content rather than from these files, so they
                    // need no queued step.
                    data.Passive = PassiveById(fileOrFolder, data.passiveId);
                    item->ItemSpecialStats.specialItemStats.push_back(std::move(data));
                }
                if (auto b = e.find("setBonus"); b != e.end()) {
                    item->setMythicBonusResistance.stats.HiddenStats = HiddenStatsOf(*b, "stats");
                    engine::ReadField(*b, "passive", item->setMythicBonusResistance.passiveId);
                    item->setMythicBonusResistance.Passive = PassiveById(fileOrFolder, item->setMythicBonusResistance.passiveId);
                }
                // The branches follow the class made by `MakeEquipment`, not the type field.
                // Rings, necklaces and plain equipment have no fields of their own here and match
                // none of them.
                if (auto* w = dynamic_cast<Weapons*>(item.get())) {
                    if (!IsWeaponType(w->TypeOfItem)) throw RecordError("a weapon must have a weapon type");
                    // The battle side keeps its own weapon type, so it has to be copied from the
                    // item type once that has been checked.
                    w->SetWeaponType(static_cast<int>(w->TypeOfItem));
                    w->WeaponElementalType = EnumOf(e, "element", ElementalTypes::PHYSICAL, 0, ELEMENT_COUNT);
                    // Derived from the element read just above, so the two lines must stay in this
                    // order.
                    w->LeadingElement = w->FindLeadingElementalType();
                    engine::ReadField(e, "zRotation", w->zRotation);
                    w->LeftHandOffset = VecOf(e, "leftHandOffset");
                    w->RightHandOffset = VecOf(e, "rightHandOffset");
                    w->ProjectileTint = ColorOf(e, "projectileTint", engine::Color::white());
                    for (const json& a : e.value("abilities", json::array())) {
                        WeaponNormalAbilitiesAndWeights entry;
                        // Only the id is stored; the pointer stays unset until `Weapons::Init`
                        // binds it.
                        entry.abilityId = a.at("ability").get<std::string>();
                        entry.additiveWeight = static_cast<AdditiveWeights>(a.value("weight", 0));
                        w->Abilities.push_back(std::move(entry));
                    }
                } else if (auto* b = dynamic_cast<Ball*>(item.get())) {
                    b->HiddenStatUpgrades = HiddenStatsOf(e, "hiddenStats");
                    if (auto look = e.find("look"); look != e.end()) ReadBallLook(*look, *b);
                } else if (auto* c = dynamic_cast<GolfCart*>(item.get())) {
                    c->HiddenStatUpgrades = HiddenStatsOf(e, "hiddenStats");
                } else if (auto* h = dynamic_cast<Helmet*>(item.get())) {
                    engine::ReadField(e, "keepHair", h->shouldKeepHair);
                    engine::ReadField(e, "keepBeard", h->shouldKeepBeard);
                    h->HairMaskOffset = VecOf(e, "hairMaskOffset");
                    h->HairMaskSizeDelta = VecOf(e, "hairMaskSize");
                } else if (auto* a = dynamic_cast<BodyArmor*>(item.get())) {
                    engine::ReadField(e, "bodySuit", a->isBodySuit);
                } else if (auto* g = dynamic_cast<Gloves*>(item.get())) {
                    g->GlovesColor = ColorOf(e, "glovesColor", engine::Color::white());
                }
                // Null is accepted as well as a missing key; both mean the top of a rarity line.
                if (auto n = e.find("next"); n != e.end() && !n->is_null()) {
                    EquippableItems* raw = item.get();
                    // The closure takes the raw pointer and its own copy of the id, since `item`
                    // is moved away and the loop variables are gone by the time it runs.
                    link.steps.push_back([&link, raw, id = n->get<std::string>()] {
                        raw->NextRarityInLine = link.NeedEquipment(raw->id, "next", id);
                    });
                }
                // Taken before the move, which leaves `item` empty.
                EquippableItems* raw = item.get();
                addItem(std::move(item));
                // A placeholder can still be found by id, but it gets no automatic index and its
                // index is not checked.
                if (raw->CourseDropLocation == CourseDropLocation::NONE) continue;  // placeholders stay out of the lists
                auto& list = content->byRarity[static_cast<size_t>(raw->Rarity)]
                                 .ItemTypes[static_cast<size_t>(raw->TypeOfItem)].ItemList;
                // An index of -1 takes the next free position. If the list already holds 3 items,
                // -1 becomes 3, an explicit 3 passes and a 5 fails the load. `GetIndex` can
                // therefore be used directly as a position in the list for that rarity and type.
                if (raw->hiddenIndex == -1) raw->hiddenIndex = static_cast<int>(list.size());
                if (raw->hiddenIndex != static_cast<int>(list.size()))
                    throw RecordError("\"index\" " + std::to_string(raw->hiddenIndex) + " is not its position " +
                                      std::to_string(list.size()) + " among its rarity and type");
                list.push_back(raw);
            }
            // `make` creates the object and reads the fields of its own kind, then the shared
            // fields are filled in here. The id is noted before `make` runs, so a bad field there
            // is reported against the right record.
            auto readList = [&](const char* section, std::vector<Item*>& list, auto make) {
                for (const json& m : doc.value(section, json::array())) {
                    recordId = m.value("id", "");
                    auto item = make(m);
                    ReadItemBase(m, *item);
                    // The same index rule as for equipment, but over one list for the whole
                    // section. Positions carry on from file to file, so moving records between
                    // files can change which indices are valid.
                    if (item->hiddenIndex == -1) item->hiddenIndex = static_cast<int>(list.size());
                    if (item->hiddenIndex != static_cast<int>(list.size()))
                        throw RecordError("\"index\" " + std::to_string(item->hiddenIndex) + " is not its list position " +
                                          std::to_string(list.size()));
                    list.push_back(item.get());
                    addItem(std::move(item));
                }
            };
            readList("materials", content->materials, [](const json&) { return std::make_unique<Materials>(); });
            readList("consumables", content->consumables, [](const json& m) {
                auto c = std::make_unique<Consumable>();
                c->consumableType = EnumOf(m, "consumableType", ConsumableType::HEALTH, 0, CONSUMABLE_TYPE_COUNT);
                engine::ReadField(m, "isPotion", c->isPotion);
                engine::ReadField(m, "effectiveness", c->PotionEffectiveness);
                engine::ReadField(m, "isPercent", c->effectivenessIsPercent);
                engine::ReadField(m, "hours", c->PotionHourDuration);
                engine::ReadField(m, "minutes", c->PotionMinuteDuration);
                return c;
            });
            for (const json& o : doc.value("others", json::array())) {
                recordId = o.value("id", "");
                auto item = std::make_unique<NullItem>();
                ReadItemBase(o, *item);
                // These go into the id map only. They have no list and no index check, and can be
                // reached through `Find` or the catalogue block.
                addItem(std::move(item));
            }
            if (auto c = doc.find("catalogue"); c != doc.end()) {
                const json cat = *c;
                // Queued because the block may name items from any file. The closure owns a copy
                // of the block and does not depend on the document.
                link.steps.push_back([&link, cat, content = content.get()] {
                    const std::string from = "catalogue";
                    auto one = [&](const char* field) -> Item* {
                        auto it = cat.find(field);
                        // An absent field leaves the entry null, while a field naming an unknown
                        // id fails the load.
                        return it == cat.end() ? nullptr : link.Need(from, field, it->get<std::string>());
                    };
                    auto many = [&](const char* field) {
                        std::vector<Item*> out;
                        // An absent field gives an empty list; otherwise the ids keep their file
                        // order.
                        for (const json& id : cat.value(field, json::array())) out.push_back(link.Need(from, field, id.get<std::string>()));
                        return out;
                    };
                    // The second lookup by id is there for the type: it gives an equipment pointer
                    // and rejects an entry of another kind.
                    for (Item* e : many("emptyItems")) content->emptyItems.push_back(link.NeedEquipment(from, "emptyItems", e->id));
                    if (cat.contains("startingWeapon"))
                        content->startingWeapon = link.NeedEquipment(from, "startingWeapon", cat["startingWeapon"].get<std::string>());
                    if (cat.contains("startingBodyArmor"))
                        content->startingBodyArmor = link.NeedEquipment(from, "startingBodyArmor", cat["startingBodyArmor"].get<std::string>());
                    content->gold = one("gold");
                    content->gems = one("gems");
                    content->energy = one("energy");
                    content->statPoint = one("statPoint");
                    content->unlockBackNine = one("unlockBackNine");
                    content->unlockJustBattle = one("unlockJustBattle");
                    content->unlockJustGolf = one("unlockJustGolf");
                    content->normalCourseUnlock = many("normalCourseUnlock");
                    content->hardcoreCourseUnlock = many("hardcoreCourseUnlock");
                });
            }
        }
        // The queued steps put their own record into the message, so the last id read must not be
        // reported with them.
        recordId.clear();
        // All items from all files exist now, so the order of files does not affect whether a
        // reference resolves.
        for (Linker& link : linkers) {
            file = link.file;
            for (auto& step : link.steps) step();
        }
        for (const SetMember& m : setMembers) {
            // A temporary linker, used just for its lookup and for messages that name the set's
            // own file and record.
            Linker link{*content, m.file, {}};
            m.set->SetItems.push_back(link.NeedEquipment(m.from, "items", m.id));
        }
        // Runs last because prices refer to items by id and need the finished material list to
        // tell materials from other items. It is skipped when no file had prices.
        if (!pricesFile.empty()) {
            file = pricesFile;
            recordId = "prices";
            const auto& materials = content->materials;
            ResolveProShopPrices(
                content->tiers, [&](const std::string& id) { return content->Find(id); },
                [&](const Item* item) { return std::find(materials.begin(), materials.end(), item) != materials.end(); });
            recordId.clear();
        }
    } catch (const RecordError& e) {
        // A `RecordError` holds only the reason; the file and record are added here from the
        // tracked values.
        result = engine::LoadResult::Failure(file, recordId,
                                             "Designer data file " + file + ": record \"" + recordId + "\": " + e.what());
        return nullptr;
    } catch (const std::exception& e) {
        const std::string what = e.what();
        // True when the text starts with that phrase, as the linker's messages do. Others, such as
        // JSON type errors, get the file and record put in front, so each failure names its place
        // once.
        const bool named = what.rfind("Designer data file", 0) == 0;
        result = engine::LoadResult::Failure(file, recordId,
                                             named ? what : "Designer data file " + file + ": record \"" + recordId + "\": " + what);
        return nullptr;
    }
    result = engine::LoadResult::Success();
    return content;
}

}  // namespace game
