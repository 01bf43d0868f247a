/*
 * Loads the shop's fixed trades from a JSON file, checks them and turns item ids into catalogue
 * pointers. Shared fetches the item catalogue first, because LoadFrom resolves ids through it.
 * Loading is all or nothing: ReadList and the record checks throw, and one catch turns the
 * exception into a failed result, so a single bad trade discards the whole list. The content
 * object owns the trades, and the raw pointers from List are valid only while it lives.
 */
#include "game/shops/ProShopTradeObject.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "game/items/ItemCatalogueContent.h"

namespace game {

namespace {

using nlohmann::json;

// Materials are written as [id, amount] pairs: {"gold": 50, "materials": [["wood", 3]]} gives
// GoldCost 50 and one entry of 3. Both keys may be absent, which gives an empty list and 0 gold.
// The field name serves the error texts.
PurchaseCost ReadList(const json& j, const ItemCatalogueContent& catalogue, const char* field) {
    PurchaseCost list;
    list.GoldCost = j.value("gold", 0);
    for (const json& e : j.value("materials", json::array())) {
        MaterialCostAmounts entry;
        entry.item = e.at(0).get<std::string>();
        entry.amount = e.at(1).get<int>();
        entry.mat = catalogue.Find(entry.item);
        // An unknown id stops the load here, so entries that get through have a non-null mat.
        if (!entry.mat) throw std::runtime_error(std::string("\"") + field + "\" refers to missing id \"" + entry.item + "\"");
        if (entry.amount < 0) throw std::runtime_error(std::string("\"") + field + "\" holds a negative amount");
        list.MaterialCost.push_back(std::move(entry));
    }
    if (list.GoldCost < 0) throw std::runtime_error(std::string("\"") + field + "\" has a negative gold part");
    return list;
}

}  // namespace

std::vector<ProShopTradeObject*> ProShopTradeContent::List() const {
    std::vector<ProShopTradeObject*> out;
    for (const auto& t : trades) out.push_back(t.get());
    return out;
}

const ProShopTradeContent* ProShopTradeContent::Shared() {
    static std::unique_ptr<ProShopTradeContent> shared;
    return engine::KeepGoodLoad(shared, [](engine::LoadResult& result) -> std::unique_ptr<ProShopTradeContent> {
        const ItemCatalogueContent* catalogue = ItemCatalogueContent::Shared();
        const auto file = std::filesystem::path(engine::Application::contentPath()) / "shops" / "trades.json";
        if (!catalogue) {
            // The failure is filled in here because LoadFrom, which otherwise sets the result, is
            // not reached.
            result = engine::LoadResult::Failure(file.string(), "", "Designer data file " + file.string() + ": the item catalogue did not load");
            return nullptr;
        }
        return LoadFrom(file, *catalogue, result);
    });
}

std::unique_ptr<ProShopTradeContent> ProShopTradeContent::LoadFrom(const std::filesystem::path& file,
                                                                   const ItemCatalogueContent& catalogue,
                                                                   engine::LoadResult& result) {
    json doc;
    if (result = engine::ReadJsonFile(file, doc); !result) return nullptr;
    auto content = std::make_unique<ProShopTradeContent>();
    // Declared outside the try so that the catch can name the trade; it is still empty if loading
    // fails before a first id is read.
    std::string recordId;
    try {
        for (const json& t : doc.value("trades", json::array())) {
            recordId = t.value("id", "");
            auto trade = std::make_unique<ProShopTradeObject>();
            trade->id = recordId;
            trade->TradeCost = ReadList(t.at("cost"), catalogue, "cost");
            // Rewards are a bare array in the file, so they are wrapped under "materials" to reuse
            // ReadList: [["sword", 1]] becomes {"materials": [["sword", 1]]}, with a gold part of
            // 0.
            trade->RewardList = ReadList(json{{"materials", t.at("rewards")}}, catalogue, "rewards");
            engine::ReadField(t, "random", trade->SelectRandomReward);
            engine::ReadField(t, "description", trade->TradeDescription);
            // A fixed trade grants entry 0, so an empty list would leave it nothing to grant.
            if (trade->RewardList.empty()) throw std::runtime_error("a trade needs at least one reward");
            if (trade->SelectRandomReward)
                for (const MaterialCostAmounts& r : trade->RewardList)
                    if (!dynamic_cast<EquippableItems*>(r.mat))
                        throw std::runtime_error("a random trade's reward \"" + r.item + "\" is not equipment");
            if (auto s = t.find("multiSprite"); s != t.end() && !s->is_null()) {
                // The suffix keeps this id non-empty, which is what HasMultiItemSprite tests:
                // trade "t1" gets "t1_reward".
                trade->MultiItemRefSprite.id = recordId + "_reward";
                engine::ReadField(*s, "label", trade->MultiItemRefSprite.label);
                // A missing colour keeps the default, while one that is present but does not parse
                // fails the load.
                if (auto c = s->find("color"); c != s->end() &&
                    !engine::Color::TryParseHex(c->get<std::string>(), trade->MultiItemRefSprite.color))
                    throw std::runtime_error("\"multiSprite\" colour is not a colour");
            }
            // Added only after its checks have passed, in file order, which is also the order List
            // returns.
            content->trades.push_back(std::move(trade));
        }
    } catch (const std::exception& e) {
        result = engine::LoadResult::Failure(file.string(), recordId,
                                             "Designer data file " + file.string() + ": record \"" + recordId + "\": " + e.what());
        return nullptr;
    }
    result = engine::LoadResult::Success();
    return content;
}

}  // namespace game
