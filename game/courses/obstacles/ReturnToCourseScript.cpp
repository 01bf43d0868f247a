/*
 * Moves a ball that enters the trigger to the recovery point; with no point set, it does nothing.
 */
#include "game/courses/obstacles/ReturnToCourseScript.h"

#include "engine/physics/Collider.h"
#include "game/golf/CourseLayers.h"

namespace game {

void ReturnToCourseScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(CourseTags::BALL) || !recoveryPoint) return;
    other.gameObject()->transform()->SetPosition(recoveryPoint->transform()->position());
}

}  // namespace game
