#pragma once
// The town's stat-point panel, opened by the consumable host: spend new points from stat-point
// consumables (one consumable per point), or redistribute every allocated point with a reset
// consumable (each stat keeps 1, every point must be placed, one consumable is used). The rows are
// the level-up panel's; the result goes into the player's stats and the host hears how many
// consumables were used (-1 when the panel was cancelled).
#include <cstdint>
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/HiddenInt.h"
#include "game/core/HiddenLong.h"
#include "game/progression/PlayerLevelUpIndividualStat.h"

namespace game {

class TownStatAllocationManager : public engine::Component {
public:
    /// The number of consumables used, or -1 when the panel was cancelled.
    using UseConsumableCallback = std::function<void(int64_t mxAmt)>;
    /// Allocated points every stat keeps through a reset.
    static constexpr int KEPT_PER_STAT = 1;
    static constexpr int STAT_COUNT = 3;

    engine::Ref<engine::Text> HeaderText, SubheaderText;
    engine::Ref<PlayerLevelUpIndividualStat> AttackPanel, HealthPanal, ManaPanel;
    engine::Ref<engine::Button> ResetButton, ConfirmButton;
    UseConsumableCallback callback;
    HiddenLong maxStatsToAllocate = 0;
    HiddenLong originalStatCount = 0;
    bool isReallocation = false;
    HiddenInt oldAttack, oldHealth, oldMana;
    engine::Ref<PlayerLevelUpIndividualStat> currentHoldingObject;

    void SetCallback(UseConsumableCallback cb) { callback = std::move(cb); }
    /// Opens the panel: new points with a budget of mxAmt, or a reset of mxAmt allocated points.
    void DisplayStatUI(bool reallocation, int64_t mxAmt);
    void ResetAllocation();
    void ConfirmAllocation();
    void CancelAllocation();
    void DisableUI();
    bool IncreaseStat();
    void DecreaseStat();
    void UpdateHeldButton(PlayerLevelUpIndividualStat* btn);
    void InitReallocation();
    void InitNewStatAllocation();
    void SetReallocationStatUI();
    void SetAllocationStatUI();
    void UpdateRemainderText();

protected:
    void Awake() override;

private:
    template <class F> void EachRow(F&& f) {
        for (auto* row : {AttackPanel.get(), HealthPanal.get(), ManaPanel.get()})
            if (row) f(*row);
    }
    void SetRows();
    void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
        if (auto* b = button.get()) b->SetInteractable(on);
    }
    static int RowValue(const engine::Ref<PlayerLevelUpIndividualStat>& row, int fallback) {
        return row ? row->GetTotalAllocatedStat() : fallback;
    }
};

}  // namespace game
