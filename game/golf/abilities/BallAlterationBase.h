#pragma once
// The alterations that fill a loadout's battle and misc slots, and the upgrade options of an
// ability. Row 0 of an effectiveness axis is the equipping cost; a higher row is the extra amount
// held at that level, replacing the previous level's extra.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "game/golf/abilities/BallAlterationLevel.h"

namespace game {

class BallAbility;

class BallAlterationBase {
public:
    static constexpr int DEFAULT_MAX_ALLOWED_COUNT = 3;
    virtual ~BallAlterationBase() = default;

    int GetMaxAllowedCount() const { return globalMaxAllowedCount; }
    const std::string& GetDescription() const { return alterationDescription; }
    const std::string& GetName() const { return alterationName; }
    const std::string& GetSprite() const { return alterationSprite; }

    virtual int GetTokenCost(int axis, int level) const = 0;
    virtual int GetCurrentTotalTokenCost(const std::vector<int>& levels) const = 0;
    virtual float GetCurrentCooldownCost(const std::vector<int>& levels) const = 0;

    std::string alterationSprite;
    int globalMaxAllowedCount = DEFAULT_MAX_ALLOWED_COUNT;
    std::string alterationName;
    std::string alterationDescription;
};

/// A timed change of one hidden stat; level list [effectiveness level, duration level].
class BuffDebuffAlterations : public BallAlterationBase {
public:
    int GetTokenCost(int axis, int level) const override;
    int GetCurrentTotalTokenCost(const std::vector<int>& levels) const override;
    float GetCurrentCooldownCost(const std::vector<int>& levels) const override;
    /// [effectiveness, durations].
    std::vector<BallAlterationLevel> GetUpgrades() const { return {effectiveness, durations}; }
    const AlterationLevel& GetEffectiveness(int row) const { return effectiveness.GetLevel(row); }
    const AlterationLevel& GetDuration(int row) const { return durations.GetLevel(row); }

    BallAlterationLevel durations;
    BallAlterationLevel effectiveness;
};

/// An ailment for the enemies: the same two axes as a buff.
class AilmentAlterations : public BuffDebuffAlterations {};

/// A heal or mana heal; level list [level].
class HealManaHealAlterations : public BallAlterationBase {
public:
    int GetTokenCost(int axis, int level) const override;
    int GetCurrentTotalTokenCost(const std::vector<int>& levels) const override;
    float GetCurrentCooldownCost(const std::vector<int>& levels) const override;
    const AlterationLevel& GetSpecificEffectiveness(int row) const { return effectiveness.GetLevel(row); }
    const BallAlterationLevel& GetEffectiveness() const { return effectiveness; }

    BallAlterationLevel effectiveness;
};

/// One misc effect (`MiscAlterationTypes`), levelled like a heal.
class MiscAlterations : public HealManaHealAlterations {};

/// Stands for an ability or one upgrade option wherever an alteration object is needed; costs nothing.
class BallAbilityAlterationDummyClass : public BallAlterationBase {
public:
    BallAbilityAlterationDummyClass(std::string sprite, std::string description, std::string name);
    explicit BallAbilityAlterationDummyClass(const BallAbility& ability);
    explicit BallAbilityAlterationDummyClass(const BallAlterationLevel& option);
    int GetTokenCost(int, int) const override { return 0; }
    int GetCurrentTotalTokenCost(const std::vector<int>&) const override { return 0; }
    float GetCurrentCooldownCost(const std::vector<int>&) const override { return 0.0f; }
};

/// The upgrade options of one ability; an option's row L holds the whole amount at level L.
class AbilityUpgradeAlterations {
public:
    const BallAlterationLevel& GetUpgrade(int option) const { return iterationUpgrades.at(static_cast<size_t>(option)); }
    const std::vector<BallAlterationLevel>& GetAllUpgrades() const { return iterationUpgrades; }
    int GetCurrentTotalTokenCost(int option, int level) const { return GetUpgrade(option).GetLevel(level).GetTokenCost(); }
    float GetCurrentCooldownCost(int option, int level) const { return GetUpgrade(option).GetLevel(level).GetShotCooldown(); }

    std::vector<BallAlterationLevel> iterationUpgrades;
};

void from_json(const nlohmann::json& j, BuffDebuffAlterations& a);
void from_json(const nlohmann::json& j, AilmentAlterations& a);
void from_json(const nlohmann::json& j, HealManaHealAlterations& a);
void from_json(const nlohmann::json& j, MiscAlterations& a);
void from_json(const nlohmann::json& j, AbilityUpgradeAlterations& a);

}  // namespace game
