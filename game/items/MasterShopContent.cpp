/*
 * Loads the master shop's offers from JSON records and links them to item definitions and to the
 * lists that show them. Loading runs in two passes: the first reads and checks the offers of each
 * file, the second resolves the offer ids in tabs, chests and potion lists. A bad value or
 * reference throws, and LoadFrom then returns no content rather than a partial one. Shared keeps
 * the loaded content for later callers.
 */
#include "game/items/MasterShopContent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "game/items/ItemCatalogueContent.h"

namespace game {

namespace {

using nlohmann::json;

// An absent or null key gives the fallback, while a number outside the allowed list throws. For
// purchaseType, 0 and 10 pass and 5 fails, so a new enum value must also be added to the list at
// its call.
template <class E>
E EnumOf(const json& j, std::string_view key, E fallback, std::initializer_list<int> allowed) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    const int v = it->get<int>();
    for (int a : allowed)
        if (a == v) return static_cast<E>(v);
    throw std::runtime_error("\"" + std::string(key) + "\" " + std::to_string(v) + " is not a known value");
}

// Without the block the sprite keeps its defaults, including its id. Inside the block an empty
// colour keeps the default colour, but an unreadable one fails the load.
void ReadSprite(const json& j, const std::string& id, ItemSpriteData& sprite) {
    auto s = j.find("MultiItemRefSprite");
    if (s == j.end() || s->is_null()) return;
    sprite.id = id;
    std::string color;
    engine::ReadField(*s, "color", color);
    if (!color.empty() && !engine::Color::TryParseHex(color, sprite.color))
        throw std::runtime_error("\"MultiItemRefSprite\" has a colour that is not one");
    engine::ReadField(*s, "label", sprite.label);
}

std::unique_ptr<MasterShopTradeItemSO> ReadOffer(const json& j, const ItemCatalogueContent& items) {
    auto offer = std::make_unique<MasterShopTradeItemSO>();
    offer->id = j.at("id").get<std::string>();
    engine::ReadField(j, "ItemCost", offer->ItemCost);
    offer->currencyType = EnumOf(j, "currencyType", CurrencyTypes::GOLD, {0, 1});
    engine::ReadField(j, "SelectRandomReward", offer->SelectRandomReward);
    offer->purchaseType = EnumOf(j, "purchaseType", MasterShopPurchaseType::NONE, {0, 10});
    ReadSprite(j, offer->id, offer->MultiItemRefSprite);
    engine::ReadField(j, "itemName", offer->itemName);
    engine::ReadField(j, "itemDescription", offer->itemDescription);
    engine::ReadField(j, "percentOff", offer->percentOff);
    // The value is a fraction: 0.25 passes and 25 throws.
    if (offer->percentOff < 0.0f || offer->percentOff > 1.0f) throw std::runtime_error("\"percentOff\" lies outside 0 to 1");
    // Keeps the value from the file apart from percentOff, so a change to one leaves the other as
    // it was.
    offer->authoredPercentOff = offer->percentOff;
    offer->tradeRarity = EnumOf(j, "tradeRarity", Rarities::NULL_RARITY, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    // A missing list reads as empty here and is rejected after the loop.
    for (const json& r : j.value("RewardList", json::array())) {
        MasterShopChestWeighting entry;
        const std::string itemId = r.at("Reward").get<std::string>();
        // The id is resolved to a definition straight away, so the item catalogue has to be loaded
        // before the offers.
        entry.Reward = items.Find(itemId);
        if (!entry.Reward) throw std::runtime_error("refers to missing item id \"" + itemId + "\"");
        engine::ReadField(r, "weight", entry.weight);
        engine::ReadField(r, "amount", entry.amount);
        // Checked per entry because a sum can hide it: weights 5 and -2 still add up to 3.
        if (entry.weight < 0) throw std::runtime_error("a reward entry has a negative weight");
        offer->RewardList.push_back(entry);
    }
    if (offer->RewardList.empty()) throw std::runtime_error("the offer grants nothing (empty \"RewardList\")");
    // Weights matter just for a random pick, so an offer without SelectRandomReward may have
    // weights that sum to 0.
    if (offer->SelectRandomReward && WeightSum(offer->RewardList) <= 0) throw std::runtime_error("the chest's weights sum to 0");
    return offer;
}

}  // namespace

const MasterShopContent* MasterShopContent::Shared() {
    static std::unique_ptr<MasterShopContent> shared;
    if (shared) return shared.get();
    const ItemCatalogueContent* items = ItemCatalogueContent::Shared();
    // Nothing is stored when the item catalogue is unavailable, so a later call tries again.
    if (!items) return nullptr;
    return engine::KeepGoodLoad(shared, [items](engine::LoadResult& result) {
        return LoadFrom(std::filesystem::path(engine::Application::contentPath()) / "shops", *items, result);
    });
}

MasterShopTradeItemSO* MasterShopContent::Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// The content is built locally and handed out after both passes succeed; on failure it is
// destroyed together with its offers.
std::unique_ptr<MasterShopContent> MasterShopContent::LoadFrom(const std::filesystem::path& fileOrFolder, const ItemCatalogueContent& items,
                                                               engine::LoadResult& result) {
    auto content = std::make_unique<MasterShopContent>();
    std::vector<std::pair<std::string, json>> docs;
    auto eachFile = [&](engine::RecordPlace& at, json& doc) {
        for (const json& o : doc.value("offers", json::array())) {
            // Set before the checks so that a failure in this record can be reported with its id.
            at.recordId = o.value("id", "");
            // The id map spans the files read so far, so a duplicate is caught across files as
            // well as within one.
            if (at.recordId.empty() || content->byId_.count(at.recordId))
                throw std::runtime_error("an offer needs an id of its own");
            std::unique_ptr<MasterShopTradeItemSO> offer = ReadOffer(o, items);
            // The map borrows the pointer and offers_ owns the offer. It has to be taken before
            // the move empties the unique_ptr, and it stays valid when the vector grows because
            // the offer itself does not move.
            content->byId_[at.recordId] = offer.get();
            content->offers_.push_back(std::move(offer));
        }
        // The document is kept for the second pass and moved last, once its offers have been read.
        docs.emplace_back(at.file, std::move(doc));
    };
    // The lists may name offers of any file, so they are read once every offer is known.
    auto afterAll = [&](engine::RecordPlace& at) {
        // Otherwise an error in a list would carry the id of the last offer read.
        at.recordId.clear();
        auto list = [&](const json& ids, std::vector<MasterShopTradeItemSO*>& out) {
            for (const json& id : ids) {
                MasterShopTradeItemSO* offer = content->Find(id.get<std::string>());
                if (!offer) throw std::runtime_error("refers to missing offer id \"" + id.get<std::string>() + "\"");
                out.push_back(offer);
            }
        };
        for (const auto& [docFile, doc] : docs) {
            // Points error reports back at the file whose lists are being resolved.
            at.file = docFile;
            if (auto tabs = doc.find("tabs"); tabs != doc.end()) {
                // Tabs are matched by position, so a tab without offers still needs an empty list
                // in its place.
                if (!tabs->is_array() || tabs->size() != content->permanentShopItems.size())
                    throw std::runtime_error("\"tabs\" needs four offer lists, ITEMS to OTHER");
                for (size_t t = 0; t < tabs->size(); ++t) list(tabs->at(t), content->permanentShopItems[t].items);
            }
            // Lists from several files are appended in reading order. The server's limited offers
            // index these two lists, so moving an entry changes which offer an index names.
            list(doc.value("chests", json::array()), content->AllGameItemChests);
            list(doc.value("colossalPotions", json::array()), content->AllGameColossalPotionsTrades);
        }
    };
    result = engine::ReadRecordFiles(fileOrFolder, "record", eachFile, afterAll);
    if (!result) return nullptr;
    return content;
}

}  // namespace game
