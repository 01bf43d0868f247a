/*
 * Takes a putt from aiming to rest and back. While aiming, Update turns the slider's value into
 * arrows and a colour and lets the camera orbit the ball; Shoot then pushes the ball, and
 * ShotBallExtras closes the aiming UI and settles the ability counters. Stop and set-UI events
 * re-arm the shot through ResetShoot. Much of the shared state sits on the ball: its phase, its
 * arrows and its abilities, with shotAbilityCounter matched to the abilities by index. FirstFrame
 * records the slider's normal maximum, which shots and stops later restore.
 */
#include "game/golf/PuttingScript.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/IsTutorial.h"
#include "game/core/Shown.h"
#include "game/golf/AimArrow.h"
#include "game/golf/BallScript.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/GolfShotEvent.h"
#include "game/golf/HoleScript.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/PuttingAbilities.h"
#include "game/settings/SettingsManager.h"

namespace game {

using engine::Vector3;
using Status = BallScript::GolfBallStatus;

namespace {

float Pitch(const engine::Transform* t) {
    // fmod keeps the sign of its input, so a negative remainder is shifted up: -10 becomes 350.
    // The pitch rules below rely on this 0 to 360 range.
    float p = std::fmod(t->localEulerAngles().x, 360.0f);
    return p < 0.0f ? p + 360.0f : p;
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rules.

int PuttingScript::ArrowCount(float v, float m) {
    if (v <= MIN_SHOT_VALUE) return 0;
    // The cast drops the fraction: at maximum 8 and value 4, 8 * 0.2 * 4 = 6.4 gives 6 arrows. The
    // smaller factor at maximum 16 keeps the same 1.6 arrows per unit of power, so raising the
    // maximum does not stretch the display.
    return static_cast<int>(m * ArrowFactor(m) * v);
}

float PuttingScript::LastArrowFov(float v, float m) {
    const float scaled = m * ArrowFactor(m) * v;
    // The fraction that ArrowCount drops widens the last arrow: 6.4 leaves 0.4, so its field of
    // view is 1.4 times the small one. The arrow thus grows smoothly until the next one appears.
    return AimArrow::SMALL_FOV + AimArrow::SMALL_FOV * (scaled - static_cast<float>(ArrowCount(v, m)));
}

engine::Color PuttingScript::ArrowColor(float v) {
    if (v <= MIN_SHOT_VALUE) return {0.0f, 1.0f, 0.0f, 1.0f};
    // Red rises first, then green falls: 2 gives red 0.5 with full green, 4 is yellow, and 6 gives
    // full red with green 0.5.
    if (v <= COLOUR_YELLOW_AT) return {v * COLOUR_STEP, 1.0f, 0.0f, 1.0f};
    // Red from 8 on: the green does not go negative at a doubled maximum.
    return {1.0f, std::max(0.0f, 1.0f - (v - COLOUR_YELLOW_AT) * COLOUR_STEP), 0.0f, 1.0f};
}

SoundEffectID PuttingScript::ShotSound(float v, float m) {
    // The bands are shares of the maximum. At 8 the soft sound ends at 2.64, the normal one at
    // 5.28 and the hard one at 7.84; anything above plays the full hit.
    if (v <= 0.33f * m) return SoundEffectID::BALL_HIT_SOFT;
    if (v <= 0.66f * m) return SoundEffectID::BALL_HIT_NORMAL;
    if (v <= 0.98f * m) return SoundEffectID::BALL_HIT_HARD;
    return SoundEffectID::BALL_HIT_FULL;
}

std::optional<float> PuttingScript::PitchCorrection(float p) {
    // Pitches wrap, so the range outside 10 to 70 is split at 270: 80 is held at 70, while 350,
    // which is 10 degrees below zero, is held at 10. At exactly 10 or 70 the answer equals p and
    // FixCamera turns nothing.
    if (!(p >= PITCH_HIGH || p <= PITCH_LOW)) return std::nullopt;
    if (p >= PITCH_HIGH && p < PITCH_WRAP) return PITCH_HIGH;
    if (p <= PITCH_LOW || p > PITCH_WRAP) return PITCH_LOW;
    return std::nullopt;  // exactly 270
}

bool PuttingScript::PitchTurnAllowed(float dirY, float p, bool invertY) {
    // Without inversion a negative drag lowers the pitch and a positive one raises it, so each
    // direction has its own window. At pitch 5 lowering is refused and raising allowed; at 80 both
    // are refused and FixCamera has to bring the camera back. Inversion swaps the windows,
    // matching the flipped step in Rotate.
    const bool inWindow = p >= PITCH_TURN_LOW && p <= PITCH_HIGH;
    const bool nearTop = p >= PITCH_WRAP || p <= PITCH_TURN_HIGH_WINDOW;
    if (!invertY) return (dirY < 0.0f && inWindow) || (dirY > 0.0f && nearTop);
    return (dirY > 0.0f && inWindow) || (dirY < 0.0f && nearTop);
}

PuttingScript::CameraSettings PuttingScript::Settings() const {
    CameraSettings s;
    // Without a settings manager the struct's defaults stand: always-aim, smart camera and both
    // inversions on, sensitivity 1.
    if (SettingsManager* m = SettingsManager::Existing()) {
        s.showAlwaysAim = m->ShowAlwaysAim();
        s.smartCamera = m->SmartCamera();
        s.invertX = m->InvertX();
        s.invertY = m->InvertY();
        s.cameraSens = m->CameraSens();
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void PuttingScript::Subscribe(bool on) {
    // One table serves both directions, so OnDisable removes the same handlers that OnEnable
    // added. A new event belongs here and nowhere else.
    EventManager::Listen(on, this, {
        {AllGameEvents::GOLF_FINISH_COURSE, &PuttingScript::ToggleJoystick},
        {AllGameEvents::GOLF_BALL_STOP, &PuttingScript::ApplyStop},
        {AllGameEvents::GOLF_SET_UI, &PuttingScript::SetUI},
        {AllGameEvents::GOLF_SET_PLAYER_POS, &PuttingScript::SetPlayerPos},
        {AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_ON, &PuttingScript::ToggleAlwaysRenderOn},
        {AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_OFF, &PuttingScript::ToggleAlwaysRenderOff},
        {AllGameEvents::GOLF_FINISH_HOLE, &PuttingScript::ToggleTransition},
        {AllGameEvents::GOLF_OUT_OF_BOUNDS, &PuttingScript::SetOutOfBoundsCamera},
        {AllGameEvents::GOLF_BALL_RESET_TO_START, &PuttingScript::SetOutOfBoundsCamera},
    });
}

void PuttingScript::Awake() {
    // The course's ambient effect, made once with the scene (the course is built by then).
    if (!cs || !PSSpawnPoint) return;
    const std::string ambient = cs->AmbientParticleTemplate();
    if (!ambient.empty()) engine::Templates::Instantiate(ambient, PSSpawnPoint->gameObject());
}

void PuttingScript::OnEnable() {
    Subscribe(true);
    InitializePuttScript();
}

void PuttingScript::OnDisable() { Subscribe(false); }

void PuttingScript::Start() { FirstFrame(); }

void PuttingScript::FirstFrame() {
    const size_t equipped = bs ? bs->ballAbility.size() : 0;
    // Counters that already hold entries are kept; an empty list gets one zero for each equipped
    // ability.
    if (shotAbilityCounter.empty()) shotAbilityCounter.assign(equipped, HiddenInt(0));
    if (TutorialRunning()) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, "11");
    // Taken as the normal maximum that ShotBallExtras and ApplyStop put back, so it has to be read
    // while the slider is not raised.
    if (powerSlider) originalMaxPower = powerSlider->maxValue();
    if (powerSliderPanel && powerSliderPanel->parent() && powerSliderPanel->parent()->parent())
        powerSliderPanel->parent()->parent()->SetActive(true);
    if (bam && bs) bam->InitUI(bs->ballAbility);
    if (SettingsManager* m = SettingsManager::Existing()) m->InitSettings();
    if (bs) lineRenderer = bs->GetComponent<engine::LineRenderer>();

    // The opening UI follows the phase the ball holds now. With no ball, the hole preview's hidden
    // UI is used.
    const Status status = bs ? bs->golfStatusFlag : Status::HOLE_PREVIEW;
    switch (status) {
        case Status::HOLE_PREVIEW:
            SetShown(powerSliderPanel, false);
            if (auto* a = FirstArrow()) a->SetActive(false);
            SetShown(BallAbilityUI, false);
            break;
        case Status::PRE_SHOT:
            SetPlayerPos(std::nullopt);
            SetShown(powerSliderPanel, true);
            SetShown(SettingButton, true);
            SetShown(rh, true);
            if (cs) cs->ActivateLookAtHole();
            if (shouldShowCaddieUI) {
                SetShown(BallAbilityUI, true);
                StartCoroutine(TutorialArrowReset());
            }
            canGolf = true;
            showUI = true;
            break;
        case Status::MID_SHOT:
            // SetPlayerPos raises GOLF_SET_UI, whose handler shows the slider panel and the
            // ability bar, so hiding them has to come after it.
            SetPlayerPos(std::nullopt);
            if (js && js->gameObject()->parent()) js->gameObject()->parent()->SetActive(true);
            SetShown(BallAbilityUI, false);
            if (auto* a = FirstArrow()) a->SetActive(false);
            showUI = true;
            SetShown(powerSliderPanel, false);
            break;
        case Status::POST_SHOT_BATTLE:
            // QuietPlacement hides the ability bar, so this phase shows it again afterwards.
            QuietPlacement();
            showUI = true;
            if (shouldShowCaddieUI) SetShown(BallAbilityUI, true);
            break;
        case Status::POST_SHOT_BOSS:
        case Status::POST_HOLE_REVIEW:
            QuietPlacement();
            if (js && js->gameObject()->parent()) js->gameObject()->parent()->SetActive(true);
            break;
    }
    inited = true;

    for (size_t i = 0; i < equipped; ++i) {
        auto& ability = bs->ballAbility[i];
        if (!ability || !ability->ready) continue;
        if (ability->useShots) shotAbilityCounter[i] = bs->GetBallAbilityShotCooldown(static_cast<int>(i));
        else if (cs) cs->SetHoleActivated(static_cast<int>(i), ability->unlockIndex);
    }
}

// ---------------------------------------------------------------------------------------------
// Re-arming.

void PuttingScript::RefreshReadiness(bool holeCounted) {
    if (!bs) return;
    // This pass sets readiness but does not clear it. A shot-based ability with a cooldown of 3
    // stays as it was at 2 counted shots and becomes ready at 3. Hole-based ones compare the
    // course view's count with unlockIndex, and only when the caller passes holeCounted. The
    // double bound keeps the index inside both lists.
    for (size_t i = 0; i < bs->ballAbility.size() && i < shotAbilityCounter.size(); ++i) {
        auto& ability = bs->ballAbility[i];
        if (!ability) continue;
        if (ability->useShots) {
            if (shotAbilityCounter[i] >= bs->GetBallAbilityShotCooldown(static_cast<int>(i))) ability->ready = true;
        } else if (holeCounted && cs && cs->HoleActivated(static_cast<int>(i)) >= ability->unlockIndex) {
            ability->ready = true;
        }
    }
}

void PuttingScript::SetUI(const EventPayload&) {
    SetShown(powerSliderPanel, true);
    SetShown(SettingButton, true);
    SetShown(rh, true);
    if (Settings().showAlwaysAim)
        if (auto* a = FirstArrow()) a->SetActive(true);
    canGolf = true;
    showUI = true;
    ResetShoot();
    // ResetShoot has refreshed the shot-based abilities alone; this pass adds the hole-based ones,
    // and the bar is updated once more to show them.
    RefreshReadiness(true);
    if (auto* abilities = GetComponent<PuttingAbilities>()) abilities->UpdateAllAbilityUI();
}

void PuttingScript::ResetShoot() {
    if (powerSlider) {
        powerSlider->SetValue(powerSlider->minValue());
        SetShown(powerSliderPanel, true);
    }
    // The slider's release handler checks this flag and ShotBallExtras clears it, so the next shot
    // waits until the controller is re-armed here.
    canShoot = true;
    SetShown(SettingButton, true);
    SetShown(rh, true);
    if (shouldShowCaddieUI) {
        SetShown(BallAbilityUI, true);
        StartCoroutine(TutorialArrowReset());
    }
    RefreshReadiness(false);
    // The bar's listeners may have heard the rest or the hole start before the flags changed here.
    if (auto* abilities = GetComponent<PuttingAbilities>()) abilities->UpdateAllAbilityUI();
}

// Switches the first arrow off and on again across the end of a frame. The arrow ends up active
// whatever its state was before, and it is looked up anew after each wait because the ball or its
// arrows may have changed meanwhile.
engine::Routine PuttingScript::TutorialArrowReset() {
    co_await engine::WaitForSeconds{ARROW_BLINK_DELAY};
    if (auto* a = FirstArrow()) a->SetActive(false);
    co_await engine::WaitForEndOfFrame{};
    if (auto* a = FirstArrow()) a->SetActive(true);
}

void PuttingScript::InitializePuttScript() {
    // Until FirstFrame has set inited, an enabling leaves the UI and the phase alone, so the
    // resume by phase is not overwritten. Later enablings re-arm the shot if the UI was in use.
    if (showUI && inited) {
        ResetShoot();
        if (auto* a = FirstArrow()) {
            a->SetActive(true);
            if (auto* arrow = a->GetComponent<AimArrow>()) arrow->fieldOfView = AimArrow::SMALL_FOV;
        }
    }
    if (inited && bs && bs->golfStatusFlag == Status::POST_SHOT_BATTLE) bs->golfStatusFlag = Status::PRE_SHOT;
}

void PuttingScript::NoCaddiesOnTeam(bool caddies) {
    // True means the caddie UI is shown, despite the method's name. The value is kept because
    // ResetShoot and FirstFrame consult it before showing the bar.
    shouldShowCaddieUI = caddies;
    SetShown(BallAbilityUI, caddies);
}

void PuttingScript::ApplyStop(const EventPayload&) {
    if (!bs) return;
    // Re-arms at once when combat is off, or switched off by an ability, and the hole is not
    // finished. Otherwise the controller stays unarmed until GOLF_SET_UI or a later enabling calls
    // ResetShoot.
    if ((!bs->combatEnabled || bs->abilityCombatDisable) && !bs->finishedHole) ResetShoot();
    for (auto& ability : bs->ballAbility)
        if (ability && ability->disableEvent == BallAbility::DisableEvent::AFTER_STOP) ability->abilityActive = false;
    blackHoleState = 0;
    blackHoleDurationRemaining = 0.0f;
    lastIndexSelected = -1;
    bs->autoCamera = false;
    // LookTowardsShoot latches this near the cup; clearing it lets the next shot's camera follow
    // the ball's path again.
    wasClose = false;
    if (powerSlider) powerSlider->SetMaxValue(originalMaxPower);
}

void PuttingScript::ToggleTransition(const EventPayload&) {
    showUI = false;
    if (!bs) return;
    for (auto& ability : bs->ballAbility) {
        if (!ability) continue;
        // Shot-based abilities lose readiness in any case, and RefreshReadiness gives it back from
        // their counters. Hole-based ones lose it only if active, so this test has to run before
        // AFTER_HOLE clears the active flag below.
        if (ability->useShots) ability->ready = false;
        else if (ability->abilityActive) ability->ready = false;
        if (ability->disableEvent == BallAbility::DisableEvent::AFTER_HOLE) ability->abilityActive = false;
    }
    bs->moved = false;
}

// ---------------------------------------------------------------------------------------------
// The shot.

void PuttingScript::Shoot() {
    if (!powerSlider || !bs || !bs->rb) return;
    const float v = powerSlider->value();
    // A release under 0.11 changes nothing: canShoot stays set and no stroke is counted, so the
    // player can pull again.
    if (v < MIN_SHOT_VALUE) return;
    // Constraints are lifted before the push, since a frozen axis would not respond to the force.
    bs->rb->SetConstraints(engine::RB_NONE);
    engine::GameObject* arrow = FirstArrow();
    const Vector3 forward = arrow && arrow->parent() ? arrow->parent()->transform()->forward() : bs->transform()->forward();
    // The arrow's own tilt is discarded and arcValue sets the climb. With forward (0, 0, 1), an
    // arc of 0 keeps the shot level, while 1 gives about (0, 0.71, 0.71), a launch at 45 degrees.
    bs->dir = Vector3{forward.x, arcValue, forward.z}.normalized();
    // Applied before ShotBallExtras, which resets the slider and may switch abilities off, so the
    // force is computed while both still describe this shot.
    bs->rb->AddForce(ShotForce(), engine::ForceMode::Force);
    if (cs) cs->SetHasTakenShot();
    ShotBallExtras();
    if (TutorialRunning()) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, "2");
}

void PuttingScript::ShotBallExtras() {
    bs->golfStatusFlag = Status::MID_SHOT;
    displayPromptButton = false;
    StartCoroutine(BallJumpDelay());
    SetShown(BallAbilityUI, false);
    if (auto* a = FirstArrow()) {
        a->SetActive(false);
        if (auto* arrow = a->GetComponent<AimArrow>()) arrow->fieldOfView = AimArrow::SMALL_FOV;
    }
    // Stored before the ball travels, so it holds the position this shot was played from.
    bs->lastValidPos = bs->pos;
    bs->moved = true;
    bs->shotCount = HiddenInt::Increment(bs->shotCount, 1);
    canShoot = false;
    if (lineRenderer) lineRenderer->SetEnabled(false);

    // A raised maximum (jump and smash putts) is back to normal before the sound is judged.
    powerSlider->SetMaxValue(originalMaxPower);
    // With a normal maximum of 8, a pull of 12 on a raised slider counts as 8 and plays the full
    // hit.
    const float v = std::min(powerSlider->value(), originalMaxPower);
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(ShotSound(v, originalMaxPower), Vector3{});

    EventManager::TriggerEvent(AllGameEvents::GOLF_SHOT, GolfShotEvent{}.ToJson());
    SetShown(powerSliderPanel, false);
    // Abilities not in use count this shot toward their cooldown. This loop has to precede the one
    // that clears ON_SHOT abilities: the other way round, an ability just used would count its own
    // shot and start from 1 instead of 0.
    for (size_t i = 0; i < bs->ballAbility.size() && i < shotAbilityCounter.size(); ++i)
        if (bs->ballAbility[i] && !bs->ballAbility[i]->abilityActive)
            shotAbilityCounter[i] = HiddenInt::Increment(shotAbilityCounter[i], 1);
    SetShown(SettingButton, false);
    SetShown(rh, false);
    for (size_t i = 0; i < bs->ballAbility.size() && i < shotAbilityCounter.size(); ++i) {
        auto& ability = bs->ballAbility[i];
        if (!ability || !ability->abilityActive) continue;
        shotAbilityCounter[i] = 0;
        if (cs) cs->SetHoleActivated(static_cast<int>(i), 0);
        if (ability->disableEvent == BallAbility::DisableEvent::ON_SHOT) ability->abilityActive = false;
    }
    powerSlider->SetValue(powerSlider->minValue());
    if (Settings().smartCamera) {
        // The automatic follow lasts until the player steers the camera in Rotate or the ball
        // stops.
        bs->autoCamera = true;
        LookTowardsShoot();
    }
}

engine::Routine PuttingScript::BallJumpDelay() {
    co_await engine::WaitForSeconds{JUMP_FLAG_DELAY};
    // The ball is checked again because it may be gone after the wait.
    if (bs) bs->jumping = false;
}

// ---------------------------------------------------------------------------------------------
// Power display.

void PuttingScript::UpdatePowerDisplay() {
    if (!bs || !powerSlider) return;
    auto& arrows = bs->allAimArrows;
    const float v = powerSlider->value();
    const float m = powerSlider->maxValue();
    auto fovOf = [&](size_t i) -> AimArrow* { return arrows[i] ? arrows[i]->GetComponent<AimArrow>() : nullptr; };
    if (v > MIN_SHOT_VALUE) {
        // With 6 arrows out of 10, the first five get the full field of view, the sixth the
        // partial one, and the remaining four are switched off and reset.
        const int n = ArrowCount(v, m);
        for (int i = 0; i < n && static_cast<size_t>(i) < arrows.size(); ++i) {
            if (!arrows[static_cast<size_t>(i)]) continue;
            arrows[static_cast<size_t>(i)]->SetActive(true);
            if (auto* a = fovOf(static_cast<size_t>(i)))
                a->fieldOfView = i == n - 1 ? LastArrowFov(v, m) : AimArrow::FULL_FOV;
        }
        if (n == 0 && !arrows.empty())
            if (auto* a = fovOf(0)) a->fieldOfView = AimArrow::SMALL_FOV;
        // Starting at 1 at the lowest leaves the first arrow's visibility to the callers that show
        // and hide it, even when the power is too low for a whole arrow.
        for (size_t i = static_cast<size_t>(std::max(n, 1)); i < arrows.size(); ++i) {
            if (!arrows[i]) continue;
            arrows[i]->SetActive(false);
            if (auto* a = fovOf(i)) a->fieldOfView = AimArrow::SMALL_FOV;
        }
    } else {
        for (size_t i = 1; i < arrows.size(); ++i)
            if (arrows[i]) arrows[i]->SetActive(false);
    }
    if (aimVisualMat) aimVisualMat->SetColor("_Color", ArrowColor(v));
}

// ---------------------------------------------------------------------------------------------
// Each frame and the cameras.

void PuttingScript::Update() {
    // While the pan object is active the whole step is skipped, so neither the orbit nor the
    // aiming competes with it for the camera.
    if (CameraPanObj && CameraPanObj->activeInHierarchy()) return;
    if (bs && bs->autoCamera) LookTowardsShoot();
    Rotate();
    if (!bs) return;
    if (canGolf && cs && !cs->PreviewingHole()) CheckSeeThrough();
    UpdatePowerDisplay();
    if (arcValue > 0.0f && bs->rb) {
        // The preview starts from the same ShotForce that Shoot applies and uses the ball's own
        // mass and drag, so the drawn arc changes with the current aim state.
        trajectory.SimulatePath(bs->transform()->position(), ShotForce() * TRAJECTORY_FORCE_SCALE, bs->rb->mass(),
                                bs->rb->drag(), engine::Time::fixedDeltaTime(), engine::Physics::gravity());
        if (lineRenderer) trajectory.Draw(*lineRenderer);
    }
    engine::Camera* cam = engine::Camera::main();
    const Vector3 ballPos = bs->transform()->position();
    if (cam && canShoot && Settings().showAlwaysAim)
        if (auto* a = FirstArrow(); a && a->parent()) {
            const Vector3 f = cam->transform()->forward();
            // The look target lies at the ball's height because the camera's vertical part is
            // dropped, so tilting the view does not lift the aim point. Shoot reads this same
            // parent's forward, which means that turning the camera aims the shot.
            a->parent()->transform()->LookAt(ballPos + Vector3{f.x, 0.0f, f.z} * ALWAYS_AIM_LOOK_DISTANCE);
        }
    if (canGolf && cs && !cs->PreviewingHole() && !cs->ObstacleMoveCamera()) {
        // The player is placed first and the camera aimed afterwards, so the view is turned from
        // the final position of this step.
        PlacePlayer();
        if (cam) cam->transform()->LookAt(bs->ballFocusPosition);
    }
    if (!useOtherCamera && secondaryCamera) secondaryCamera->transform()->LookAt(bs->ballFocusPosition);
}

void PuttingScript::PlacePlayer() {
    if (!player || !bs) return;
    const Vector3 b = bs->transform()->position();
    HoleScript* hole = cs ? cs->CurrentHoleScript() : nullptr;
    const Vector3 right = hole && hole->ballSpawn ? hole->ballSpawn->right() : Vector3::right();
    // The player stands beside the ball, to the left along the spawn's right axis. With the ball
    // at the origin, right (1, 0, 0) and the default height 4 and distance 5, that is (-5, 4, 0).
    // World right is used when the hole or its spawn is absent.
    player->SetPosition(Vector3{b.x, b.y + playerHeight, b.z} - right * playerDistance);
}

void PuttingScript::CameraLookAtBall(Vector3 target) {
    if (engine::Camera* cam = engine::Camera::main()) {
        // Orbiting shifts the camera's position as well as its angle; zeroing the local position
        // undoes that offset before the camera is aimed.
        cam->transform()->SetLocalPosition({});
        cam->transform()->LookAt(target);
    }
}

void PuttingScript::QuietPlacement() {
    PlacePlayer();
    if (bs) CameraLookAtBall(bs->transform()->position());
    if (auto* a = FirstArrow()) a->SetActive(false);
    SetShown(powerSliderPanel, false);
    SetShown(BallAbilityUI, false);
}

void PuttingScript::SetPlayerPos(const EventPayload&) {
    PlacePlayer();
    if (bs) CameraLookAtBall(bs->transform()->position());
    EventManager::TriggerEvent(AllGameEvents::GOLF_SET_UI);
    // Shows the arrow even with always-aim off, whereas SetUI shows it only with that setting on.
    if (auto* a = FirstArrow()) a->SetActive(true);
    if (secondaryCamera)
        if (engine::Camera* cam = engine::Camera::main())
            secondaryCamera->transform()->SetLocalPosition(cam->transform()->localPosition());
}

void PuttingScript::SetOutOfBoundsCamera(const EventPayload&) {
    PlacePlayer();
    if (bs) CameraLookAtBall(bs->ballFocusPosition);
}

void PuttingScript::ToggleAlwaysRenderOn(const EventPayload&) {
    if (auto* a = FirstArrow()) a->SetActive(true);
}

void PuttingScript::ToggleAlwaysRenderOff(const EventPayload&) {
    if (auto* a = FirstArrow()) a->SetActive(false);
}

void PuttingScript::ToggleJoystick(const EventPayload&) {
    if (js) js->gameObject()->SetActive(!js->gameObject()->activeSelf());
}

void PuttingScript::Rotate() {
    const bool steering = js && js->moveCamera;
    // Runs for a player's drag or for the course view's camera glide; with neither, the camera is
    // left alone. Previews and obstacle shots block both.
    if (!steering && !(cs && cs->LerpingCamera())) return;
    if (cs && (cs->PreviewingHole() || cs->ObstacleMoveCamera())) return;
    // Only a drag ends the look at the hole: the glide itself runs this step too.
    if (cs && !cs->LerpingCamera()) cs->StopLookAtHole();
    // Steering by hand takes over from the automatic follow, which stays off until another shot
    // turns it on.
    if (steering && bs) bs->autoCamera = false;
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !bs) return;
    engine::Transform* t = cam->transform();
    const Vector3 pivot = bs->transform()->position();
    const CameraSettings s = Settings();
    const engine::Vector2 drag = js ? js->dir : engine::Vector2{};
    // Degrees for this frame per unit of drag: at speed 30 and sensitivity 1, a drag of 1 turns
    // the camera 30 degrees a second at any frame rate.
    const float rate = rotateSpeed * s.cameraSens * engine::Time::deltaTime();
    const float yaw = drag.x * rate;
    t->RotateAround(pivot, Vector3::up(), s.invertX ? yaw : -yaw);
    const float pitchStep = drag.y * rate;
    if (PitchTurnAllowed(drag.y, Pitch(t), s.invertY)) t->RotateAround(pivot, t->right(), s.invertY ? -pitchStep : pitchStep);
    // A floating ball is watched from straight above; the pitch limits would pull it back.
    if (const auto* abilities = GetComponent<PuttingAbilities>(); abilities && abilities->FloatPuttRunning()) {
        const Vector3 e = t->eulerAngles();
        t->SetEulerAngles({90.0f, e.y, e.z});
        return;
    }
    FixCamera(t, pivot);
}

void PuttingScript::FixCamera(engine::Transform* cam, Vector3 pivot) {
    const float p = Pitch(cam);
    if (auto target = PitchCorrection(p)) {
        // Pitch 80 turns by -10 and pitch 5 by +5. Pitch 350 turns by -340, which ends in the same
        // place as +20, so the wrapped range needs no case of its own.
        const float turn = *target - p;
        if (turn != 0.0f) cam->RotateAround(pivot, cam->right(), turn);
    }
}

void PuttingScript::LookTowardsShoot() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !bs) return;
    engine::Transform* t = cam->transform();
    const Vector3 r = Flat(t->right()).normalized();
    float g = 0.0f, k = 0.0f;
    // Once the ball can look at the cup, wasClose holds this branch until ApplyStop, so the camera
    // does not flip between the two rules when canLook drops out.
    if (bs->canLook || wasClose) {
        wasClose = true;
        HoleScript* hole = cs ? cs->CurrentHoleScript() : nullptr;
        const Vector3 cup = hole ? hole->transform()->position() : Vector3{};
        // This is the ball's sideways offset from the cup as the camera sees it. A cup 0.2 to the
        // right gives -0.2, and the negative rate turns the camera right at 15 degrees a second,
        // easing off as the two line up.
        g = Vector3::Dot(Flat(bs->transform()->position()) - Flat(cup), r);
        k = FOLLOW_NEAR_CUP_RATE;
    } else {
        const Vector3 v = bs->rb ? bs->rb->velocity() : Vector3{};
        // The velocity is normalized, so its direction counts and not its speed: a ball crossing
        // the view at a right angle turns the camera 50 degrees a second, one 30 degrees off the
        // view 25, and one rolling straight ahead none.
        g = Vector3::Dot(Flat(v).normalized(), r);
        k = FOLLOW_PATH_RATE;
    }
    t->RotateAround(bs->transform()->position(), Vector3::up(), k * g * engine::Time::deltaTime());
}

// ---------------------------------------------------------------------------------------------

engine::GameObject* PuttingScript::FirstArrow() const {
    // Null without a ball or arrows, and the stored reference itself may be empty, so callers test
    // the result before use.
    if (!bs || bs->allAimArrows.empty()) return nullptr;
    return bs->allAimArrows.front().get();
}

}  // namespace game
