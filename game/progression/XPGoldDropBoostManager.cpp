/*
 * Adds up the run's boosts as running totals and turns the speed cap among them into a short list
 * of selectable battle speeds. The sources, daily events included, raise the totals first;
 * InitBattleSpeedData then builds the list from the cap, and SetNewBattleSpeed steps through it.
 * The duration multiplier is stored apart from the index, so the two have to change together.
 */
#include "game/progression/XPGoldDropBoostManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float NO_SPEED_BOOST_TOLERANCE = 0.1f;
constexpr float DIMMED_BUTTON_ALPHA = 0.5f;

// The first speed keeps a fixed share of the authored durations; faster ones shrink with the speed.
float MultiplierFor(int index, float speed) {
    if (index == 0) return XPGoldDropBoostManager::FIRST_SPEED_MULTIPLIER;
    // Speed 2 gives 1 - (0.08 + 0.35) = 0.57 and the highest cap, 15, gives 0.05, so MAX_SPEED_CAP
    // also keeps the multiplier above zero.
    return 1.0f - (speed * 0.04f + 0.35f);
}

}  // namespace

void XPGoldDropBoostManager::IncreaseGoldPercent(float amount) { goldIncrease = goldIncrease + amount; }
void XPGoldDropBoostManager::IncreaseXPPercent(float amount) { xpIncrease = xpIncrease + amount; }
void XPGoldDropBoostManager::IncreaseAdditionalRoll(float amount) { additionalRollIncrease = additionalRollIncrease + amount; }
void XPGoldDropBoostManager::IncreaseRareDrops(float amount) { rareDropIncrease = rareDropIncrease + amount; }
void XPGoldDropBoostManager::IncreaseGuranteedDrops(int amount) { guranteedRollIncrease = guranteedRollIncrease + amount; }
void XPGoldDropBoostManager::IncreaseBattleSpeed(float amount) { increasedSpeedCap = increasedSpeedCap + amount; }
void XPGoldDropBoostManager::IncreaseCaddieXP(float amount) { additionalCaddieLevel = additionalCaddieLevel + amount; }

float XPGoldDropBoostManager::GetGoldPercent() const { return goldIncrease; }
float XPGoldDropBoostManager::GetXPPercent() const { return xpIncrease; }
float XPGoldDropBoostManager::GetAdditionalRoll() const { return additionalRollIncrease; }
float XPGoldDropBoostManager::GetRareDrops() const { return rareDropIncrease; }
float XPGoldDropBoostManager::GetCaddieXpIncrease() const { return additionalCaddieLevel; }
int XPGoldDropBoostManager::GetGuranteedDrops() const { return guranteedRollIncrease; }

float XPGoldDropBoostManager::GetBattleSpeedIncrease() const {
    if (currentBattleSpeedIndex < 0 || currentBattleSpeedIndex >= static_cast<int>(BattleSpeeds.size())) return 1.0f;
    return BattleSpeeds[static_cast<size_t>(currentBattleSpeedIndex)];
}

float XPGoldDropBoostManager::GetBattleSpeedMultiplier() const { return currentBattleSpeedMultiplier; }

// Bonuses are added to the totals, not set, so applying the same events twice counts them twice.
// Speed events must be in before InitBattleSpeedData runs, because a later rise of the cap leaves
// the built list as it is.
void XPGoldDropBoostManager::SetDailyBonuses(const DailyEvents& events) {
    for (const DailyEvent& e : events.Events) {
        switch (e.eventType) {
            case DailyEventTypes::XP_EVENT: IncreaseXPPercent(e.eventEffectiveness); break;
            case DailyEventTypes::GOLD_EVENT: IncreaseGoldPercent(e.eventEffectiveness); break;
            case DailyEventTypes::CADDIE_LEVEL_EVENT: IncreaseCaddieXP(e.eventEffectiveness); break;
            case DailyEventTypes::ITEM_FIND_EVENT: IncreaseAdditionalRoll(e.eventEffectiveness); break;
            case DailyEventTypes::ITEM_RARITY_EVENT: IncreaseRareDrops(e.eventEffectiveness); break;
            case DailyEventTypes::BATTLE_SPEED_EVENT: IncreaseBattleSpeed(e.eventEffectiveness); break;
            // The energy events act in the town; unknown kinds have no effect anywhere.
            default: break;
        }
    }
}

void XPGoldDropBoostManager::InitBattleSpeedData() {
    // Built afresh, so a second call cannot leave the list with repeated speeds.
    BattleSpeeds.clear();
    BattleSpeeds.push_back(1.0f);
    currentBattleSpeedIndex = 0;
    currentBattleSpeedMultiplier = MultiplierFor(0, 1.0f);

    // A cap within 0.1 of 1 counts as no boost: the list keeps its single speed, and the button
    // group, if assigned, is dimmed and stops taking input.
    if (std::fabs(static_cast<float>(increasedSpeedCap) - 1.0f) < NO_SPEED_BOOST_TOLERANCE) {
        if (battleCg) {
            battleCg->alpha = DIMMED_BUTTON_ALPHA;
            battleCg->interactable = false;
            battleCg->blocksRaycasts = false;
        }
        return;
    }

    float cap = std::clamp(static_cast<float>(increasedSpeedCap), 0.0f, MAX_SPEED_CAP);
    increasedSpeedCap = cap;
    // The middle speed lies halfway between 1 and the cap: a cap of 2 gives 1, 1.5 and 2, with 2
    // selected at first.
    BattleSpeeds.push_back((cap - 1.0f) * 0.5f + 1.0f);
    BattleSpeeds.push_back(cap);
    currentBattleSpeedIndex = static_cast<int>(BattleSpeeds.size()) - 1;
    currentBattleSpeedMultiplier = MultiplierFor(currentBattleSpeedIndex, cap);
}

void XPGoldDropBoostManager::SetNewBattleSpeed() {
    if (BattleSpeeds.empty()) return;
    // Wraps from the last speed to the first: with three speeds, index 2 goes to 0. The index must
    // move before the multiplier is worked out, because GetBattleSpeedIncrease reads it.
    currentBattleSpeedIndex = (currentBattleSpeedIndex + 1) % static_cast<int>(BattleSpeeds.size());
    currentBattleSpeedMultiplier = MultiplierFor(currentBattleSpeedIndex, GetBattleSpeedIncrease());
}

}  // namespace game
