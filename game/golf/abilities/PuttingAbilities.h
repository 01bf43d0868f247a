#pragma once
// The putt controller's side of the ball abilities during a hole: readiness by shots or holes,
// choosing and confirming one, turning the run's loadout into its parameter list, what each of
// the eight abilities does at use, at the shot, while the ball moves, at rest and at the cup, the
// timed countdown, the tee-off bobbing and the gravity well. It sits beside the PuttingScript,
// whose counters and flags it shares, and follows the putt through the bus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/golf/abilities/BallAbilitySerializeData.h"

namespace game {

class BallAbilityManager;
class BallAbilityCourseView;
class BallScript;
class ObstacleTriggerCallback;
class PuttingScript;

class PuttingAbilities : public engine::Component {
public:
    using TimedAbilityCallback = std::function<void()>;

    enum class Moment { ON_SHOT = 0, AFTER_STOP = 1, AFTER_HOLE = 2 };

    // Tuning.
    static constexpr int BALL_LAYER = 8;
    static constexpr int GHOST_LAYER_A = 9;
    static constexpr int GHOST_LAYER_B = 15;
    static constexpr float DEFAULT_SMASH_FACTOR = 2.0f;
    static constexpr float DEFAULT_GHOST_SECONDS = 4.0f;
    static constexpr float DEFAULT_FLOAT_SECONDS = 2.0f;
    static constexpr float DEFAULT_CRUNCH_SECONDS = 4.0f;
    static constexpr float DEFAULT_BILLIARDS_SECONDS = 4.0f;
    static constexpr float DEFAULT_TEE_HEIGHT = 3.0f;
    static constexpr float TEE_BASE_SECONDS = 3.0f;
    static constexpr float TEE_MARKER_STEP = 0.5f;
    static constexpr float MAX_GHOST_REWARD_OBSTACLES = 8.0f;
    static constexpr int MAX_FROZEN_OBSTACLES = 10;
    static constexpr float FLOAT_CAMERA_HEIGHT = 10.0f;
    static constexpr float FLOAT_END_DRAG = 1.0f;
    static constexpr float BLACK_HOLE_PULL = 20.0f;
    static constexpr float BLACK_HOLE_DISTANCE_FACTOR = 0.5f;
    static constexpr float DEBUFF_FACTOR = 2.0f;
    static constexpr float AILMENT_PERCENT = -100.0f;
    static constexpr int PARAMETER_COUNT = 3;

    // Texts.
    static constexpr const char* ANGLE_TEXT = "Current Angle: ";
    static constexpr const char* DEGREE_SIGN = "º";
    static constexpr const char* SMASH_PROMPT = "Press the screen to slow ball by: ";
    static constexpr const char* FLOAT_PROMPT = "Press the screen to drop the ball";
    static constexpr const char* COUNTDOWN_TEXT = "Ability disabling in: ";
    static constexpr const char* COUNTDOWN_TAIL = " seconds or when ball stops";

    engine::Ref<PuttingScript> putt;
    engine::Ref<BallAbilityManager> abilityBar;
    std::vector<float> highArcValues{1.5f, 2.7f, 0.3f, 1.0f};
    std::vector<std::string> highArcStrings{"60", "80", "30", "45"};
    int jumpPuttAngleIndex = 0;
    /// p: the used ability's parameters (upgrades by option position, -1 absent), saved with the putt.
    std::vector<float> ballAbilityActiveData;
    engine::CoroutineHandle timeAbilityTimer;
    engine::CoroutineHandle TeeOffCoroutine;
    engine::CoroutineHandle blackHoleCoroutine;
    std::vector<engine::Ref<engine::GameObject>> TeeOffMarkerObjects;
    engine::Ref<engine::GameObject> ConfirmationBallAbilityWindow;
    engine::Ref<engine::GameObject> JumpPuttPlusToggleCamera;
    std::vector<engine::Ref<engine::Graphic>> GolfButtons;
    engine::Ref<engine::Text> jumpPuttAngle;
    engine::Ref<engine::Text> genericPressPrompt;
    engine::Ref<engine::Button> genericButtonPress;
    engine::Ref<engine::Text> timeRemainingForAbility;
    engine::Ref<ObstacleTriggerCallback> obstacleTriggerChecker;

    void ActivateAbility(int chosenAbility);
    void CancelBallAbilityUse();
    void UseBallAbilityButton();
    void InitialUseOfAbility();
    void UseBallAbility();
    void SetBallAbility(int setIndex);
    void UpdateAllAbilityUI();
    void ResetBallStateAfterBallAbility(int callEvent);
    void JumpPuttAngleChangeCallback();
    void IncrementObstaclesPassedThrough(bool isSand);
    void IncreaseBilliardHitCallback();
    void ActivateBlackHole(const EventPayload& emptyEvent);
    void DisableBlackhole();
    void FloatPuttStopCallback();
    void SmashPuttGradualStopCallback();
    void StartTimedCallback(float timeRemaining, TimedAbilityCallback callback);
    void CleanupTimedCallback();

    /// The equipped ability put in use by a confirmation or a reload; -1 none.
    int AbilityInUse() const { return inUse_; }
    /// The confirmed selection is the float putt and it still has time: the orbit looks straight down.
    bool FloatPuttRunning() const;
    /// After the putt controller's first frame, so its counters exist.
    int ExecutionOrder() const override { return 110; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Bus.
    void OnShot(const EventPayload&);
    void OnRest(const EventPayload&);
    void OnCup(const EventPayload&);
    void OnSetUI(const EventPayload&);
    void Subscribe(bool on);

    // Alterations.
    void ApplyBattleAlteration(const BallAlterationSerializedData& slot);
    void ApplyMiscAlteration(const BallAlterationSerializedData& slot);
    void LowerStrokes(int by);
    void SendBattleEffect(BallAbility::EnhancedAbilityType eat, float healInfo);

    // The eight abilities (by moment).
    void UseStep(BallAbility::Abilities type);
    void ShotStep(BallAbility::Abilities type);
    void RestStep(BallAbility::Abilities type);
    void CupStep(BallAbility::Abilities type);
    void UseJumpPutt();
    void JumpPuttShot();
    void UseSmashPutt();
    void SmashPuttEnd();
    void UseGhostPutt();
    void GhostPuttDisableCallback();
    void GhostPuttRest();
    void UseFloatPutt();
    void FloatPuttStart();
    void FloatPuttDisableCallback();
    void UseTimeCrunch();
    void StopTimeCrunch();
    void TimeCrunchRest();
    void UseBilliards();
    void StopBilliards();
    void BilliardsRest();
    void UseCleansePutt();
    void UseTeeOff();
    void StopTeeOff();
    engine::Routine TeeOffMovement(float height, float duration, bool markers);
    engine::Routine GenericTimedAbility();
    engine::Routine BlackholeTimed();

    // Helpers.
    /// The selected ability may be put in use now.
    bool CanConfirm() const;
    BallScript* Ball() const;
    BallAbilityCourseView* CourseHooks() const;
    BallAbility* AbilityAt(int i) const;
    bool Moving() const;
    float P(size_t i) const { return i < ballAbilityActiveData.size() ? ballAbilityActiveData[i] : -1.0f; }
    void SetP(size_t i, float v);
    void AppendCounterWhenThree();
    /// p0 < 0 takes the default; false when p0 is 0 (used up) and the use step stops.
    bool DurationGuard(float defaultSeconds);
    void ShowTapButton(bool shown);
    void SetTapAction(std::function<void()> action, const std::string& prompt);
    void SetProbe(bool on);
    void SetGhostLayers(bool passThrough);
    void SetGolfButtonsTouchable(bool touchable);
    void SetSliderMax(float max);
    float SliderMax() const;
    float OriginalMax() const;
    void ShowAngle();

    int inUse_ = -1;
    bool tapAtShot_ = false;
    TimedAbilityCallback timedCallback_;
};

}  // namespace game
