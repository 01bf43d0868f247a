/*
 * Recolours one bean and, when its stack bursts, gives it a collider and a body, throws it and
 * schedules its removal.
 */
#include "game/courses/obstacles/IndividualJellybean.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"

namespace game {

void IndividualJellybean::SetRandomColor(engine::Color color, bool hardcore) {
    if (!mr) return;
    // Colouring a copy leaves other renderers that share the material unchanged.
    auto copy = std::make_shared<engine::Material>(*mr->sharedMaterial());
    copy->SetColorMain(color);
    copy->SetFloat("_HsvShift", hardcore ? HARDCORE_HSV_SHIFT : 0.0f);
    mr->SetSharedMaterial(std::move(copy));
}

void IndividualJellybean::ExplodeJellybeans(engine::Vector3 point, float speed) {
    const engine::Vector3 d = (transform()->position() - point).normalized();
    gameObject()->AddComponent<engine::BoxCollider>();
    auto* body = gameObject()->AddComponent<engine::Rigidbody>();
    const float force = std::clamp(explosionForceMultiplier * speed, minExplosiveForce, maxExplosiveForce);
    // With the defaults, speed 10 gives force 20, so a bean straight along x gets (50, 4, 0).
    body->AddForce(engine::Vector3{d.x * SIDEWAYS_SPREAD, d.y + LIFT, d.z * SIDEWAYS_SPREAD} * force, explosiveForceType);
    engine::Object::Destroy(gameObject(), TimeToDestroy);
}

}  // namespace game
