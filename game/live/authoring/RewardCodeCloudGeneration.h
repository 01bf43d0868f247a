#pragma once
// The designer's tool for reward codes (the "CodeRewardsEncrypted" payload): a list of codes, each
// with reward definitions and amounts, turned into the encrypted payload once every amount is above
// 0 and every definition is in the registry. The list is designer data (content/live/reward_codes.json):
//
//   {"codes": [{"rewardCode": "WELCOME", "Reward": [{"reward": "<reward id>", "rewardAmount": 2}]}]}
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/items/RewardItemObject.h"

namespace game {

struct RewardCodeObject {
    std::string rewardCode;
    std::vector<RewardItem> Reward;
};

struct RewardCodeJSONGeneration {
    static constexpr const char* FILE = "live/reward_codes.json";
    std::vector<RewardCodeObject> Reward;
    /// The file under `contentFolder`; an id the content does not define stays as no definition,
    /// which the tool then reports.
    static std::optional<RewardCodeJSONGeneration> Load(const std::string& contentFolder, engine::LoadResult& result);
};

class RewardCodeCloudGeneration {
public:
    RewardCodeJSONGeneration rewardData;

    /// `registry` is the reward registry in its order.
    explicit RewardCodeCloudGeneration(std::vector<const RewardItemObject*> registry) : registry_(std::move(registry)) {}
    /// The encrypted payload (also logged, as the designer reads it); none, with each fault
    /// logged, while an amount is not above 0 or a definition is not in the registry.
    std::optional<std::string> GenerateRewardDataJSON();

private:
    int GetItemIndex(const RewardItemObject* reward) const;
    std::vector<const RewardItemObject*> registry_;
};

}  // namespace game
