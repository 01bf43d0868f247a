/*
 * Loads the designer's reward code list and turns it into the encrypted text that is published.
 * Load resolves each reward id to its shared definition, and GenerateRewardDataJSON then swaps
 * those definitions for their positions in the registry handed to the constructor. Those positions
 * travel in the payload, so whoever reads it needs a registry in the same order. Load reports
 * failure through `result`; the generator reports through the log and an empty optional.
 */
#include "game/live/authoring/RewardCodeCloudGeneration.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/DataLoader.h"
#include "engine/core/Log.h"
#include "game/items/RewardContent.h"
#include "game/live/CodeRewardData.h"
#include "game/persistence/AESEncryption.h"

namespace game {

std::optional<RewardCodeJSONGeneration> RewardCodeJSONGeneration::Load(const std::string& contentFolder, engine::LoadResult& result) {
    const std::filesystem::path path = std::filesystem::path(contentFolder) / FILE;
    nlohmann::json j;
    if (engine::LoadResult r = engine::ReadJsonFile(path, j); !r) {
        result = std::move(r);
        return std::nullopt;
    }
    try {
        RewardCodeJSONGeneration out;
        const RewardContent* rewards = RewardContent::Shared();
        for (const nlohmann::json& code : j.at("codes")) {
            RewardCodeObject object;
            engine::ReadField(code, "rewardCode", object.rewardCode);
            for (const nlohmann::json& row : code.at("Reward")) {
                RewardItem item;
                std::string id;
                engine::ReadField(row, "reward", id);
                engine::ReadField(row, "rewardAmount", item.rewardAmount);
                // An unknown id, or no shared content at all, gives a null definition and loading
                // goes on; GetItemIndex later maps that null to -1.
                item.reward = rewards ? rewards->Find(id) : nullptr;
                object.Reward.push_back(item);
            }
            out.Reward.push_back(std::move(object));
        }
        return out;
    } catch (const std::exception& e) {
        // A missing "codes" or "Reward" makes at() throw; the half-built list is dropped whole.
        result = engine::LoadResult::Failure(path.string(), "", path.string() + ": " + e.what());
        return std::nullopt;
    }
}

int RewardCodeCloudGeneration::GetItemIndex(const RewardItemObject* reward) const {
    if (!reward) return -1;
    // Matches by address, not by id, so the registry must hold the very objects Load found.
    for (size_t i = 0; i < registry_.size(); ++i)
        if (registry_[i] == reward) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> RewardCodeCloudGeneration::GenerateRewardDataJSON() {
    CodeRewardCloudData data;
    // Faults are collected instead of returning at the first, so one run logs them all. An amount
    // of 0 is refused, 0.5 passes.
    bool faulty = false;
    for (const RewardCodeObject& code : rewardData.Reward) {
        CodeRewardDataForCloud entry;
        entry.RewardCode = code.rewardCode;
        for (size_t j = 0; j < code.Reward.size(); ++j) {
            const RewardItem& reward = code.Reward[j];
            if (reward.rewardAmount <= 0.0f) {
                engine::Debug::LogError("Error: Item amount needs value greater than 0 @index: " + std::to_string(j));
                faulty = true;
            }
            const int index = GetItemIndex(reward.reward);
            if (index == -1) {
                engine::Debug::LogError("Unable to find item @index: " + std::to_string(j) + " in reward manager");
                faulty = true;
            }
            entry.Rewards.push_back({index, reward.rewardAmount});
        }
        data.RewardData.push_back(std::move(entry));
    }
    if (faulty) {
        engine::Debug::LogError("Error: See above. JSON not displayed. Fix error(s).");
        return std::nullopt;
    }
    std::string text = AESEncryption::EncryptDataString(nlohmann::ordered_json(data).dump());
    engine::Debug::Log(text);
    return text;
}

}  // namespace game
