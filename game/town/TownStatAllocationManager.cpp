/*
 * Lets the player place stat points in three rows, either new points on top of the present stats
 * or all points again from a minimum. DisplayStatUI sets the mode and the budget, and the rows
 * then report each plus and minus through callbacks that move points between the budget and the
 * rows. Nothing reaches PlayerStatManager until ConfirmAllocation, so a cancel has nothing to
 * undo. originalStatCount keeps the full budget, and maxStatsToAllocate is what remains of it.
 */
#include "game/town/TownStatAllocationManager.h"

#include <algorithm>
#include <string>

#include "game/core/HelperFunctions.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/PlayerStatManager.h"

namespace game {

namespace {

constexpr const char* REALLOCATION_HEADER = "Reallocate Stat Points";
constexpr const char* NEW_POINTS_HEADER = "Use New Stat Points";

}  // namespace

void TownStatAllocationManager::Awake() {
    EachRow([this](PlayerLevelUpIndividualStat& row) {
        row.SetCallbacks([this](PlayerLevelUpIndividualStat* held) { UpdateHeldButton(held); }, [this] { return IncreaseStat(); },
                         [this] { DecreaseStat(); });
    });
    if (auto* b = ResetButton.get()) b->onClick.AddListener([this] { ResetAllocation(); });
    if (auto* b = ConfirmButton.get()) b->onClick.AddListener([this] { ConfirmAllocation(); });
}

void TownStatAllocationManager::DisplayStatUI(bool reallocation, int64_t mxAmt) {
    // The mode and the amount must be set first: the init methods derive originalStatCount from
    // the amount, and ResetAllocation reads both the mode and that count.
    isReallocation = reallocation;
    gameObject()->SetActive(true);
    maxStatsToAllocate = mxAmt;
    if (reallocation) InitReallocation();
    else InitNewStatAllocation();
    ResetAllocation();
    UpdateRemainderText();
}

void TownStatAllocationManager::InitReallocation() {
    // Fewer than one point a stat (only a hand-edited record) leaves nothing to place, rather than
    // a negative budget that would hand out points on confirm.
    originalStatCount = std::max<int64_t>(0, static_cast<int64_t>(maxStatsToAllocate) - STAT_COUNT * KEPT_PER_STAT);
    if (auto* t = HeaderText.get()) t->SetText(REALLOCATION_HEADER);
    SetReallocationStatUI();
}

void TownStatAllocationManager::InitNewStatAllocation() {
    originalStatCount = maxStatsToAllocate;
    if (auto* t = HeaderText.get()) t->SetText(NEW_POINTS_HEADER);
    SetAllocationStatUI();
}

void TownStatAllocationManager::SetReallocationStatUI() {
    // The player's own points count as taken back, so a row starts from the item bonus plus the
    // kept points.
    const Stats e = PlayerInventoryManager::Instance()->GetPlayerItemStats();
    oldAttack = static_cast<int>(e.mDamage) + KEPT_PER_STAT;
    oldHealth = static_cast<int>(e.mMaxHealth) + KEPT_PER_STAT;
    oldMana = static_cast<int>(e.mMaxMana) + KEPT_PER_STAT;
    SetRows();
}

void TownStatAllocationManager::SetAllocationStatUI() {
    // New points go on top of what the player has, so the rows start from own stats and item
    // bonuses together.
    const Stats s = PlayerStatManager::Instance()->GetStats() + PlayerInventoryManager::Instance()->GetPlayerItemStats();
    oldAttack = static_cast<int>(s.mDamage);
    oldHealth = static_cast<int>(s.mMaxHealth);
    oldMana = static_cast<int>(s.mMaxMana);
    SetRows();
}

void TownStatAllocationManager::SetRows() {
    if (auto* row = AttackPanel.get()) row->Init(oldAttack);
    if (auto* row = HealthPanal.get()) row->Init(oldHealth);
    if (auto* row = ManaPanel.get()) row->Init(oldMana);
}

void TownStatAllocationManager::ResetAllocation() {
    SetInteractable(ConfirmButton, false);
    SetInteractable(ResetButton, false);
    EachRow([](PlayerLevelUpIndividualStat& row) { row.ToggleHasStatPoint(true); });
    // A button still held down must stop before the rows are set back, or it could go on changing
    // them.
    if (auto* held = currentHoldingObject.get()) held->CancelHold();
    currentHoldingObject = {};
    if (isReallocation) SetReallocationStatUI();
    else SetAllocationStatUI();
    maxStatsToAllocate = originalStatCount;
    // With nothing to place no plus may be pressed.
    if (static_cast<int64_t>(originalStatCount) <= 0) EachRow([](PlayerLevelUpIndividualStat& row) { row.ToggleHasStatPoint(false); });
    UpdateRemainderText();
}

// There is no check for an empty budget here: it relies on the plus buttons being off when nothing
// is left. The result tells the row whether another point may follow.
bool TownStatAllocationManager::IncreaseStat() {
    SetInteractable(ResetButton, true);
    maxStatsToAllocate = static_cast<int64_t>(maxStatsToAllocate) - 1;
    const bool left = static_cast<int64_t>(maxStatsToAllocate) > 0;
    EachRow([left](PlayerLevelUpIndividualStat& row) { row.ToggleHasStatPoint(left); });
    // A reallocation can be confirmed only once all points are placed, new points after the first
    // one. With a budget of 3, two presses leave 1: confirm is on for new points and still off for
    // a reallocation.
    if (!left || !isReallocation) SetInteractable(ConfirmButton, true);
    UpdateRemainderText();
    return left;
}

void TownStatAllocationManager::DecreaseStat() {
    maxStatsToAllocate = static_cast<int64_t>(maxStatsToAllocate) + 1;
    // Taking back the last placed point equals a full reset, which also turns off the confirm and
    // reset buttons.
    if (maxStatsToAllocate == originalStatCount) ResetAllocation();
    // A point is loose again, so the reallocation is no longer complete.
    if (isReallocation) SetInteractable(ConfirmButton, false);
    EachRow([](PlayerLevelUpIndividualStat& row) {
        if (auto* plus = row.AddStat.get()) plus->SetInteractable(true);
    });
    UpdateRemainderText();
}

void TownStatAllocationManager::UpdateHeldButton(PlayerLevelUpIndividualStat* btn) {
    // Only one row may be held at a time, so a new hold ends the previous one.
    if (auto* held = currentHoldingObject.get()) held->CancelHold();
    currentHoldingObject = btn;
}

void TownStatAllocationManager::ConfirmAllocation() {
    PlayerStatManager* stats = PlayerStatManager::Instance();
    // Subtracting the starting value leaves only the points placed here, so item bonuses are not
    // written into the player's stats.
    const int attack = RowValue(AttackPanel, oldAttack) - oldAttack;
    const int health = RowValue(HealthPanal, oldHealth) - oldHealth;
    const int mana = RowValue(ManaPanel, oldMana) - oldMana;
    int64_t used = 0;
    if (isReallocation) {
        // A reallocation replaces the stat. With an item bonus of 5 and 1 kept point, a row starts
        // at 6; raised to 9 it gives 3, and the stat becomes 4.
        stats->SetAttackStat(attack + KEPT_PER_STAT);
        stats->SetHealthStat(health + KEPT_PER_STAT);
        stats->SetManaStat(mana + KEPT_PER_STAT);
        // The callback gets 1 for a reallocation, whatever its size, and the number of points
        // placed for new points. CancelAllocation passes -1 instead.
        used = 1;
    } else {
        stats->IncAttackStat(attack);
        stats->IncHealthStat(health);
        stats->IncManaStat(mana);
        used = static_cast<int64_t>(originalStatCount) - static_cast<int64_t>(maxStatsToAllocate);
    }
    if (callback) callback(used);
    DisableUI();
}

void TownStatAllocationManager::CancelAllocation() {
    if (callback) callback(-1);
    DisableUI();
}

void TownStatAllocationManager::DisableUI() {
    // The hold has to end before the panel is switched off; the reference itself is cleared at the
    // next reset.
    if (auto* held = currentHoldingObject.get()) held->CancelHold();
    gameObject()->SetActive(false);
}

void TownStatAllocationManager::UpdateRemainderText() {
    auto* t = SubheaderText.get();
    if (!t) return;
    const int64_t p = maxStatsToAllocate;
    const std::string open = std::string("<color=") + (p != 0 ? "yellow" : "grey") + "><size=120%>" + HelperFunctions::FormatNumber(p) +
                             "</color></size>";
    // Only exactly 1 takes the singular, so an empty budget reads as 0 stats, in grey.
    const char* stats = p == 1 ? " stat" : " stats";
    if (isReallocation) t->SetText("You have " + open + stats + " left to reallocate");
    else t->SetText("You can allocate " + open + " more" + stats);
}

}  // namespace game
