/*
 * Carries a putt from aim to rest. Update turns the camera about the ball and keeps the arrows in
 * line with it, Shoot turns the slider value into a force, ShotFollowUp does the bookkeeping of
 * the stroke, and the stop event re-arms everything through ResetShoot. Many abilities only set up
 * values such as arcValue, doFloat or the slider maximum; the next stroke reads them and
 * ShotFollowUp or ApplyStop puts them back. Charge lives in shotAbilityCounter, which runs
 * parallel to the ball's ability list and is sized in Start, so Start has to come before any
 * ability use.
 */
#include "game/puttingbench/TestPutting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererComponent.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/IsTutorial.h"
#include "game/core/RandomNumber.h"
#include "game/core/Shown.h"
#include "game/golf/AimArrow.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/GolfShotEvent.h"
#include "game/golf/PuttingScript.h"
#include "game/golf/SeeThroughFade.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"
#include "game/golf/abilities/PuttingAbilities.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

using engine::Vector3;
using Status = TestBall::GolfBallStatus;

namespace {
// Brings the x angle into one positive turn: fmod keeps the sign, so -10 stays -10 and becomes 350
// after the addition, while 370 becomes 10.
float Pitch(const engine::Transform* t) {
    float p = std::fmod(t->localEulerAngles().x, 360.0f);
    return p < 0.0f ? p + 360.0f : p;
}
}  // namespace

void TestPutting::Subscribe(bool on) {
    // One table serves both directions, so a handler added here is named again on disable without
    // a second list to keep in step.
    EventManager::Listen(on, this, {
        {AllGameEvents::GOLF_FINISH_COURSE, &TestPutting::ToggleJoystick},
        {AllGameEvents::GOLF_BALL_STOP, &TestPutting::ApplyStop},
        {AllGameEvents::GOLF_SET_UI, &TestPutting::SetUI},
        {AllGameEvents::GOLF_SET_PLAYER_POS, &TestPutting::SetPlayerPos},
        {AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_ON, &TestPutting::ToggleAlwaysRenderOn},
        {AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_OFF, &TestPutting::ToggleAlwaysRenderOff},
        {AllGameEvents::GOLF_FINISH_HOLE, &TestPutting::ToggleTransition},
        {AllGameEvents::GOLF_OUT_OF_BOUNDS, &TestPutting::SetOutOfBoundsCamera},
    });
}

void TestPutting::OnEnable() { Subscribe(true); }

void TestPutting::OnDisable() { Subscribe(false); }

void TestPutting::Start() {
    if (!bs) return;
    hitPos = bs->transform()->position() + Vector3{0.0f, 1.0f, 0.0f};
    lineRenderer = bs->GetComponent<engine::LineRenderer>();
    // Must be sized before the loop below, because SetBallAbility writes into the counter by index
    // without a bounds check.
    shotAbilityCounter.resize(bs->ballAbility.size(), HiddenInt(0));
    for (int i = 0; i < static_cast<int>(bs->ballAbility.size()); ++i) SetBallAbility(i);
    if (abilityBar) abilityBar->InitUI(bs->ballAbility);
    // An ability that was already active is applied again through UseBallAbility, which reads
    // lastIndexSelected. The loop stops at the first one, as a single index can be selected at a
    // time.
    for (size_t i = 0; i < bs->ballAbility.size(); ++i)
        if (bs->ballAbility[i] && bs->ballAbility[i]->abilityActive) {
            lastIndexSelected = static_cast<int>(i);
            UseBallAbility();
            break;
        }
    switch (bs->golfStatusFlag) {
        case Status::PRE_SHOT:
            SetPlayerPos(std::nullopt);
            SetShown(powerSliderPanel, true);
            if (shouldShowCaddieUI) SetShown(BallAbilityUI, true);
            canGolf = true;
            showUI = true;
            break;
        case Status::MID_SHOT:
            // SetPlayerPos raises GOLF_SET_UI and switches the first arrow on, so the hiding below
            // has to come after it or the aim controls would show during a moving shot.
            SetPlayerPos(std::nullopt);
            SetShown(BallAbilityUI, false);
            SetShown(powerSliderPanel, false);
            if (auto* a = FirstArrow()) a->SetActive(false);
            showUI = true;
            // The timer counts on from savedAntiGravTime instead of clearing it: with 1.2 already
            // used of 3 seconds, the ball floats 1.8 more.
            if (doFloat) floatTimer = StartCoroutine(FloatingPuttTimer());
            SetShown(enhancedFloatPuttUI, enhancedFloatPutt);
            break;
        case Status::POST_SHOT_BATTLE:
        case Status::POST_SHOT_BOSS:
        case Status::POST_HOLE_REVIEW:
            SetShown(powerSliderPanel, false);
            SetShown(BallAbilityUI, false);
            showUI = true;
            break;
        case Status::HOLE_PREVIEW:
            break;
    }
    // A ready ability gets a full counter, so the bar shows unlockIndex minus unlockIndex, that is
    // 0 shots left, and the charge test in ResetShoot holds for it.
    for (size_t i = 0; i < bs->ballAbility.size(); ++i)
        if (bs->ballAbility[i] && bs->ballAbility[i]->ready && bs->ballAbility[i]->useShots) shotAbilityCounter[i] = bs->ballAbility[i]->unlockIndex;
    // Taken before the player can arm an ability that scales the maximum; ShotFollowUp returns the
    // slider to this value after the stroke.
    if (powerSlider) originalMaxPower = powerSlider->maxValue();
    enhancedLightPutt = bs->lightPuttGravitate;
}

// ---------------------------------------------------------------------------------------------
// Readiness and the bar.

void TestPutting::SetBallAbility(int setIndex) {
    BallAbility* a = bs && setIndex < static_cast<int>(bs->ballAbility.size()) ? bs->ballAbility[static_cast<size_t>(setIndex)].get() : nullptr;
    if (!a) return;
    // giveImmediate counts only while no stroke has been played on the hole. After the first one,
    // an ability has to be ready already to pass the test below.
    const bool noStroke = bs->golfStatusFlag == Status::HOLE_PREVIEW || (bs->golfStatusFlag == Status::PRE_SHOT && bs->shotCount == 0);
    if (a->ready || (a->giveImmediate && noStroke)) {
        a->ready = true;
        shotAbilityCounter[static_cast<size_t>(setIndex)] = a->unlockIndex;
    }
    UpdateAllAbilityUI();
}

void TestPutting::UpdateAllAbilityUI() {
    if (!abilityBar || !bs) return;
    std::vector<int> shotsLeft;
    std::vector<bool> ready;
    bool used = false;
    for (size_t i = 0; i < bs->ballAbility.size(); ++i) {
        const auto& a = bs->ballAbility[i];
        // Strokes still needed: an unlockIndex of 3 with a counter of 1 gives 2. Empty slots push
        // 0, so positions on the bar keep matching positions in the ability list.
        shotsLeft.push_back((a ? a->unlockIndex : 0) - (i < shotAbilityCounter.size() ? shotAbilityCounter[i].ConvertBackToInt() : 0));
        ready.push_back(a && a->ready);
        if (i < bs->abilityActiveHole.size() && bs->abilityActiveHole[i]) used = true;
    }
    abilityBar->UpdateHoleAbilityCounts({});
    abilityBar->UpdateShotAbilityCounts(shotsLeft);
    // One ability used on this hole locks the whole bar: every slot is sent as not ready, whatever
    // its own flag says.
    if (used) abilityBar->UpdateAbilityCooldowns(std::vector<bool>(ready.size(), false), true);
    else abilityBar->UpdateAbilityCooldowns(ready, false);
}

// Only remembers the choice and asks for confirmation. Nothing is spent until UseBallAbility runs
// with this index.
void TestPutting::ActivateAbility(int chosenAbility) {
    lastIndexSelected = chosenAbility;
    SetShown(ConfirmationBallAbilityWindow, true);
}

void TestPutting::CancelBallAbilityUse() {
    SetShown(ConfirmationBallAbilityWindow, false);
    // UseBallAbility rejects a negative index, so a late confirmation after cancelling does
    // nothing.
    lastIndexSelected = -1;
}

void TestPutting::UseBallAbilityButton() {
    // The use is counted here and not in UseBallAbility, because Start also calls that one to
    // restore an active ability and would otherwise count it again. Tutorial uses are left out.
    if (!TutorialRunning()) PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::CADDIE_ABILITIES_USED, 1, true);
    UseBallAbility();
}

void TestPutting::UseBallAbility() {
    if (!bs || lastIndexSelected < 0 || lastIndexSelected >= static_cast<int>(bs->ballAbility.size())) return;
    const size_t i = static_cast<size_t>(lastIndexSelected);
    BallAbility* a = bs->ballAbility[i].get();
    if (!a) return;
    a->abilityActive = true;
    // The per-hole list may be shorter than the ability list, so it grows on demand; using slot 2
    // of an empty list gives three entries, the first two false.
    if (bs->abilityActiveHole.size() <= i) bs->abilityActiveHole.resize(i + 1, false);
    bs->abilityActiveHole[i] = true;
    // Charging starts over from zero. The index was checked against the ability list, which
    // matches this vector as long as the list keeps the length it had in Start.
    shotAbilityCounter[i] = 0;
    a->ready = false;
    UpdateAllAbilityUI();
    if (abilityBar) abilityBar->UpdateAbilityCooldowns(std::vector<bool>(bs->ballAbility.size(), false), true);
    SetShown(ConfirmationBallAbilityWindow, false);
}

// ---------------------------------------------------------------------------------------------
// Re-arming.

void TestPutting::ResetShoot() {
    // Begins the next aim at the lowest power, so the last stroke's value cannot be played again
    // by accident.
    if (powerSlider) powerSlider->SetValue(powerSlider->minValue());
    SetShown(powerSliderPanel, true);
    canShoot = true;
    if (shouldShowCaddieUI) {
        SetShown(BallAbilityUI, true);
        StartCoroutine(ArrowBlink());
    }
    if (!bs) return;
    for (size_t i = 0; i < bs->ballAbility.size() && i < shotAbilityCounter.size(); ++i) {
        auto& a = bs->ballAbility[i];
        // An ability that charges by strokes becomes ready at rest, not during the shot. With an
        // unlockIndex of 2, two strokes played while it is inactive bring the counter to 2, and
        // the next re-arm sets the flag.
        if (a && a->useShots && shotAbilityCounter[i] >= a->unlockIndex) a->ready = true;
    }
    UpdateAllAbilityUI();
}

void TestPutting::SetUI(const EventPayload&) {
    SetShown(powerSliderPanel, true);
    if (auto* a = FirstArrow()) a->SetActive(true);
    canGolf = true;
    showUI = true;
    ResetShoot();
}

void TestPutting::NoCaddiesOnTeam(bool caddies) {
    // Stored as well as applied, because ResetShoot reads the flag and would bring the caddie
    // panel back at the next rest.
    shouldShowCaddieUI = caddies;
    SetShown(BallAbilityUI, caddies);
}

void TestPutting::ToggleJoystick(const EventPayload&) {
    if (js) js->gameObject()->SetActive(!js->gameObject()->activeSelf());
}

void TestPutting::ApplyStop(const EventPayload&) {
    if (!bs) return;
    ResetShoot();
    // SmashPutt and GhostlyPutt set this flag when enhanced. It is cleared after sending, so one
    // use gives one battle event even if the ball stops again later.
    if (sendDataOnStop) {
        EnhancedBattleAbilityEvent e;
        e.buffDebuffInfo = buffDebuffInfo;
        e.eat = eat;
        e.healInfo = healInfo;
        EventManager::TriggerEvent(AllGameEvents::BATTLE_ENHANCED_ABILITY, e.ToJson());
        sendDataOnStop = false;
    }
    for (auto& a : bs->ballAbility)
        if (a && a->disableEvent == BallAbility::DisableEvent::AFTER_STOP) a->abilityActive = false;
    UpdateAllAbilityUI();
    doFloat = false;
    bs->autoCamera = false;
    wasClose = false;
    enhancedLightPutt = false;
    // Together with the layer reset below, this undoes GhostlyPutt, which turns position tracking
    // off and lets the ball pass through the ghost layers until it rests.
    bs->trackLastPosition = true;
    SetGhostLayers(false);
}

void TestPutting::ToggleTransition(const EventPayload&) {
    showUI = false;
    // The gamble applies to every stroke after it is armed and ends here with the hole, not after
    // a single shot.
    parGamble = false;
    if (!bs) return;
    for (auto& a : bs->ballAbility) {
        if (!a) continue;
        // Stroke-charged and active abilities lose their readiness between holes. An inactive one
        // that does not charge by strokes keeps its flag.
        if (a->useShots || a->abilityActive) a->ready = false;
        if (a->disableEvent == BallAbility::DisableEvent::AFTER_HOLE) a->abilityActive = false;
    }
    bs->moved = false;
}

// ---------------------------------------------------------------------------------------------
// The shot.

Vector3 TestPutting::AimForward() const {
    // The camera gives the aim direction; without a main camera the ball's own forward stands in,
    // and without a ball the world forward.
    if (engine::Camera* cam = engine::Camera::main()) return cam->transform()->forward();
    return bs ? bs->transform()->forward() : Vector3::forward();
}

void TestPutting::Shoot() {
    if (!powerSlider || !bs || !bs->rb) return;
    const float v = powerSlider->value();
    if (v < PuttingScript::MIN_SHOT_VALUE) return;
    // Constraints are lifted before the push, since an axis still frozen would not respond to the
    // force.
    bs->rb->SetConstraints(engine::RB_NONE);
    const Vector3 f = AimForward();
    // The camera's own tilt is replaced by arcValue, so looking down does not drive the ball into
    // the ground. With 0 the shot stays level; with 0.5 and a level camera it rises about 27
    // degrees. Normalizing leaves the strength to the slider and forceMod alone.
    const Vector3 dir = Vector3{f.x, arcValue, f.z}.normalized();
    bs->rb->AddForce(dir * (forceMod * v) * PuttingScript::SHOT_FORCE_SCALE, engine::ForceMode::Force);
    ShotFollowUp(v);
}

// Shared by Shoot and TelePutt, which both check the ball and the slider first; neither is checked
// again here. The power arrives as an argument because the slider is reset before the end.
void TestPutting::ShotFollowUp(float v) {
    bs->golfStatusFlag = Status::MID_SHOT;
    SetShown(BallAbilityUI, false);
    if (auto* a = FirstArrow()) {
        a->SetActive(false);
        if (auto* arrow = a->GetComponent<AimArrow>()) arrow->fieldOfView = AimArrow::SMALL_FOV;
    }
    bs->lastValidPos = bs->transform()->position();
    bs->moved = true;
    // The draw is added to the one normal stroke: -1 makes the stroke free, 0 leaves it at one,
    // and 1 makes it cost two. After an enhanced gamble a draw of -2 takes one stroke off the
    // count.
    const int gamble = parGamble ? RandomNumber::Instance()->GetRandomInt(RANDOM_KEY, minParGambleValue, MAX_GAMBLE + 1) : 0;
    bs->shotCount = HiddenInt::Increment(bs->shotCount, 1 + gamble);
    canShoot = false;
    if (lineRenderer) lineRenderer->SetEnabled(false);
    // Read while an ability's scaled maximum is still in force, so the bands stretch with it. On a
    // maximum of 100 a value of 60 is MED; on one doubled to 200 the LOW band reaches 66 and the
    // same 60 is LOW.
    const float m = powerSlider->maxValue();
    GolfShotEvent shot;
    shot.power = v <= LOW_BAND * m ? GolfShotEvent::ShotPower::LOW : v <= MED_BAND * m ? GolfShotEvent::ShotPower::MED : GolfShotEvent::ShotPower::HIGH;
    if (enhancedLightPutt) bs->lightPuttGravitate = true;
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(SoundEffectID::BALL_HIT_WALL, Vector3{});
    // An enhanced JumpPutt switched to the second camera for aiming; the stroke switches back.
    if (bs->jumping && useOtherCamera) ToggleCameraUsed();
    EventManager::TriggerEvent(AllGameEvents::GOLF_SHOT, "{\"power\":" + std::to_string(static_cast<int>(shot.power)) + "}");
    SetShown(powerSliderPanel, false);
    for (size_t i = 0; i < bs->ballAbility.size() && i < shotAbilityCounter.size(); ++i) {
        auto& a = bs->ballAbility[i];
        if (!a) continue;
        // Inactive abilities charge by one per stroke. The active one is held at zero, so the
        // stroke it is spent on does not count towards its next use.
        if (!a->abilityActive) {
            shotAbilityCounter[i] = HiddenInt::Increment(shotAbilityCounter[i], 1);
            continue;
        }
        shotAbilityCounter[i] = 0;
        if (a->disableEvent == BallAbility::DisableEvent::ON_SHOT) a->abilityActive = false;
    }
    if (doFloat) {
        // Each floating stroke gets the full antiGravTime. The old timer is stopped first, or two
        // coroutines would add to the same total and end the float early.
        savedAntiGravTime = 0.0f;
        floatTimer.Stop();
        floatTimer = StartCoroutine(FloatingPuttTimer());
    }
    // Ends the scaling by SmashPutt or LightPutt after one stroke. This has to follow the power
    // bands above, which need the scaled maximum.
    powerSlider->SetMaxValue(originalMaxPower);
    powerSlider->SetValue(powerSlider->minValue());
    arcValue = 0.0f;
    bs->autoCamera = true;
}

// ---------------------------------------------------------------------------------------------
// The bound abilities.

void TestPutting::SetGhostLayers(bool passThrough) {
    // Collisions are switched for whole layer pairs, not for this ball alone, so the setting
    // outlasts the shot until ApplyStop calls again with false.
    engine::Physics::IgnoreLayerCollision(PuttingAbilities::BALL_LAYER, PuttingAbilities::GHOST_LAYER_A, passThrough);
    engine::Physics::IgnoreLayerCollision(PuttingAbilities::BALL_LAYER, PuttingAbilities::GHOST_LAYER_B, passThrough);
}

void TestPutting::JumpPutt(bool enhanced) {
    // Set before ToggleCameraUsed, because TransitionCameras moves to the special location only
    // when arcValue is not zero. A positive value also makes Update draw the trajectory.
    arcValue = highArcValue;
    if (bs) bs->jumping = true;
    if (!enhanced) return;
    if (lineRenderer) lineRenderer->SetEnabled(true);
    ToggleCameraUsed();
}

void TestPutting::SmashPutt(bool enhanced) {
    // Scales the current maximum, not the original, so abilities combine: 100 becomes 200 here,
    // and a LightPutt on top brings it back to 100.
    if (powerSlider) powerSlider->SetMaxValue(powerSlider->maxValue() * smashValue);
    sendDataOnStop = enhanced;
}

void TestPutting::LightPutt(bool enhanced) {
    if (powerSlider) powerSlider->SetMaxValue(powerSlider->maxValue() * lightValue);
    // Only noted for now; ShotFollowUp passes it to the ball as lightPuttGravitate once the stroke
    // is played.
    enhancedLightPutt = enhanced;
}

void TestPutting::GhostlyPutt(bool enhanced) {
    if (bs) bs->trackLastPosition = false;
    SetGhostLayers(true);
    sendDataOnStop = enhanced;
}

void TestPutting::FloatingPutt(bool enhanced) {
    // Arms the float without touching gravity. That changes when ShotFollowUp starts the timer, so
    // the ball stays grounded while aiming.
    doFloat = true;
    if (bs) bs->floating = true;
    enhancedFloatPutt = enhanced;
}

void TestPutting::TelePutt(bool) {
    if (!bs || !bs->rb || !powerSlider) return;
    bs->rb->SetConstraints(engine::RB_NONE);
    // Runs the full stroke bookkeeping without adding a force: the stroke counts, the shot event
    // goes out and abilities are spent, but this method does not push the ball.
    ShotFollowUp(powerSlider->value());
}

void TestPutting::RemoveStrokes(int strokes) {
    if (!bs) return;
    // The count stops at zero: 3 strokes less 2 leaves 1, while 3 less 4 leaves 0 and not -1.
    bs->shotCount = std::max(0, bs->shotCount.ConvertBackToInt() - strokes);
    EventManager::TriggerEvent(AllGameEvents::GOLF_PAR_DOWN);
}

void TestPutting::ParDown(bool enhanced) { RemoveStrokes(parDownValue + (enhanced ? 1 : 0)); }

void TestPutting::ParDownPlus(bool enhanced) { RemoveStrokes(parDownPlusValue + (enhanced ? 1 : 0)); }

void TestPutting::ParGamble(bool enhanced) {
    parGamble = true;
    if (enhanced) minParGambleValue = ENHANCED_MIN_GAMBLE;
}

void TestPutting::StealthPutt(bool enhanced) {
    if (!bs) return;
    bs->abilityCombatDisable = true;
    bs->enhancedStealthPutt = enhanced;
}

// The common end of a float, reached when the timer runs out or through HardStopFloat. Clearing
// the saved time lets the next float start from zero.
void TestPutting::EndFloat() {
    if (bs && bs->rb) {
        bs->rb->SetUseGravity(true);
        bs->rb->SetDrag(NORMAL_DRAG);
        bs->rb->SetAngularDrag(NORMAL_DRAG);
    }
    doFloat = false;
    savedAntiGravTime = 0.0f;
    SetShown(enhancedFloatPuttUI, false);
}

engine::Routine TestPutting::FloatingPuttTimer() {
    SetShown(enhancedFloatPuttUI, enhancedFloatPutt);
    if (bs && bs->rb) {
        bs->rb->SetUseGravity(false);
        // The marker drag: the ball's rest test gives a slow floating ball its gravity back.
        bs->rb->SetDrag(FLOAT_DRAG);
        bs->rb->SetAngularDrag(0.0f);
    }
    // The elapsed time is a field and not a local, so a float under way can be resumed with the
    // time it has left.
    while (savedAntiGravTime < antiGravTime) {
        co_await engine::NextFrame{};
        savedAntiGravTime += engine::Time::deltaTime();
    }
    EndFloat();
}

void TestPutting::HardStopFloat() {
    // The timer must stop before EndFloat clears the saved time; a running one would count a whole
    // new span and then end the float a second time.
    floatTimer.Stop();
    floatTimer = {};
    EndFloat();
}

void TestPutting::TimeLightPuttHelp() { lightPuttCoroutine = StartCoroutine(LightPuttHelp()); }

engine::Routine TestPutting::LightPuttHelp() {
    co_await engine::WaitForSeconds{LIGHT_PUTT_HELP_SECONDS};
    // Both flags are cleared: the ball's ends the pull now, and this one keeps the next stroke
    // from switching it on again.
    enhancedLightPutt = false;
    if (bs) bs->lightPuttGravitate = false;
}

// ---------------------------------------------------------------------------------------------
// Each frame and the camera.

void TestPutting::SetPlayerPos(const EventPayload&) {
    engine::Camera* cam = engine::Camera::main();
    if (cam) {
        // A zero local position puts the camera at its parent's origin, and only then is it
        // turned, since the look direction depends on where it stands.
        cam->transform()->SetLocalPosition({});
        if (bs) cam->transform()->LookAt(bs->transform()->position());
    }
    // This class listens to the event itself: SetUI shows the power panel and re-arms the shot
    // through ResetShoot.
    EventManager::TriggerEvent(AllGameEvents::GOLF_SET_UI);
    if (auto* a = FirstArrow()) a->SetActive(true);
    if (cam && secondaryCamera) secondaryCamera->transform()->SetLocalPosition(cam->transform()->localPosition());
}

void TestPutting::SetOutOfBoundsCamera(const EventPayload&) {
    if (engine::Camera* cam = engine::Camera::main()) {
        cam->transform()->SetLocalPosition({});
        if (bs) cam->transform()->LookAt(bs->ballFocusPosition);
    }
}

void TestPutting::PlacePlayer() {
    if (player && bs) player->SetPosition(bs->transform()->position() + Vector3{0.0f, playerHeight, 0.0f});
}

void TestPutting::Rotate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !bs || !js || !js->moveCamera) return;
    // Manual control takes over from the automatic swing in Update, which stays off until the next
    // stroke turns it on.
    bs->autoCamera = false;
    engine::Transform* t = cam->transform();
    const Vector3 pivot = bs->transform()->position();
    const float rate = rotateSpeed * engine::Time::deltaTime();
    // The stick scales degrees per second: fully sideways at a rotateSpeed of 30, the camera
    // circles the ball by 30 degrees each second.
    t->RotateAround(pivot, Vector3::up(), -js->dir.x * rate);
    if (PuttingScript::PitchTurnAllowed(js->dir.y, Pitch(t), false)) t->RotateAround(pivot, t->right(), js->dir.y * rate);
    // Measured again after the turns above, so the correction acts on the angle really reached. It
    // turns by the difference: at 85 with a target of 80, by -5.
    const float p = Pitch(t);
    if (auto target = PuttingScript::PitchCorrection(p); target && *target != p) t->RotateAround(pivot, t->right(), *target - p);
}

void TestPutting::Update() {
    if (!bs) return;
    engine::Camera* cam = engine::Camera::main();
    if (cam) camPos = cam->transform()->position();
    if (bs->autoCamera && !bs->canLook && !wasClose && cam && bs->rb) {
        // Height is dropped from both vectors, so g measures only how far the ball moves across
        // the view. Rolling straight ahead gives 0 and no swing; 30 degrees off gives 0.5, or 25
        // degrees per second. The swing fades as the camera lines up with the path.
        const Vector3 r = Vector3{cam->transform()->right().x, 0.0f, cam->transform()->right().z}.normalized();
        const Vector3 v = bs->rb->velocity();
        const float g = Vector3::Dot(Vector3{v.x, 0.0f, v.z}.normalized(), r);
        cam->transform()->RotateAround(bs->transform()->position(), Vector3::up(), AUTO_CAMERA_RATE * g * engine::Time::deltaTime());
    }
    Rotate();
    UpdatePowerDisplay();
    if (arcValue > 0.0f) ShowTrajectory();
    // Comes after Rotate so that the arrows follow the camera direction of this frame and not the
    // last one.
    if (canShoot) AimAlongCamera();
    PlacePlayer();
    if (cam) cam->transform()->LookAt(bs->ballFocusPosition);
    // While the jump view is in use, ShowTrajectory points this camera at the landing spot, so it
    // is left alone here.
    if (secondaryCamera && !useOtherCamera) secondaryCamera->transform()->LookAt(bs->ballFocusPosition);
}

engine::Routine TestPutting::ArrowBlink() {
    // Off for a moment and on again, so the re-armed aim catches the eye.
    co_await engine::WaitForSeconds{PuttingScript::ARROW_BLINK_DELAY};
    if (auto* a = FirstArrow()) a->SetActive(false);
    co_await engine::WaitForEndOfFrame{};
    // Looked up again instead of kept across the wait, because the ball or its arrows may be gone
    // by then.
    if (auto* a = FirstArrow()) a->SetActive(true);
}

engine::GameObject* TestPutting::FirstArrow() const {
    return bs && !bs->allAimArrows.empty() ? bs->allAimArrows.front().get() : nullptr;
}

void TestPutting::UpdatePowerDisplay() {
    if (!powerSlider) return;
    // The ball is used unchecked; Update, the one caller, returns early without it.
    auto& arrows = bs->allAimArrows;
    const float v = powerSlider->value();
    const float m = powerSlider->maxValue();
    auto fovOf = [&](size_t i) -> AimArrow* { return arrows[i] ? arrows[i]->GetComponent<AimArrow>() : nullptr; };
    if (v > PuttingScript::MIN_SHOT_VALUE) {
        const int n = PuttingScript::ArrowCount(v, m);
        for (size_t i = 0; i < static_cast<size_t>(n) && i < arrows.size(); ++i) {
            if (!arrows[i]) continue;
            arrows[i]->SetActive(true);
            // The last lit arrow shows the remainder and those before it are full: with n at 3,
            // arrows 0 and 1 get FULL_FOV and arrow 2 gets LastArrowFov.
            if (auto* a = fovOf(i)) a->fieldOfView = i + 1 == static_cast<size_t>(n) ? PuttingScript::LastArrowFov(v, m) : AimArrow::FULL_FOV;
        }
        if (n == 0 && !arrows.empty())
            if (auto* a = fovOf(0)) a->fieldOfView = AimArrow::SMALL_FOV;
        // Starts at 1 even when n is 0, so the first arrow stays visible as the aim marker.
        for (size_t i = static_cast<size_t>(std::max(n, 1)); i < arrows.size(); ++i) {
            if (!arrows[i]) continue;
            arrows[i]->SetActive(false);
            if (auto* a = fovOf(i)) a->fieldOfView = AimArrow::SMALL_FOV;
        }
    } else {
        // Arrow 0 is left as it was, so one hidden by ShotFollowUp is not switched on again here.
        for (size_t i = 1; i < arrows.size(); ++i)
            if (arrows[i]) arrows[i]->SetActive(false);
    }
    if (aimVisualMat) aimVisualMat->SetColor("_Color", PuttingScript::ArrowColor(v));
}

void TestPutting::AimAlongCamera() {
    engine::Camera* cam = engine::Camera::main();
    engine::GameObject* a = FirstArrow();
    if (!cam || !a || !a->parent()) return;
    const Vector3 f = cam->transform()->forward();
    // Turns the first arrow's parent, so whatever hangs under it turns along. The target lies at
    // the ball's height because the camera's vertical part is dropped.
    a->parent()->transform()->LookAt(bs->transform()->position() + Vector3{f.x, 0.0f, f.z} * PuttingScript::ALWAYS_AIM_LOOK_DISTANCE);
}

void TestPutting::ShowTrajectory() {
    if (!bs->rb || !powerSlider) return;
    trajectory.maxIterations = maxIterations;
    trajectory.maxSegmentCount = maxSegmentCount;
    trajectory.segmentStepModulo = segmentStepModulo;
    const Vector3 f = AimForward();
    // The same formula as in Shoot; a change to one needs the other, or the drawn path and the
    // real shot drift apart.
    const Vector3 force = Vector3{f.x, arcValue, f.z}.normalized() * (forceMod * powerSlider->value()) * PuttingScript::SHOT_FORCE_SCALE;
    const Vector3 start = bs->transform()->position();
    trajectory.SimulatePath(start, force * PuttingScript::TRAJECTORY_FORCE_SCALE, bs->rb->mass(), bs->rb->drag(),
                            engine::Time::fixedDeltaTime(), engine::Physics::gravity());
    // The bench's path ends where it first reaches height 0, wherever the ball sits.
    for (int i = 0; i < trajectory.numSegments; ++i)
        if (trajectory.segments[static_cast<size_t>(i)].y <= 0.0f) {
            // The point that reaches height 0 is kept: heights of 0.4, 0.1 and -0.2 leave three
            // segments, so the line meets the ground.
            trajectory.numSegments = i + 1;
            break;
        }
    if (lineRenderer) trajectory.Draw(*lineRenderer);
    if (secondaryCamera && trajectory.numSegments > 0) {
        const Vector3 last = trajectory.segments[static_cast<size_t>(trajectory.numSegments - 1)];
        secondaryCamera->transform()->LookAt({last.x, start.y + jumpEndHeightOffset, last.z});
    }
}

void TestPutting::ToggleCameraUsed() {
    // A newer move replaces one still under way, so the two never pull the camera apart.
    cameraTransition_.Stop();
    cameraTransition_ = StartCoroutine(TransitionCameras());
}

engine::Routine TestPutting::TransitionCameras() {
    // Flipped before the camera check, so the flag changes even when there is no camera to move.
    useOtherCamera = !useOtherCamera;
    engine::Camera* main = engine::Camera::main();
    if (!main || !secondaryCamera) co_return;
    Vector3 target = main->transform()->localPosition();
    if (useOtherCamera && arcValue != 0.0f && specialCameraLocations && specialCameraLocations->childCount() > 0) {
        target = specialCameraLocations->GetChild(0)->localPosition();
        // The second camera starts from the main camera's place, so the view glides out instead of
        // jumping.
        secondaryCamera->transform()->SetLocalPosition(main->transform()->localPosition());
        secondaryCamera->SetEnabled(true);
    }
    // Positions are compared in local space, so cameras and locations line up only when their
    // parents share the same frame.
    while (secondaryCamera && Vector3::Distance(secondaryCamera->transform()->localPosition(), target) >= PuttingScript::SECONDARY_CAMERA_ARRIVED) {
        engine::Transform* t = secondaryCamera->transform();
        t->SetLocalPosition(Vector3::MoveTowards(t->localPosition(), target, engine::Time::deltaTime() * PuttingScript::SECONDARY_CAMERA_SPEED));
        co_await engine::WaitForSeconds{PuttingScript::SECONDARY_CAMERA_WAIT};
    }
    // On the way back the camera is switched off only after it has arrived.
    if (secondaryCamera && !useOtherCamera) secondaryCamera->SetEnabled(false);
}

void TestPutting::SetBlendMode(engine::GameObject* go, BlendMode mode) {
    SetMaterialsFaded(go, mode == BlendMode::Transparent, static_cast<float>(mode), FADED_ALPHA);
}

void TestPutting::CheckSeeThrough() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !bs) return;
    const Vector3 from = cam->transform()->position();
    const Vector3 to = bs->transform()->position() + Vector3{0.0f, 0.5f, 0.0f};
    // The ray ends at a point half a unit above the ball's centre, so objects farther behind it
    // are not collected.
    hits = engine::Physics::RaycastAll(from, to - from, Vector3::Distance(from, to), ~0);
    auto hitNow = [&](const engine::GameObject* go) {
        return std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& h) { return h.collider && h.collider->gameObject() == go; });
    };
    auto faded = [&](const engine::GameObject* go) {
        return std::any_of(seeThroughObjects.begin(), seeThroughObjects.end(), [&](auto& r) { return r.get() == go; });
    };
    if (!hits.empty() && hits.front().collider && !hits.front().collider->gameObject()->CompareTag("Ball"))
        for (auto& h : hits) {
            engine::GameObject* go = h.collider ? h.collider->gameObject() : nullptr;
            if (!go || !(go->CompareTag("Track") || go->CompareTag("Obstacle"))) continue;
            // An object already in the list is skipped, so it is faded and stored once however
            // often this runs.
            if (!go->GetComponent<engine::MeshRenderer>() || faded(go)) continue;
            SetBlendMode(go, BlendMode::Transparent);
            seeThroughObjects.emplace_back(go);
        }
    // Runs even when nothing was faded above, so objects the ray has left become opaque again.
    // Destroyed ones are dropped without touching their materials.
    std::erase_if(seeThroughObjects, [&](const engine::Ref<engine::GameObject>& r) {
        engine::GameObject* go = r.get();
        if (!go) return true;
        if (hitNow(go)) return false;
        SetBlendMode(go, BlendMode::Opaque);
        return true;
    });
}

}  // namespace game
