#pragma once
// An enemy slot's entity: built from its asset, the course's stat row and its stat template at a
// level; worth XP, gold and a loot roll when it dies.
#include <cstdint>
#include <map>

#include "game/battle/EnemyTypes.h"
#include "game/battle/Entity.h"

namespace game {

class BattleManager;
class EnemyObject;

class Enemy : public Entity {
public:
    static constexpr const char* STREAM = "Enemy";
    BattleManager* battleManager = nullptr;
    /// The enemy weapon in use (its own copy, set by the enemy set-up).
    BattleWeapon weapon;

    int64_t mXPOnDeath = 0;
    int64_t mCoinsOnDeath = 0;
    /// The id of the drop table rolled at death; empty rolls nothing.
    std::string dropTable;
    bool enemyIndexIsUsed = false;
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

protected:
    /// The course row's and the template's stats for an enemy asset; a plain asset's own stats.
    Stats InitialStats(const EntityObject& obj, int currentLevel) const override;
    void FinishAbility(bool countDown, bool isDoubleAttack) override;
    void OnDied() override;
};

}  // namespace game
