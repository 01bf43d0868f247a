#include "game/golf/ObstacleTriggerCallback.h"

#include "engine/physics/Collider.h"

namespace game {

void ObstacleTriggerCallback::OnTriggerEnter(engine::Collider& other) {
    // The putt controller sets the callback before any shot; an unset one is a no-op, not a crash.
    if (callback) callback(other.CompareTag(TRAP_TAG));
}

}  // namespace game
