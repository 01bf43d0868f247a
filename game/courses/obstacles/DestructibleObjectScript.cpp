/*
 * Breaks an object once into loose pieces, throwing each from the blast point with its own random
 * strength and destroying their parent after a delay. BlowUpObject does not hide the whole mesh;
 * that is left to SetObjectActive.
 */
#include "game/courses/obstacles/DestructibleObjectScript.h"

#include "game/core/RandomNumber.h"

namespace game {

void DestructibleObjectScript::SetObjectActive(bool active) {
    if (wholeMeshReference) wholeMeshReference->SetActive(active);
}

void DestructibleObjectScript::BlowUpObject() {
    if (exploded) return;
    if (cldr) cldr->SetEnabled(false);
    exploded = true;
    if (breakableParent) breakableParent->SetActive(true);
    const engine::Vector3 origin = explosionCollisionPoint ? explosionCollisionPoint->transform()->position() : transform()->position();
    RandomNumber* random = RandomNumber::Instance();
    for (const auto& piece : BreakablePieces) {
        if (!piece) continue;
        const engine::Vector3 d = (piece->transform()->position() - origin).normalized();
        const engine::Vector3 v{d.x, d.y + UPWARD_LIFT, d.z};
        piece->AddForce(v * random->GetRandomFloat(RANDOM_STREAM, minimumExplosionForce, maximumExplosionForce), explosiveForceType);
        piece->AddTorque(v * random->GetRandomFloat(RANDOM_STREAM, 0.0f, maximumExplosionForce), engine::ForceMode::Impulse);
    }
    // The two durations add up: by default 2 + 0.5, so the pieces go after 2.5 seconds.
    if (breakableParent) engine::Object::Destroy(breakableParent.get(), explosionDuration + afterExplosionDuration);
}

}  // namespace game
