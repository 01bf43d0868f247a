// The putt controller's share of the golf cameras: the jump putt's secondary camera and the
// fading of pieces that hide the ball.
#include <algorithm>
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererComponent.h"
#include "game/golf/AimArrow.h"
#include "game/golf/BallScript.h"
#include "game/golf/GolfCameraPan.h"
#include "game/golf/PuttingScript.h"
#include "game/golf/SeeThroughFade.h"

namespace game {

using engine::Vector3;

// The heading comes from the first aim arrow's parent, else from the ball, else from world
// forward. Its y is replaced by arcValue before normalising, so the arc changes only the angle and
// not the strength: forward (0, 0, 1) with arcValue 1 gives (0, 0.71, 0.71). Without a slider the
// power is 0 and so is the force.
Vector3 PuttingScript::ShotForce() const {
    const float v = powerSlider ? powerSlider->value() : 0.0f;
    const engine::GameObject* arrow = bs && !bs->allAimArrows.empty() ? bs->allAimArrows.front().get() : nullptr;
    const Vector3 forward = arrow && arrow->parent() ? arrow->parent()->transform()->forward()
                                                     : (bs ? bs->transform()->forward() : Vector3::forward());
    const Vector3 d = Vector3{forward.x, arcValue, forward.z}.normalized();
    return d * (forceMod * v) * SHOT_FORCE_SCALE;
}

void PuttingScript::ToggleCameraUsed() { StartCoroutine(TransitionCameras()); }

// Flips useOtherCamera before any wait, so LateUpdate sees the new mode at once. The secondary
// camera starts from the main camera's local position. Switching on with an arc sets the first
// special location as target; otherwise the target is the starting point itself and the loop ends
// without a step.
engine::Routine PuttingScript::TransitionCameras() {
    engine::Camera* main = engine::Camera::main();
    if (!main || !secondaryCamera) co_return;
    Vector3 target = main->transform()->localPosition();
    const bool wasOn = useOtherCamera;
    useOtherCamera = !useOtherCamera;
    secondaryCamera->transform()->SetLocalPosition(main->transform()->localPosition());
    if (!wasOn && arcValue != 0.0f && specialCameraLocations && specialCameraLocations->childCount() > 0) {
        target = specialCameraLocations->GetChild(0)->localPosition();
        secondaryCamera->SetEnabled(true);
    }
    // The camera is tested again on each pass because it may be gone after a wait. MoveTowards
    // does not overshoot, so the distance shrinks until it is under the arrival limit.
    while (secondaryCamera && Vector3::Distance(secondaryCamera->transform()->localPosition(), target) >= SECONDARY_CAMERA_ARRIVED) {
        engine::Transform* t = secondaryCamera->transform();
        t->SetLocalPosition(Vector3::MoveTowards(t->localPosition(), target, engine::Time::deltaTime() * SECONDARY_CAMERA_SPEED));
        co_await engine::WaitForSeconds{SECONDARY_CAMERA_WAIT};
    }
    // Reads the flag again instead of wasOn, since another toggle may have run during the waits.
    // The camera is switched off only if the current mode is off.
    if (!useOtherCamera && secondaryCamera) secondaryCamera->SetEnabled(false);
}

void PuttingScript::LateUpdate() {
    if (CameraPanObj && CameraPanObj->activeInHierarchy()) return;
    if (useOtherCamera) PlaceSecondaryCamera();
}

// Needs two trajectory points, because the side view takes its direction from the last step. L,
// the straight distance from first to last point, sets how far off the camera stands, so longer
// jumps are seen from further away.
void PuttingScript::PlaceSecondaryCamera() {
    engine::Camera* main = engine::Camera::main();
    if (!secondaryCamera || !bs || trajectory.numSegments < 2) return;
    engine::Transform* t = secondaryCamera->transform();
    const auto& P = trajectory.segments;
    const size_t n = static_cast<size_t>(trajectory.numSegments);
    const float ballY = bs->transform()->position().y;
    const float L = Vector3::Distance(P[n - 1], P[0]);
    const float v = powerSlider ? powerSlider->value() : 0.0f;
    // A weak shot keeps the main camera's place and just turns towards the end of the path.
    if (v < JUMP_VIEW_MIN_POWER) {
        if (main) t->SetLocalPosition(main->transform()->localPosition());
        t->LookAt({P[n - 1].x, ballY + jumpEndHeightOffset, P[n - 1].z});
        return;
    }
    // Looks straight down on the middle sample: with 100 points and L = 8, from 8 units above
    // point 50.
    if (jumpPuttCamera == 0) {
        t->SetPosition(P[n / 2] + Vector3{0, L, 0});
        t->LookAt(P[n / 2]);
        return;
    }
    // Crossing the last step with up gives a horizontal direction at right angles to the flight. A
    // last step of (0, -1, 1) gives s = (-1, 0, 0), so camera 1 stands L towards negative x and
    // the other side view L towards positive x.
    const Vector3 s = Vector3::Cross(P[n - 1] - P[n - 2], Vector3::up()).normalized();
    const float side = jumpPuttCamera == 1 ? L : -L;
    t->SetPosition({P[n - 1].x + side * s.x, ballY + JUMP_SIDE_VIEW_HEIGHT, P[n - 1].z + side * s.z});
    t->LookAt({P[n / 3].x, (P[n - 1].y + ballY) * 0.5f, P[n / 3].z});
}

// Uses go without a null test, so callers check it first.
void PuttingScript::SetFaded(engine::GameObject* go, bool faded) {
    // An obstacle's collider sits on the node that moves it, with its looks below: they fade together.
    for (engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>(true))
        SetMaterialsFaded(r->gameObject(), faded, faded ? 3.0f : 0.0f, FADED_ALPHA);
}

// Casts a ray from the main camera to a point just above the ball, fades what it newly hits, then
// restores what it no longer hits. seeThroughObjects holds the pieces faded here, which is how the
// next call knows what to restore.
void PuttingScript::CheckSeeThrough() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !bs) return;
    const Vector3 from = cam->transform()->position();
    const Vector3 to = bs->transform()->position() + Vector3{0, 0.5f, 0};
    hits = engine::Physics::RaycastAll(from, to - from, Vector3::Distance(from, to), ~doNotMakeTransparent);
    auto isFaded = [&](engine::GameObject* go) {
        return std::any_of(seeThroughObjects.begin(), seeThroughObjects.end(), [&](auto& r) { return r == go; });
    };
    // When the first hit listed is the ball, nothing new is faded, but the release pass below
    // still runs.
    if (!hits.empty() && hits.front().collider && !hits.front().collider->gameObject()->CompareTag("Ball")) {
        for (auto& h : hits) {
            engine::GameObject* go = h.collider ? h.collider->gameObject() : nullptr;
            if (!go || !(go->CompareTag("Track") || go->CompareTag("Obstacle"))) continue;
            // Pieces are recorded as soon as they fade, so one that is hit twice by the same ray
            // is not added twice.
            if (!go->GetComponentInChildren<engine::MeshRenderer>(true) || isFaded(go)) continue;
            SetFaded(go, true);
            seeThroughObjects.emplace_back(go);
        }
    }
    // The predicate runs exactly once per element, so it can restore materials as it goes. A piece
    // that no longer exists is dropped without touching its materials.
    std::erase_if(seeThroughObjects, [&](const engine::Ref<engine::GameObject>& r) {
        engine::GameObject* go = r.get();
        if (!go) return true;
        const bool hitNow = std::any_of(hits.begin(), hits.end(),
                                        [&](const engine::RaycastHit& h) { return h.collider && h.collider->gameObject() == go; });
        if (hitNow) return false;
        SetFaded(go, false);
        return true;
    });
}

}  // namespace game
