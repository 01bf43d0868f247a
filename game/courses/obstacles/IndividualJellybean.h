#pragma once
// One bean of a jellybean stack: its colour, and its burst away from the ball.
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class IndividualJellybean : public engine::Component {
public:
    static constexpr float DEFAULT_MIN_FORCE = 2.0f;
    static constexpr float DEFAULT_MAX_FORCE = 40.0f;
    static constexpr float DEFAULT_FORCE_MULTIPLIER = 2.0f;
    static constexpr float DEFAULT_TIME_TO_DESTROY = 3.5f;
    /// The hue turn of a hardcore bean, degrees.
    static constexpr float HARDCORE_HSV_SHIFT = 90.0f;
    /// The burst spreads the beans sideways more than it lifts them.
    static constexpr float SIDEWAYS_SPREAD = 2.5f;
    static constexpr float LIFT = 0.2f;

    /// A copy of the bean's material in `color`, hue-turned in a hardcore run.
    void SetRandomColor(engine::Color color, bool hardcore);
    /// Gives the bean a body and pushes it away from `point`, harder for a faster ball.
    void ExplodeJellybeans(engine::Vector3 point, float speed);
    void DisableObject() { gameObject()->SetActive(false); }

    engine::Ref<engine::MeshRenderer> mr;
    float minExplosiveForce = DEFAULT_MIN_FORCE;
    float maxExplosiveForce = DEFAULT_MAX_FORCE;
    float explosionForceMultiplier = DEFAULT_FORCE_MULTIPLIER;
    engine::ForceMode explosiveForceType = engine::ForceMode::Impulse;
    float TimeToDestroy = DEFAULT_TIME_TO_DESTROY;
};

}  // namespace game
