// What each of the eight ball abilities does at use, at the shot, at rest and at the cup, and the
// tee-off bobbing.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/core/AllGameEvents.h"
#include "game/core/HelperFunctions.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"
#include "game/golf/abilities/BallAbilityCourseView.h"
#include "game/golf/abilities/BallAbilityPassableData.h"
#include "game/golf/abilities/PuttingAbilities.h"

namespace game {

using Ability = BallAbility::Abilities;
using engine::Vector3;

// Switches the effect on. For ghost, float, time crunch and billiards the countdown starts here
// only if the ball is already moving; otherwise ShotStep starts it, so time spent aiming is not
// taken off the effect.
void PuttingAbilities::UseStep(Ability type) {
    switch (type) {
        case Ability::JUMP_PUTT: UseJumpPutt(); break;
        case Ability::SMASH_PUTT: UseSmashPutt(); break;
        case Ability::GHOST_PUTT: UseGhostPutt(); break;
        case Ability::FLOAT_PUTT: UseFloatPutt(); break;
        case Ability::TIME_CRUNCH: UseTimeCrunch(); break;
        case Ability::BILLIARDS: UseBilliards(); break;
        case Ability::CLEANSE_PUTT: UseCleansePutt(); break;
        case Ability::TEE_OFF: UseTeeOff(); break;
    }
}

// Ends what only served the aim (jump, the smash slider, tee off) and starts the countdown of the
// timed abilities. P(0) is a number of seconds only for those; for smash it is a power factor and
// for tee off a height.
void PuttingAbilities::ShotStep(Ability type) {
    switch (type) {
        case Ability::JUMP_PUTT: JumpPuttShot(); break;
        case Ability::SMASH_PUTT: SetSliderMax(OriginalMax()); break;
        case Ability::GHOST_PUTT: StartTimedCallback(P(0), [this] { GhostPuttDisableCallback(); }); break;
        case Ability::FLOAT_PUTT: FloatPuttStart(); break;
        case Ability::TIME_CRUNCH: StartTimedCallback(P(0), [this] { StopTimeCrunch(); }); break;
        case Ability::BILLIARDS:
            if (BallScript* b = Ball()) b->billiardsActive = true;
            StartTimedCallback(P(0), [this] { StopBilliards(); });
            break;
        case Ability::TEE_OFF: StopTeeOff(); break;
        case Ability::CLEANSE_PUTT: break;
    }
}

// The ball can come to rest before the timer fires, so the timed cases cancel the callback and run
// the ending themselves. If the timer did fire, the ending runs a second time here, so it must
// tolerate repetition.
void PuttingAbilities::RestStep(Ability type) {
    switch (type) {
        case Ability::SMASH_PUTT: SmashPuttEnd(); break;
        case Ability::GHOST_PUTT: GhostPuttRest(); break;
        case Ability::FLOAT_PUTT:
            ShowTapButton(false);
            CleanupTimedCallback();
            FloatPuttDisableCallback();
            break;
        case Ability::TIME_CRUNCH: TimeCrunchRest(); break;
        case Ability::BILLIARDS: BilliardsRest(); break;
        default: break;
    }
}

// Uses the same ending as RestStep, so the obstacle event returns to "0" when the ball drops into
// the cup as well.
void PuttingAbilities::CupStep(Ability type) {
    if (type == Ability::SMASH_PUTT) SmashPuttEnd();
}

// ---------------------------------------------------------------------------------------------
// Jump putt: p0 trajectory camera, p1 power factor, p2 angle picker.

void PuttingAbilities::ShowAngle() {
    if (!jumpPuttAngle || highArcStrings.empty()) return;
    // The index advances over highArcValues, while the texts are a separate list that may be
    // shorter. The modulo keeps the read in range: index 4 with three texts shows text 1.
    const size_t i = static_cast<size_t>(jumpPuttAngleIndex) % highArcStrings.size();
    jumpPuttAngle->SetText(std::string(ANGLE_TEXT) + highArcStrings[i] + DEGREE_SIGN);
}

// Prepares the aim with the first arc and locks the golf buttons. JumpPuttShot is the counterpart
// that restores the slider, camera, buttons and arc, so a setting added here usually needs its
// reversal there.
void PuttingAbilities::UseJumpPutt() {
    jumpPuttAngleIndex = 0;
    if (putt && !highArcValues.empty()) putt->arcValue = highArcValues.front();
    ShowAngle();
    if (BallScript* b = Ball()) b->jumping = true;
    const bool camera = P(0) >= 0.0f;
    if (camera) EventManager::TriggerEvent(AllGameEvents::JUMP_PUTT_PLUS_USED, "True");
    if (JumpPuttPlusToggleCamera) JumpPuttPlusToggleCamera->SetActive(camera);
    SetGolfButtonsTouchable(false);
    // Scales the current maximum: 100 with a factor of 1.5 becomes 150 until JumpPuttShot restores
    // OriginalMax(). A factor of zero or less leaves the slider alone.
    if (P(1) > 0.0f) SetSliderMax(SliderMax() * P(1));
    if (jumpPuttAngle && jumpPuttAngle->gameObject()->parent()) jumpPuttAngle->gameObject()->parent()->SetActive(P(2) >= 0.0f);
    // This toggle is paired with the one in JumpPuttShot, which tests the same P(0). Changing one
    // condition without the other would leave the camera state flipped after the shot.
    if (camera && putt) {
        if (putt->lineRenderer) putt->lineRenderer->SetEnabled(true);
        putt->ToggleCameraUsed();
    }
}

// Steps through the arcs and wraps round: with three values the index runs 0, 1, 2, 0. The arc and
// its label are updated together so that the text matches the shot.
void PuttingAbilities::JumpPuttAngleChangeCallback() {
    if (highArcValues.empty()) return;
    jumpPuttAngleIndex = (jumpPuttAngleIndex + 1) % static_cast<int>(highArcValues.size());
    if (putt) putt->arcValue = highArcValues[static_cast<size_t>(jumpPuttAngleIndex)];
    ShowAngle();
}

void PuttingAbilities::JumpPuttShot() {
    if (P(0) >= 0.0f && putt) putt->ToggleCameraUsed();
    // Sent even when no camera was used, so a listener can receive "False" without an earlier
    // "True".
    EventManager::TriggerEvent(AllGameEvents::JUMP_PUTT_PLUS_USED, "False");
    SetSliderMax(OriginalMax());
    if (jumpPuttAngle && jumpPuttAngle->gameObject()->parent()) jumpPuttAngle->gameObject()->parent()->SetActive(false);
    if (JumpPuttPlusToggleCamera) JumpPuttPlusToggleCamera->SetActive(false);
    // The aim is over, so the golf buttons take touches again for the next putt.
    SetGolfButtonsTouchable(true);
    // The arc is stored on the putting script rather than in the ability, so it would outlast the
    // jump putt if it were not cleared here.
    if (putt) putt->arcValue = 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Smash putt: p0 power factor, p1 obstacle damage, p2 tap-to-slow fraction.

void PuttingAbilities::UseSmashPutt() {
    SetSliderMax(SliderMax() * (P(0) > 0.0f ? P(0) : DEFAULT_SMASH_FACTOR));
    if (P(1) > 0.0f) EventManager::TriggerEvent(AllGameEvents::SMASH_PUTT_OBSTACLE_HEALTH, "1");
    // Without a slow-down fraction there is no button to offer, and the fourth slot is not needed
    // either.
    if (P(2) <= 0.0f) return;
    AppendCounterWhenThree();
    // Slot 3 is a flag here: SmashPuttGradualStopCallback sets it to 1 after the tap, so using the
    // ability again does not bring the button back.
    if (P(3) == 1.0f) return;
    SetTapAction([this] { SmashPuttGradualStopCallback(); },
                 SMASH_PROMPT + HelperFunctions::ConvertFloatToPercentInt(P(2)) + "%");
}

// Removes the fraction P(2) at once: with 0.25 the ball keeps 0.75, so a speed of 8 drops to 6.
// Spin is scaled by the same factor to stay in proportion to the movement.
void PuttingAbilities::SmashPuttGradualStopCallback() {
    BallScript* b = Ball();
    if (b && b->rb) {
        const float keep = 1.0f - P(2);
        b->rb->SetVelocity(b->rb->velocity() * keep);
        b->rb->SetAngularVelocity(b->rb->angularVelocity() * keep);
    }
    ShowTapButton(false);
    SetP(3, 1.0f);
}

void PuttingAbilities::SmashPuttEnd() {
    ShowTapButton(false);
    EventManager::TriggerEvent(AllGameEvents::SMASH_PUTT_OBSTACLE_HEALTH, "0");
}

// ---------------------------------------------------------------------------------------------
// Ghost putt: p0 seconds, p1 mana reward, p2 heal reward per obstacle passed.

void PuttingAbilities::UseGhostPutt() {
    if (!DurationGuard(DEFAULT_GHOST_SECONDS)) return;
    // The probe and the counter in slot 3 serve only the rewards, so they are left off when both
    // are negative, which means "not granted".
    if (P(1) >= 0.0f || P(2) >= 0.0f) {
        AppendCounterWhenThree();
        SetProbe(true);
    }
    SetGhostLayers(true);
    if (Moving()) StartTimedCallback(P(0), [this] { GhostPuttDisableCallback(); });
}

// The shared ending for the timer and for GhostPuttRest. It pays no reward, because the count is
// settled only once, at rest.
void PuttingAbilities::GhostPuttDisableCallback() {
    SetProbe(false);
    SetGhostLayers(false);
}

void PuttingAbilities::GhostPuttRest() {
    CleanupTimedCallback();
    GhostPuttDisableCallback();
    // Slot 3 holds the obstacles passed, limited before it is paid out. With a heal reward of 5
    // and three obstacles, the heal sent is 15, provided the limit is at least three.
    const float passed = std::clamp(P(3), 0.0f, MAX_GHOST_REWARD_OBSTACLES);
    if (P(1) >= 0.0f) SendBattleEffect(BallAbility::EnhancedAbilityType::MANA_HEAL, passed);
    if (P(2) >= 0.0f) SendBattleEffect(BallAbility::EnhancedAbilityType::HEAL, P(2) * passed);
}

// ---------------------------------------------------------------------------------------------
// Float putt: p0 seconds, p1 tap to drop, p2 stop dead at the end.

void PuttingAbilities::UseFloatPutt() {
    if (!DurationGuard(DEFAULT_FLOAT_SECONDS)) return;
    if (P(1) >= 0.0f) {
        AppendCounterWhenThree();
        // Slot 3 becomes 1 when a float ends, so with tap to drop a finished float offers no
        // button and does not start again.
        if (P(3) == 1.0f) return;
        SetTapAction([this] { FloatPuttStopCallback(); }, FLOAT_PROMPT);
    }
    if (Moving()) FloatPuttStart();
}

// True only while the ability in use is also the selected one, is a float putt and has time left.
// FloatPuttDisableCallback sets P(0) to zero, which turns this false as soon as the float ends.
bool PuttingAbilities::FloatPuttRunning() const {
    // An ability only selected, not confirmed, must not turn the camera.
    if (!putt || inUse_ < 0 || putt->lastIndexSelected != inUse_) return false;
    const BallAbility* a = AbilityAt(inUse_);
    return a && a->abilityType == BallAbility::Abilities::FLOAT_PUTT && P(0) > 0.0f;
}

// Reached from the shot, or from UseFloatPutt if the ball is already rolling. With gravity and
// both drags off, the ball keeps its speed until something hits it or the float ends.
void PuttingAbilities::FloatPuttStart() {
    BallScript* b = Ball();
    if (!b || !b->rb) return;
    b->rb->SetUseGravity(false);
    b->rb->SetDrag(0.0f);
    b->rb->SetAngularDrag(0.0f);
    b->floating = true;
    StartTimedCallback(P(0), [this] { FloatPuttDisableCallback(); });
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetLocalPosition({0.0f, FLOAT_CAMERA_HEIGHT, 0.0f});
}

void PuttingAbilities::FloatPuttStopCallback() {
    CleanupTimedCallback();
    FloatPuttDisableCallback();
}

// The common ending for the timer, the tap and the rest step. A negative P(2) lets the ball drop
// with the speed it has; otherwise it is stopped before gravity returns, so it falls straight
// down.
void PuttingAbilities::FloatPuttDisableCallback() {
    BallScript* b = Ball();
    if (b && P(2) >= 0.0f) b->ZeroOutVelocity();
    SetP(0, 0.0f);
    SetP(3, 1.0f);
    if (b && b->rb) {
        b->rb->SetUseGravity(true);
        b->rb->SetDrag(FLOAT_END_DRAG);
        b->rb->SetAngularDrag(FLOAT_END_DRAG);
    }
    ShowTapButton(false);
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetLocalPosition({});
}

// ---------------------------------------------------------------------------------------------
// Time crunch: p0 seconds, p1 skip sand traps, p2 loot bonus per frozen obstacle.

void PuttingAbilities::UseTimeCrunch() {
    if (!DurationGuard(DEFAULT_CRUNCH_SECONDS)) return;
    if (P(1) >= 0.0f) {
        AppendCounterWhenThree();
        SetProbe(true);
        if (BallScript* b = Ball()) b->SetSkipTraps(true);
    }
    // The timer waits for the shot if the ball lies still, but the course is told at once below,
    // so time crunch is already active while the player aims.
    if (Moving()) StartTimedCallback(P(0), [this] { StopTimeCrunch(); });
    EventManager::TriggerEvent(AllGameEvents::START_TIME_CRUNCH);
    if (BallAbilityCourseView* hooks = CourseHooks()) hooks->SetTimeCrunchActive(true);
}

// Undoes everything UseTimeCrunch may have switched on without checking P(1), since switching off
// the probe and trap skipping does no harm when they were never on.
void PuttingAbilities::StopTimeCrunch() {
    if (BallAbilityCourseView* hooks = CourseHooks()) hooks->SetTimeCrunchActive(false);
    if (BallScript* b = Ball()) b->SetSkipTraps(false);
    SetProbe(false);
}

void PuttingAbilities::TimeCrunchRest() {
    CleanupTimedCallback();
    StopTimeCrunch();
    // The size test makes sure the fourth slot was really appended before it is read as a counter.
    // One stroke is taken off however high the count is.
    if (ballAbilityActiveData.size() > PARAMETER_COUNT && P(3) > 0.0f) LowerStrokes(1);
    if (P(2) < 0.0f) return;
    BallAbilityCourseView* hooks = CourseHooks();
    if (!hooks) return;
    const int frozen = std::clamp(hooks->GetNumberOfFrozenObstacles(), 0, MAX_FROZEN_OBSTACLES);
    // The same bonus goes to find and rarity: 0.05 per obstacle with four frozen adds 0.2 to each,
    // if the limit allows four.
    const float bonus = P(2) * static_cast<float>(frozen);
    hooks->IncreaseMiscBonus(MiscAlterationTypes::ITEM_FIND, bonus);
    hooks->IncreaseMiscBonus(MiscAlterationTypes::ITEM_RARITY, bonus);
}

// ---------------------------------------------------------------------------------------------
// Billiards: p0 seconds, p1 wall impulse, p2 mana cap.

void PuttingAbilities::UseBilliards() {
    if (!DurationGuard(DEFAULT_BILLIARDS_SECONDS)) return;
    if (Moving()) StartTimedCallback(P(0), [this] { StopBilliards(); });
    if (BallScript* b = Ball()) {
        b->billiardsActive = true;
        // The ball's own multiplier stays in force unless the ability brings a positive one.
        if (P(1) > 0.0f) b->billiardsForceMultiplier = P(1);
    }
    if (P(2) >= 0.0f) AppendCounterWhenThree();
}

void PuttingAbilities::StopBilliards() {
    if (BallScript* b = Ball()) b->billiardsActive = false;
}

void PuttingAbilities::BilliardsRest() {
    CleanupTimedCallback();
    StopBilliards();
    // P(2) is the upper limit for the mana counted in slot 3: with a cap of 6, a count of 9 pays 6
    // and a count of 4 pays 4.
    if (P(2) >= 0.0f) SendBattleEffect(BallAbility::EnhancedAbilityType::MANA_HEAL, std::clamp(P(3), 0.0f, P(2)));
}

// ---------------------------------------------------------------------------------------------
// Cleanse putt: its values go to the next battle.

void PuttingAbilities::UseCleansePutt() {
    // The values are turned into text at the moment of use, so later changes to the active data do
    // not reach the event already sent.
    EventManager::TriggerEvent(AllGameEvents::CLEANSE_USED, BallAbilityPassableData{ballAbilityActiveData}.ToJson());
}

// ---------------------------------------------------------------------------------------------
// Tee off: p0 height, p1 slower movement, p2 height markers.

void PuttingAbilities::UseTeeOff() {
    if (P(0) <= 0.0f) SetP(0, DEFAULT_TEE_HEIGHT);
    // Time for one leg, up or down. P(1) is an added share: 0.5 gives one and a half times
    // TEE_BASE_SECONDS, so a larger value moves the ball more slowly.
    const float duration = P(1) <= 0.0f ? TEE_BASE_SECONDS : P(1) * TEE_BASE_SECONDS + TEE_BASE_SECONDS;
    // A movement still running must stop first, or two coroutines would place the same ball in
    // each frame.
    TeeOffCoroutine.Stop();
    TeeOffCoroutine = StartCoroutine(TeeOffMovement(P(0), duration, P(2) >= 0.0f));
}

void PuttingAbilities::StopTeeOff() {
    TeeOffCoroutine.Stop();
    TeeOffCoroutine = {};
    for (auto& m : TeeOffMarkerObjects)
        if (m) m->SetActive(false);
}

// Bobs the ball between the ground and the tee height without ever finishing by itself; it ends
// when TeeOffCoroutine is stopped.
engine::Routine PuttingAbilities::TeeOffMovement(float height, float duration, bool markers) {
    BallScript* b = Ball();
    if (!b) co_return;
    auto place = [b](Vector3 p) {
        b->transform()->SetPosition(p);
        if (b->rb) b->rb->SetPosition(p);
    };
    const int notBall = ~(1 << BALL_LAYER);
    Vector3 low = b->transform()->position();
    engine::RaycastHit ground;
    // Settles the ball one BallDimension above the ground hit, which becomes the bottom of every
    // leg. With no ground below, the current position serves instead.
    if (engine::Physics::Raycast(low, Vector3{0.0f, -1.0f, 0.0f}, ground, engine::Physics::Unbounded, notBall,
                                 engine::QueryTriggerInteraction::Ignore)) {
        low = ground.point + Vector3{0.0f, b->BallDimension, 0.0f};
        place(low);
    }
    if (b->rb) b->rb->SetConstraints(engine::RB_FREEZE_ALL);
    if (markers) {
        // Two markers per unit of height plus one at the bottom: a height of 1.5 gives 4. The
        // number of marker objects available is the upper limit.
        const int shown = std::min(static_cast<int>(2.0f * height) + 1, static_cast<int>(TeeOffMarkerObjects.size()));
        for (int i = 0; i < shown; ++i) {
            auto& m = TeeOffMarkerObjects[static_cast<size_t>(i)];
            if (!m) continue;
            m->SetActive(true);
            m->transform()->SetPosition(b->transform()->position() + Vector3{0.0f, TEE_MARKER_STEP * static_cast<float>(i), 0.0f});
        }
    }
    while (true) {
        // A ceiling above the tee lowers the top. The ball's own body and trigger zones are no ceiling.
        float distance = height;
        engine::RaycastHit ceiling;
        // Looked up again before each up-and-down cycle, so a ceiling that moves is noticed. The
        // ball is back at the bottom by then. With BallDimension 0.1 and a hit at 1.5, the rise is
        // 1.4.
        if (engine::Physics::Raycast(b->transform()->position() + Vector3{0.0f, b->BallDimension, 0.0f}, Vector3{0.0f, 1.0f, 0.0f},
                                     ceiling, height, engine::Physics::DefaultRaycastLayers & notBall,
                                     engine::QueryTriggerInteraction::Ignore))
            distance = ceiling.distance - b->BallDimension;
        const Vector3 high = low + Vector3{0.0f, distance, 0.0f};
        for (int leg = 0; leg < 2; ++leg) {
            const Vector3 from = leg == 0 ? low : high;
            const Vector3 to = leg == 0 ? high : low;
            float t = 0.0f;
            while (t <= duration) {
                place(from + (to - from) * std::clamp(t / duration, 0.0f, 1.0f));
                t += engine::Time::deltaTime();
                co_await engine::NextFrame{};
            }
            // The last frame rarely lands exactly on the end: with a duration of 1 and frames of
            // 0.4 the loop places 0, 0.4 and 0.8, then leaves. This puts the ball exactly on the
            // target.
            place(to);
        }
    }
}

}  // namespace game
