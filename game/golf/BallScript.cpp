/*
 * Keeps the golf ball's state in step with its rigidbody and turns contacts into game rules. Each
 * physics step copies position and velocity into fields, remembers the last good spot on the
 * track, and starts rest tests once a shot has armed tryToStop. Contacts and trigger volumes set
 * flags such as trapBall, canLook and continueSlow, which the next step reads. Going out of
 * bounds, returning to the tee and entering the cup report through EventManager, while obstacles
 * and abilities push, hold or move the ball through the small physics methods at the end.
 */
#include "game/golf/BallScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/HoleScript.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

using engine::Vector3;

namespace {
constexpr const char* TAG_TRAP = "Trap";
constexpr const char* TAG_NEAR_HOLE = "NearHole";
// Entering a volume with this tag starts the slow motion and the zoom; leaving it ends both.
constexpr const char* TAG_SLOW_MOTION = "OiJosuke";
}  // namespace

void BallScript::Awake() {
    // A ghost putt cut short by a quit must not leave the ball passing through walls.
    for (int layer : GHOST_PUTT_LAYERS) engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, layer, false);
    rb = GetComponent<engine::Rigidbody>();
    collider_ = GetComponent<engine::SphereCollider>();
    // References assigned beforehand are kept; the lookup only fills empty ones.
    if (!ms) ms = GetComponent<engine::MeshRenderer>();
    if (!bt) bt = GetComponentInChildren<engine::TrailRenderer>(true);
}

void BallScript::OnEnable() {
    hitOutOfBounds = false;
    // OnDisable must build its handler from the same object and method, or this subscription stays
    // behind.
    EventManager::StartListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &BallScript::ToggleAttemptStop));
}

void BallScript::OnDisable() {
    EventManager::StopListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &BallScript::ToggleAttemptStop));
}

bool BallScript::JustGolf() const { return course && course->IsJustGolf(); }

int BallScript::MaxShotCount() const {
    // Without a course the par counts as 0, so the cap is the bare allowance.
    const int par = course ? course->CurrentHolePar() : 0;
    return par + AllGameConstants::MAX_SHOT_PER_HOLE_ADDATIVE;
}

bool BallScript::StopPrevented() const {
    // An obstacle destroyed while holding the ball no longer holds it.
    return std::any_of(ObjectsPreventingStop.begin(), ObjectsPreventingStop.end(),
                       [](const engine::Ref<engine::GameObject>& o) { return static_cast<bool>(o); });
}

void BallScript::PlaySound(int sound) const {
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(static_cast<SoundEffectID>(sound), Vector3{});
}

void BallScript::SetTrailShown(bool shown) {
    if (ballTrail) ballTrail->SetActive(shown);
}

void BallScript::HideOrShowFirstAimArrow(bool shown) {
    if (!allAimArrows.empty() && allAimArrows.front()) allAimArrows.front()->SetActive(shown);
}

// ---------------------------------------------------------------------------------------------
// Per physics step.

void BallScript::FixedUpdate() {
    // With slowBall at its default of 1, a trapped ball loses all its speed in a single step;
    // jumping or floating balls pass over the trap unslowed.
    if (!rb) return;
    if (trapBall && !jumping && !floating) SlowVelocityByFactor(slowBall);

    const Vector3 here = rb->position();
    ballFocusPosition = here + Vector3{0.0f, ballFocusHeightOffset, 0.0f};
    pos = here;
    vel = rb->velocity();
    angVel = rb->angularVelocity();

    // Recorded only while the ball touches the track, and not near the hole or in slow motion, so
    // an out-of-bounds ball returns to a spot it really rolled over. The lift lets it drop onto
    // the surface instead of starting inside it.
    if (collisionCount > 0 && !continueSlow && !canLook && trackLastPosition)
        lastValidPos = pos + Vector3{0.0f, LAST_VALID_LIFT, 0.0f};

    // A shot that carries past the volumes under its hole would fall for ever and the hole could
    // not go on: falling past them counts as going out of bounds.
    if (!isInHole && FellPastTheHole(here)) {
        BoundsContact(CourseLayers::OUT_OF_BOUNDS);
        // The rest test below would judge vel, which was read before the ball was carried back.
        return;
    }

    // The threshold is squared: 0.25 means 0.5 units per second. Each slow step starts another
    // test, so several can be waiting at once; the first to succeed clears tryToStop and the
    // others then end without effect.
    if (vel.sqrMagnitude() <= STOP_TEST_START_SQR_SPEED && tryToStop && !StopPrevented()) {
        StartCoroutine(TestBallStop());
        if (!canLook) autoCamera = false;
    }

    if (continueSlow) {
        // slowDist holds the closest approach so far. If the ball came within 0.3 and is now at
        // 0.8 or more, it has passed the hole and slow motion ends; dropping to a speed of 1.5
        // ends it too.
        const float d = Vector3::Distance(here, nearHole);
        if (d < slowDist) slowDist = d;
        else if (d >= slowDist + SLOW_MOTION_LEAVE_DISTANCE) continueSlow = false;
        if (rb->velocity().magnitude() <= SLOW_MOTION_END_SPEED || !continueSlow) {
            if (!isInHole && golfStatusFlag == GolfBallStatus::MID_SHOT) PlaySound(static_cast<int>(SoundEffectID::BALL_MISSED_HOLE));
            // Resets slowDist as well, so the next approach starts measuring afresh.
            EndSlowMotion();
            StartZoom(false);
        }
    }

    // Read again because the trap above may have changed the velocity since vel was stored. The
    // clamp keeps the direction and cuts only the length.
    const Vector3 v = rb->velocity();
    if (v.sqrMagnitude() > MAX_SPEED * MAX_SPEED) rb->SetVelocity(v.normalized() * MAX_SPEED);
}

// Sets absolute values instead of undoing the earlier factors, so calling it twice, or without
// slow motion running, does no harm.
void BallScript::EndSlowMotion() {
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(NORMAL_FIXED_STEP);
    continueSlow = false;
    slowDist = std::numeric_limits<float>::max();
}

void BallScript::StartZoom(bool zoomIn) {
    // The running zoom is stopped first, or an inward and an outward zoom would pull the field of
    // view against each other.
    slowmow.Stop();
    if (!gameObject()->activeInHierarchy()) return;
    slowmow = StartCoroutine(zoomIn ? SlowMoZoomIn() : SlowMoZoomOut());
}

engine::Routine BallScript::SlowMoZoomIn() {
    // Moves one degree per rendered frame, so 60 to 45 takes 15 frames whatever the time scale.
    // The camera is fetched again after the wait because it may have gone meanwhile.
    while (auto* cam = engine::Camera::main()) {
        if (cam->fieldOfView <= ZOOM_IN_FOV) break;
        co_await engine::WaitForEndOfFrame{};
        if (auto* c = engine::Camera::main()) c->fieldOfView -= 1.0f;
    }
}

engine::Routine BallScript::SlowMoZoomOut() {
    while (auto* cam = engine::Camera::main()) {
        if (cam->fieldOfView >= NORMAL_FOV) break;
        co_await engine::WaitForEndOfFrame{};
        if (auto* c = engine::Camera::main()) c->fieldOfView += 1.0f;
    }
}

// ---------------------------------------------------------------------------------------------
// Contacts.

void BallScript::OnCollisionEnter(const engine::Collision& collision) {
    if (rb) rb->SetDrag(CONTACT_DRAG);
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    // collisionCount works as a flag, 0 or 1, for touching the track. A trapped ball does not set
    // it, so sand never becomes the last valid position.
    if (other->CompareTag(CourseTags::TRACK) && !trapBall) collisionCount = 1;
    if (other->CompareTag(CourseTags::BARRIER)) {
        if (billiardsActive && rb) {
            // The push follows the ball's current direction and has a fixed strength, whatever the
            // speed of the hit.
            rb->AddForce(rb->velocity().normalized() * billiardsForceMultiplier, engine::ForceMode::Impulse);
            if (billiardCallback) billiardCallback();
        }
        if (rb && rb->velocity().sqrMagnitude() >= WALL_SOUND_SQR_SPEED) PlaySound(static_cast<int>(SoundEffectID::BALL_HIT_WALL));
    }
    if (other->CompareTag(CourseTags::OBSTACLE) && rb && rb->velocity().sqrMagnitude() >= WALL_SOUND_SQR_SPEED)
        PlaySound(static_cast<int>(SoundEffectID::BALL_HIT_WALL));
    if (other->CompareTag(TAG_TRAP) && !skipOverSandTraps) trapBall = true;
    // Bounds go by layer, not tag, so they are tested for any object touched.
    BoundsContact(other->layer());
}

void BallScript::BoundsContact(int layer) {
    if (layer == CourseLayers::OUT_OF_BOUNDS) {
        OutOfBounds();
        // The ball is put back above the ground; with Y still frozen it would hang there.
        FreeYMovement();
    }
    if (layer == CourseLayers::BACK_TO_TEE) {
        ResetToTee();
        FreeYMovement();
    }
}

void BallScript::OnCollisionStay(const engine::Collision& collision) {
    if (rb) rb->SetDrag(CONTACT_DRAG);
    if (collision.gameObject && collision.gameObject->CompareTag(CourseTags::TRACK) && !trapBall) collisionCount = 1;
}

void BallScript::OnCollisionExit(const engine::Collision& collision) {
    // Leaving one track piece while resting on another also clears the flag; OnCollisionStay sets
    // it again.
    if (collision.gameObject && collision.gameObject->CompareTag(CourseTags::TRACK)) collisionCount = 0;
}

void BallScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag(CourseTags::HOLE)) EnterCup();
    // At the stroke cap the ball no longer announces that it is close. With a par of 3 and the
    // allowance of 4, that is from the seventh stroke.
    if (go->CompareTag(TAG_NEAR_HOLE) && !isInHole && shotCount < MaxShotCount()) {
        canLook = true;
        EventManager::TriggerEvent(AllGameEvents::CLOSE_TO_HOLE);
    }
    if (go->CompareTag(TAG_TRAP) && !skipOverSandTraps) trapBall = true;
    // The courses' catch-all volumes below and above a hole are trigger volumes: falling into one
    // counts as touching that layer, or a ball knocked off the track would fall for ever.
    if (go->layer() == CourseLayers::OUT_OF_BOUNDS || go->layer() == CourseLayers::BACK_TO_TEE) BoundsContact(go->layer());
    // The guard keeps overlapping volumes from shrinking the step twice: 0.02 becomes 0.0004 once,
    // but would become 0.000008 the second time.
    if (go->CompareTag(TAG_SLOW_MOTION) && !continueSlow) {
        StartZoom(true);
        // FixedUpdate measures the closest approach against this volume's position.
        nearHole = go->transform()->position();
        if (golfStatusFlag == GolfBallStatus::MID_SHOT) PlaySound(static_cast<int>(SoundEffectID::BALL_NEAR_HOLE));
        continueSlow = true;
        engine::Time::SetTimeScale(SLOW_MOTION_TIME_SCALE);
        // The step shrinks from the current one, as the cup's slow motion always has.
        engine::Time::SetFixedDeltaTime(engine::Time::fixedDeltaTime() * SLOW_MOTION_STEP_FACTOR);
    }
}

void BallScript::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag(TAG_NEAR_HOLE)) canLook = false;
    if (go->CompareTag(TAG_TRAP)) trapBall = false;
    if (go->CompareTag(TAG_SLOW_MOTION)) {
        EndSlowMotion();
        PlaySound(static_cast<int>(SoundEffectID::BALL_MISSED_HOLE));
        StartZoom(false);
    }
}

void BallScript::EnterCup() {
    // Set first: it turns off the fall check and makes StopBallStuff treat the stroke cap as
    // irrelevant.
    isInHole = true;
    autoCamera = false;
    canLook = false;
    if (jumping) AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::MOM_GET_THE_CAMERA, 0);
    const std::string json = BallScriptable{shotCount.ConvertBackToInt()}.ToJson();
    // The ball is frozen and its collider off before the event goes out, so listeners find it
    // already held. finishedHole and golfStatusFlag change only after they have run.
    if (rb) rb->SetConstraints(engine::RB_FREEZE_ALL);
    if (collider_) collider_->SetEnabled(false);
    EventManager::TriggerEvent(AllGameEvents::GOLF_FINISH_HOLE, json);
    if (auto* sm = SoundManager::Existing()) {
        // Sounds from the approach are cleared before the cup sounds start, so a miss is not heard
        // over a holed ball.
        sm->ClearAllSoundsOfType(SoundEffectID::BALL_NEAR_HOLE);
        sm->ClearAllSoundsOfType(SoundEffectID::BALL_MISSED_HOLE);
    }
    PlaySound(static_cast<int>(SoundEffectID::BALL_IN_HOLE));
    PlaySound(static_cast<int>(SoundEffectID::GOLF_VICTORY));
    finishedHole = true;
    // StopBallStuff leaves this status alone instead of replacing it with POST_SHOT_BATTLE.
    if (!JustGolf()) golfStatusFlag = GolfBallStatus::POST_SHOT_BOSS;
    StartZoom(false);
    EndSlowMotion();
    SetTrailShown(false);
}

// ---------------------------------------------------------------------------------------------
// Out of bounds.

void BallScript::PutBallAt(Vector3 at) {
    // Transform and rigidbody are both set, so physics and rendering agree on the place at once.
    transform()->SetPosition(at);
    if (rb) rb->SetPosition(at);
    // The cameras aim at the new place in this very frame, not at where the ball fell.
    ballFocusPosition = at + Vector3{0.0f, ballFocusHeightOffset, 0.0f};
    ZeroOutVelocity();
    // The ball is carried, not rolled: no ribbon across the course from where it was.
    if (bt) bt->Clear();
}

void BallScript::OutOfBounds() {
    // The first time costs a stroke and returns the ball to its last valid position, so 2 strokes
    // become 3. While hitOutOfBounds stays set, further falls go to the tee instead, and cost a
    // stroke only in just-golf play.
    if (!hitOutOfBounds) {
        autoCamera = false;
        PutBallAt(lastValidPos);
        hitOutOfBounds = true;
        shotCount = HiddenInt::Increment(shotCount, 1);
        EventManager::TriggerEvent(AllGameEvents::GOLF_OUT_OF_BOUNDS);
        PlaySound(static_cast<int>(SoundEffectID::BALL_MISSED_HOLE));
        return;
    }
    if (JustGolf()) {
        shotCount = HiddenInt::Increment(shotCount, 1);
        EventManager::TriggerEvent(AllGameEvents::GOLF_OUT_OF_BOUNDS);
    }
    ResetToTee();
}

bool BallScript::FellPastTheHole(Vector3 at) const {
    HoleScript* hole = course ? course->CurrentHoleScript() : nullptr;
    // With the tee at height 5, the ball counts as lost below -7. Without a hole or spawn point
    // the answer is false.
    return hole && hole->ballSpawn && at.y < hole->ballSpawn->position().y - FALL_LIMIT;
}

void BallScript::ResetToTee() {
    // Adds no stroke itself; callers do that where it applies. Without a spawn point the ball
    // stays where it is.
    HoleScript* hole = course ? course->CurrentHoleScript() : nullptr;
    if (!hole || !hole->ballSpawn) {
        engine::Debug::LogError("Ball reset to the tee without a hole spawn point");
        return;
    }
    PutBallAt(hole->ballSpawn->position());
    EventManager::TriggerEvent(AllGameEvents::GOLF_BALL_RESET_TO_START);
}

void BallScript::PredeterminedOutOfBounds(Vector3 outOfBoundsPos) {
    // Applies the first-time penalty at a place the caller chooses, even when hitOutOfBounds is
    // already set. It does not pass through BoundsContact, so it must free Y itself.
    autoCamera = false;
    PutBallAt(outOfBoundsPos);
    hitOutOfBounds = true;
    shotCount = HiddenInt::Increment(shotCount, 1);
    EventManager::TriggerEvent(AllGameEvents::GOLF_OUT_OF_BOUNDS);
    PlaySound(static_cast<int>(SoundEffectID::BALL_MISSED_HOLE));
    FreeYMovement();
}

// ---------------------------------------------------------------------------------------------
// Physics operations for obstacles and abilities.

void BallScript::SetStartingPosition() { previousPosition = transform()->position(); }

void BallScript::FreeYMovement() {
    // Clears only the Y position bit; other constraints stay.
    if (rb) rb->SetConstraints(rb->constraints() & ~engine::RB_FREEZE_POSITION_Y);
}

void BallScript::SlowVelocityByFactor(float slowFactor) {
    if (!rb) return;
    const Vector3 v = rb->velocity();
    // The factor is the share removed: 0.25 keeps three quarters of the horizontal speed. Vertical
    // speed is dropped entirely.
    rb->SetVelocity({v.x - v.x * slowFactor, 0.0f, v.z - v.z * slowFactor});
}

void BallScript::ApplyOutsideForce(Vector3 force, engine::ForceMode forceType) {
    if (rb) rb->AddForce(force, forceType);
}

void BallScript::ZeroOutVelocity() {
    if (!rb) return;
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

void BallScript::ToggleGravity(bool gravity) {
    if (rb) rb->SetUseGravity(gravity);
}

void BallScript::FlipVelocity() {
    if (rb) rb->SetVelocity(rb->velocity() * -1.0f);
}

void BallScript::AddBallStopPrevention(engine::GameObject* obj) {
    if (!obj) return;
    // Each object is listed once, however often it reports itself.
    for (auto& o : ObjectsPreventingStop)
        if (o == obj) return;
    ObjectsPreventingStop.emplace_back(obj);
}

void BallScript::RemoveBallStopPrevention(engine::GameObject* obj) {
    // Entries whose object has been destroyed are swept out on the same pass.
    std::erase_if(ObjectsPreventingStop, [obj](const engine::Ref<engine::GameObject>& o) { return !o || o == obj; });
}

void BallScript::IncreaseBallPosition(Vector3 change) {
    const Vector3 p = transform()->position() + change;
    transform()->SetPosition(p);
    if (rb) rb->SetPosition(p);
}

void BallScript::SetSkipTraps(bool skipTraps) {
    skipOverSandTraps = skipTraps;
    // Frees a ball already in sand. Turning skipping off does not trap it again until it next
    // enters a trap.
    if (skipTraps) trapBall = false;
}

}  // namespace game
