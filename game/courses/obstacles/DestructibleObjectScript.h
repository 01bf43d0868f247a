#pragma once
// An object that breaks once into pieces flying away from a point, which are removed afterwards.
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class DestructibleObjectScript : public engine::Component {
public:
    static constexpr const char* RANDOM_STREAM = "DestructibleObjectScript";
    static constexpr float DEFAULT_EXPLOSION_DURATION = 2.0f;
    static constexpr float DEFAULT_AFTER_EXPLOSION_DURATION = 0.5f;
    static constexpr float DEFAULT_MIN_FORCE = 10.0f;
    static constexpr float DEFAULT_MAX_FORCE = 25.0f;
    /// Pieces fly a little upward as well as away.
    static constexpr float UPWARD_LIFT = 0.2f;

    void SetObjectActive(bool active);
    /// Breaks the object; does nothing once it has broken.
    void BlowUpObject();

    std::vector<engine::Ref<engine::Rigidbody>> BreakablePieces;
    engine::Ref<engine::Collider> cldr;
    engine::Ref<engine::GameObject> wholeMeshReference;
    engine::Ref<engine::GameObject> breakableParent;
    engine::Ref<engine::GameObject> explosionCollisionPoint;
    float explosionDuration = DEFAULT_EXPLOSION_DURATION;
    float afterExplosionDuration = DEFAULT_AFTER_EXPLOSION_DURATION;
    float minimumExplosionForce = DEFAULT_MIN_FORCE;
    float maximumExplosionForce = DEFAULT_MAX_FORCE;
    engine::ForceMode explosiveForceType = engine::ForceMode::Impulse;
    bool exploded = false;
};

}  // namespace game
