#include "game/battle/Friendly.h"

#include <cmath>

#include "game/battle/BattleManager.h"
#include "game/progression/PlayerStatManager.h"

namespace game {

namespace {

/// Nearest integer, halves to the even neighbour.
float RoundToInt(float x) { return std::nearbyint(x); }

}  // namespace

std::string Friendly::GetEntityName() const {
    const EntityObject* obj = GetEntityObject();
    return obj ? obj->EntityName : "";
}

void Friendly::SetWeapon(const BattleWeapon& w) {
    weapon = w;
    mFriendlyWeapon = &weapon;
    mWeaponAbilities = weapon.Abilities;
}

void Friendly::TakeDamage(int damage, bool isAilment) {
    ApplyDamageToShieldAndHealth(damage);
    Entity::TakeDamage(damage, isAilment);
}

void Friendly::OnDied() {
    if (battleManager) battleManager->EntityDiedOutOfTurn(*this);
}

Stats Player::InitialStats(const EntityObject& obj, int) const {
    const PlayerStatManager* points = PlayerStatManager::Instance();
    return obj.GetStats(GrabStatType::ALL) + Stats(static_cast<float>(points->GetHealthStat()), static_cast<float>(points->GetAttackStat()),
                                                   static_cast<float>(points->GetManaStat()), static_cast<float>(points->GetManaRegenStat()));
}

Stats Caddie::InitialStats(const EntityObject& obj, int currentLevel) const {
    const auto* friendly = dynamic_cast<const FriendlyObject*>(&obj);
    const float p = friendly ? friendly->GetCaddieStatPercentage() : 1.0f;
    const float L = static_cast<float>(currentLevel);
    const Stats& a = obj.EntityStats;
    return {RoundToInt(p * (a.mMaxHealth * L) + 0.5f), RoundToInt(p * (a.mDamage * L)), RoundToInt(p * (a.mMaxMana * L)), a.mRegenMana};
}

}  // namespace game
