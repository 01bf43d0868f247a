#pragma once
// Plays every entity of a side the player does not control: always the enemies, and the party
// while automatic battle is on (or while the scene has no player controls). For each living
// entity that has not acted it weighs the abilities, picks a target where one is needed and
// hands the move to the battle, pausing between actors so the player can follow.
#include <map>
#include <vector>

#include "engine/core/Core.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossAbility.h"

namespace game {

struct WeaponNormalAbilitiesAndWeights;
class BossAbility;
class Enemy;

class AIManager : public engine::Component, public BattleAI {
public:
    static constexpr float READY_DELAY = 0.8f;
    static constexpr float DECIDE_WAIT = 0.5f;
    static constexpr int NO_ABILITY = -1;

    /// Seconds between two actors, times the battle-speed multiplier.
    float inBetweenAttackDuration = 1.5f;
    BattleManager* bm = nullptr;
    /// For the entity being decided: the target chosen per ability index.
    std::map<int, Entity*> selectedEntity;
    /// While true a run waits.
    bool firstTime = true;

    void DoAI(bool isBossBattle, bool isFriendlyAttack, const std::vector<Entity*>& entities) override;
    void StopBattleCoroutine() override;
    void DoBossBattleEntryAbility(BattleManager& battle, Enemy& boss) override;
    /// Starts a boss ability: chains its next ability (or none), then runs its sequence.
    BossAbilityType HandleBossAbility(Enemy& boss, const BossAbility& ability);
    /// The boss's forced next ability: `ability`'s `NextAbilityToUse` as an ability index.
    void SetNextAbility(Enemy& boss, const BossAbility* ability);
    int CalculateBossAbilityWeight(const BossAbility& ability, const std::vector<Entity*>& allies, int manaAmount, int index);
    bool IsRunning() const { return AICoroutine.running(); }

    /// The ability index with the highest weight (the earlier wins a tie; the first weapon
    /// ability when none weighs above 0). Never one the entity cannot pay for: then the first
    /// affordable weapon ability, or NO_ABILITY when it can pay for none.
    int DetermineAbilityToUse(const Entity& entity, int manaAmount);
    int CalculateNormalAbilityWeight(const WeaponNormalAbilitiesAndWeights& entry, int manaAmount, int index);
    int CalculateNormalWeight(const NormalAbility& ability, std::vector<Entity*>& targets, int index);
    int CalculateNormalHealAbility(const NormalAbility& ability, std::vector<Entity*>& targets, int index);
    int CalculateNormalDamageAbility(const NormalAbility& ability, std::vector<Entity*>& targets, int index);
    int CalculateNormalBuffAbility(const NormalAbility& ability, std::vector<Entity*>& targets, int index);
    int CalculateNormalDebuffAbility(const NormalAbility& ability, std::vector<Entity*>& targets, int index);
    /// Every entity an ability of the acting entity could reach: all living members of its
    /// target side for a selective or random ability, the pattern's slots otherwise.
    std::vector<Entity*> PossibleTargets(const NormalAbility& ability) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Run(bool isBossBattle, bool isFriendlyAttack, std::vector<Entity*> entities);
    engine::Routine Ready();
    bool StopsIfManual(bool isFriendlyAttack) const;
    /// The move an entity cannot make is given up, so the turn still passes.
    void PassMove(Entity& entity);
    static float Speed();
    engine::CoroutineHandle AICoroutine;
    engine::CoroutineHandle readyRoutine_;
};

}  // namespace game
