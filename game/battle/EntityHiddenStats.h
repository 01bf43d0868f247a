#pragma once
// The hidden-stat set of one entity asset: the base values plus the entity's own additions,
// resolved lazily and once. Later changes of the own list count only through
// `AddToSpecificStats` / `RemoveSpecificStats` or when a fresh set is resolved.
#include <array>

#include "game/core/HiddenFloat.h"
#include "game/persistence/JsonRecord.h"
#include "game/progression/HiddenStat.h"
#include "game/progression/HiddenStatData.h"

namespace game {

using HiddenStatArray = std::array<HiddenFloat, HIDDEN_STAT_COUNT>;

struct EntityHiddenStats {
    std::array<float, HIDDEN_STAT_COUNT> AllEntityHiddenStats{};
    IndividualHiddenStat EntityUniqueHiddenStats;
    bool statsInited = false;

    void InitHiddenStats();
    void InitCheck();
    void AddToSpecificStats(const IndividualHiddenStat& stats);
    void RemoveSpecificStats(const IndividualHiddenStat& stats);
    float GetSpecificHiddenStat(int index);
    /// Writes the resolved value into every wrapper of `target`.
    void GetAllHiddenStats(HiddenStatArray& target);
    /// The own list becomes one entry per value above 0, in index order; the resolved set stays.
    void SetUniqueHiddenStats(const std::array<float, HIDDEN_STAT_COUNT>& newStats);
    void ResetUniqueStats() { EntityUniqueHiddenStats.HiddenStats.clear(); }

    /// The set every tutorial entity uses instead of its own: abilities always hit.
    static HiddenStatArray TutorialStats();
    static constexpr float TUTORIAL_ACCURACY = 200.0f;
};

SAVE_RECORD_JSON(EntityHiddenStats, AllEntityHiddenStats, EntityUniqueHiddenStats, statsInited)

}  // namespace game
