#pragma once
// One pooled projectile of the battle canvas: an image that flies from its attacker to a goal,
// straight with an ease or along an arc peaking above the straight line, with an optional
// elemental animation riding on it. Landing puts it back into its manager's pool.
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Coroutine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemEnums.h"

namespace game {

class BattleProjectile : public engine::Component {
public:
    using PoolCallback = std::function<void(BattleProjectile*)>;
    /// The state of the base controller whose clip the elemental animation replaces.
    static constexpr const char* IDLE_STATE = "ProjectileIdleAnimation";
    /// How far an arc rises above the straight line at its middle, in canvas units.
    static constexpr float ARC_HEIGHT = 100.0f;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> anim;
    std::shared_ptr<engine::AnimatorController> overrideController;
    engine::Ref<engine::RectTransform> ProjectileAnimationImage;
    PoolCallback ManagerCallback;

    void Init(const engine::SpriteRef& sprite, engine::Color color, engine::Vector3 target, float duration, engine::Vector3 offset,
              bool arced, engine::Ease ease, bool isEnemy, const std::shared_ptr<engine::AnimationClip>& clip,
              ProjectileElementalAnimationOffset clipOffset);
    /// Hidden, back in the pool, its animation stopped.
    void ResetState();
    bool IsFlying() const { return flying_; }

private:
    engine::Routine ArcFlight(engine::Vector3 start, engine::Vector3 goal, float duration, bool isEnemy);
    void Face(engine::Vector3 to, bool isEnemy);
    void Land(engine::Vector3 goal);

    bool flying_ = false;
};

}  // namespace game
