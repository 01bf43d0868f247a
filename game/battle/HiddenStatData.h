#pragma once
// One (hidden stat, amount) pair; the amount is a fraction, 0.1 meaning 10 %.
#include "game/battle/HiddenStat.h"
#include "game/persistence/JsonRecord.h"

namespace game {

struct HiddenStatData {
    HiddenStatData() = default;
    HiddenStatData(HiddenStat stat, float value) : Stat(stat), HiddenStatValue(value) {}

    HiddenStat Stat = HiddenStat::ACCURACY;
    float HiddenStatValue = 0.0f;
};

SAVE_RECORD_JSON(HiddenStatData, Stat, HiddenStatValue)

}  // namespace game
