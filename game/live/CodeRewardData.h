#pragma once
// The reward codes as the remote configuration publishes them, and the used-codes record kept in the
// player record.
#include <optional>
#include <string>
#include <vector>

#include "game/live/RewardDataForCloud.h"
#include "game/persistence/JsonRecord.h"

namespace game {

struct CodeRewardDataForCloud {
    std::vector<RewardDataForCloud> Rewards;
    std::string RewardCode;
};
SAVE_RECORD_JSON(CodeRewardDataForCloud, Rewards, RewardCode)

/// Every active code.
struct CodeRewardCloudData {
    std::vector<CodeRewardDataForCloud> RewardData;
};
SAVE_RECORD_JSON(CodeRewardCloudData, RewardData)

/// The codes read from their JSON; none, with the reason in `error`, when the text is not such a record.
std::optional<CodeRewardCloudData> ReadCodeRewards(const std::string& json, std::string* error = nullptr);

}  // namespace game
