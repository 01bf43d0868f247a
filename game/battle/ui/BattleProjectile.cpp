/*
 * Init dresses a pooled projectile, works out its goal in the parent's space and starts one of two
 * flights: a tween for a straight shot, a coroutine for an arc. Both end in ResetState, which
 * hides the object and hands it back through ManagerCallback. Since objects are reused, Init has
 * to set or switch off whatever the last flight left behind.
 */
#include "game/battle/ui/BattleProjectile.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/HelperFunctions.h"

namespace game {

namespace {

// Below this horizontal distance the arc's formula has no meaning; the flight goes straight.
constexpr float MIN_ARC_DISTANCE = 0.001f;

// The result serves as both anchor and pivot, so LEFT_MIDDLE, {0, 0.5}, pins the animation by its
// own left edge to the projectile's left edge.
engine::Vector2 AnchorOf(ProjectileElementalAnimationOffset offset) {
    switch (offset) {
        case ProjectileElementalAnimationOffset::TOP_MIDDLE: return {0.5f, 1.0f};
        case ProjectileElementalAnimationOffset::BOTTOM_MIDDLE: return {0.5f, 0.0f};
        case ProjectileElementalAnimationOffset::LEFT_MIDDLE: return {0.0f, 0.5f};
        case ProjectileElementalAnimationOffset::RIGHT_MIDDLE: return {1.0f, 0.5f};
        case ProjectileElementalAnimationOffset::MIDDLE_MIDDLE: break;
    }
    return {0.5f, 0.5f};
}

}  // namespace

void BattleProjectile::Init(const engine::SpriteRef& sprite, engine::Color color, engine::Vector3 target, float duration,
                            engine::Vector3 offset, bool arced, engine::Ease ease, bool isEnemy,
                            const std::shared_ptr<engine::AnimationClip>& clip, ProjectileElementalAnimationOffset clipOffset) {
    engine::Transform* self = gameObject()->transform();
    self->SetLocalPosition({0, 0, 0});
    gameObject()->SetActive(true);
    flying_ = true;
    if (auto* img = image.get()) {
        // Without a sprite the image keeps the one it has; the native size is taken afterwards so
        // that it fits whichever is shown.
        if (sprite) img->SetSprite(sprite);
        img->SetColor(color);
        img->SetNativeSize();
    }
    auto* animator = anim.get();
    if (clip && animator && overrideController) {
        if (auto* r = ProjectileAnimationImage.get()) {
            r->gameObject()->SetActive(true);
            const engine::Vector2 a = AnchorOf(clipOffset);
            r->SetAnchors(a, a);
            r->SetPivot(a);
        }
        animator->SetEnabled(true);
        // A fresh override per launch leaves the shared base controller untouched. Overrides go by
        // clip name, so the idle state is searched for the name of the clip to replace.
        auto copy = std::make_shared<engine::AnimatorOverrideController>(overrideController);
        for (const auto& state : overrideController->states())
            if (state.name == IDLE_STATE && state.clip) copy->SetOverride(state.clip->name, clip);
        animator->SetController(copy);
        animator->Play(IDLE_STATE);
    } else {
        // The last flight may have carried an elemental animation; a plain shot must not show it.
        if (animator) animator->SetEnabled(false);
        if (auto* r = ProjectileAnimationImage.get()) r->gameObject()->SetActive(false);
    }
    engine::Transform* parent = self->parent();
    // The flight moves the local position, so the world-space target is converted first; without a
    // parent the two spaces are the same.
    const engine::Vector3 goal = parent ? parent->InverseTransformPoint(target + offset) : target + offset;
    Face(goal, isEnemy);
    if (!arced) {
        auto tween = engine::Tweens::LocalMove(self, goal, duration);
        tween->SetEase(ease);
        tween->OnComplete([this] { ResetState(); });
        return;
    }
    StartCoroutine(ArcFlight(self->localPosition(), goal, duration, isEnemy));
}

void BattleProjectile::Face(engine::Vector3 to, bool isEnemy) {
    engine::Transform* self = gameObject()->transform();
    const engine::Vector3 from = self->localPosition();
    engine::Quaternion turn = HelperFunctions::LookAt2D({to.x - from.x, to.y - from.y});
    // Turning about the picture's own x axis flips it top to bottom without changing where that
    // axis points.
    if (isEnemy) turn = turn * engine::Quaternion::AngleAxis(180.0f, engine::Vector3::right());
    self->SetLocalRotation(turn);
}

engine::Routine BattleProjectile::ArcFlight(engine::Vector3 start, engine::Vector3 goal, float duration, bool isEnemy) {
    engine::Transform* self = gameObject()->transform();
    const float d = goal.x - start.x;
    float t = 0.0f;
    // A duration of zero or less skips the loop, which avoids dividing by it, and lands at once.
    while (duration > 0.0f && t <= duration) {
        const float share = t / duration;
        engine::Vector3 next;
        if (std::fabs(d) < MIN_ARC_DISTANCE) {
            // Straight above or below: no arc to draw, so it flies the line.
            next = start + (goal - start) * share;
        } else {
            // The share is taken of the distance still left, not of the whole flight: halfway in
            // time, at x 40 with the goal at 200, it moves to 120.
            const float x = self->localPosition().x + (goal.x - self->localPosition().x) * share;
            const float line = start.y + (goal.y - start.y) * (x - start.x) / d;
            // A parabola that is zero at both ends and ARC_HEIGHT in the middle: from 0 to 200, x
            // 100 gives 100 * 100 * -100 / (200 * -50) = 100. The squared d makes it rise for
            // flights to the left as well.
            const float lift = ARC_HEIGHT * (x - start.x) * (x - goal.x) / (d * (d * -0.25f));
            next = {x, line + lift, goal.z};
        }
        // Facing comes before the move because Face measures from the current position; afterwards
        // there would be no direction left.
        Face(next, isEnemy);
        self->SetLocalPosition(next);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The last frame rarely falls exactly on the duration, so the end point is set outright.
    Land(goal);
}

void BattleProjectile::Land(engine::Vector3 goal) {
    gameObject()->transform()->SetLocalPosition(goal);
    ResetState();
}

// The flag is cleared and the object hidden before the callback, so the manager gets back a
// projectile that already counts as idle.
void BattleProjectile::ResetState() {
    flying_ = false;
    gameObject()->SetActive(false);
    if (ManagerCallback) ManagerCallback(this);
    if (auto* animator = anim.get()) animator->SetEnabled(false);
}

}  // namespace game
