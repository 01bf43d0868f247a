/*
 * Borrows the main camera while enabled and gives its pose back on disabling. Each frame Update
 * finds the floor height under the view, then LateUpdate pans, clamps to the hole and sets the
 * height from lastYIntersection and the zoom. The roll runs apart from this in a coroutine that
 * the buttons start and stop.
 */
#include "game/golf/GolfCameraPan.h"

#include <algorithm>
#include "engine/physics/Physics.h"
#include "game/golf/GolfCourseView.h"

namespace game {

using engine::Vector3;

size_t GolfCameraPan::ZoomLevel() const {
    const int z = sldr ? static_cast<int>(sldr->value()) : 0;
    // Limited by the shorter list, so the index fits both: with four entries each, a slider value
    // of 7 gives 3. Both lists need at least one entry.
    return static_cast<size_t>(std::clamp(z, 0, static_cast<int>(std::min(zoomValues.size(), camSpeeds.size())) - 1));
}

void GolfCameraPan::OnEnable() {
    currentRotation = -1;
    if (mainCam) {
        engine::Transform* t = mainCam->transform();
        oldRotation = t->rotation();
        oldPosition = t->position();
        const Vector3 start = (ball ? ball->transform()->position() : t->position()) + Vector3{0, yBaseOffset, 0};
        t->SetPosition(start);
        t->SetEulerAngles({90.0f, t->eulerAngles().y, 0.0f});
        // Stands in for the floor height until a ray first hits.
        lastYIntersection = t->position().y;
    }
    if (lookAtHoleGroup) {
        lookAtHoleGroup->blocksRaycasts = false;
        lookAtHoleGroup->alpha = 0.0f;
    }
    if (cs) currentHoleBounds = cs->GetCurrentHoleBounds();
}

void GolfCameraPan::OnDisable() {
    if (mainCam) mainCam->transform()->SetPositionAndRotation(oldPosition, oldRotation);
    ClearRotationCoroutine();
    if (lookAtHoleGroup) {
        lookAtHoleGroup->blocksRaycasts = true;
        lookAtHoleGroup->alpha = 1.0f;
    }
}

void GolfCameraPan::Update() {
    if (!mainCam) return;
    engine::Transform* t = mainCam->transform();
    engine::RaycastHit hit;
    // A miss keeps the last height, so the camera does not jump over gaps.
    if (engine::Physics::Raycast(t->position(), t->forward(), hit, engine::Physics::Unbounded, trackFloorMask,
                                 engine::QueryTriggerInteraction::Ignore))
        lastYIntersection = hit.point.y;
}

void GolfCameraPan::LateUpdate() {
    if (!mainCam) return;
    engine::Transform* t = mainCam->transform();
    const float speed = camSpeeds[ZoomLevel()];
    const float h = joystick ? joystick->Horizontal() : 0.0f;
    // Looking straight down, the camera's up axis lies flat, so this input pans across the floor.
    const float v = joystick ? joystick->Vertical() : 0.0f;
    // Per frame, as the pan always moved.
    Vector3 p = t->position() + (t->up() * v + t->right() * h) * speed;
    // Tested at the bounds' own centre height, so the camera's altitude cannot put it outside.
    const Vector3 q{p.x, currentHoleBounds.center.y, p.z};
    if (!currentHoleBounds.Contains(q)) {
        const Vector3 c = currentHoleBounds.ClosestPoint(q);
        p = {c.x, c.y, c.z};
    }
    t->SetPosition(p);
    // Also replaces the height the clamp may have written.
    UpdateCameraY();
}

void GolfCameraPan::UpdateCameraY() {
    if (!mainCam) return;
    engine::Transform* t = mainCam->transform();
    const Vector3 p = t->position();
    // With the floor at 2 and zoom 3.5, the height is 2 + 4.5 * 3.5 = 17.75.
    t->SetPosition({p.x, lastYIntersection + yBaseOffset * zoomValues[ZoomLevel()], p.z});
}

void GolfCameraPan::ClickRotation(int idx) {
    // Stops a running roll first, so two never add up.
    ClearRotationCoroutine();
    currentRotation = idx;
    rotationCoroutine = StartCoroutine(RotateCamera());
}

void GolfCameraPan::LiftRotation(int idx) {
    // Letting go of a button that another press has replaced leaves the newer roll running.
    if (idx == currentRotation) ClearRotationCoroutine();
}

void GolfCameraPan::ClearRotationCoroutine() { rotationCoroutine.Stop(); }

engine::Routine GolfCameraPan::RotateCamera() {
    while (true) {
        if (mainCam) mainCam->transform()->Rotate({0, 0, currentRotation == 1 ? -ROLL_STEP : ROLL_STEP});
        co_await engine::NextFrame{};
    }
}

}  // namespace game
