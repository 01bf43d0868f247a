// The presentation of a run: the hole fly-over with its fade through black, the look-at-hole
// glide, the final-shot warning, the mulligan, the cup effect and the ball's course tint.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "game/core/AllGameEvents.h"
#include "game/core/Shown.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/progression/AdManager.h"

namespace game {

using engine::Vector3;

namespace {

/// `current` turned toward `target` by at most `maxRadians`, its length moved toward the
/// target's by at most `maxMagnitudeDelta`.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta) {
    // A vector of almost no length has no direction to turn, so that case falls back to a straight
    // move and avoids dividing by zero.
    const float from = current.magnitude();
    const float to = target.magnitude();
    if (from < 1e-5f || to < 1e-5f) return Vector3::MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 a = current / from;
    const Vector3 b = target / to;
    const float length = engine::Mathf::MoveTowards(from, to, maxMagnitudeDelta);
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN; hence the clamp.
    const float angle = std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return b * length;
    Vector3 axis = Vector3::Cross(a, b);
    // Opposite vectors have a zero cross product and so no turning axis. A perpendicular one is
    // built from up, or from right when `a` is itself almost vertical.
    if (axis.sqrMagnitude() < 1e-10f) axis = Vector3::Cross(a, std::abs(a.y) < 0.99f ? Vector3::up() : Vector3::right());
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(maxRadians * engine::Mathf::Rad2Deg, axis.normalized());
    return (turn * a) * length;
}

float Alpha(const engine::Ref<engine::Image>& panel) { return panel ? panel->color().a : 0.0f; }

// The clamp makes the last fade step land on exactly 0 or 1, the values at which the two fade
// loops stop.
void SetBlack(const engine::Ref<engine::Image>& panel, float alpha) {
    if (!panel) return;
    engine::Color c = engine::Color::black();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    panel->SetColor(c);
}

/// A new object with the settings of `source`'s particle system, and of each child system below it.
engine::GameObject* CopyEffectTree(engine::ParticleSystem& source, engine::GameObject* parent) {
    engine::GameObject* copy = engine::GameObject::Create(source.gameObject()->name(), parent);
    // Kept inactive while it is being filled, so that nothing plays with half-copied settings. The
    // caller activates the root once it is placed; child copies take over the active state of
    // their source.
    copy->SetActive(false);
    copy->AddComponent<engine::ParticleSystem>()->CopySettingsFrom(source);
    for (int i = 0; i < source.gameObject()->childCount(); ++i) {
        engine::GameObject* child = source.gameObject()->GetChild(i);
        // A child without a particle system is passed over together with everything below it,
        // since the recursion goes through particle systems.
        if (auto* childPs = child->GetComponent<engine::ParticleSystem>()) {
            engine::GameObject* c = CopyEffectTree(*childPs, copy);
            c->transform()->SetLocalPosition(child->transform()->localPosition());
            c->transform()->SetLocalRotation(child->transform()->localRotation());
            c->transform()->SetLocalScale(child->transform()->localScale());
            c->SetActive(child->activeSelf());
        }
    }
    return copy;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fly-over.

void CourseScript::StartFlyOver() {
    currentHoleIntroPos = 0;
    SetShown(skipButton, true);
    // The handle is kept so that FadeToBlackRoutine() can stop the flight, whichever leg it is on.
    moveCoroutine = MoveTowardsPoint();
}

engine::CoroutineHandle CourseScript::MoveTowardsPoint() { return StartCoroutine(MoveTowardsPointRoutine()); }

// Flies one leg and then starts itself again for the next, with `currentHoleIntroPos` carrying the
// progress between runs. With four points the legs end at indexes 1, 2 and 3; point 0 is just the
// starting place. StartFlyOver() must reset the index first.
engine::Routine CourseScript::MoveTowardsPointRoutine() {
    HoleScript* hole = CurrentHoleScript();
    engine::Camera* camera = engine::Camera::main();
    const size_t points = hole ? hole->introPositions.size() : 0;
    // One point gives no leg, and each point needs its look target in `introRotations`, which
    // holds positions to look at and not angles.
    if (!camera || points < 2 || hole->introRotations.size() < points) {
        // Nothing to fly along: the fade still hands the hole to the player.
        engine::Debug::LogWarning(camera ? "Warning: hole preview needs at least two points with a look target each"
                                         : "Warning: no main camera for the hole preview");
        if (!fadeCoroutine.running()) fadeCoroutine = FadeToBlack();
        co_return;
    }
    // Holes with more points are flown faster: 3 points give 5 units per second, 6 points give 10.
    const float speed = PreviewSpeed(points);
    engine::Ref<engine::Transform> cam = camera->transform();
    const bool firstLeg = currentHoleIntroPos == 0;
    if (firstLeg) cam->SetPosition(hole->introPositions[0]);
    ++currentHoleIntroPos;
    if (bs) bs->golfStatusFlag = BallScript::GolfBallStatus::HOLE_PREVIEW;
    previewingHole = true;
    const size_t index = static_cast<size_t>(currentHoleIntroPos);
    const Vector3 target = hole->introPositions[index];
    const Vector3 lookTarget = hole->introRotations[index];
    if (firstLeg) cam->LookAt(lookTarget);
    const bool lastLeg = index >= points - 1;
    bool fadeStarted = false;
    while (cam && Vector3::Distance(cam->position(), target) >= PREVIEW_ARRIVED_DISTANCE) {
        // The same step is used three ways: as the distance moved, as the largest turn in radians
        // and as the Slerp weight. Changing the speed therefore changes how quickly the camera
        // turns as well.
        const float step = speed * engine::Time::smoothDeltaTime();
        cam->SetPosition(Vector3::MoveTowards(cam->position(), target, step));
        const Vector3 forward = RotateTowards(cam->forward(), lookTarget - cam->position(), step, 1.0f);
        cam->SetRotation(engine::Quaternion::Slerp(cam->rotation(), engine::Quaternion::LookRotation(forward, Vector3::up()), step));
        // The fade starts 3 units before the last point, so the screen darkens while the camera is
        // still moving.
        if (lastLeg && !fadeStarted && Vector3::Distance(cam->position(), target) < PREVIEW_FADE_DISTANCE) {
            fadeStarted = true;
            // A skip may have begun the fade already; one fade hands the hole over once.
            if (!fadeCoroutine.running()) fadeCoroutine = FadeToBlack();
        }
        co_await engine::WaitForEndOfFrame{};
    }
    // With four points, indexes 1 and 2 start another leg and index 3 ends the flight.
    if (currentHoleIntroPos < static_cast<int>(points) - 1) moveCoroutine = MoveTowardsPoint();
}

engine::CoroutineHandle CourseScript::FadeToBlack() { return StartCoroutine(FadeToBlackRoutine()); }

// From a clear panel this takes about twenty steps of 0.05 with 0.01 seconds between them. Without
// a panel the loop is skipped and the hand-over still happens.
engine::Routine CourseScript::FadeToBlackRoutine() {
    SetShown(skipButton, false);
    while (fadePanel && Alpha(fadePanel) < 1.0f) {
        SetBlack(fadePanel, Alpha(fadePanel) + FADE_TO_BLACK_STEP);
        co_await engine::WaitForSeconds{FADE_STEP_WAIT};
    }
    // Sent while the screen is black, so the jump from the fly-over to the player's position is
    // not seen.
    EventManager::TriggerEvent(AllGameEvents::GOLF_SET_PLAYER_POS);
    firstHole = false;
    // After a skip there may be legs left to fly; stopping them keeps the flight from moving the
    // camera once the player has it.
    StopCoroutine(moveCoroutine);
    // The handle now follows the clearing fade, so a skip during it finds a running fade and
    // starts no second one.
    fadeCoroutine = FadeToClear();
}

engine::CoroutineHandle CourseScript::FadeToClear() { return StartCoroutine(FadeToClearRoutine()); }

// The ball is released for play as the clearing begins, but GOLF_PREVIEW_COMPLETE goes out after
// the panel is fully clear, about ten steps later.
engine::Routine CourseScript::FadeToClearRoutine() {
    SetShown(skipButton, false);
    previewingHole = false;
    if (bs) bs->golfStatusFlag = BallScript::GolfBallStatus::PRE_SHOT;
    while (fadePanel && Alpha(fadePanel) > 0.0f) {
        SetBlack(fadePanel, Alpha(fadePanel) - FADE_TO_CLEAR_STEP);
        co_await engine::WaitForSeconds{FADE_STEP_WAIT};
    }
    EventManager::TriggerEvent(AllGameEvents::GOLF_PREVIEW_COMPLETE, "false");
}

// The flight goes on under the fade and is stopped by FadeToBlackRoutine() at full black, so a
// skip ends the same way as a flight that ran its course.
void CourseScript::SkipPreview() {
    SetShown(skipButton, false);
    if (!fadeCoroutine.running()) fadeCoroutine = FadeToBlack();
}

// ---------------------------------------------------------------------------------------------
// Look at the hole.

void CourseScript::ActivateLookAtHole() {
    if (!bs || !lookAtHoleButton) return;
    const auto phase = bs->golfStatusFlag;
    // This can show the button but does not hide it; when the conditions fail, its state stays as
    // it was.
    if (bs->canLook && phase != BallScript::GolfBallStatus::MID_SHOT && phase != BallScript::GolfBallStatus::POST_HOLE_REVIEW)
        lookAtHoleButton->SetActive(true);
}

// Picks a spot behind the ball on the line from the cup, keeping the camera's present horizontal
// distance. With the ball at (0, 0, 0), the cup at (0, 0, 10) and the camera at (6, 2, 8), the
// distance is 10 and the spot is (0, 3.5, -10).
void CourseScript::LookAtHole() {
    engine::Camera* camera = engine::Camera::main();
    HoleScript* hole = CurrentHoleScript();
    if (!camera || !hole || !bs) return;
    const Vector3 ball = bs->transform()->position();
    const Vector3 cameraAt = camera->transform()->position();
    Vector3 toCup = hole->GetHolePosition() - ball;
    // Height is dropped so that a cup above or below the ball does not tilt the direction.
    toCup.y = 0.0f;
    cameraNormal = toCup.normalized();
    Vector3 fromCamera = ball - cameraAt;
    fromCamera.y = 0.0f;
    const float distance = fromCamera.magnitude();
    holeCamPos = ball - cameraNormal * distance;
    holeCamPos.y = ball.y + LOOK_AT_HOLE_HEIGHT;
    startTime = engine::Time::time();
    startMarker = cameraAt;
    journeyLength = Vector3::Distance(startMarker, holeCamPos);
    // An earlier glide is stopped first, as both would write the camera position. The markers and
    // flags are set before the new routine starts because it reads them.
    StopCoroutine(lookAtHoleRoutine);
    stopLookAtHole = false;
    lerpingCamera = true;
    lookAtHoleRoutine = LerpToHole();
}

engine::CoroutineHandle CourseScript::LerpToHole() { return StartCoroutine(LerpToHoleRoutine()); }

engine::Routine CourseScript::LerpToHoleRoutine() {
    engine::Camera* camera = engine::Camera::main();
    engine::Ref<engine::Transform> cam = camera ? camera->transform() : nullptr;
    // The limit is a squared distance: 0.01 means the camera has arrived within 0.1 units.
    while (cam && (cam->position() - holeCamPos).sqrMagnitude() >= LOOK_AT_HOLE_ARRIVED_SQR && !stopLookAtHole) {
        // Gives a steady 4 units per second, so a journey of 8 units takes 2 seconds. A journey of
        // zero length uses 1 and avoids the division.
        const float t = journeyLength > 0.0f ? (engine::Time::time() - startTime) * LOOK_AT_HOLE_SPEED / journeyLength : 1.0f;
        cam->SetPosition(Vector3::Lerp(startMarker, holeCamPos, t));
        co_await engine::WaitForEndOfFrame{};
    }
    if (stopLookAtHole) stopLookAtHole = false;
    lerpingCamera = false;
}

// A stopped coroutine does not reach its own closing lines, so the flags are cleared here;
// otherwise LerpingCamera() would go on reporting a move.
void CourseScript::StopLookAtHoleMove() {
    StopCoroutine(lookAtHoleRoutine);
    lookAtHoleRoutine = {};
    stopLookAtHole = false;
    lerpingCamera = false;
}

// ---------------------------------------------------------------------------------------------
// Final-shot warning and mulligan.

engine::CoroutineHandle CourseScript::WarningShot() { return StartCoroutine(WarningShotRoutine()); }

engine::Routine CourseScript::WarningShotRoutine() {
    SetShown(finalShotWarningText, true);
    co_await engine::WaitForSeconds{FINAL_SHOT_WARNING_SECONDS};
    SetShown(finalShotWarningText, false);
}

bool CourseScript::MulliganOffered() const {
    using Status = BallScript::GolfBallStatus;
    // Without a ball there is no offer. The preview phase counts as well as the wait before a
    // shot.
    return !hasUsedMulligan && bs && (bs->golfStatusFlag == Status::PRE_SHOT || bs->golfStatusFlag == Status::HOLE_PREVIEW);
}

void CourseScript::WatchAdForMuligan() {
    if (!MulliganOffered()) return;
    // The reward may arrive after this object is gone, so the callback holds a reference it can
    // test instead of a bare `this`.
    engine::Ref<CourseScript> self(this);
    AdManager::Instance()->ShowRewardedVideo([self] {
        if (self) self->UseMulligan();
    });
}

void CourseScript::UseMulligan() {
    // One per run, also when a reward arrives twice; a reward that arrives once the ball is off
    // (the game goes on behind the video) gives nothing and leaves the mulligan for later.
    if (!MulliganOffered()) return;
    SetShown(MulliganButton, false);
    hasUsedMulligan = true;
    // Passing false leaves the recorded shot start, the constraints and the collider as they are.
    ResetBallToSpawn(false);
    if (bs) bs->FreeYMovement();
    SetShown(lookAtHoleButton, false);
    EventManager::TriggerEvent(AllGameEvents::GOLF_BALL_RESET_TO_START);
    // Zeroed before the hole texts are refreshed, so the refresh runs with the new stroke count in
    // place.
    if (bs) bs->shotCount = 0;
    SetHoleText();
}

// ---------------------------------------------------------------------------------------------
// Cup effect and ball tint.

void CourseScript::PlayCupEffect(engine::ParticleSystem* effect, Vector3 at) {
    if (!effect) return;
    engine::GameObject* copy = CopyEffectTree(*effect, nullptr);
    copy->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
    copy->SetActive(true);
    auto* ps = copy->GetComponent<engine::ParticleSystem>();
    // Activation may already have started the system, hence the check before Play().
    if (ps && !ps->isPlaying()) ps->Play();
    const float lifetime = inHolePS ? inHolePS->duration : effect->duration;
    engine::Object::Destroy(copy, lifetime);
}

void CourseScript::SetBallColors() {
    if (!bs || !courseScriptable) return;
    engine::RendererComponent* renderer = bs->ms ? static_cast<engine::RendererComponent*>(bs->ms.get())
                                                 : bs->GetComponent<engine::RendererComponent>();
    if (!renderer) return;
    const auto& shift = courseScriptable->courseHSVGenericShift;
    // The group's x, y and z are hue shift, saturation and brightness. They are set as absolute
    // values, so calling this again does not add to the tint.
    const Vector3 group = isHardcore ? shift.hcGroup : shift.normalGroup;
    for (const auto& material : renderer->materials()) {
        if (!material) continue;
        material->SetFloat("_HsvShift", group.x);
        material->SetFloat("_HsvSaturation", group.y);
        material->SetFloat("_HsvBright", group.z);
    }
}

}  // namespace game
