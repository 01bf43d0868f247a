#pragma once
// Boss abilities: the special moves of a boss's stage (charging, turning into another enemy,
// summoning grunts, a barrier, moving to another slot, healing itself). The assets are designer
// data; what each kind does in a fight is the boss's own sequence.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleWeapon.h"
#include "game/battle/NormalAbility.h"

namespace engine {
class AnimationClip;
}

namespace game {

class Entity;
class EnemyObject;

enum class BossAbilityType : int { CHARGE_UP = 0, ENEMY_REPLACEMENT = 1, ENEMY_SUMMONING = 2, BARRIER = 3, MOVEMENT = 4, HEAL_SELF = 5 };

const char* BossAbilityTypeName(BossAbilityType type);

class BossAbility : public Abilities {
public:
    /// The content id stages name it by.
    std::string id;
    BossAbilityType abilityType = BossAbilityType::CHARGE_UP;
    /// Forced on the boss's next action; none for no chain.
    const Abilities* NextAbilityToUse = nullptr;
    /// The boss's normal actions before it may be chosen again; 0 for none.
    int abilityCooldown = 0;
    /// Whether the AI should use it now, given the boss's allies.
    virtual bool ShouldUseAbility(const std::vector<Entity*>& allies) const { return true; }

    /// The content id of `NextAbilityToUse` (a boss ability or a battle ability); empty keeps the
    /// kind's default.
    std::string nextAbilityId;
    /// Reads a boss ability record of the kind its "abilityType" names.
    static std::unique_ptr<BossAbility> MakeRecord(const nlohmann::json& j);
};

class ChargeUpBossAbility : public BossAbility {
public:
    ChargeUpBossAbility() {
        abilityType = BossAbilityType::CHARGE_UP;
        NextAbilityToUse = this;
    }
    bool isStoppable = false;
    float StopChargeHealthThreshold = 0.0f;
    int NumberOfTurnsToCharge = 1;
    WeaponNormalAbilitiesAndWeights AbilityToUseAfterCharge;
    /// The charged ability when it is itself a boss ability (released through the boss's sequence).
    const BossAbility* BossAbilityToUseAfterCharge = nullptr;
    /// The content id of the charged ability: a battle ability, or a boss ability when
    /// `chargedIsBossAbility`.
    std::string chargedAbilityId;
    bool chargedIsBossAbility = false;
    bool ShouldUseAbility(const std::vector<Entity*>& allies) const override;
};

class ReplacementBossAbility : public BossAbility {
public:
    ReplacementBossAbility() { abilityType = BossAbilityType::ENEMY_REPLACEMENT; }
    std::shared_ptr<engine::AnimationClip> TransitionAnimation;
    const EnemyObject* EnemyToSwap = nullptr;
    bool removeAilmentOnTransition = false;
    bool removeBuffAndDebuffOnTransition = false;
    std::string enemyToSwapId;
};

struct GruntSpawns {
    int minLevel = 1;
    int maxLevel = 2;
    /// Stands for the boss's own slot.
    bool isBoss = false;
    std::vector<const EnemyObject*> EnemyLocationChanges;
    std::vector<std::string> enemyIds;
};

class GruntSummoningBossAbility : public BossAbility {
public:
    static constexpr int GRUNT_ENTRIES = 4;
    GruntSummoningBossAbility() { abilityType = BossAbilityType::ENEMY_SUMMONING; }
    std::array<GruntSpawns, GRUNT_ENTRIES> GruntsToSpawn{};
    /// Only when no ally is left standing.
    bool ShouldUseAbility(const std::vector<Entity*>& allies) const override;
};

class BarrierBossAbility : public BossAbility {
public:
    BarrierBossAbility() { abilityType = BossAbilityType::BARRIER; }
    float BarrierPercent = 0.01f;
};

class MovementBossAbility : public BossAbility {
public:
    MovementBossAbility() { abilityType = BossAbilityType::MOVEMENT; }
    /// The enemy slot to move to.
    int NewPositionToMove = 0;
};

class HealSelfBossAbility : public BossAbility {
public:
    HealSelfBossAbility() { abilityType = BossAbilityType::HEAL_SELF; }
    float percentHealthReturned = 0.01f;
};

/// Health after a heal-self: the share of max health, but never below the health it has, so the
/// heal cannot hurt a boss that is above the share.
int HealSelfHealth(int currentHealth, float maxHealth, float percentHealthReturned);

/// Whether a movement may go to `target`: another slot whose enemy is gone (empty or dead). A
/// living enemy is never overwritten.
bool MovementTargetIsFree(const Entity* boss, const Entity* target);

/// A charge-up is worth it while health is in the upper half of the current stage's band: the band
/// runs from the previous stage's threshold (full health at stage 0) down to the current one's.
bool ChargeUpWorthIt(int health, float maxHealth, const std::vector<float>& stageThresholds, int currentStage);

}  // namespace game
