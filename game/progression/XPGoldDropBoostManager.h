#pragma once
// The run's boosts (gold, XP, extra drops, rarity, caddie experience, guaranteed drops, the
// battle-speed cap) and the battle-speed selector of the golf scene. Nothing here is stored:
// every golf scene starts from the initial values and rebuilds the boosts from their sources.
#include <vector>

#include "engine/ui/Canvas.h"
#include "game/core/HiddenFloat.h"
#include "game/core/HiddenInt.h"
#include "game/core/Singleton.h"
#include "game/progression/DailyEvents.h"

namespace game {

class XPGoldDropBoostManager : public Singleton<XPGoldDropBoostManager> {
public:
    static constexpr float FIRST_SPEED_MULTIPLIER = 0.75f;
    static constexpr float MAX_SPEED_CAP = 15.0f;

    engine::Ref<engine::CanvasGroup> battleCg;
    HiddenFloat goldIncrease = 0.0f;
    HiddenFloat xpIncrease = 0.0f;
    HiddenFloat additionalRollIncrease = 0.0f;
    HiddenFloat rareDropIncrease = 0.0f;
    HiddenFloat additionalCaddieLevel = 0.05f;
    HiddenInt guranteedRollIncrease = 0;
    HiddenFloat increasedSpeedCap = 1.0f;
    std::vector<float> BattleSpeeds;
    int currentBattleSpeedIndex = 0;
    HiddenFloat currentBattleSpeedMultiplier = FIRST_SPEED_MULTIPLIER;

    void IncreaseGoldPercent(float amount);
    void IncreaseXPPercent(float amount);
    void IncreaseAdditionalRoll(float amount);
    void IncreaseRareDrops(float amount);
    void IncreaseGuranteedDrops(int amount);
    void IncreaseBattleSpeed(float amount);
    void IncreaseCaddieXP(float amount);

    float GetGoldPercent() const;
    float GetXPPercent() const;
    float GetAdditionalRoll() const;
    float GetRareDrops() const;
    float GetCaddieXpIncrease() const;
    int GetGuranteedDrops() const;
    /// The selected speed; 1 before the list is built.
    float GetBattleSpeedIncrease() const;
    float GetBattleSpeedMultiplier() const;

    void SetDailyBonuses(const DailyEvents& events);
    void InitBattleSpeedData();
    void SetNewBattleSpeed();
};

}  // namespace game
