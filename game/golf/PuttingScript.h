#pragma once
// The putt controller: the power slider and aim arrows, the shot, the stroke, re-arming after a
// rest, a battle or a new hole, the resume by the ball's phase, and the putt camera's orbit and
// automatic follow.
#include <memory>
#include <optional>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "game/audio/SoundEffectID.h"
#include "game/core/EventManager.h"
#include "game/core/HiddenInt.h"
#include "game/golf/GolfSave.h"
#include "game/golf/TrajectoryPreview.h"

namespace game {

class BallAbilityManager;
class BallScript;
class CameraJoystickScript;
class GolfCourseView;

class PuttingScript : public engine::Component {
public:
    // Tuning.
    static constexpr float MIN_SHOT_VALUE = 0.11f;
    static constexpr float SHOT_FORCE_SCALE = 0.5f;
    static constexpr float ARROW_FACTOR = 0.2f;
    static constexpr float ARROW_FACTOR_AT_16 = 0.1f;
    static constexpr float DOUBLED_MAX = 16.0f;
    static constexpr float COLOUR_YELLOW_AT = 4.0f;
    static constexpr float COLOUR_STEP = 0.25f;
    static constexpr float PITCH_LOW = 10.0f;
    static constexpr float PITCH_HIGH = 70.0f;
    static constexpr float PITCH_TURN_LOW = 9.0f;
    static constexpr float PITCH_TURN_HIGH_WINDOW = 71.0f;
    static constexpr float PITCH_WRAP = 270.0f;
    static constexpr float FOLLOW_NEAR_CUP_RATE = -75.0f;
    static constexpr float FOLLOW_PATH_RATE = 50.0f;
    static constexpr float ALWAYS_AIM_LOOK_DISTANCE = 5.0f;
    static constexpr float ARROW_BLINK_DELAY = 0.1f;
    static constexpr float JUMP_FLAG_DELAY = 1.0f;

    // What the always-aim, smart-camera and orbit rules read of the settings.
    struct CameraSettings {
        bool showAlwaysAim = true;
        bool smartCamera = true;
        bool invertX = true;
        bool invertY = true;
        float cameraSens = 1.0f;
    };

    bool canShoot = false;
    bool canGolf = false;
    bool showUI = false;
    bool wasClose = false;
    float forceMod = 0.0f;
    float rotateSpeed = 30.0f;
    float playerHeight = 4.0f;
    float playerDistance = 5.0f;
    engine::Ref<engine::Camera> secondaryCamera;
    engine::Ref<BallScript> bs;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Slider> powerSlider;
    engine::Ref<engine::GameObject> powerSliderPanel;
    engine::Ref<CameraJoystickScript> js;
    engine::Ref<engine::GameObject> rh;
    std::shared_ptr<engine::Material> aimVisualMat;
    engine::Ref<GolfCourseView> cs;
    engine::Ref<BallAbilityManager> bam;
    engine::Ref<engine::GameObject> SettingButton;
    engine::Ref<engine::GameObject> CameraPanObj;
    engine::Ref<engine::GameObject> BallAbilityUI;
    bool displayPromptButton = false;
    int blackHoleState = 0;
    float blackHoleDurationRemaining = 0.0f;
    bool inited = false;
    bool useOtherCamera = false;
    std::vector<HiddenInt> shotAbilityCounter;
    bool shouldShowCaddieUI = true;
    float originalMaxPower = 0.0f;
    float arcValue = 0.0f;
    int lastIndexSelected = -1;
    // The golf cameras and the aim display.
    engine::Ref<engine::Transform> specialCameraLocations;
    int doNotMakeTransparent = 0;
    std::vector<engine::RaycastHit> hits;
    std::vector<engine::Ref<engine::GameObject>> seeThroughObjects;
    float jumpEndHeightOffset = 1.0f;
    engine::Ref<engine::LineRenderer> lineRenderer;
    TrajectoryPreview trajectory;
    int jumpPuttCamera = 0;
    /// Where the course's ambient particle effect is placed.
    engine::Ref<engine::Transform> PSSpawnPoint;

    static constexpr float FADED_ALPHA = 0.2f;
    static constexpr float SECONDARY_CAMERA_SPEED = 6.5f;
    static constexpr float SECONDARY_CAMERA_ARRIVED = 0.1f;
    static constexpr float SECONDARY_CAMERA_WAIT = 0.01f;
    static constexpr float JUMP_VIEW_MIN_POWER = 2.0f;
    static constexpr float JUMP_SIDE_VIEW_HEIGHT = 5.0f;
    static constexpr float TRAJECTORY_FORCE_SCALE = 0.02f;

    // The power display's rules, by slider value v and slider maximum m.
    static float ArrowFactor(float m) { return m == DOUBLED_MAX ? ARROW_FACTOR_AT_16 : ARROW_FACTOR; }
    /// Arrows shown by the power (before capping by the arrows the ball has); 0 at or below 0.11.
    static int ArrowCount(float v, float m);
    /// Field of view of the last shown arrow.
    static float LastArrowFov(float v, float m);
    static engine::Color ArrowColor(float v);
    static SoundEffectID ShotSound(float v, float m);
    /// The pitch the camera is held at, when p needs holding; none inside the window.
    static std::optional<float> PitchCorrection(float p);
    /// Whether a drag of dirY may turn the camera's pitch p.
    static bool PitchTurnAllowed(float dirY, float p, bool invertY);

    void InitializePuttScript();
    /// The controller's part of the golf save.
    PuttSave SavePuttStuff() const;
    void LoadPuttStuff(const PuttSave& puttSave);
    void NoCaddiesOnTeam(bool caddies);
    void Shoot();
    void UpdatePowerDisplay();

    // Bus handlers.
    void ApplyStop(const EventPayload&);
    void SetUI(const EventPayload&);
    void SetPlayerPos(const EventPayload&);
    void ToggleAlwaysRenderOn(const EventPayload&);
    void ToggleAlwaysRenderOff(const EventPayload&);
    void ToggleTransition(const EventPayload&);
    void SetOutOfBoundsCamera(const EventPayload&);
    void ToggleJoystick(const EventPayload&);

    void ResetShoot();
    void ToggleCameraUsed();
    void ToggleJumpPuttCamera() { jumpPuttCamera = (jumpPuttCamera + 1) % 3; }
    /// Fades what stands between the camera and the ball; restores what no longer does.
    void CheckSeeThrough();
    /// The force a shot would get now.
    engine::Vector3 ShotForce() const;
    CameraSettings Settings() const;
    /// After the ball, so the first frame sees the ball restored.
    int ExecutionOrder() const override { return 100; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void FirstFrame();
    engine::Routine TransitionCameras();
    void PlaceSecondaryCamera();
    static void SetFaded(engine::GameObject* go, bool faded);
    void ShotBallExtras();
    void PlacePlayer();
    void CameraLookAtBall(engine::Vector3 target);
    void QuietPlacement();
    void Rotate();
    void FixCamera(engine::Transform* cam, engine::Vector3 pivot);
    void LookTowardsShoot();
    void RefreshReadiness(bool holeCounted);
    engine::Routine TutorialArrowReset();
    engine::Routine BallJumpDelay();
    engine::GameObject* FirstArrow() const;
    void Subscribe(bool on);
};

}  // namespace game
