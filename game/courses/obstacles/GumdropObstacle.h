#pragma once
// A gumdrop bumper: a ball that hits it is bounced away, harder the faster it came, and the
// gumdrop squashes. A plain component on its bumper, outside the hole's obstacle lists.
#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/physics/Collision.h"
#include "game/courses/obstacles/ObstacleBuilders.h"

namespace game {

class BaseObstacleScript;

class GumdropObstacle : public engine::Component {
public:
    static constexpr float DEFAULT_MAX_FORCE = 20.0f;
    static constexpr float DEFAULT_MIN_FORCE = 5.0f;
    /// Impulse per unit of the ball's speed.
    static constexpr float DEFAULT_FORCE_MULTIPLIER = 2.0f;
    static constexpr const char* ANIMATION_STATE = "GumdropAnimation";
    /// The squash's length in seconds.
    static constexpr float SQUASH_TIME = 0.35f;

    /// The impulse a ball at `speed` gets.
    float BounceImpulse(float speed) const;
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Called by the end of the squash animation.
    void DisableAnimator();

    /// Makes the placement's bumpers; none is listed by the hole.
    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    engine::Ref<engine::Animator> anim;
    float maxForce = DEFAULT_MAX_FORCE;
    float minForce = DEFAULT_MIN_FORCE;
    float forceMultiplier = DEFAULT_FORCE_MULTIPLIER;

protected:
    void Awake() override;
};

}  // namespace game
