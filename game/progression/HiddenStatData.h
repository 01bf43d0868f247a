#pragma once
// One (hidden stat, amount) pair; the amount is a fraction, 0.1 meaning 10 %.
#include <vector>

#include "game/persistence/JsonRecord.h"
#include "game/progression/HiddenStat.h"

namespace game {

struct HiddenStatData {
    HiddenStatData() = default;
    HiddenStatData(HiddenStat stat, float value) : Stat(stat), HiddenStatValue(value) {}

    HiddenStat Stat = HiddenStat::ACCURACY;
    float HiddenStatValue = 0.0f;
};

SAVE_RECORD_JSON(HiddenStatData, Stat, HiddenStatValue)

/// A list of hidden-stat additions (an entity's own, an item's, a caddie tree's).
struct IndividualHiddenStat {
    std::vector<HiddenStatData> HiddenStats;
};

SAVE_RECORD_JSON(IndividualHiddenStat, HiddenStats)

}  // namespace game
