/*
 * Keeps an entity's live hidden stats, built from the base values plus its unique stats and then
 * adjusted by adding and removing sets. The totals are built on first use, through InitCheck.
 * Calling InitHiddenStats again rebuilds them and drops later adjustments.
 */
#include "game/battle/EntityHiddenStats.h"

#include "game/battle/EntityBaseHiddenStats.h"

namespace game {

namespace {

bool InRange(HiddenStat stat) {
    const int i = static_cast<int>(stat);
    return i >= 0 && i < HIDDEN_STAT_COUNT;
}

}  // namespace

void EntityHiddenStats::InitHiddenStats() {
    // Must be set before AddToSpecificStats, which calls InitCheck and would otherwise recurse
    // without end.
    statsInited = true;
    AllEntityHiddenStats = EntityBaseHiddenStats::GetBaseHiddenStats();
    AddToSpecificStats(EntityUniqueHiddenStats);
}

void EntityHiddenStats::InitCheck() {
    if (!statsInited) InitHiddenStats();
}

void EntityHiddenStats::AddToSpecificStats(const IndividualHiddenStat& stats) {
    InitCheck();
    for (const HiddenStatData& d : stats.HiddenStats)
        if (InRange(d.Stat)) AllEntityHiddenStats[static_cast<int>(d.Stat)] += d.HiddenStatValue;
}

void EntityHiddenStats::RemoveSpecificStats(const IndividualHiddenStat& stats) {
    InitCheck();
    for (const HiddenStatData& d : stats.HiddenStats)
        if (InRange(d.Stat)) AllEntityHiddenStats[static_cast<int>(d.Stat)] -= d.HiddenStatValue;
}

float EntityHiddenStats::GetSpecificHiddenStat(int index) {
    InitCheck();
    return index >= 0 && index < HIDDEN_STAT_COUNT ? AllEntityHiddenStats[index] : 0.0f;
}

void EntityHiddenStats::GetAllHiddenStats(HiddenStatArray& target) {
    InitCheck();
    for (int i = 0; i < HIDDEN_STAT_COUNT; ++i) target[i] = AllEntityHiddenStats[i];
}

// Keeps only values above zero and replaces the old set. Totals already built stay as they are
// until InitHiddenStats runs again.
void EntityHiddenStats::SetUniqueHiddenStats(const std::array<float, HIDDEN_STAT_COUNT>& newStats) {
    IndividualHiddenStat fresh;
    for (int i = 0; i < HIDDEN_STAT_COUNT; ++i)
        if (newStats[i] > 0.0f) fresh.HiddenStats.emplace_back(static_cast<HiddenStat>(i), newStats[i]);
    EntityUniqueHiddenStats = fresh;
}

HiddenStatArray EntityHiddenStats::TutorialStats() {
    HiddenStatArray out;
    for (auto& v : out) v = 0.0f;
    out[static_cast<int>(HiddenStat::ACCURACY)] = TUTORIAL_ACCURACY;
    return out;
}

}  // namespace game
