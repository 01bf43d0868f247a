#pragma once
// An enemy slot's entity: built from its asset, the course's stat row and its stat template at a
// level; worth XP, gold and a loot roll when it dies.
#include <cstdint>
#include <map>
#include <vector>

#include "game/battle/EnemyTypes.h"
#include "game/battle/Entity.h"
#include "engine/core/Math.h"

namespace game {

class BattleManager;
class BarrierBossAbility;
class BossAbility;
class BossObject;
class ChargeUpBossAbility;
class GruntSummoningBossAbility;
class HealSelfBossAbility;
class MovementBossAbility;
class ReplacementBossAbility;
class EnemyObject;
struct BossStages;

class Enemy : public Entity {
public:
    static constexpr const char* STREAM = "Enemy";
    // The picture material's colour shifts.
    static constexpr const char* HSV_SHIFT = "_HsvShift";
    static constexpr const char* HSV_SATURATION = "_HsvSaturation";
    static constexpr const char* HSV_BRIGHT = "_HsvBright";
    BattleManager* battleManager = nullptr;
    /// The enemy weapon in use (its own copy, set by the enemy set-up).
    BattleWeapon weapon;

    int64_t mXPOnDeath = 0;
    int64_t mCoinsOnDeath = 0;
    /// The id of the drop table rolled at death; empty rolls nothing.
    std::string dropTable;
    bool enemyIndexIsUsed = false;
    /// The current stage's boss abilities (empty for other enemies).
    std::vector<const BossAbility*> bossAbilities;
    /// Index into `bossAbilities` to the boss's normal actions left before it may be chosen again.
    std::map<int, int> bossAbilityCooldowns;
    int currentBossStage = 0;
    int actualBossStage = 0;
    int nextAbilityIndex = -1;
    int turnsUntilChargeAttack = -1;
    int healthToStopChargeAttack = -1;
    /// Summoned by a boss: grants no loot, XP or gold.
    bool isGrunt = false;
    bool justTransitionedHardThreshold = false;

    const char* StreamName() const override { return STREAM; }
    /// Builds the enemy from its asset at `currentLevel`; none empties the slot.
    void Init(const EntityObject* obj, int currentLevel) override;
    void InitGrunt(const EntityObject* obj, int level);
    std::string GetEntityName() const override;
    void TakeDamage(int damage, bool isAilment) override;
    void SetWeapon(const BattleWeapon& w);
    /// Staves and bows shoot from the slot; every other weapon leaps at the first target.
    AttackTimeline GetAttackTimeline() const override;

    /// The asset as an enemy asset; none for an empty slot or a plain entity asset.
    const EnemyObject* GetEnemyObject() const;
    EnemyTypes GetEnemyType() const;
    int GetHiddenIndex() const;
    bool GetInUse() const { return enemyIndexIsUsed; }
    bool IsBoss() const;

    // The battle record's row (EntitySlotSaves.cpp).
    EnemySaveLoad SaveEntityData() const;
    /// Rebuilds the slot from `enemyObj` at the saved level and restores the saved state over it.
    void LoadEntitySavedData(const EnemySaveLoad& data, const EntityObject* enemyObj);

    // Bosses (EnemyBoss.cpp): stages, thresholds, stage changes and cooldowns.
    static constexpr float MOVEMENT_SPEED = 1750.0f;
    static constexpr float BOSS_STEP_WAIT = 0.8f;
    static constexpr float REPLACEMENT_EXTRA_WAIT = 0.3f;
    /// A change of form's length when its ability names no animation of its own (seconds).
    static constexpr float FORM_CHANGE_SECONDS = 0.8f;
    static constexpr float SUMMON_SETTLE_WAIT = 0.85f;
    /// How long a hit's animation plays before the enemy stands idle again (or falls), in
    /// seconds at battle speed 1.
    static constexpr float HIT_ANIMATION_SECONDS = 0.3f;
    /// The asset as a boss asset; none for any other enemy.
    const BossObject* GetBossObject() const;
    /// Loads the weapon, boss abilities, hidden-stat bonuses and passives of stage `actualBossStage`.
    void LoadBossData(const BossObject& boss);
    /// Links the passives of stage `actualBossStage`.
    void LoadBossPassives();
    /// The stage-exit step: clears the hard-threshold mark, the charge and the cooldowns, then
    /// shows the exit lore when due and performs the exit ability (its end raises "EntityTurnEnd").
    void BossExitAbility(BattleManager& bm);
    /// The stage-entry step; returns the stage's entry ability (none for none).
    const BossAbility* BossEntryAbility(BattleManager& bm);
    void EnteringNewStage() { currentBossStage = actualBossStage; }
    /// The current stage's entry ability.
    const BossAbility* GetAbility() const;
    /// Starts the timed sequence of a boss ability; it ends the boss's action with "EntityTurnEnd".
    void HandleBossAbility(const BossAbility& ability, BattleManager* bm);
    /// Health is in the upper half of the current stage's band.
    bool ShouldUseChargeUpAbility() const;
    bool WantsChargeUp() const override { return IsBoss() && ShouldUseChargeUpAbility(); }
    void SetBossAbilityCooldown(int index);
    void UpdateBossAbilityCooldowns();
    void ClearBossAbilityCooldowns() { bossAbilityCooldowns.clear(); }
    /// The stage's boss abilities that are not cooling down, in stage order.
    std::vector<const BossAbility*> GetBossAbilities() const;
    /// Shows the look from before the stage's replacement entry, when its entry is one.
    void UpdateBossVisualBasedOnBossStage();
    /// Shows another enemy asset's name and looks without changing stats; none shows its own.
    void InitDifferentVisualEntity(const EnemyObject* obj);
    const EnemyObject* GetShownEnemy() const { return shownEnemy_; }
    bool SoftThresholdMet() const { return actualBossStage != currentBossStage; }
    bool RemoveAllEnemiesOnEntry() const;
    bool RemoveAllEnemiesOnExit() const;
    bool RemoveFriendlyDebuffs() const;
    int GetBossStageIndex() const { return currentBossStage; }
    void SetBossStageIndex(int stage) { currentBossStage = stage; }
    int GetNextAbilityIndex() const { return nextAbilityIndex; }
    void SetNextAbilityIndex(int index) { nextAbilityIndex = index; }
    int GetNumberOfChargeTurnsLeft() const { return turnsUntilChargeAttack; }
    void SetNumberOfChargeTurnsLeft(int turns) { turnsUntilChargeAttack = turns; }
    void UnsetChargeAbility();
    /// True while the ability at `index` is cooling down.
    bool IsBossAbilityOffCooldown(int index) const { return bossAbilityCooldowns.count(index) > 0; }
    /// The picture the slot shows; none on a fight without a screen.
    engine::SpriteRef GetEntityImg() const { return EntitySourceRef ? EntitySourceRef->sprite() : nullptr; }
    /// Puts the picture this enemy shows, in its colours, on another image (the inspection views).
    void ShowPictureOn(engine::Image& image) const;
    /// The boss's hue shift, saturation and brightness.
    engine::Vector3 GetHueValues() const { return hue_; }
    /// Writes the three shifts into the picture's own material.
    void SetBossHue(float h, float s, float v);
    /// Picks the asset's colour triple: normal, boss or hardcore boss.
    void SetHueMaterial(const EnemyObject& obj, bool isBoss, bool isHardcore);

protected:
    /// The course row's and the template's stats for an enemy asset; a plain asset's own stats.
    Stats InitialStats(const EntityObject& obj, int currentLevel) const override;
    void SettleMoveEnd(bool countDown) override;
    void OnDied() override;

private:
    /// Takes the animation set `obj` names, keeping the state that plays; an asset without one
    /// keeps the set in use.
    void UseAnimationSet(const EnemyObject& obj);
    /// Plays the change of form, with the ability's own clip when it has one.
    void PlayReplacement(const std::shared_ptr<engine::AnimationClip>& clip);
    engine::Routine HitAnimation();
    const BossStages* CurrentStage() const;
    /// Stage s's base hidden stats plus its bonuses.
    void ResetStageHiddenStats(const BossStages& stage);
    void UseStageWeapon(const BossStages& stage);
    /// The boss's side of a stage's thresholds, after health has taken the hit.
    bool HandleBossThresholds();
    bool LoreDue(bool entry) const;
    void PerformStageAbility(const BossAbility* ability, bool entry, BattleManager& bm);
    engine::Routine ShowLoreThenPerform(bool entry, BattleManager* bm);
    // The six boss-ability sequences (EnemyBossAbilities.cpp).
    engine::Routine ChargeUp(const ChargeUpBossAbility& c, BattleManager* bm);
    engine::Routine Replacement(const ReplacementBossAbility& r);
    engine::Routine Summon(const GruntSummoningBossAbility& s, BattleManager* bm);
    engine::Routine Barrier(const BarrierBossAbility& b, BattleManager* bm);
    engine::Routine Movement(const MovementBossAbility& v, BattleManager* bm);
    engine::Routine HealSelf(const HealSelfBossAbility& h);
    void ReleaseCharge(const ChargeUpBossAbility& c, BattleManager* bm);
    const EnemyObject* shownEnemy_ = nullptr;
    /// Neutral until a battle picks the asset's colour triple.
    engine::Vector3 hue_{0.0f, 1.0f, 1.0f};
    /// The picture's own copy of its material (hue shift).
    std::shared_ptr<engine::UIMaterial> newInstanceMaterial;
};

}  // namespace game
