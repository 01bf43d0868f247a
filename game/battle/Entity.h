#pragma once
// A battle participant on one of the eight slots; its object lives for the whole golf scene and
// is set up again for every battle. Concerns, by file:
//   Entity.cpp          set-up, health, mana and shield, taking damage, dying, passives, save rows
//   EntityAttack.cpp    damage abilities: accuracy, power terms, strikes, the target's side of a hit,
//                       reflection, redirect and life steal
//   EntityHealing.cpp   heal, buff and debuff abilities, receiving heals, buffs and debuffs
//   EntityAilments.cpp  ailments, their ticks, and the count-down of timed stat changes
// Rolls come from the random stream named by the entity's kind ("Player", "Caddie", "Enemy").
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleWeapon.h"
#include "game/battle/CombatText.h"
#include "game/battle/DebuffBuffData.h"
#include "game/battle/EntityHiddenStats.h"
#include "game/battle/EntityLook.h"
#include "game/battle/EntityObject.h"
#include "game/battle/EntitySaveLoad.h"
#include "game/battle/HiddenStats.h"
#include "game/battle/NormalAbility.h"
#include "game/battle/Passives.h"
#include "game/core/HiddenInt.h"
#include "game/progression/AilmentData.h"

namespace game {

class BattleLogWriter;

class Entity : public engine::Component {
public:
    using ChangePassiveState = std::function<void(PassiveCriticalPointTriggers, const PassiveStateData&)>;

    /// Health share at or under which adrenaline and lifeline act.
    static constexpr float LOW_HEALTH_SHARE = 0.35f;
    /// A bar at least this full shows its number in yellow.
    static constexpr float FULL_BAR = 0.999f;
    static constexpr float ACCURACY_ROLL_MAX = 2.0f;
    static constexpr float CHANCE_ROLL_MIN = 0.01f;
    static constexpr float CHANCE_ROLL_MAX = 1.0f;
    static constexpr float REFLECTED_SHARE = -0.5f;
    static constexpr float MAX_ELEMENT_SHARE = 0.75f;
    static constexpr float REFLECTED_DEBUFF_SHARE = 0.5f;
    /// Game seconds of a heal, buff or debuff effect on a slot with no orbs, before the
    /// battle-speed multiplier.
    static constexpr float ORB_EFFECT_SECONDS = 0.8f;
    /// A hit tints the picture white.
    static constexpr engine::Color HIT_FLASH{1.0f, 1.0f, 1.0f, 1.0f};
    // The states and parameter of an entity's animation controller.
    static constexpr const char* DEFAULT_STATE = "DefaultState";
    static constexpr const char* ACTIVATE_STATE = "ActivateEntity";
    static constexpr const char* IDLE_STATE = "IdleAnimation";
    static constexpr const char* DYING_STATE = "DyingAnimation";
    static constexpr const char* HIT_STATE = "OnHitAnimation";
    static constexpr const char* CHARGE_ATTACK_STATE = "ChargeAttackAnimation";
    static constexpr const char* ATTACK_STATE = "AttackAnimation";
    static constexpr const char* REPLACEMENT_STATE = "ReplacementAnimation";
    static constexpr const char* IS_DEAD = "IsDead";
    /// The party's entrance clip; a slot that was entering when it first started enters again.
    static constexpr const char* FRIENDLY_ENTRANCE_CLIP = "FriendlyEntranceAnim";
    /// When a melee attack's swing starts, in seconds at battle speed 1: after the leap's rise and pause.
    static constexpr float MELEE_SWING_AT = 0.5f;

    bool mIsFriendly = false;
    std::vector<WeaponNormalAbilitiesAndWeights> mWeaponAbilities;
    /// The weapon in use; none for an empty slot.
    const BattleWeapon* mFriendlyWeapon = nullptr;
    HiddenStats mStats;
    HiddenInt mCurrentLevel;
    HiddenInt mCurrentHealth;
    HiddenInt mCurrentMana;
    /// Banked enrage, added to the next strike of a damage or heal ability.
    HiddenInt mEnrageBoost;
    HiddenInt mCurrentShield;
    HiddenInt mMaxShield;
    int mAdditionalMultiStrikes = 0;
    float mShadowSize = EntityObject::DEFAULT_SHADOW_SIZE;
    float bonusDamageToTaken = 0.0f;
    bool mIsDead = false;
    bool mAbilityUsed = false;
    /// The current move's end step ran early (SettleLandedMove).
    bool moveEndSettled_ = false;
    /// The repeat of a double strike has landed and its move has not ended yet.
    bool secondStrikeLanded_ = false;
    std::map<PassiveCriticalPointTriggers, std::vector<ChangePassiveState>> PassiveTriggerPoints;
    std::vector<const Passives*> passives;
    std::map<PassiveTypes, PassiveSaveLoadData> PassiveData;
    HiddenStatArray AllEntityHiddenStats;
    std::map<HiddenStat, DebuffBuffData> CurrentEntityBuffs;
    std::map<HiddenStat, DebuffBuffData> CurrentEntityDebuffs;
    std::map<AilmentTypes, AilmentData> CurrentEntityAilments;
    CombatTextSink* textManager = nullptr;
    /// What draws the slot's motions and effects; none on a fight without a screen.
    EntityLook* look = nullptr;
    int entityGroupListPosition = 0;
    BattleLogWriter* BattleLog = nullptr;

    // The slot's widgets on the battle screen; a fight without a screen has none of them.
    /// The button that picks this entity, to act or as a target.
    engine::Ref<engine::Button> mInteractingButton;
    engine::Ref<engine::Image> HealthFillImage;
    engine::Ref<engine::Image> ManaFillImage;
    engine::Ref<engine::Image> ShieldFillImage;
    /// Target markers: 0 for attacks and heals, 1 for buffs and debuffs.
    std::array<engine::Ref<engine::GameObject>, 2> HelperUIObjects;
    engine::Ref<engine::Text> HealthValueText;
    engine::Ref<engine::Text> ManaValueText;
    /// The panel of bars and numbers; the bouncing arrow sits on it.
    engine::Ref<engine::RectTransform> HealthManaPanel;
    /// Plays the slot's states; none on a fight without a screen.
    engine::Ref<engine::Animator> anim;
    /// The entity's picture; hidden for an empty slot and one that left it.
    engine::Ref<engine::Image> EntitySourceRef;
    /// The shadow under the picture, scaled by the asset's shadow size.
    engine::Ref<engine::RectTransform> mShadowImage;
    /// The slot's home in its parent's space and in the world, recorded at the first start.
    engine::Vector3 attackAnchor{};
    engine::Vector3 globalAttackAnchor{};

    // One-shot passive bonuses, consumed by the pipeline step that reads them.
    float passiveBonusDamageDealt = 0.0f;
    float passiveBonusHeal = 0.0f;
    float passiveBonusBuff = 0.0f;
    float crossStatEffectiveAP = 0.0f;
    float crossStatEffectiveDMG = 0.0f;
    float passiveBonusAilmentDamage = 0.0f;
    int passiveBonusLifeSteal = 0;
    int passiveBonusHealReceived = 0;
    int passiveBonusDamageDealtInt = 0;

    std::vector<Entity*> tempAttackEntityList;
    const NormalAbility* abilityUsed = nullptr;
    bool isCurrentlyAttacking = false;
    std::vector<int> ailmentAbiltyBonuses;
    /// The other slots of its own side, in slot order.
    std::vector<Entity*> FriendlyEntities;
    std::vector<Entity*> EnemyEntities;

    // Set-up and bookkeeping (Entity.cpp).
    /// Sets the entity up from its asset; none makes the slot empty (dead, hidden).
    virtual void Init(const EntityObject* obj, int currentLevel);
    virtual std::string GetEntityName() const { return ""; }
    /// The random stream this entity rolls in: its kind's class name.
    virtual const char* StreamName() const = 0;
    const EntityObject* GetEntityObject() const { return object_; }

    void AddMana(int amount);
    void RemoveMana(int num) { mCurrentMana = mCurrentMana - num; }
    int StealMana(int toSteal);
    virtual void RegenMana();
    int GetMaxHealth() const { return static_cast<int>(static_cast<float>(mStats.mMaxHealth)); }
    int GetMaxMana() const { return static_cast<int>(static_cast<float>(mStats.mMaxMana)); }
    int GetDamage() const;
    int GetHealAmount() const;
    /// Health and mana numbers as the bars show them.
    std::string HealthText() const;
    std::string ManaText() const;
    void UpdateHealthUI();
    void UpdateManaUI();
    /// Shows marker 1 (buff or debuff) or marker 0 (any other ability) when `set`, hiding the other.
    void SetHelperUIImage(bool set, bool isBuffDebuff);
    /// Puts the arrow over the bars panel, `offset` from it, to mark the acting entity.
    void MoveBouncingArrow(engine::RectTransform* arrow, engine::Vector2 offset);
    engine::Button* GetEntityButton() const { return mInteractingButton.get(); }

    /// The common part of taking damage, after the kind has applied it to shield and health.
    virtual void TakeDamage(int damage, bool isAilment);
    /// Shield first; only the excess comes off health, and a broken shield runs its passives.
    void ApplyDamageToShieldAndHealth(int damage);
    /// Dies in view: the controller plays the dying animation and the body stays on its slot.
    void VisuallyKillEntity();
    /// Dies out of view: the picture, bars and shadow hide.
    void KillOfEnemyDiscretly();
    /// Plays `state` from its start when the controller has it (a screenless slot has none).
    void PlayState(const char* state);
    /// The state the controller is in; "" without one.
    std::string CurrentState() const;

    void LoadPassiveTriggerLinks(const std::vector<const Passives*>& entityPassives);
    void TriggerPassives(PassiveCriticalPointTriggers trigger, const PassiveStateData& state = {});
    /// Appends the callback of a passive kind to a trigger point; NONE, RAS_WISDOM and unknown
    /// values append nothing.
    void LinkTriggerToCallback(PassiveTypes type, PassiveCriticalPointTriggers trigger);
    virtual void RunPassive(PassiveTypes type, PassiveCriticalPointTriggers trigger, const PassiveStateData& state);
    // Positional counts on a side list in slot order, front first (EntityPassives.cpp).
    int EntitiesAliveInFront(const std::vector<Entity*>& team) const;
    int EntitiesAliveBehind(const std::vector<Entity*>& team) const;
    /// The first living entity behind this one, as an index into `FriendlyEntities`; -1 for none.
    int FindFirstAliveIndexBehindUser(const std::vector<Entity*>& team) const;

    void DisplayCombatText(CombatTextTypes type, const std::string& text = "");
    void SetCombatTextAnchor() {}

    bool IsDead() const { return mIsDead; }
    /// A boss whose health is in the upper half of its stage's band: a charge-up is worth it.
    virtual bool WantsChargeUp() const { return false; }
    int GetCurrentMana() const { return mCurrentMana; }
    int GetCurrentHealth() const { return mCurrentHealth; }
    int GetCurrentShield() const { return mCurrentShield; }
    const BattleWeapon* GetWeapons() const { return mFriendlyWeapon; }
    const std::vector<WeaponNormalAbilitiesAndWeights>& GetAbilities() const { return mWeaponAbilities; }
    bool IsFriendly() const { return mIsFriendly; }
    bool IsAbilityUsed() const { return mAbilityUsed; }
    void SetAbilityUsed(bool used) { mAbilityUsed = used; }
    int GetEnrageStacks() const { return mEnrageBoost; }
    void SetEnrageStacks(int stacks) { mEnrageBoost = stacks; }
    int GetEntityListIndex() const { return entityGroupListPosition; }
    const NormalAbility* GetTempAbilityUsedIndex() const { return abilityUsed; }
    bool GetIsAttacking() const { return isCurrentlyAttacking; }
    /// Between a landed blow and the end of its move: runs the move's end step now, so a record
    /// written meanwhile holds what the finished move leaves; the move's end then only ends it.
    /// False when no blow is waiting for its end.
    bool SettleLandedMove();
    /// A double strike's second blow has landed and its move is still to end: no strike is owed.
    bool HasLandedSecondStrike() const { return secondStrikeLanded_; }
    const std::vector<const Passives*>& GetEntityPassives() const { return passives; }
    const std::vector<Entity*>& GetFriendlyEntities() const { return FriendlyEntities; }
    void SetBattleLog(BattleLogWriter* log) { BattleLog = log; }
    std::vector<int> GetTempBattleList() const;
    bool HasBuff(HiddenStat s) const { return CurrentEntityBuffs.count(s) > 0; }
    bool HasDebuff(HiddenStat s) const { return CurrentEntityDebuffs.count(s) > 0; }
    Stats GetCurrentStats() const;
    std::vector<DebuffBuffData> GetEntityBuffs() const;
    std::vector<DebuffBuffData> GetEntityDebuffs() const;
    std::vector<AilmentData> GetEntityAilments() const;
    void RemoveAllAilments() { CurrentEntityAilments.clear(); }
    void RemoveAllDebuffs() { RemoveDebuffs(); }
    float Stat(HiddenStat s) const { return AllEntityHiddenStats[static_cast<int>(s)]; }
    void AddToStat(HiddenStat s, float amount);

    /// The entity's state for the battle record, and its restoration over a fresh `Init`.
    EntitySaveLoad SaveEntityData() const;
    void LoadEntityData(const EntitySaveLoad& data);

    // Damage abilities (EntityAttack.cpp).
    virtual void Attack(const std::vector<Entity*>& entities, const NormalAbility* attackAbility, bool isDoubleAttack);
    virtual void HandleAttackAnimation(bool isDoubleAttack);
    /// The moments of this entity's attack with the weapon it holds.
    virtual AttackTimeline GetAttackTimeline() const;
    virtual void HandleAttack(bool& isDoubleAttack);
    virtual void ResetAttackState(bool isDoubleAttack);
    bool AccuracyCheck();
    void MissedAbility(const char* abilityMissedGradient);
    int CalculateBaseDamageOrHealing(float rawPower, float physicalDamage, float& bonusDamage);
    int CalculateElementalDamageOrHealing(float rawPower, const ElementWeights& elementalBonuses, float& bonusDamage);
    int CalculateCrit(bool& isCritical, int basePower);
    int CalculateEnrageBonus();
    int CalculateAdrenalineBonus(int basePower) const;
    void RollPierce(bool& doesPierce);
    void DetermineAilmentDamage(int& ailmentDamage, int baseDamage);
    bool RollDoubleAttack();
    void RollRedirect(const std::vector<Entity*>& friendlyRerollEntities, Entity*& applyDamageToEntity);
    bool DoesRedirect();
    void DoDamageAbility(bool& isDoubleAttack);
    void ApplyAttackToEntities(int baseDamage, int boostedDamage, bool pierceDefense, bool isCritical, const Ailment* ailment,
                               int ailmentDamage, HiddenStat weaponElement, float bonusDamage);
    /// One incoming hit; the damage taken, 0 when nothing landed, negative when reflected.
    virtual int DamageEntity(int baseDamage, bool isAilment, Entity* attacker, int boostedDamage, bool didPierce, bool isRedirect,
                             bool canReflect, const Ailment* ailment, const std::vector<int>& abilityAbilities, int ailmentDamage,
                             HiddenStat weaponElementType, bool isCritical, float bonusDamage);
    bool RollAegis();
    bool DetermineEvade();
    bool DetermineReflection();
    /// The clamped resistance against an attack element.
    float DamageReduction(HiddenStat attackerType) const;
    bool RollAilmentResistance();
    void ConvertDamageToEnrage(int damage);
    bool RollAPBoost();
    void HandleLifeSteal(int lifeStealAmount);
    void HandleSelfLifeSteal(int amount);
    void HandleTeamLifeStealAmount(int amount);
    void ReflectedAttack(int damageAmount, Entity* reflector, const Ailment* ailment, int ailmentDamage,
                         const std::vector<int>& ailmentBonuses, HiddenStat weaponElementType);

    // Heal, buff and debuff abilities (EntityHealing.cpp).
    virtual void Heal(const std::vector<Entity*>& entities, const NormalAbility* healAbility, bool isDoubleAttack);
    virtual void HandleHeal(bool& isDoubleAttack);
    virtual void HandleDebuff();
    void DoHealAbility(bool& isDoubleAttack);
    int CalculateHealPower(int healingAmount) const;
    void ApplyHealToEntities(int boostedHealing, bool isCritical, float bonusDamage, int baseHealing);
    virtual void HealEntity(int health, bool isCritical, float bonusDamage);
    int CalculateLifeLineAdditionalHealth(int baseHealing) const;
    void DoBuffAbility();
    void BuffEntity(const std::vector<BuffDebuffInfo>& appliedBuff, float buffBonus);
    void DoDebuffAbility();
    /// 1 when handled (applied or evaded), -1 when reflected back to the caster.
    int DebuffEntity(const std::vector<BuffDebuffInfo>& appliedDebuff, bool didPierce, bool canReflect, float alterEffectiveness);
    void ReflectedDebuff(const std::vector<BuffDebuffInfo>& appliedDebuff);
    void ApplyDebuff(const std::vector<BuffDebuffInfo>& appliedDebuff, bool didReflect, float alterEffectiveness);
    void RemoveDebuffs();

    // Ailments and count-down (EntityAilments.cpp).
    void UpdateBuffDebuffTurnCounters(bool isAttacking);
    void ApplyAilment(AilmentTypes ailment, int damage, int turns, const std::string& ailmentName, const std::vector<int>& bonusAbilityCallbacks);
    void UpdateAilmentCounters();
    void ApplyOutsideAilment(const std::vector<AilmentData>& data);
    void ApplyOutsideAilmentDataWithoutAltering(const std::vector<AilmentData>& data);
    void AddAilments(const std::vector<AilmentData>& data, float alterEffectiveness);

protected:
    /// The first start: the picture takes its state, and the home position is recorded.
    void Start() override;
    void SetPictureShown(bool shown);
    void SetShadowShown(bool shown);
    /// The shadow at the asset's size and offset, the bars' holder at its bar offset.
    void PlaceShadowAndBars(const EntityObject& obj);
    /// A slot restored dead lies in the last pose of its dying animation.
    void LieWhereItFell();
    /// Puts a state's pose on at once: advances the controller by zero time `times` times.
    void SettlePose(int times);
    /// The kind's base stats from its asset at `currentLevel`.
    virtual Stats InitialStats(const EntityObject& obj, int currentLevel) const { return obj.EntityStats; }
    /// Once an ability has played out: its end step (unless already settled), then the move ends.
    void FinishAbility(bool countDown, bool isDoubleAttack);
    /// The kind's end step of a move: pay, after-ability passives, count down.
    virtual void SettleMoveEnd(bool countDown);
    /// The kind's reaction to its own death (the battle hears of it).
    virtual void OnDied() {}
    float Roll(float min, float max);
    bool RollChance(float chance);
    bool HealthAtOrBelow(float share) const;
    void Log(const std::string& line) const;
    void EndTurn();
    /// The attack motion, then the strike, then the kind's follow-up.
    engine::Routine AttackMotion(bool isDoubleAttack);
    engine::Routine OrbEffect(bool isDebuff, bool isDoubleAttack);
    engine::Routine PlayStateAfter(const char* state, float seconds);
    static float BattleWait(float seconds);
    /// Motions and flashes play only with the battle-animations setting on; their waits always run.
    static bool AnimationsOn();

    // What each passive kind does when one of its triggers fires (EntityPassives.cpp).
    using Trigger = PassiveCriticalPointTriggers;
    void YggdrasilReturnCallback(Trigger t, const PassiveStateData& s);
    void DoubleTakeCallback(Trigger t, const PassiveStateData& s);
    void HypothermiaCallback(Trigger t, const PassiveStateData& s);
    void RallyCallback(Trigger t, const PassiveStateData& s);
    void BackToTheWallCallback(Trigger t, const PassiveStateData& s);
    void EarthenWardCallback(Trigger t, const PassiveStateData& s);
    void CriticalFrontlinerCallback(Trigger t, const PassiveStateData& s);
    void FuriousFrontlinerCallback(Trigger t, const PassiveStateData& s);
    void HealingBacklinerCallback(Trigger t, const PassiveStateData& s);
    void StealingAgonyCallback(Trigger t, const PassiveStateData& s);
    void ThirdDegreeMurderCallback(Trigger t, const PassiveStateData& s);
    void BerserkerCallback(Trigger t, const PassiveStateData& s);
    void BreakDownCallback(Trigger t, const PassiveStateData& s);
    void LatePenaltyCallback(Trigger t, const PassiveStateData& s);
    void RapidSlashesCallback(Trigger t, const PassiveStateData& s);
    void AdjacentBlazeCallback(Trigger t, const PassiveStateData& s);
    void EvasiveBacklinerCallback(Trigger t, const PassiveStateData& s);
    void AdjacentTauntCallback(Trigger t, const PassiveStateData& s);
    void MagicManiaCallback(Trigger t, const PassiveStateData& s);
    void BloodseekerCallback(Trigger t, const PassiveStateData& s);
    void UnbreakingGuardCallback(Trigger t, const PassiveStateData& s);
    void QuicksandStalkerCallback(Trigger t, const PassiveStateData& s);
    void SolarCounselCallback(Trigger t, const PassiveStateData& s);
    void MirageDanceCallback(Trigger t, const PassiveStateData& s);
    void DesertWardCallback(Trigger t, const PassiveStateData& s);
    void SuperAdrenalineCallback(Trigger t, const PassiveStateData& s);
    void ToxicStormCallback(Trigger t, const PassiveStateData& s);
    void CrumblingTowerCallback(Trigger t, const PassiveStateData& s);
    void ChainspellCallback(Trigger t, const PassiveStateData& s);
    void KinglyShieldCallback(Trigger t, const PassiveStateData& s);
    void RotIncarnateCallback(Trigger t, const PassiveStateData& s);
    void FrontlineSniperCallback(Trigger t, const PassiveStateData& s);
    void RobinHoodCallback(Trigger t, const PassiveStateData& s);
    void SweetNSourCallback(Trigger t, const PassiveStateData& s);
    void JawbreakerCallback(Trigger t, const PassiveStateData& s);
    void SweetDreamsCallback(Trigger t, const PassiveStateData& s);
    void SweetVictoryCallback(Trigger t, const PassiveStateData& s);
    void UltrastaticCallback(Trigger t, const PassiveStateData& s);
    void StormRegentCallback(Trigger t, const PassiveStateData& s);
    void RottingCallback(Trigger t, const PassiveStateData& s);
    void ToxicTorchCallback(Trigger t, const PassiveStateData& s);
    void GenericPositioningPassive(Trigger t, const PassiveStateData& s, PassiveTypes kind, HiddenStat stat, float step, bool countBehind);
    void PositioningMiddlePassive(Trigger t, const PassiveStateData& s, PassiveTypes kind, HiddenStat stat, float step);
    /// The kind's live counter (made on first use, for a callback linked without its record).
    int& PassiveStacks(PassiveTypes kind);
    void PassiveLog(const char* passiveName, const std::string& text) const;
    void PassiveBuff(Entity& target, HiddenStat stat, float amount, int turns);
    void PassiveDebuff(Entity& target, HiddenStat stat, float amount, int turns);
    float MaxHealthValue() const { return mStats.mMaxHealth; }
    float MaxManaValue() const { return mStats.mMaxMana; }

private:
    const EntityObject* object_ = nullptr;
};

}  // namespace game
