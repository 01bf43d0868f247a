/*
 * Builds the quest catalogue from JSON and refuses it whole if any entry is wrong. Shared obtains
 * the reward catalogue first, because tiers resolve their reward ids against it, then has LoadFrom
 * read the quests folder. LoadFrom gives ReadRecordFiles one callback for a document's entries and
 * one for the final count; both report trouble by throwing, with the record id in RecordPlace
 * telling which quest was being read. ReadTier builds each tier, which owned_ keeps alive while
 * quests_ indexes it by plain pointer.
 */
#include "game/live/QuestContent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "game/items/RewardContent.h"

namespace game {

namespace {

using nlohmann::json;

void ReadSprite(const json& j, std::string_view key, const std::string& id, ItemSpriteData& sprite) {
    auto it = j.find(key);
    // An absent or null sprite leaves the target untouched, id included, so an id is set only
    // where the content describes a sprite.
    if (it == j.end() || it->is_null()) return;
    sprite.id = id;
    engine::ReadField(*it, "label", sprite.label);
    std::string color;
    engine::ReadField(*it, "color", color);
    // An empty colour keeps the sprite's default; only text that fails to parse is an error.
    if (!color.empty() && !engine::Color::TryParseHex(color, sprite.color))
        throw std::runtime_error("\"" + std::string(key) + "\" has a colour that is not one");
}

std::unique_ptr<QuestDataObject> ReadTier(const json& j, QuestTypes type, int tier, const std::string& id, const RewardContent& rewards) {
    auto q = std::make_unique<QuestDataObject>();
    q->questType = type;
    q->questTier = static_cast<QuestTier>(tier);
    std::string counter;
    engine::ReadField(j, "progressType", counter);
    // Tiers count from 0 in code but from 1 in messages, so index 0 is reported as "tier 1".
    if (!TryParseProgressType(counter, q->progressType)) throw std::runtime_error("tier " + std::to_string(tier + 1) + ": \"progressType\" \"" + counter + "\" names no counter");
    engine::ReadField(j, "amountToComplete", q->amountToComplete);
    // The NONE placeholder is exempt from having a goal. Written as a negated "above 0", the test
    // would refuse NaN as well as zero and negative goals.
    if (type != QuestTypes::NONE && !(q->amountToComplete > 0.0f))
        throw std::runtime_error("tier " + std::to_string(tier + 1) + ": \"amountToComplete\" must be above 0");
    engine::ReadField(j, "QuestName", q->QuestName);
    engine::ReadField(j, "QuestDescription", q->QuestDescription);
    ReadSprite(j, "QuestSprite", id, q->QuestSprite);
    ReadSprite(j, "QuestSplash", id + "_splash", q->QuestSplash);
    for (const json& r : j.value("QuestRewards", json::array())) {
        RewardItem item;
        // A reward entry must have its id, as at() throws when the key is missing; a tier with no
        // "QuestRewards" at all is accepted and gives an empty list.
        const std::string rewardId = r.at("reward").get<std::string>();
        item.reward = rewards.Find(rewardId);
        if (!item.reward) throw std::runtime_error("tier " + std::to_string(tier + 1) + " refers to missing reward id \"" + rewardId + "\"");
        engine::ReadField(r, "rewardAmount", item.rewardAmount);
        q->QuestRewards.push_back(item);
    }
    return q;
}

}  // namespace

const QuestContent* QuestContent::Shared() {
    static std::unique_ptr<QuestContent> shared;
    if (shared) return shared.get();
    const RewardContent* rewards = RewardContent::Shared();
    // Nothing is stored in this case, so a later call tries again.
    if (!rewards) return nullptr;
    return engine::KeepGoodLoad(shared, [rewards](engine::LoadResult& result) {
        return LoadFrom(std::filesystem::path(engine::Application::contentPath()) / "quests", *rewards, result);
    });
}

std::unique_ptr<QuestContent> QuestContent::LoadFrom(const std::filesystem::path& fileOrFolder, const RewardContent& rewards,
                                                     engine::LoadResult& result) {
    auto content = std::make_unique<QuestContent>();
    auto eachFile = [&](engine::RecordPlace& at, json& doc) {
        for (const json& entry : doc.value("quests", json::array())) {
            at.recordId = entry.value("questType", "");
            QuestTypes type{};
            if (!TryParseQuestType(at.recordId, type)) throw std::runtime_error("\"questType\" names no quest type");
            // A type's value must equal the number of entries already stored, which makes quests_
            // indexable by QuestTypes. KILL_MINI_BOSSES (2) is accepted only as the third entry; a
            // repeated KILL_ENEMIES (1) in that place fails, as does a skipped type. The count
            // runs on across files, so their reading order matters too.
            if (static_cast<size_t>(type) != content->quests_.size())
                throw std::runtime_error("quest types must be listed in order, one entry each");
            const json tiers = entry.value("tiers", json::array());
            const size_t needed = type == QuestTypes::NONE ? 1 : QUEST_TIER_COUNT;
            if (tiers.size() != needed) throw std::runtime_error("needs " + std::to_string(needed) + " tiers");
            AllQuestObjectData all;
            for (size_t t = 0; t < tiers.size(); ++t) {
                // The first tier of KILL_ENEMIES gets the id "KILL_ENEMIES_1", and its splash
                // "KILL_ENEMIES_1_splash".
                auto q = ReadTier(tiers[t], type, static_cast<int>(t), at.recordId + "_" + std::to_string(t + 1), rewards);
                // The plain pointer is taken before the move empties q. It stays valid as owned_
                // grows, because only the unique_ptr moves and not the quest it owns.
                all.QuestObject.push_back(q.get());
                content->owned_.push_back(std::move(q));
            }
            content->quests_.push_back(std::move(all));
        }
    };
    auto afterAll = [&](engine::RecordPlace& at) {
        // A short catalogue is no single quest's error, so the id left by the last entry is
        // cleared before the check can throw.
        at.recordId.clear();
        // Together with the order check, a full count proves that each type is present exactly
        // once.
        if (content->quests_.size() != static_cast<size_t>(QUEST_TYPE_COUNT))
            throw std::runtime_error("the catalogue needs all " + std::to_string(QUEST_TYPE_COUNT) + " quest types, NONE first");
    };
    result = engine::ReadRecordFiles(fileOrFolder, "record", eachFile, afterAll);
    // A failed load discards the partly filled catalogue, and the reason travels back in result.
    if (!result) return nullptr;
    return content;
}

}  // namespace game
