#pragma once
// How one battle slot looks and moves: a party member's layered body with its weapon swing, an
// enemy's picture leaping at its target, the slot's projectiles and orbs, and the hit flash.
// The fight keeps the timing; this only draws it.
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/EntityLook.h"

namespace game {

class CombatTextManager;
class Entity;
class FriendlySpriteLayering;
class ProjectileManager;
class RotationOrbs;

class BattleEntityLook : public engine::Component, public EntityLook {
public:
    /// The legs of an enemy's leap, in seconds at battle speed 1: up to the apex, a pause, down to
    /// the strike point, a pause (the hit lands here), and home.
    static constexpr float LEAP_UP = 0.25f, LEAP_PAUSE = 0.25f, LEAP_STRIKE = 0.15f, LEAP_HOLD = 0.25f, LEAP_HOME = 0.1f;
    /// How high the apex of a leap is above the home position, in canvas units.
    static constexpr float ATTACK_ANIM_OFFSET = 200.0f;
    /// One leg of the flash at battle speed 1; it runs there and back twice.
    static constexpr float FLASH_SECONDS = 0.1f;
    static constexpr float FLASH_ALPHA = 0.85f;
    /// How small the old form shrinks before the new one grows back.
    static constexpr float FORM_CHANGE_SMALLEST = 0.15f;

    engine::Ref<Entity> entity;
    /// What moves on a leap and what attacks aim at.
    engine::Ref<engine::RectTransform> picture;
    /// A party member's drawn body; none for an enemy.
    FriendlySpriteLayering* body = nullptr;
    /// A white copy of an enemy's shape over its picture that the flash fades in and out.
    engine::Ref<engine::Image> flashCover;
    /// The slot's floating texts; they rise from where the picture stands.
    engine::Ref<CombatTextManager> texts;
    engine::Ref<ProjectileManager> projectiles;
    engine::Ref<RotationOrbs> orbs;
    /// Where shots aim from the picture's middle, and strikes from its feet, in canvas units.
    engine::Vector2 RangedHitPointOffset{0.0f, 0.0f};
    engine::Vector2 MeleeHitPointOffset{0.0f, 0.0f};

    void PlayAttackMotion(Entity& attacker, const AttackTimeline& timeline, float multiplier) override;
    void LaunchProjectiles(Entity& attacker, float seconds, bool arced) override;
    float StartOrbs(engine::Color color, const std::vector<Entity*>& targets) override;
    void StopOrbs() override;
    void Flash(engine::Color color) override;
    void PlayFormChange(float seconds) override;
    engine::Vector3 HitPoint(bool ranged) const override;
    void SetHitOffsets(engine::Vector2 ranged, engine::Vector2 melee) override {
        RangedHitPointOffset = ranged;
        MeleeHitPointOffset = melee;
    }
    void ShowPicture(const EntityObject* shown) override;

protected:
    void Start() override;
    /// Keeps the texts' spawn point on the picture, redraws a member's body or an enemy's picture
    /// when the slot's asset (or the form it shows) changes, and dims a fallen member.
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Puts the picture of the form an enemy shows on its slot, when that form changed.
    void ShowEnemyPicture();
    void Leap(Entity& attacker, float m);
    void GoHome();

    const void* drawn_ = nullptr;
    engine::Vector3 home_{};
    bool homeKnown_ = false;
};

}  // namespace game
