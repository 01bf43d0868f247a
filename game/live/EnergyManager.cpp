/*
 * Recharges energy over time, in milliseconds, and charges for play. It keeps two pairs of values:
 * currentEnergy with lastVerifiedTimeUntilNextEnergy as the base for the next reckoning, and
 * currentEstimatedEnergy with timeUntilNextEnergy as the running estimate shown to the player.
 * LoadEnergyData fills the base, SetInitialValuesOnLoad applies the elapsed time and copies the
 * result to the estimate, and Tick then advances the estimate alone. Spending and adding start
 * from the estimate and write both energies, and saving stores the estimate.
 */
#include "game/live/EnergyManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"

namespace game {

namespace C = AllGameConstants;

namespace {

constexpr const char* FULL_TEXT = "FULL";

// Clamps before narrowing, so a very long time stops at the int limits instead of changing sign.
int SaturatedInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

std::string MinutesSeconds(int ms) {
    const engine::TimeSpan span = engine::TimeSpan::FromMilliseconds(ms);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", std::abs(span.Minutes()), std::abs(span.Seconds()));
    return buf;
}

}  // namespace

void EnergyManager::Awake() { (void)Instance(); }

void EnergyManager::Init() {
    // Later calls return at once, so csc must be set before the first one; without it the cap
    // counts no unlocked courses.
    if (isInit) return;
    isInit = true;
    const int unlocked = csc ? csc->currentMaxCourseUnlocked() : 0;
    adjustedMaxEnergy = C::MAX_BASE_ENERGY + unlocked * C::MAX_ENERGY_INCREASE_PER_COURSE;
}

// Only stages the stored values: the running countdown is not set until SetInitialValuesOnLoad has
// applied the elapsed time.
void EnergyManager::LoadEnergyData(const EnergySaveLoadData& energyData) {
    Init();
    currentEnergy = energyData.energy;
    currentEstimatedEnergy = energyData.energy;
    lastVerifiedTimeUntilNextEnergy = energyData.timeRemaining;
}

// Expresses the countdown as seen from the last verification. If 60000 ms were left then and 20000
// ms have passed, 40000 + 20000 gives 60000 again, and a later reckoning can subtract the whole
// elapsed time.
int EnergyManager::CountdownFromVerification() const {
    return SaturatedInt(static_cast<long long>(timeUntilNextEnergy) + msSinceVerification_);
}

// Before the first verification the loaded countdown is written back, as no elapsed time has been
// applied to it; a negative one is replaced by a full period.
EnergySaveLoadData EnergyManager::SaveEnergyData() const {
    EnergySaveLoadData d;
    d.energy = currentEstimatedEnergy;
    // The stored time of the record is the last server-time fetch; the countdown is stretched by
    // the local time since, so that the next reckoning earns that time once, not twice.
    // At the cap nothing is earned; the full period reads as "FULL" again after loading.
    if (hasVerified_)
        d.timeRemaining = currentEstimatedEnergy >= adjustedMaxEnergy ? static_cast<int>(energyRechargeReduction)
                                                                      : CountdownFromVerification();
    else
        d.timeRemaining = lastVerifiedTimeUntilNextEnergy >= 0 ? static_cast<int>(lastVerifiedTimeUntilNextEnergy)
                                                               : static_cast<int>(energyRechargeReduction);
    return d;
}

void EnergyManager::SetInitialValuesOnLoad(engine::TimeSpan elapsedTime, engine::DateTime) {
    Init();
    isDisabled = false;
    const int cap = adjustedMaxEnergy;
    const int P = energyRechargeReduction;
    int energy = currentEnergy;
    int R = lastVerifiedTimeUntilNextEnergy;
    // Energy at or above the cap earns nothing and is not trimmed, so a surplus from AddEnergy
    // survives loading.
    if (energy < cap) {
        const double elapsedMs = elapsedTime.TotalMilliseconds();
        // S is the time left over after the running countdown is paid off. With P = 100000, R =
        // 40000, energy 3, cap 10 and 250000 ms elapsed, S is 210000: one point for the countdown,
        // two for whole periods, so energy is 6 and R is 100000 - 10000 = 90000.
        const double S = elapsedMs - static_cast<double>(R);
        if (S < 0.0) {
            // Too little time for a point just shortens the countdown: 40000 less 15000 leaves
            // 25000.
            R = SaturatedInt(static_cast<long long>(R) - static_cast<long long>(std::trunc(elapsedMs)));
        } else {
            energy += 1;
            if (energy >= cap) {
                R = P;
            } else {
                const double points = std::trunc(S / static_cast<double>(P));
                // Clamped as a double, because converting a value beyond the int range would be
                // undefined after a very long absence.
                energy = static_cast<int>(std::clamp<double>(energy + points, 0.0, cap));
                R = energy < cap ? P - static_cast<int>(std::trunc(std::fmod(S, static_cast<double>(P)))) : P;
            }
        }
    }
    currentEnergy = energy;
    lastVerifiedTimeUntilNextEnergy = R;
    timeUntilNextEnergy = R;
    currentEstimatedEnergy = currentEnergy;
    // Local time is counted afresh from this reckoning; keeping the old sum would stretch the next
    // saved countdown by time already applied.
    msSinceVerification_ = 0;
    hasVerified_ = true;
    UpdateUI();
}

void EnergyManager::Tick(double deltaSeconds) {
    if (!isDisabled) {
        const long long stepMs = static_cast<long long>(std::trunc(1000.0 * deltaSeconds));
        // The same truncated step is added here and taken from the countdown below, so their sum
        // holds steady between points. At the cap only this side grows, which keeps time spent
        // full from counting as recharge.
        msSinceVerification_ += stepMs;
        if (currentEstimatedEnergy < adjustedMaxEnergy) {
            timeUntilNextEnergy = SaturatedInt(static_cast<long long>(timeUntilNextEnergy) - stepMs);
            // A step earns at most one point, however long it is; several at once come only from
            // SetInitialValuesOnLoad.
            if (timeUntilNextEnergy <= 0) {
                timeUntilNextEnergy = energyRechargeReduction;
                currentEstimatedEnergy = currentEstimatedEnergy + 1;
                if (currentEstimatedEnergy >= adjustedMaxEnergy) SetFull();
            }
        }
    }
    UpdateUI();
}

void EnergyManager::Update() { Tick(static_cast<double>(engine::Time::deltaTime())); }

// Parks the countdown at a full period, the value UpdateUI reads as full.
void EnergyManager::SetFull() {
    timeUntilNextEnergy = energyRechargeReduction;
    if (EnergyTimer) EnergyTimer->SetText(FULL_TEXT);
    if (EnergyFillImage) EnergyFillImage->SetFillAmount(1.0f);
}

void EnergyManager::UpdateUI() {
    const int P = energyRechargeReduction;
    if (EnergyTimer) {
        if (isDisabled)
            EnergyTimer->SetText("");
        else if (timeUntilNextEnergy == P)
            EnergyTimer->SetText(FULL_TEXT);
        else
            EnergyTimer->SetText(MinutesSeconds(timeUntilNextEnergy));
    }
    if (EnergyFillImage) {
        // The fill grows as the countdown falls: 25000 ms left of 100000 gives 0.75.
        const float fill = timeUntilNextEnergy == P ? 1.0f
                                                    : 1.0f - static_cast<float>(timeUntilNextEnergy) / static_cast<float>(P);
        EnergyFillImage->SetFillAmount(fill);
    }
    if (CurrentEnergy) {
        const std::string color = GameColors::ENERGY_FULL_COLOR;
        const std::string cap = std::to_string(adjustedMaxEnergy);
        const std::string shown = std::to_string(static_cast<int>(currentEstimatedEnergy));
        if (currentEstimatedEnergy < adjustedMaxEnergy)
            CurrentEnergy->SetText(shown + "/<color=" + color + ">" + cap + "</color>");
        else
            CurrentEnergy->SetText("<color=" + color + ">" + shown + "</color>/<color=" + color + ">" + cap + "</color>");
    }
}

bool EnergyManager::HasEnoughEnergy(bool isHardcore, bool underParredAllHoles) const {
    return currentEstimatedEnergy >= GetEnergyCost(isHardcore, underParredAllHoles);
}

int EnergyManager::GetEnergyCost(bool isHardcore, bool underParredAllHoles) const {
    int base = 0;
    if (isHardcore)
        base = underParredAllHoles ? C::HARDCORE_ENERGY_ALL_PAR_COST : C::HARDCORE_ENERGY_COST;
    else
        base = underParredAllHoles ? C::NORMAL_ENERGY_ALL_PAR_COST : C::NORMAL_ENERGY_COST;
    const float b = static_cast<float>(base);
    const float price = b - energyCostReduction * b;
    // The cast drops the fraction in the player's favour: a base of 10 with a reduction of 0.25 is
    // 7.5 and costs 7.
    return static_cast<int>(price);
}

// Does not test the balance, so callers should ask HasEnoughEnergy first or the energy can go
// below zero.
void EnergyManager::UseEnergy() {
    const bool hardcore = csc && csc->isHardcore();
    const bool underPar = csc && csc->UnderParredCurrentCourse();
    // Rebased before the energy changes, so the stored countdown matches the new balance. After
    // 30000 ms at the cap it becomes P + 30000, and the next reckoning does not pay for that time.
    if (hasVerified_) lastVerifiedTimeUntilNextEnergy = CountdownFromVerification();
    const int left = currentEstimatedEnergy - GetEnergyCost(hardcore, underPar);
    currentEnergy = left;
    currentEstimatedEnergy = left;
    UpdateUI();
}

// The total may pass the cap. Reaching it discards the running countdown in favour of a full
// period.
void EnergyManager::AddEnergy(int energy) {
    const int total = currentEstimatedEnergy + energy;
    if (hasVerified_) lastVerifiedTimeUntilNextEnergy = CountdownFromVerification();
    currentEnergy = total;
    currentEstimatedEnergy = total;
    if (total >= adjustedMaxEnergy) {
        SetFull();
        if (hasVerified_) lastVerifiedTimeUntilNextEnergy = energyRechargeReduction;
    }
    UpdateUI();
}

bool EnergyManager::HasMaxEnergy() const { return currentEstimatedEnergy >= adjustedMaxEnergy; }

// Counts the point in progress as a whole period: 3 missing points at 100000 ms give 300000,
// whatever the countdown shows. Above the cap the result is negative.
int EnergyManager::GetTimeUntilMaxEnergy() const {
    return energyRechargeReduction * (adjustedMaxEnergy - currentEstimatedEnergy);
}

void EnergyManager::ResetEnergyReductions() {
    energyRechargeReduction = C::ENERGY_BASE_COOL_DOWN_TIME;
    energyCostReduction = 0.0f;
}

void EnergyManager::SetEnergyRechargeReduction(float reduction) {
    // Each cut is a share of the base period and is taken from the current one, so two cuts of 0.1
    // leave 80% of the base. ResetEnergyReductions must run before a set of cuts is applied
    // afresh.
    const int cut = static_cast<int>(static_cast<float>(C::ENERGY_BASE_COOL_DOWN_TIME) * reduction);
    const int P = std::max(MIN_RECHARGE_PERIOD, energyRechargeReduction - cut);
    energyRechargeReduction = P;
    // A stored countdown of at least the new period is scaled by P over the base: with a base of
    // 100000 and P = 80000, 90000 becomes 72000. Shorter ones stay as they are.
    if (lastVerifiedTimeUntilNextEnergy >= P) {
        const float scaled = static_cast<float>(static_cast<int>(lastVerifiedTimeUntilNextEnergy)) /
                             static_cast<float>(C::ENERGY_BASE_COOL_DOWN_TIME) * static_cast<float>(P);
        lastVerifiedTimeUntilNextEnergy = static_cast<int>(scaled);
    }
}

// Replaces the previous reduction, unlike the recharge cuts, which add up.
void EnergyManager::SetEnergyCostReduction(float reduction) { energyCostReduction = reduction; }

// Stops the countdown and blanks the timer until SetInitialValuesOnLoad clears the flag. The
// reductions are gone by then and have to be set again.
void EnergyManager::DisableFunctionality() {
    ResetEnergyReductions();
    isDisabled = true;
}

}  // namespace game
