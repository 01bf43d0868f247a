/*
 * Reads reward records from the content folder and builds each as one of four kinds: chest,
 * random, single item or plain. The item catalogue and the master shop must be loaded first,
 * because rewards are linked to their items and offers while being read. Shared loads the set on
 * demand and keeps it, and Find then looks rewards up by id. A reward holds bare pointers into the
 * other two catalogues, so those have to outlive it.
 */
#include "game/items/RewardContent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "game/core/AllGameConstants.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/MasterShopContent.h"

namespace game {

namespace {

using nlohmann::json;

// Throws on an unknown id, so a reward that gets built never holds a null item.
Item* ItemOf(const json& j, const ItemCatalogueContent& items) {
    const std::string id = j.get<std::string>();
    Item* found = items.Find(id);
    if (!found) throw std::runtime_error("refers to missing item id \"" + id + "\"");
    return found;
}

// A reward with no name needs an item whatever its type. A named one of a type other than these
// three becomes a plain reward without an item.
bool NeedsSingleItem(RewardType t, const std::string& name) {
    return name.empty() || t == RewardType::CONSUMABLE || t == RewardType::COSMETIC || t == RewardType::MATERIAL;
}

std::unique_ptr<RewardItemObject> MakeReward(const json& j, const ItemCatalogueContent& items, const MasterShopContent& shop) {
    int type = 0;
    engine::ReadField(j, "rType", type);
    // Checked before the cast, so the comparisons below work on a value within the enum's count.
    if (type < 0 || type >= REWARD_TYPE_COUNT) throw std::runtime_error("\"rType\" " + std::to_string(type) + " is out of range");
    const RewardType rType = static_cast<RewardType>(type);
    bool isRandom = false;
    std::string name;
    engine::ReadField(j, "isRandom", isRandom);
    engine::ReadField(j, "rewardName", name);
    // The legendary material takes the random branch even when isRandom is false, because it too
    // is read from a list of items.
    const bool legendary = rType == RewardType::MATERIAL && name == RewardItemObject::LEGENDARY_MATERIAL_NAME;

    std::unique_ptr<RewardItemObject> reward;
    // The order of the branches matters: a CHEST marked isRandom is still built as a chest, and
    // its "RandomRewards" are not read.
    if (rType == RewardType::CHEST) {
        auto chest = std::make_unique<ChestReward>();
        for (const json& id : j.value("ChestRewards", json::array())) {
            MasterShopTradeItemSO* offer = shop.Find(id.get<std::string>());
            if (!offer) throw std::runtime_error("\"ChestRewards\" refers to missing offer id \"" + id.get<std::string>() + "\"");
            // An offer counts as a chest only if SelectRandomReward is set on it, so an ordinary
            // trade is refused here.
            if (!offer->SelectRandomReward) throw std::runtime_error("\"ChestRewards\" names offer \"" + offer->id + "\", which is not a chest");
            chest->ChestRewards.push_back(offer);
        }
        if (chest->ChestRewards.empty()) throw std::runtime_error("a CHEST reward needs \"ChestRewards\"");
        reward = std::move(chest);
    } else if (isRandom || legendary) {
        auto random = std::make_unique<RandomAmountReward>();
        for (const json& e : j.value("RandomRewards", json::array())) {
            RandomRewardData entry;
            entry.reward = ItemOf(e.at("reward"), items);
            engine::ReadField(e, "amtScale", entry.amtScale);
            random->RandomRewards.push_back(entry);
        }
        if (random->RandomRewards.empty()) throw std::runtime_error("a random reward needs \"RandomRewards\"");
        const size_t courses = AllGameConstants::AVERAGE_GOLD_EARNED_PER_COURSE().size();
        // An ordinary random reward needs just one entry, but the legendary one needs at least as
        // many as there are courses. With 6 courses, 5 entries throw, while 6 or 7 pass.
        if (legendary && random->RandomRewards.size() < courses)
            throw std::runtime_error("the legendary material needs one entry per course (" + std::to_string(courses) + ")");
        reward = std::move(random);
    } else if (NeedsSingleItem(rType, name)) {
        auto single = std::make_unique<SingleItemReward>();
        // Tested first so that the error says what the reward lacks; at() alone would raise the
        // library's general missing-key error.
        if (!j.contains("reward")) throw std::runtime_error("this reward needs its \"reward\" item");
        single->reward = ItemOf(j.at("reward"), items);
        reward = std::move(single);
    } else {
        reward = std::make_unique<RewardItemObject>();
    }
    // The shared fields are set after the branches, through the base pointer, so all four kinds
    // get them in one place.
    reward->rType = rType;
    reward->isRandom = isRandom;
    reward->rewardName = name;
    engine::ReadField(j, "rewardDescription", reward->rewardDescription);
    if (auto it = j.find("rewardSprite"); it != j.end() && it->is_object()) {
        engine::ReadField(*it, "label", reward->rewardSprite.label);
        // A sprite without a colour keeps its default, but a colour that is present and cannot be
        // parsed stops the load.
        if (auto c = it->find("color"); c != it->end() && !engine::Color::TryParseHex(c->get<std::string>(), reward->rewardSprite.color))
            throw std::runtime_error("\"rewardSprite\" has a colour that is not one");
    }
    return reward;
}

}  // namespace

const RewardContent* RewardContent::Shared() {
    static std::unique_ptr<RewardContent> shared;
    if (shared) return shared.get();
    const ItemCatalogueContent* items = ItemCatalogueContent::Shared();
    const MasterShopContent* shop = MasterShopContent::Shared();
    // This null is not stored, so a call made before the two catalogues are ready does no lasting
    // harm and a later call tries again.
    if (!items || !shop) return nullptr;
    return engine::KeepGoodLoad(shared, [items, shop](engine::LoadResult& result) {
        return LoadFrom(std::filesystem::path(engine::Application::contentPath()) / "rewards", *items, *shop, result);
    });
}

RewardItemObject* RewardContent::Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::unique_ptr<RewardContent> RewardContent::LoadFrom(const std::filesystem::path& fileOrFolder, const ItemCatalogueContent& items,
                                                       const MasterShopContent& shop, engine::LoadResult& result) {
    auto content = std::make_unique<RewardContent>();
    result = engine::ReadRecordFiles(fileOrFolder, "record", [&](engine::RecordPlace& at, json& doc) {
        for (const json& r : doc.value("rewards", json::array())) {
            // Set before the checks, so that at already names this record if anything below
            // throws.
            at.recordId = r.value("id", "");
            // All files of the folder fill the same content, so an id must be unique across them
            // and not just within its own file.
            if (at.recordId.empty() || content->byId_.count(at.recordId))
                throw std::runtime_error("a reward needs an id of its own");
            auto reward = MakeReward(r, items, shop);
            reward->id = at.recordId;
            // The sprite falls back to the reward's own id.
            if (reward->rewardSprite.id.empty()) reward->rewardSprite.id = at.recordId;
            // The bare pointers are taken before the move, which leaves reward null. The object
            // itself does not move, so they stay valid as owned_ grows.
            content->byId_[at.recordId] = reward.get();
            content->order_.push_back(reward.get());
            content->owned_.push_back(std::move(reward));
        }
    });
    // One bad record discards the whole set, and the reason is passed back in result.
    if (!result) return nullptr;
    return content;
}

}  // namespace game
