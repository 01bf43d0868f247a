#pragma once
// A timed hidden-stat change active on an entity: the amount actually added to (or taken from)
// the stat, and how many more count-down ticks it survives (at 0 it goes at its next tick).
#include "game/persistence/JsonRecord.h"
#include "game/progression/HiddenStat.h"

namespace game {

struct DebuffBuffData {
    DebuffBuffData() = default;
    DebuffBuffData(HiddenStat s, float amount, int turns) : stat(s), hiddenStatAmount(amount), turnsRemaining(turns) {}

    HiddenStat stat = HiddenStat::ACCURACY;
    float hiddenStatAmount = 0.0f;
    int turnsRemaining = 0;
};

SAVE_RECORD_JSON(DebuffBuffData, stat, hiddenStatAmount, turnsRemaining)

}  // namespace game
