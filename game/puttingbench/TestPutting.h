#pragma once
// The putting test bench's putt controller: the live aim, shot and orbit, with its own fixed
// ball abilities bound to controls (each with an `enhanced` flag) in place of loadouts, a stroke
// gamble, and a rest that always re-arms the shot. The aim arrows, the jump camera and the
// trajectory line work as in the real putt.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "game/core/EventManager.h"
#include "game/core/HiddenInt.h"
#include "game/golf/TrajectoryPreview.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/progression/BuffDebuffInfo.h"
#include "game/puttingbench/TestBall.h"

namespace game {

class BallAbilityManager;
class CameraJoystickScript;

class TestPutting : public engine::Component {
public:
    enum class BlendMode : int { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    static constexpr const char* RANDOM_KEY = "TestPutting";
    static constexpr float LOW_BAND = 0.33f;
    static constexpr float MED_BAND = 0.66f;
    static constexpr float FLOAT_DRAG = 1.25f;
    static constexpr float NORMAL_DRAG = 1.0f;
    static constexpr float LIGHT_PUTT_HELP_SECONDS = 4.0f;
    static constexpr int ENHANCED_MIN_GAMBLE = -2;
    static constexpr int MAX_GAMBLE = 1;
    static constexpr float AUTO_CAMERA_RATE = 50.0f;
    static constexpr float FADED_ALPHA = 0.2f;

    // What the bench shares with the live controller.
    float forceMod = 0.0f;
    float rotateSpeed = 30.0f;
    float playerHeight = 4.0f;
    float playerDistance = 5.0f;
    int lastIndexSelected = -1;
    bool shouldShowCaddieUI = true;
    float jumpEndHeightOffset = 1.0f;
    int maxIterations = 10000;
    int maxSegmentCount = 1000;
    int segmentStepModulo = 1;
    bool canShoot = false;
    bool canGolf = false;
    bool showUI = false;
    bool wasClose = false;
    bool useOtherCamera = false;
    float originalMaxPower = 0.0f;
    float arcValue = 0.0f;
    std::vector<HiddenInt> shotAbilityCounter;
    engine::Ref<TestBall> bs;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Slider> powerSlider;
    engine::Ref<engine::GameObject> powerSliderPanel;
    engine::Ref<CameraJoystickScript> js;
    engine::Ref<BallAbilityManager> abilityBar;
    engine::Ref<engine::GameObject> BallAbilityUI;
    engine::Ref<engine::GameObject> ConfirmationBallAbilityWindow;
    // The jump camera, the trajectory line, the aim colour and the see-through fading.
    engine::Ref<engine::Camera> secondaryCamera;
    engine::Ref<engine::Transform> specialCameraLocations;
    std::shared_ptr<engine::Material> aimVisualMat;
    engine::Ref<engine::LineRenderer> lineRenderer;
    TrajectoryPreview trajectory;
    std::vector<engine::RaycastHit> hits;
    std::vector<engine::Ref<engine::GameObject>> seeThroughObjects;

    // Its own.
    bool enhancedFloatPutt = false;
    engine::Ref<engine::GameObject> enhancedFloatPuttUI;
    BuffDebuffInfo buffDebuffInfo;
    float healInfo = 0.0f;
    BallAbility::EnhancedAbilityType eat = BallAbility::EnhancedAbilityType::BUFF;
    bool sendDataOnStop = false;
    engine::Vector3 camPos;
    bool doFloat = false;
    bool parGamble = false;
    float savedAntiGravTime = 0.0f;
    float antiGravTime = 3.0f;
    float highArcValue = 0.5f;
    float smashValue = 2.0f;
    float lightValue = 0.5f;
    float teleRangeMin = 0.5f;
    float teleRangeMax = 1.5f;
    int parDownValue = 2;
    int parDownPlusValue = 4;
    int minParGambleValue = -1;
    bool enhancedLightPutt = false;
    engine::CoroutineHandle lightPuttCoroutine;
    engine::CoroutineHandle floatTimer;
    engine::Vector3 hitPos;

    // The bound abilities.
    void JumpPutt(bool enhanced);
    void SmashPutt(bool enhanced);
    void LightPutt(bool enhanced);
    void GhostlyPutt(bool enhanced);
    void FloatingPutt(bool enhanced);
    void TelePutt(bool enhanced);
    void ParDown(bool enhanced);
    void ParDownPlus(bool enhanced);
    void ParGamble(bool enhanced);
    void StealthPutt(bool enhanced);
    void HardStopFloat();
    void ToggleCameraUsed();
    void TimeLightPuttHelp();
    /// Fades what stands between the camera and the ball; restores what no longer does.
    void CheckSeeThrough();

    void ActivateAbility(int chosenAbility);
    void CancelBallAbilityUse();
    void UseBallAbilityButton();
    void UseBallAbility();
    void SetBallAbility(int setIndex);
    void UpdateAllAbilityUI();
    void Shoot();
    void NoCaddiesOnTeam(bool caddies);
    void ToggleJoystick(const EventPayload&);
    void ResetShoot();

    // Bus handlers.
    void ApplyStop(const EventPayload&);
    void SetUI(const EventPayload&);
    void SetPlayerPos(const EventPayload&);
    void ToggleAlwaysRenderOn(const EventPayload&) {}
    void ToggleAlwaysRenderOff(const EventPayload&) {}
    void ToggleTransition(const EventPayload&);
    void SetOutOfBoundsCamera(const EventPayload&);

    /// After the ball, so the first frame sees the ball restored.
    int ExecutionOrder() const override { return 100; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Subscribe(bool on);
    void ShotFollowUp(float v);
    void RemoveStrokes(int strokes);
    void EndFloat();
    engine::Routine FloatingPuttTimer();
    engine::Routine LightPuttHelp();
    void Rotate();
    void PlacePlayer();
    engine::Routine TransitionCameras();
    void UpdatePowerDisplay();
    void ShowTrajectory();
    void AimAlongCamera();
    engine::GameObject* FirstArrow() const;
    engine::Routine ArrowBlink();
    static void SetBlendMode(engine::GameObject* go, BlendMode mode);
    engine::CoroutineHandle cameraTransition_;
    engine::Vector3 AimForward() const;
    static void SetGhostLayers(bool passThrough);
};

}  // namespace game
