#pragma once
// A party member: the player (slot 0) or a caddie. Its state carries from battle to battle of
// a course run inside the golf scene.
#include "game/battle/Entity.h"
#include "game/battle/FriendlyObject.h"
#include "game/battle/PlayerEquipmentBonus.h"
#include "game/battle/PotionData.h"
#include "game/core/EventManager.h"
#include "game/core/HiddenInt.h"

namespace game {

class BattleManager;

class Friendly : public Entity {
public:
    /// The battle that hears this member's death and whose turn it may owe a move in.
    BattleManager* battleManager = nullptr;
    /// Battles survived this run, weighted by `caddieLevelMultiplier`.
    HiddenInt numberOfBattlesSurvived;
    /// -1 for the player, 0 for an empty slot, else the caddie's list.
    int caddieLocation = 0;
    bool isPermPurchased = false;
    int caddieLevelMultiplier = 0;
    /// The member may still drink a potion this run.
    bool canUsePotion = true;
    /// The caddie's index in its list, -1 for the player; set when a saved member is loaded.
    int hiddenCaddieIndex = -1;
    /// The member was just restored from a saved battle.
    bool isLoaded = false;

    Friendly() { mIsFriendly = true; }
    /// Builds the member from its asset with the player's total stat count; none empties the slot.
    void Init(const EntityObject* obj, int currentLevel) override;
    /// The player's equipment: weapon, summed stats and hidden stats (the player's slot only).
    void SetPlayerEquips(const PlayerEquipmentBonus& equipment);
    std::string GetEntityName() const override;
    void TakeDamage(int damage, bool isAilment) override;
    /// A victory: a contracted caddie counts its multiplier; the player and hired-only caddies never count.
    void IncreaseSurvival();
    int GetBattlesSurvived() const { return numberOfBattlesSurvived; }
    void SetBattlesSurvived(int battles) { numberOfBattlesSurvived = battles; }
    bool isInUse() const { return GetEntityObject() != nullptr; }
    int GetCourseIndex() const { return caddieLocation; }
    bool GetCanUsePotion() const { return isInUse() && canUsePotion; }
    /// The member's weapon in use (its own copy, set by the party set-up).
    BattleWeapon weapon;
    void SetWeapon(const BattleWeapon& w);
    /// The drink: uses up the member's potion for the run whatever the potion does.
    void ApplyPotionToFriendly(const PotionDrink& potion);
    /// Whether the member's button takes taps; a member that cannot is drawn dimmed.
    void SetInteractable(bool on) {
        if (mInteractingButton) mInteractingButton->SetInteractable(on);
    }
    /// "LevelUp" while the battle screen shows: the player's max health, max mana and damage become
    /// the stat totals with the points just spent; health, mana and regeneration stay as they are.
    void PlayerAllocateNewStatPoints(const EventPayload& payload);
    /// The moments of an attack with a weapon of `kind`, in seconds at battle speed 1.
    static AttackTimeline TimelineFor(BattleWeaponType kind);
    AttackTimeline GetAttackTimeline() const override;

    // The battle record's row (EntitySlotSaves.cpp).
    FriendlySaveLoad SaveEntityData() const;
    /// Restores a saved member over the fresh build of its slot; nothing without an asset.
    void LoadEntitySavedData(const FriendlySaveLoad& data, int level, const FriendlyObject* obj);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDied() override;
    /// Adds the member's drop, gold, rarity and XP hidden stats to the run's boosts, once per
    /// golf scene: the revive builds the member again and must not count them twice.
    void AddRunBoosts();
    void RefreshShield();

private:
    bool runBoostsAdded_ = false;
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
