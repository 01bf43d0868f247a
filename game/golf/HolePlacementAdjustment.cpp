/*
 * Applies the rotation that takes its up axis to world up, then lowers itself by
 * HOLE_OFFSET_AMOUNT.
 */
#include "game/golf/HolePlacementAdjustment.h"

namespace game {

void HolePlacementAdjustment::Start() {
    engine::Transform* t = transform();
    t->SetRotation(engine::Quaternion::FromToRotation(t->up(), engine::Vector3::up()) * t->rotation());
    t->SetPosition(t->position() - engine::Vector3::up() * HOLE_OFFSET_AMOUNT);
}

}  // namespace game
