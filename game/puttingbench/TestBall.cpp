/*
 * Takes a golf ball through a shot by physics steps, contacts and timed coroutines. GOLF_SHOT arms
 * the rest test after a delay; FixedUpdate then watches for low speed, and TestBallStop confirms
 * it before StopBall ends the shot. Contacts maintain the track flag and the trap list, from which
 * FixedUpdate slows the ball and records the last valid position that OutOfBounds returns to. Slow
 * motion changes the global time scale and physics step, and EndSlowMotion puts both back.
 */
#include "game/puttingbench/TestBall.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/golf/BallSave.h"
#include "game/golf/CourseLayers.h"

namespace game {

using engine::Vector3;

void TestBall::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    collider_ = GetComponent<engine::SphereCollider>();
    if (rb) rb->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    ballFocusPosition = transform()->position() + Vector3{0.0f, ballFocusHeightOffset, 0.0f};
}

void TestBall::OnEnable() {
    startPos = transform()->position();
    EventManager::StartListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &TestBall::ArmStop));
}

void TestBall::OnDisable() { EventManager::StopListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &TestBall::ArmStop)); }

void TestBall::PlaySound(int sound) {
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(static_cast<SoundEffectID>(sound), Vector3{});
}

void TestBall::ZeroOutVelocity() {
    if (!rb) return;
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

void TestBall::ResetToStart() {
    transform()->SetPosition(startPos);
    if (rb) rb->SetPosition(startPos);
    ZeroOutVelocity();
}

void TestBall::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) ResetToStart();
}

void TestBall::FixedUpdate() {
    if (!rb) return;
    if (!currentTraps.empty() && !jumping && !floating) {
        const Vector3 v = rb->velocity();
        // The loss repeats at each physics step, so it compounds: slowBall 0.25 leaves 75% of the
        // horizontal speed after one step and about 56% after two, while 1 halts it at once.
        // Vertical speed is dropped as well.
        rb->SetVelocity({v.x - v.x * slowBall, 0.0f, v.z - v.z * slowBall});
    }
    const Vector3 here = rb->position();
    ballFocusPosition = here + Vector3{0.0f, ballFocusHeightOffset, 0.0f};
    // Recorded just while the ball touches track, outside the near-hole and slow-motion zones, so
    // that OutOfBounds has a spot on the course to return to.
    if (collisionCount > 0 && !continueSlow && !canLook && trackLastPosition)
        lastValidPos = here + Vector3{0.0f, BallScript::LAST_VALID_LIFT, 0.0f};
    // This can start a new test at every slow step, so several may be waiting together. The first
    // to reach StopBall clears tryToStop, and the others then end without a second stop event.
    if (rb->velocity().sqrMagnitude() <= BallScript::STOP_TEST_START_SQR_SPEED && tryToStop) StartCoroutine(TestBallStop());
    if (continueSlow) {
        const float d = Vector3::Distance(here, nearHole);
        // slowDist follows the closest approach. Once the ball is SLOW_MOTION_LEAVE_DISTANCE
        // farther away than that, it is moving off and slow motion ends, even if it is still
        // inside the zone.
        if (d < slowDist) slowDist = d;
        else if (d >= slowDist + BallScript::SLOW_MOTION_LEAVE_DISTANCE) continueSlow = false;
        if (rb->velocity().magnitude() <= BallScript::SLOW_MOTION_END_SPEED || !continueSlow) {
            EndSlowMotion();
            StartZoom(false);
        }
    }
}

void TestBall::ArmStop(const EventPayload&) { StartCoroutine(StopBallDelay()); }

engine::Routine TestBall::StopBallDelay() {
    // The wait gives the shot time to set the ball moving; armed at once, the rest test could take
    // the ball's standstill before the hit for the end of the shot.
    co_await engine::WaitForSeconds{BallScript::STOP_ARM_DELAY};
    tryToStop = true;
}

engine::Routine TestBall::TestBallStop() {
    co_await engine::WaitForSeconds{BallScript::STOP_TEST_DELAY};
    // Speed is checked again after the wait, so a ball that was slow for a moment and sped up, as
    // at a turn on a slope, rolls on.
    if (!rb || rb->velocity().sqrMagnitude() > BallScript::STOP_SQR_SPEED || !tryToStop) co_return;
    // The float timer's marker drag: a slow floating ball gets its gravity back instead of stopping.
    if (rb->drag() == BallScript::FLOAT_MARKER_DRAG) {
        rb->SetUseGravity(true);
        rb->SetDrag(BallScript::CONTACT_DRAG);
        co_return;
    }
    StopBall();
}

void TestBall::StopBall() {
    ZeroOutVelocity();
    tryToStop = false;
    EventManager::TriggerEvent(AllGameEvents::GOLF_BALL_STOP);
    // EnterCup sets POST_SHOT_BOSS, and a stop that comes after it must not turn the phase back
    // into a battle. The stop event has already gone out here, so its listeners still see the
    // earlier phase.
    if (golfStatusFlag != GolfBallStatus::POST_SHOT_BOSS) golfStatusFlag = GolfBallStatus::POST_SHOT_BATTLE;
    if (rb) rb->SetConstraints(engine::RB_FREEZE_ALL);
    jumping = false;
    floating = false;
    if (auto* cam = engine::Camera::main()) cam->fieldOfView = REST_FOV;
    EndSlowMotion();
    StartZoom(false);
    // An enhanced stealth putt outlasts one stop: this stop uses up the flag and leaves
    // abilityCombatDisable as it was, and the next one clears it.
    if (enhancedStealthPutt) enhancedStealthPutt = false;
    else abilityCombatDisable = false;
}

void TestBall::AddTrap(engine::Collider* c) {
    // Each trap is listed once, however often its contact is reported, so that a single RemoveTrap
    // is enough to end its slowing.
    for (auto& t : currentTraps)
        if (t.get() == c) return;
    currentTraps.emplace_back(c);
}

void TestBall::RemoveTrap(engine::Collider* c) {
    // Empty references are dropped too; left in, they would keep the list from becoming empty and
    // the slowing would go on.
    std::erase_if(currentTraps, [c](const engine::Ref<engine::Collider>& t) { return !t || t.get() == c; });
}

void TestBall::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag(CourseTags::TRACK) && currentTraps.empty()) collisionCount = 1;
    if (other->CompareTag(CourseTags::TRAP) && collision.collider) AddTrap(collision.collider);
    if (other->layer() == CourseLayers::OUT_OF_BOUNDS) OutOfBounds();
}

void TestBall::OnCollisionStay(const engine::Collision& collision) {
    // Leaving one piece of track clears the flag even if the ball still touches another, and track
    // contact is ignored while in a trap. Continued contact sets the flag again in both cases.
    if (collision.gameObject && collision.gameObject->CompareTag(CourseTags::TRACK) && currentTraps.empty()) collisionCount = 1;
}

void TestBall::OnCollisionExit(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    if (collision.gameObject->CompareTag(CourseTags::TRACK)) collisionCount = 0;
    if (collision.gameObject->CompareTag(CourseTags::TRAP) && collision.collider) RemoveTrap(collision.collider);
}

void TestBall::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag(CourseTags::HOLE)) EnterCup();
    if (go->CompareTag(CourseTags::NEAR_HOLE)) canLook = true;
    if (go->CompareTag(CourseTags::TRAP)) AddTrap(&other);
    // The holes' out-of-bounds volumes are triggers, as the live ball expects.
    if (go->layer() == CourseLayers::OUT_OF_BOUNDS) OutOfBounds();
    if (go->CompareTag(CourseTags::SLOW_MOTION) && !continueSlow) {
        StartZoom(true);
        nearHole = go->transform()->position();
        PlaySound(static_cast<int>(SoundEffectID::BALL_NEAR_HOLE));
        continueSlow = true;
        engine::Time::SetTimeScale(BallScript::SLOW_MOTION_TIME_SCALE);
        // The step is scaled from its current value, so entering twice would shrink it twice; the
        // continueSlow check above prevents that.
        engine::Time::SetFixedDeltaTime(engine::Time::fixedDeltaTime() * BallScript::SLOW_MOTION_STEP_FACTOR);
    }
}

void TestBall::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag(CourseTags::NEAR_HOLE)) canLook = false;
    if (go->CompareTag(CourseTags::TRAP)) RemoveTrap(&other);
    if (go->CompareTag(CourseTags::SLOW_MOTION)) {
        EndSlowMotion();
        PlaySound(static_cast<int>(SoundEffectID::BALL_MISSED_HOLE));
        StartZoom(false);
    }
}

void TestBall::EndSlowMotion() {
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(BallScript::NORMAL_FIXED_STEP);
    continueSlow = false;
    // Back to the maximum, so the first distance measured in the next zone becomes its closest
    // approach.
    slowDist = std::numeric_limits<float>::max();
}

void TestBall::StartZoom(bool zoomIn) {
    // Stopped first, since a zoom in and a zoom out running together would pull the field of view
    // both ways.
    slowmow.Stop();
    if (!gameObject()->activeInHierarchy()) return;
    slowmow = StartCoroutine(zoomIn ? SlowMoZoomIn() : SlowMoZoomOut());
}

engine::Routine TestBall::SlowMoZoomIn() {
    while (auto* cam = engine::Camera::main()) {
        if (cam->fieldOfView <= SLOW_MOTION_FOV) break;
        co_await engine::WaitForEndOfFrame{};
        // The camera is fetched again because the main camera may have changed during the wait.
        // One degree a frame takes 15 frames from 50 to 35, so the duration depends on the frame
        // rate.
        if (auto* c = engine::Camera::main()) c->fieldOfView -= ZOOM_STEP;
    }
}

engine::Routine TestBall::SlowMoZoomOut() {
    while (auto* cam = engine::Camera::main()) {
        if (cam->fieldOfView >= REST_FOV) break;
        co_await engine::WaitForEndOfFrame{};
        if (auto* c = engine::Camera::main()) c->fieldOfView += ZOOM_STEP;
    }
}

void TestBall::EnterCup() {
    isInHole = true;
    autoCamera = false;
    lightPuttGravitate = false;
    // The phase and finishedHole are set before the event goes out, so its listeners find the hole
    // already finished.
    golfStatusFlag = GolfBallStatus::POST_SHOT_BOSS;
    finishedHole = true;
    EventManager::TriggerEvent(AllGameEvents::GOLF_FINISH_HOLE, BallScriptable{shotCount.ConvertBackToInt()}.ToJson());
    PlaySound(static_cast<int>(SoundEffectID::BALL_IN_HOLE));
    if (rb) rb->SetConstraints(engine::RB_FREEZE_ALL);
    if (collider_) collider_->SetEnabled(false);
    EndSlowMotion();
    StartZoom(false);
}

void TestBall::OutOfBounds() {
    // While the flag is set, another contact just halts the ball: it is not moved back, no shot is
    // added and no event is sent.
    if (hitOutOfBounds) {
        engine::Debug::Log("Test ball out of bounds again");
        ZeroOutVelocity();
        return;
    }
    hitOutOfBounds = true;
    autoCamera = false;
    transform()->SetPosition(lastValidPos);
    if (rb) rb->SetPosition(lastValidPos);
    ZeroOutVelocity();
    // Going out costs one shot. It is counted, and the ball moved back, before the event, so
    // listeners see the new count and position.
    shotCount = HiddenInt::Increment(shotCount, 1);
    EventManager::TriggerEvent(AllGameEvents::GOLF_OUT_OF_BOUNDS);
}

}  // namespace game
