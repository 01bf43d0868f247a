/*
 * Animates the XP bar and the gold count after a battle and settles the level-ups on the way. The
 * coroutine advances once per frame, moving from the values OnEnable saved towards the totals, and
 * takes a level's cost out of XP each time the bar fills. Stat points gather in
 * numberOfLevelsGained; after the loop they go to the level-up panel or to AutoLevelPlayer, by the
 * player's setting.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/HelperFunctions.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/PlayerLevelUpPanelScript.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/PlayerStatManager.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"

namespace game {

namespace {

// The result is not capped: 250 XP on a step of 100 gives 2.5, which the animation uses to see
// that more than one level is due. A step of 0 or less gives an empty bar.
float Fill(int64_t xp, int64_t step) { return step > 0 ? static_cast<float>(xp) / static_cast<float>(step) : 0.0f; }

}  // namespace

engine::Routine XPGoldManager::EarningsAnimation() {
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    EventManager::TriggerEvent(AllGameEvents::BLUR_BACKGROUND);
    if (auto* holder = XPGoldHolder.get()) holder->SetActive(true);
    if (auto* t = XP_Gained_Text.get()) t->SetText("+" + HelperFunctions::FormatNumber(changedXP));
    if (auto* t = Gold_Gained_Text.get()) t->SetText("+" + HelperFunctions::FormatNumber(changedGold));
    SetContinueInteractable(false);
    const float period = timeToAnimate * XPGoldDropBoostManager::Instance()->GetBattleSpeedMultiplier();
    float xpTime = 0.0f;
    float goldTime = 0.0f;
    auto* bar = XP_Bar.get();
    while (xpTime < period) {
        const float dt = engine::Time::deltaTime();
        xpTime += dt;
        // Unlike xpTime, this clock is not reset by a level-up, so the gold counts up once while
        // each new level gets a full period for the bar.
        goldTime += dt;
        if (currentLevel >= LevelXPValues::PLAYER_MAX_LEVEL) {
            if (bar) bar->SetFillAmount(1.0f);
            ShowLevelUpText("Max Level");
        } else if (currentLevel >= 1) {
            const int64_t step = LevelXPValues::Step(currentLevel);
            const float share = std::clamp(xpTime / period, 0.0f, 1.0f);
            const float from = Fill(currentXP, step);
            // With 80 XP before the battle, 250 now and a step of 100, the bar runs from 0.8
            // towards 2.5 and fills at about 12% of the period. The level-up then leaves 150 XP
            // for the next step.
            const float fill = std::clamp(from + (Fill(XP, step) - from) * share, 0.0f, 1.0f);
            if (bar) bar->SetFillAmount(fill);
            if (fill >= 1.0f) {
                // The new level's bar starts empty, and XP beyond the step is carried over.
                currentXP = 0;
                XP = XP - step;
                hasLeveledUp = true;
                currentLevel += 1;
                PlayerProgressData::Instance()->SetIndividualValue(PlayerProgressDataTypes::PLAYER_LEVEL, currentLevel, false);
                // This holds stat points rather than levels: going from 98 to 100 adds 1 for level
                // 99 and 2 for level 100.
                numberOfLevelsGained = numberOfLevelsGained + PointsForLevel(currentLevel);
                xpTime = 0.0f;
                ShowLevelUpText("Leveled up to: " + std::to_string(currentLevel));
                if (currentLevel == LevelXPValues::PLAYER_MAX_LEVEL) {
                    if (bar) bar->SetFillAmount(1.0f);
                    ShowLevelUpText("Max level reached!");
                    // Leaving here skips the rest of the gold count, so the exact total is written
                    // after the loop.
                    break;
                }
            }
        } else {
            if (bar) bar->SetFillAmount(0.0f);
            // XP earned before the first level is not carried into it.
            if (static_cast<int64_t>(XP) > 0) {
                XP = 0;
                currentXP = 0;
                currentLevel = 1;
                hasLeveledUp = true;
                numberOfLevelsGained = 1;
                ShowLevelUpText("Leveled up to: 1");
                xpTime = 0.0f;
            }
        }
        if (currentGold != Gold) {
            const float share = std::clamp(goldTime / period, 0.0f, 1.0f);
            // The start value stays fixed while the share grows: 1000 rising to 1500 shows 1250
            // halfway through.
            const auto shown = static_cast<int64_t>(static_cast<double>(currentGold) + static_cast<double>(Gold - currentGold) * share);
            if (auto* t = Gold_Text.get()) t->SetText(HelperFunctions::FormatNumber(shown));
        }
        co_await engine::NextFrame{};
    }
    // Read once into a local, because AutoLevelPlayer sets the field back to 0.
    const int points = numberOfLevelsGained;
    if (SettingsManager::Instance()->StopAutoForLevelUp()) {
        if (auto* panel = LevelUpPanelManager.get()) panel->Init(points);
        // With points left, Continue stays locked until the LEVEL_UP event reaches
        // PlayerSelectedStats.
        SetContinueInteractable(points <= 0);
    } else if (points > 0) {
        AutoLevelPlayer(points);
        SetContinueInteractable(true);
    }
    if (currentLevel >= 1 && currentLevel < LevelXPValues::PLAYER_MAX_LEVEL && bar)
        bar->SetFillAmount(Fill(XP, LevelXPValues::Step(currentLevel)));
    if (auto* t = Gold_Text.get()) t->SetText(HelperFunctions::FormatNumber(Gold));
    co_await engine::NextFrame{};
}

// The points come in by value because LEVEL_UP is also handled by PlayerSelectedStats, which
// zeroes numberOfLevelsGained. Invoking the button's onClick at the end continues as a press
// would.
void XPGoldManager::AutoLevelPlayer(int levels) {
    EventManager::TriggerEvent(AllGameEvents::LEVEL_UP);
    PlayerStatManager* stats = PlayerStatManager::Instance();
    switch (SettingsManager::Instance()->AutoLevelUpStat()) {
        case StatType::HEALTH: stats->IncHealthStat(levels); break;
        case StatType::DAMAGE: stats->IncAttackStat(levels); break;
        case StatType::MANA: stats->IncManaStat(levels); break;
        default: break;
    }
    EventManager::TriggerEvent(AllGameEvents::LEVEL_UP);
    numberOfLevelsGained = 0;
    if (auto* b = ContinueButton.get()) b->onClick.Invoke();
}

}  // namespace game
