#pragma once
// An enemy slot's entity. Its line-up, stat tables, rewards and AI are the enemy side's own;
// this holds what every fight needs of it.
#include "game/battle/Entity.h"

namespace game {

class BattleManager;

class Enemy : public Entity {
public:
    static constexpr const char* STREAM = "Enemy";
    BattleManager* battleManager = nullptr;
    /// The enemy weapon in use (its own copy, set by the enemy set-up).
    BattleWeapon weapon;

    const char* StreamName() const override { return STREAM; }
    std::string GetEntityName() const override;
    void TakeDamage(int damage, bool isAilment) override;
    void SetWeapon(const BattleWeapon& w);

protected:
    void OnDied() override;
};

}  // namespace game
