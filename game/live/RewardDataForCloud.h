#pragma once
// The remote reward row shared by the calendar month and the reward codes: a reward definition by
// its place in the reward registry, and its amount (for gold, a multiple of a course run's average
// gold at the furthest course unlocked).
#include "game/persistence/JsonRecord.h"

namespace game {

struct RewardDataForCloud {
    int index = -1;
    float amount = 0.0f;
    bool operator==(const RewardDataForCloud&) const = default;
};
SAVE_RECORD_JSON(RewardDataForCloud, index, amount)

}  // namespace game
