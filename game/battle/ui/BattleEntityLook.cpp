/*
 * Draws one battle slot and plays its motions, in two ways depending on whether it has a body.
 * With a body, drawing, attack motion and flashes are passed on to it; without one, the slot shows
 * a flat picture that leaps by tweens and flashes through a cover image. LateUpdate follows the
 * entity and redraws only when the asset differs from drawn_, which both ways share. Start must
 * have recorded the resting position before a leap can run. HitPoint aims at that position, so
 * leaps, projectiles and orbs meet the slot rather than a moving picture.
 */
#include "game/battle/ui/BattleEntityLook.h"

#include "engine/tween/Tweens.h"
#include "game/battle/BattleContent.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyObject.h"
#include "game/battle/Entity.h"
#include "game/battle/FriendlyObject.h"
#include "game/battle/ui/CombatTextManager.h"
#include "game/battle/ui/EnemyArt.h"
#include "game/battle/ui/ProjectileManager.h"
#include "game/battle/ui/RotationOrbs.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace game {

namespace {

constexpr float STRIKE_ABOVE_TARGET = 120.0f;
/// The apex sits over the middle of the way, pulled towards home by this factor.
constexpr float APEX_HOME_PULL = 1.25f;
constexpr engine::Ease DEFAULT_STRAIGHT_EASE = engine::Ease::OutCubic;

// Multiplies durations, so a larger value means slower motion; it is 1 while no boost manager
// exists.
float SpeedMultiplier() {
    return XPGoldDropBoostManager::HasInstance() ? XPGoldDropBoostManager::Instance()->GetBattleSpeedMultiplier() : 1.0f;
}

engine::Vector3 Local(engine::Transform* t, engine::Vector3 world) {
    engine::Transform* parent = t->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// A weapon's curve comes as text; a name the engine does not know falls back to OutCubic.
engine::Ease EaseNamed(const std::string& name) { return engine::EaseFromName(name).value_or(DEFAULT_STRAIGHT_EASE); }

}  // namespace

void BattleEntityLook::Start() {
    if (!picture) return;
    home_ = picture->localPosition();
    homeKnown_ = true;
}

void BattleEntityLook::OnDisable() {
    if (picture) {
        // Killed before the picture is reset, or a tween still running could carry it away from
        // home again.
        engine::Tweens::Kill(picture.get());
        // A change of form cut short still leaves the picture whole.
        picture->SetLocalScale(engine::Vector3::one());
    }
    GoHome();
}

void BattleEntityLook::GoHome() {
    // Until Start has run, home_ holds no slot position, so nothing moves.
    if (picture && homeKnown_) picture->SetLocalPosition(home_);
}

void BattleEntityLook::LateUpdate() {
    // Not mid-attack: a leaping picture would drag the numbers of a hit away from the slot.
    if (texts && entity && !entity->GetIsAttacking()) texts->SetCombatTextAnchorPosition();
    if (!entity) return;
    if (!body) {
        ShowEnemyPicture();
        return;
    }
    const EntityObject* obj = entity->GetEntityObject();
    if (obj != drawn_) {
        // Stored before the cast, so an asset that is no FriendlyObject hides the body once and is
        // not tried again each frame.
        drawn_ = obj;
        // The drawing only reads the asset; it is the party record's, shared for the scene.
        auto* member = const_cast<FriendlyObject*>(dynamic_cast<const FriendlyObject*>(obj));
        if (member) {
            const bool cosmetics = PlayerInventoryManager::HasInstance() && PlayerInventoryManager::Instance()->GetShowCosmetics();
            body->InitFriendlyBody(member, false, cosmetics, false);
        }
        body->HideCompletely(member == nullptr);
    }
    // A member that cannot be tapped now (it has acted, the enemies move, it fell) is drawn dimmed.
    if (obj) body->ToggleColors(!entity->IsDead() && entity->mInteractingButton && entity->mInteractingButton->interactable());
}

void BattleEntityLook::ShowEnemyPicture() {
    // A boss in another enemy's form shows that enemy's picture.
    const auto* enemy = dynamic_cast<const Enemy*>(entity.get());
    ShowPicture(enemy && enemy->GetShownEnemy() ? enemy->GetShownEnemy() : entity->GetEntityObject());
}

void BattleEntityLook::ShowPicture(const EntityObject* shown) {
    engine::Image* image = entity ? entity->EntitySourceRef.get() : nullptr;
    if (!image || body || !shown || shown == drawn_) return;
    drawn_ = shown;
    const EnemyPicture& art = EnemyArt::For(shown);
    image->SetSprite(art.picture);
    if (flashCover) flashCover->SetSprite(art.silhouette);
}

void BattleEntityLook::PlayAttackMotion(Entity& attacker, const AttackTimeline& timeline, float multiplier) {
    if (body) {
        body->PlayAttackMotion(multiplier);
        return;
    }
    // With a launch time of zero or more the picture stays in its slot; only a negative one leaps.
    if (timeline.launch < 0.0f) Leap(attacker, multiplier);
}

void BattleEntityLook::Leap(Entity& attacker, float m) {
    if (!picture || !homeKnown_) return;
    Entity* target = nullptr;
    // With several targets the picture leaps at the first one that has a look.
    for (Entity* e : attacker.tempAttackEntityList)
        if (e && e->look) {
            target = e;
            break;
        }
    if (!target) return;
    engine::Transform* t = picture.get();
    engine::Tweens::Kill(t);
    // HitPoint answers in world space while the tweens move the local position, so the point is
    // brought into the space of this picture's parent.
    engine::Vector3 strike = Local(t, target->look->HitPoint(false));
    // Land just above the target, on the near side of the rows.
    strike.y += attacker.IsFriendly() ? -STRIKE_ABOVE_TARGET : STRIKE_ABOVE_TARGET;
    strike.z = home_.z;
    // With home x 400 and strike x -400 the apex x is (-400 + 400 * 1.25) / 2 = 50 instead of the
    // midpoint 0.
    const engine::Vector3 apex{(strike.x + home_.x * APEX_HOME_PULL) * 0.5f, home_.y + ATTACK_ANIM_OFFSET, home_.z};
    using engine::Ease;
    using engine::Tweens;
    // The multiplier stretches each leg as it does the pauses, so the leap keeps its proportions
    // at every battle speed.
    auto leg = [t, m](engine::Vector3 to, float seconds, Ease ease) {
        return std::static_pointer_cast<engine::Tween>(Tweens::LocalMove(t, to, seconds * m)->SetEase(ease).shared_from_this());
    };
    auto seq = Tweens::NewSequence();
    seq->Append(leg(apex, LEAP_UP, Ease::OutCubic)).AppendInterval(LEAP_PAUSE * m);
    seq->Append(leg(strike, LEAP_STRIKE, Ease::InOutExpo)).AppendInterval(LEAP_HOLD * m);
    seq->Append(leg(home_, LEAP_HOME, Ease::OutCubic));
    // Gives the sequence the picture as its target, the same object that OnDisable, Leap and
    // PlayFormChange pass to Kill.
    seq->SetTarget(t);
}

void BattleEntityLook::LaunchProjectiles(Entity& attacker, float seconds, bool arced) {
    if (!projectiles) return;
    engine::Color tint = engine::Color::white();
    ElementalTypes element = ElementalTypes::PHYSICAL;
    ProjectileElementalAnimationOffset offset = ProjectileElementalAnimationOffset::BOTTOM_MIDDLE;
    engine::Ease ease = DEFAULT_STRAIGHT_EASE;
    const bool elemental = attacker.abilityUsed && attacker.abilityUsed->isElemental;
    if (auto* weapon = body ? dynamic_cast<const Weapons*>(body->GetShownWeapon()) : nullptr) {
        tint = weapon->ProjectileTint;
        offset = weapon->projectileAnimOffset;
        ease = EaseNamed(weapon->ProjectileAnimationGraph);
        if (elemental) element = weapon->WeaponElementalType;
    } else if (auto* enemy = dynamic_cast<Enemy*>(&attacker)) {
        // An enemy weapon sets only the curve and the element, so the tint stays white and the
        // offset BOTTOM_MIDDLE.
        const EnemyObject* obj = enemy->GetEnemyObject();
        if (const EnemyWeapon* w = obj ? obj->GetWeapon() : nullptr) {
            ease = EaseNamed(w->ProjectileAnimationGraph);
            // Checked before the cast: a value outside 0 to ELEMENT_COUNT - 1, or an ability that
            // is not elemental, leaves the shot PHYSICAL.
            if (elemental && w->WeaponElementalType >= 0 && w->WeaponElementalType < ELEMENT_COUNT)
                element = static_cast<ElementalTypes>(w->WeaponElementalType);
        }
    }
    // Comes after the weapon lookup because an arc overrides the weapon's own curve.
    if (arced) ease = engine::Ease::InOutCubic;
    for (Entity* target : attacker.tempAttackEntityList) {
        if (!target || !target->look) continue;
        projectiles->InitNewProjectile(nullptr, tint, target->look->HitPoint(true), {}, seconds, arced, element, offset, ease,
                                       !attacker.IsFriendly());
    }
}

float BattleEntityLook::StartOrbs(engine::Color color, const std::vector<Entity*>& targets) {
    // Without orbs the caller still gets a duration, the standard one scaled by the battle speed.
    if (!orbs) return Entity::ORB_EFFECT_SECONDS * SpeedMultiplier();
    std::vector<engine::Vector3> points;
    for (Entity* e : targets)
        if (e && e->look) points.push_back(e->look->HitPoint(true));
    orbs->InitOrbs(color, points);
    return orbs->GetTotalTimers();
}

void BattleEntityLook::StopOrbs() {
    if (orbs) orbs->gameObject()->SetActive(false);
}

void BattleEntityLook::Flash(engine::Color color) {
    if (body) {
        body->SetShaderBodyColors(color);
        return;
    }
    if (!flashCover) return;
    engine::Image* cover = flashCover.get();
    engine::Tweens::Kill(cover);
    // Alpha restarts at zero because the yoyo returns to where it began: a flash cut short at half
    // strength would otherwise leave the cover half visible.
    cover->SetColor({color.r, color.g, color.b, 0.0f});
    engine::Tweens::To<float>([cover] { return cover->color().a; },
                              [cover](float a) {
                                  engine::Color c = cover->color();
                                  c.a = a;
                                  cover->SetColor(c);
                              },
                              FLASH_ALPHA, FLASH_SECONDS * SpeedMultiplier(), cover, cover)
        ->SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutQuart);
}

void BattleEntityLook::PlayFormChange(float seconds) {
    if (!picture) return;
    engine::Transform* t = picture.get();
    engine::Tweens::Kill(t);
    auto leg = [t](float to, float half, engine::Ease ease) {
        return std::static_pointer_cast<engine::Tween>(engine::Tweens::Scale(t, to, half)->SetEase(ease).shared_from_this());
    };
    auto seq = engine::Tweens::NewSequence();
    seq->Append(leg(FORM_CHANGE_SMALLEST, seconds * 0.5f, engine::Ease::InBack));
    seq->Append(leg(1.0f, seconds * 0.5f, engine::Ease::OutBack));
    seq->SetTarget(t);
    // The white cover rises and falls in the same two halves as the scale, so with seconds = 1 it
    // is strongest at 0.5, when the picture is smallest.
    if (flashCover) {
        engine::Image* cover = flashCover.get();
        engine::Tweens::Kill(cover);
        cover->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        engine::Tweens::To<float>([cover] { return cover->color().a; },
                                  [cover](float a) {
                                      engine::Color c = cover->color();
                                      c.a = a;
                                      cover->SetColor(c);
                                  },
                                  FLASH_ALPHA, seconds * 0.5f, cover, cover)
            ->SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
}

engine::Vector3 BattleEntityLook::HitPoint(bool ranged) const {
    if (!picture) return {};
    const engine::Vector2 offset = ranged ? RangedHitPointOffset : MeleeHitPointOffset;
    // Aim at where the slot stands, not where a leap has carried its picture.
    engine::Transform* parent = picture->parent();
    const engine::Vector3 at = homeKnown_ ? home_ : picture->localPosition();
    engine::Vector3 local{at.x + offset.x, at.y + offset.y, at.z};
    if (ranged) {
        // The picture stands on its pivot at its feet; shots meet the middle of the figure.
        const engine::Rect r = picture->rect();
        // With the pivot at (0.5, 0) and a height of 200 this adds 0 to x and 100 to y.
        local.x += (0.5f - picture->pivot().x) * r.width;
        local.y += (0.5f - picture->pivot().y) * r.height;
    }
    return parent ? parent->TransformPoint(local) : local;
}

}  // namespace game
