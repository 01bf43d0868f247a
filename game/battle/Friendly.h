#pragma once
// A party member: the player (slot 0) or a caddie. Its state carries from battle to battle of
// a course run inside the golf scene.
#include "game/battle/Entity.h"
#include "game/battle/FriendlyObject.h"
#include "game/battle/PotionData.h"

namespace game {

class BattleManager;

class Friendly : public Entity {
public:
    /// The battle that hears this member's death and whose turn it may owe a move in.
    BattleManager* battleManager = nullptr;
    int battlesSurvived = 0;

    Friendly() { mIsFriendly = true; }
    std::string GetEntityName() const override;
    void TakeDamage(int damage, bool isAilment) override;
    void IncreaseSurvival() { ++battlesSurvived; }
    /// The member's weapon in use (its own copy, set by the party set-up).
    BattleWeapon weapon;
    void SetWeapon(const BattleWeapon& w);
    /// The member may still drink a potion in this battle.
    bool canUsePotion = true;
    bool GetCanUsePotion() const { return GetEntityObject() && canUsePotion; }
    /// The drink: uses up the member's potion for the run whatever the potion does.
    void ApplyPotionToFriendly(const PotionDrink& potion);

protected:
    void OnDied() override;
};

class Player : public Friendly {
public:
    static constexpr const char* STREAM = "Player";
    const char* StreamName() const override { return STREAM; }

protected:
    /// The asset's stats plus the points the player allocated.
    Stats InitialStats(const EntityObject& obj, int currentLevel) const override;
};

class Caddie : public Friendly {
public:
    static constexpr const char* STREAM = "Caddie";
    const char* StreamName() const override { return STREAM; }

protected:
    /// The caddie's share of the player's total stat count: p x stat x level, health + 0.5, each
    /// rounded to the nearest integer (halves to even).
    Stats InitialStats(const EntityObject& obj, int currentLevel) const override;
};

}  // namespace game
