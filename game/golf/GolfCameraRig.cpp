/*
 * Derives the rig's local position from the tee's axes, on enabling and again at each
 * GOLF_SET_PLAYER_POS event. Without a hole or a tee the rig stays put.
 */
#include "game/golf/GolfCameraRig.h"

#include "game/core/AllGameEvents.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/HoleScript.h"

namespace game {

namespace {
// Normalized after dropping the height, so a sloping tee does not shorten the offset.
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3{v.x, 0.0f, v.z}.normalized(); }
}  // namespace

void GolfCameraRig::Place(const EventPayload&) {
    HoleScript* hole = cs ? cs->CurrentHoleScript() : nullptr;
    if (!hole || !hole->ballSpawn) return;
    const engine::Vector3 right = Flat(hole->ballSpawn->right());
    const engine::Vector3 forward = Flat(hole->ballSpawn->forward());
    // Right (1, 0, 0) and forward (0, 0, 1) at distance 5 give (5, 0, -5).
    transform()->SetLocalPosition((right - forward) * distance);
}

void GolfCameraRig::OnEnable() {
    EventManager::StartListening(AllGameEvents::GOLF_SET_PLAYER_POS, EventHandler::Of(this, &GolfCameraRig::Place));
    Place();
}

void GolfCameraRig::OnDisable() {
    EventManager::StopListening(AllGameEvents::GOLF_SET_PLAYER_POS, EventHandler::Of(this, &GolfCameraRig::Place));
}

}  // namespace game
