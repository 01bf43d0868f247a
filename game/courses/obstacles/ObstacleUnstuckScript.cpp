/*
 * Pushes a slow ball along the volume's own right axis for as long as it stays inside.
 */
#include "game/courses/obstacles/ObstacleUnstuckScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/golf/CourseLayers.h"

namespace game {

void ObstacleUnstuckScript::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag(CourseTags::BALL)) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    // Covers a ball at rest and one at exactly 10; only faster ones are skipped.
    if (!body || body->velocity().magnitude() > MAX_NUDGE_SPEED) return;
    // A continuous force, applied again on each stay event, so rotating the volume aims the push.
    body->AddForce(transform()->right() * forceMod, engine::ForceMode::Force);
}

}  // namespace game
