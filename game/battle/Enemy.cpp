#include "game/battle/Enemy.h"

#include "game/battle/BattleManager.h"

namespace game {

std::string Enemy::GetEntityName() const {
    const EntityObject* obj = GetEntityObject();
    return obj ? obj->EntityName : "";
}

void Enemy::SetWeapon(const BattleWeapon& w) {
    weapon = w;
    mFriendlyWeapon = &weapon;
    mWeaponAbilities = weapon.Abilities;
}

void Enemy::TakeDamage(int damage, bool isAilment) {
    ApplyDamageToShieldAndHealth(damage);
    Entity::TakeDamage(damage, isAilment);
}

void Enemy::OnDied() {
    if (battleManager) battleManager->EntityDiedOutOfTurn(*this);
}

}  // namespace game
