/*
 * Runs an enemy slot from its build to its death. Init clears the previous occupant's state and
 * then sets weapon, boss stage, shield, picture and rewards, in an order where later steps rely on
 * earlier ones. TakeDamage wears down a charge, applies the hit and lets a boss's thresholds act
 * before the base class finishes it. SettleMoveEnd closes a move, and OnDied pays out the rewards
 * Init stored. In the charge fields and nextAbilityIndex, -1 means none.
 */
#include "game/battle/Enemy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/battle/BattleContent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossObject.h"
#include "engine/core/Log.h"
#include "game/battle/EnemyLootRoller.h"
#include "game/battle/EnemyObject.h"
#include "game/battle/EnemyTemplateStatData.h"
#include "game/battle/EntityAnimationSets.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace game {

const EnemyObject* Enemy::GetEnemyObject() const { return dynamic_cast<const EnemyObject*>(GetEntityObject()); }

EnemyTypes Enemy::GetEnemyType() const {
    const EnemyObject* obj = GetEnemyObject();
    return obj ? obj->enemyType : EnemyTypes::GROUND;
}

int Enemy::GetHiddenIndex() const {
    const EnemyObject* obj = GetEnemyObject();
    return obj ? obj->HiddenIndex : -1;
}

bool Enemy::IsBoss() const {
    const EnemyObject* obj = GetEnemyObject();
    return obj && obj->rank == EnemyRank::BOSS;
}

// While the slot shows another enemy's looks, that enemy's name wins over the asset's own.
std::string Enemy::GetEntityName() const {
    if (shownEnemy_) return shownEnemy_->EntityName;
    const EntityObject* obj = GetEntityObject();
    return obj ? obj->EntityName : "";
}

Stats Enemy::InitialStats(const EntityObject& obj, int currentLevel) const {
    if (const auto* enemy = dynamic_cast<const EnemyObject*>(&obj)) return EnemyTemplateStatData::StatsAt(*enemy, currentLevel);
    return obj.EntityStats;
}

void Enemy::UseAnimationSet(const EnemyObject& obj) {
    if (!anim) return;
    std::shared_ptr<engine::RuntimeAnimatorController> set = EntityAnimationSets::Find(obj.EntityAnimation);
    if (!set) {
        engine::Debug::Log("NO ANIMATION ON ENTITY: " + obj.EntityName);
        return;
    }
    // The same set is left alone so its animation does not restart. After PlayReplacement has
    // installed an override the pointers differ, so the plain set is put back.
    if (anim->runtimeAnimatorController() == set) return;
    // A change of form mid-state goes on in the same state, so the new look does not snap back.
    const engine::AnimatorStateInfo playing = anim->GetCurrentAnimatorStateInfo(0);
    // Read before the swap and written back after it, so a dead enemy stays dead under the new
    // set.
    const bool dead = anim->GetBool(IS_DEAD);
    anim->SetController(set);
    anim->SetBool(IS_DEAD, dead);
    if (!playing.name.empty() && set->FindState(playing.name)) {
        // A loop keeps only the fraction of its current round, so 2.75 resumes at 0.75; a one-shot
        // is held at its end, so 1.4 becomes 1.
        const float at = playing.loop ? playing.normalizedTime - std::floor(playing.normalizedTime) : std::min(playing.normalizedTime, 1.0f);
        anim->Play(playing.name, 0, at);
    }
    SettlePose(1);
}

void Enemy::PlayReplacement(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (!anim || !anim->hasController()) return;
    if (clip) {
        // The ability's own clip plays under the state's name, over the set in use.
        std::shared_ptr<engine::RuntimeAnimatorController> base = anim->runtimeAnimatorController();
        if (const engine::AnimatorState* state = base->FindState(REPLACEMENT_STATE))
            if (std::shared_ptr<engine::AnimationClip> original = base->ClipOf(*state)) {
                // The override goes on a new controller wrapped around the set, so the set itself
                // keeps its clip. Without a clip, or without a matching state, the set's own
                // replacement state plays.
                auto withClip = std::make_shared<engine::AnimatorOverrideController>(base);
                withClip->SetOverride(original->name, clip);
                anim->SetController(withClip);
            }
    }
    PlayState(REPLACEMENT_STATE);
}

engine::Routine Enemy::HitAnimation() {
    const bool animate = AnimationsOn();
    if (animate) PlayState(HIT_STATE);
    co_await engine::WaitForSeconds{BattleWait(HIT_ANIMATION_SECONDS)};
    // Health is read after the wait, so damage taken in the meantime counts. The fall plays even
    // with animations off; the return to idle does not.
    if (mCurrentHealth <= 0) {
        // A body already falling is not knocked up to fall again.
        if (CurrentState() != DYING_STATE) PlayState(DYING_STATE);
    } else if (animate) {
        PlayState(IDLE_STATE);
    }
}

void Enemy::SetBossHue(float h, float s, float v) {
    // Stored before the picture is checked, so a fight without a screen still has the values for
    // GetHueValues.
    hue_ = {h, s, v};
    if (!EntitySourceRef) return;
    // The material is copied once, on the first call, and reused afterwards. Writing to the
    // original would tint whatever else shares it.
    if (!newInstanceMaterial) {
        newInstanceMaterial = EntitySourceRef->material ? EntitySourceRef->material->Copy() : std::make_shared<engine::UIMaterial>();
        EntitySourceRef->material = newInstanceMaterial;
    }
    newInstanceMaterial->SetFloat(HSV_SHIFT, h);
    newInstanceMaterial->SetFloat(HSV_SATURATION, s);
    newInstanceMaterial->SetFloat(HSV_BRIGHT, v);
}

void Enemy::ShowPictureOn(engine::Image& image) const {
    const engine::SpriteRef picture = GetEntityImg();
    if (!picture) return;
    image.SetSprite(picture);
    image.SetColor(engine::Color::white());
    image.preserveAspect = true;
    if (!image.material) image.material = std::make_shared<engine::UIMaterial>();
    image.material->SetFloat(HSV_SHIFT, hue_.x);
    image.material->SetFloat(HSV_SATURATION, hue_.y);
    image.material->SetFloat(HSV_BRIGHT, hue_.z);
}

void Enemy::Init(const EntityObject* obj, int currentLevel) {
    // The set goes on first, so the build's entrance plays in it.
    if (const auto* asset = dynamic_cast<const EnemyObject*>(obj)) UseAnimationSet(*asset);
    Entity::Init(obj, currentLevel);
    enemyIndexIsUsed = false;
    mXPOnDeath = 0;
    mCoinsOnDeath = 0;
    dropTable.clear();
    mCurrentShield = 0;
    mMaxShield = 0;
    // An emptied slot stops here with no shield and no rewards, and with enemyIndexIsUsed false,
    // which keeps OnDied from paying out.
    if (!obj) return;
    // The stage fields must be back at 0 before LoadBossData below, which loads the stage
    // actualBossStage points to.
    isGrunt = false;
    justTransitionedHardThreshold = false;
    currentBossStage = 0;
    actualBossStage = 0;
    nextAbilityIndex = -1;
    turnsUntilChargeAttack = -1;
    healthToStopChargeAttack = -1;
    bossAbilityCooldowns.clear();
    bossAbilities.clear();
    shownEnemy_ = nullptr;
    enemyIndexIsUsed = true;
    const EnemyObject* enemy = dynamic_cast<const EnemyObject*>(obj);
    // A plain entity asset keeps whatever weapon it was handed.
    if (enemy)
        if (const EnemyWeapon* w = enemy->GetWeapon()) SetWeapon(*w);
    // Comes after the asset's own weapon so that the stage's weapon replaces it.
    if (const BossObject* boss = GetBossObject()) {
        LoadBossData(*boss);
        if (const BossStages* stage = boss->Stage(currentBossStage)) InitDifferentVisualEntity(stage->CurrentEnemyReference);
    }
    // Worked out after the boss data, because a stage's hidden-stat bonuses may change BARRIER.
    // The stat is a fraction of maximum health: 200 health at 0.25 gives a shield of 50, with any
    // remainder dropped.
    const int shield = static_cast<int>(static_cast<float>(GetMaxHealth()) * Stat(HiddenStat::BARRIER));
    mMaxShield = shield;
    mCurrentShield = shield;
    UpdateHealthUI();
    UpdateManaUI();
    if (look) look->ShowPicture(shownEnemy_ ? shownEnemy_ : obj);
    if (look && !shownEnemy_)
        look->SetHitOffsets(enemy ? enemy->ProjectileOffsetHitPoint : engine::Vector2{}, enemy ? enemy->MeleeOffsetHitPoint : engine::Vector2{});
    if (enemy) {
        mXPOnDeath = EnemyTemplateStatData::XPAt(*enemy, currentLevel);
        mCoinsOnDeath = EnemyTemplateStatData::GoldAt(*enemy, currentLevel);
        dropTable = enemy->DropTable;
    }
}

void Enemy::InitGrunt(const EntityObject* obj, int level) {
    Init(obj, level);
    // Set after Init, which clears the mark. The rewards are still computed, but OnDied skips them
    // for a grunt.
    isGrunt = true;
}

AttackTimeline Enemy::GetAttackTimeline() const {
    if (!weapon.strikesFromRange) return Entity::GetAttackTimeline();
    // A charge, then the shot; the hit lands as it arrives and the move ends there.
    constexpr float CHARGE = 0.325f, FLIGHT = 0.5f;
    AttackTimeline t;
    t.launch = CHARGE;
    t.flight = FLIGHT;
    // The hit lands at 0.325 + 0.5 = 0.825 seconds, which is also the end of the move.
    t.impact = CHARGE + FLIGHT;
    t.end = t.impact;
    return t;
}

void Enemy::SetWeapon(const BattleWeapon& w) {
    weapon = w;
    // Points at the slot's own copy, so the caller's weapon need not outlive this call.
    mFriendlyWeapon = &weapon;
    mWeaponAbilities = weapon.Abilities;
}

void Enemy::TakeDamage(int damage, bool isAilment) {
    // The full damage counts against the charge, including what the shield will absorb. With 50
    // left, hits of 30 and 25 bring it to 20 and then -5, and the charge and its forced ability
    // are dropped.
    if (healthToStopChargeAttack != -1) {
        healthToStopChargeAttack -= damage;
        if (healthToStopChargeAttack <= 0) {
            engine::Debug::Log("STOPPABLE CHARGE ATTACK STOPPED");
            if (turnsUntilChargeAttack != -1) {
                nextAbilityIndex = -1;
                turnsUntilChargeAttack = -1;
                healthToStopChargeAttack = -1;
            }
        }
    }
    const int healthBefore = mCurrentHealth;
    ApplyDamageToShieldAndHealth(damage);
    // A hit the shield holds whole shows nothing; a boss's threshold may end the hit early too.
    bool showHit = mCurrentHealth != healthBefore;
    // Thresholds are tested only when health changed, so a hit the shield takes whole cannot move
    // a boss to another stage.
    if (showHit && IsBoss()) showHit = HandleBossThresholds();
    if (showHit) StartCoroutine(HitAnimation());
    // Called last, when shield, health and boss stage are already settled.
    Entity::TakeDamage(damage, isAilment);
}

void Enemy::SettleMoveEnd(bool countDown) {
    // A forced (charged or chained) ability is paid for when it was set up.
    if (abilityUsed && nextAbilityIndex == -1) RemoveMana(abilityUsed->ManaCost);
    UpdateManaUI();
    TriggerPassives(PassiveCriticalPointTriggers::ON_AFTER_ABILITY_USED);
    if (countDown) UpdateBuffDebuffTurnCounters(true);
    // Cleared only after the mana test above, which reads nextAbilityIndex to tell a forced
    // ability from a chosen one; clearing it earlier would charge mana for forced ones too.
    turnsUntilChargeAttack = -1;
    healthToStopChargeAttack = -1;
    nextAbilityIndex = -1;
    // Runs whatever countDown says, unlike the buff and debuff counters.
    UpdateBossAbilityCooldowns();
}

void Enemy::OnDied() {
    const EnemyTypes type = GetEnemyType();
    const PlayerProgressDataTypes counter = type == EnemyTypes::BOSS        ? PlayerProgressDataTypes::BOSS_KILLS
                                            : type == EnemyTypes::MINI_BOSS ? PlayerProgressDataTypes::MINI_BOSS_KILLS
                                                                            : PlayerProgressDataTypes::ENEMY_KILLS;
    // The kill is counted before the grunt test, so summoned enemies count as kills although they
    // pay nothing.
    PlayerProgressData::Instance()->UpdateIndividualValue(counter, 1, true);
    if (!isGrunt && enemyIndexIsUsed) {
        if (battleManager && battleManager->lootRoller && !dropTable.empty())
            EventManager::TriggerEvent(AllGameEvents::ITEMS_GAINED, battleManager->lootRoller->RollDrops(dropTable));
        const XPGoldDropBoostManager* boosts = XPGoldDropBoostManager::Instance();
        // The boost is used as a fraction and its result is cut: 30 XP at 0.25 adds 7 and makes
        // 37. The fields are changed in place, so a second pass would boost the boosted amount.
        mXPOnDeath += static_cast<int32_t>(boosts->GetXPPercent() * static_cast<float>(mXPOnDeath));
        mCoinsOnDeath += static_cast<int32_t>(boosts->GetGoldPercent() * static_cast<float>(mCoinsOnDeath));
        // The payload is XP, a bar, then gold, both after the boost, such as "37|12".
        EventManager::TriggerEvent(AllGameEvents::XP_GOLD_GAIN, std::to_string(mXPOnDeath) + "|" + std::to_string(mCoinsOnDeath));
    }
    // Grunts are reported too, and only after the rewards have been raised.
    if (battleManager) battleManager->EntityDiedOutOfTurn(*this);
}

}  // namespace game
