#pragma once
// The course-run runner on the scene object "Course": numbers the holes, takes the run in
// progress from the run record, credits a skipped front nine, restores the hole phase after a
// restart, sets up each hole, asks for a battle when the ball rests, scores a hole when its battle
// is won, drives golf-only and battles-only play and signals the end of the course. Also the
// presentation of a run: the fly-over preview, the look-at-hole move, the final-shot warning,
// the mulligan, the cup effect and the ball's course tint.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/HiddenInt.h"
#include "game/core/TypeOfPlay.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/Courses.h"
#include "game/courses/obstacles/ObstacleSaveData.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/HoleScript.h"
#include "game/golf/abilities/BallAbilityCourseView.h"
#include "game/golf/abilities/BallAbilityData.h"
#include "game/progression/DailyEvents.h"

namespace game {

class BallScript;
class BattleManager;
class ScorecardUIScript;

class CourseScript : public GolfCourseView, public BallAbilityCourseView {
public:
    static constexpr int HOLE_COUNT = 18;
    static constexpr int MISC_BONUS_COUNT = 4;
    static constexpr int LAST_HOLE_INDEX = HOLE_COUNT - 1;
    static constexpr int FRONT_NINE_LAST_INDEX = 8;
    /// Strokes over par at which one more shot reaches the stroke cap.
    static constexpr int FINAL_SHOT_OVER_PAR = 3;
    static constexpr float COURSE_END_MUSIC_FADE = 1.5f;
    static constexpr const char* NO_BATTLE_MANAGER_WARNING = "No BattleManager reference in inspector!";

    // Preview and camera-move tuning.
    /// Fly-over speed per three preview points, in units (and radians) per second.
    static constexpr float PREVIEW_SPEED_PER_THREE_POINTS = 5.0f;
    static constexpr float PREVIEW_ARRIVED_DISTANCE = 0.5f;
    static constexpr float PREVIEW_FADE_DISTANCE = 3.0f;
    static constexpr float FADE_TO_BLACK_STEP = 0.05f;
    static constexpr float FADE_TO_CLEAR_STEP = 0.1f;
    static constexpr float FADE_STEP_WAIT = 0.01f;
    static constexpr float LOOK_AT_HOLE_HEIGHT = 3.5f;
    static constexpr float LOOK_AT_HOLE_SPEED = 4.0f;
    static constexpr float LOOK_AT_HOLE_ARRIVED_SQR = 0.01f;
    static constexpr float FINAL_SHOT_WARNING_SECONDS = 2.5f;
    static constexpr float CUP_EFFECT_LIFT = 0.5f;

    // Run state (those marked stored go to the run records).
    float percentComplete = 0.0f;
    HiddenInt currentHole = 0;
    int parStatusHole = 1;
    int parStatus = 0;
    int currentParScore = 0;
    bool previewingHole = false;
    bool obstacleMoveCamera = false;
    std::vector<int> holeActivated;
    int activeCourse = 0;
    bool isHardcore = false;
    bool skipFrontNine = false;
    bool hasTakenShot = false;
    bool inited = false;
    bool firstHole = true;
    HiddenInt underParValue = 0;
    HiddenInt currentActualParValue = 0;
    std::vector<CourseTEMPSave> tempCourseData;
    DailyEvents dailyBonuses;
    bool hasUsedMulligan = false;
    std::vector<float> BallAbilityMiscBonuses = std::vector<float>(MISC_BONUS_COUNT, 0.0f);
    int useCourseList = 0;
    std::string courseName;
    /// Set by the golf-scene manager when it builds the course.
    std::vector<engine::Ref<HoleScript>> holes;
    int debugStartHole = -1;
    int holeAdjustment = 9;
    engine::Ref<engine::GameObject> frontNine;
    engine::Ref<engine::GameObject> backNine;
    Courses* courseScriptable = nullptr;
    bool timeCrunchActive = false;
    HoleObstacleSaveLoad currentHoleSaveLoadData;
    TypeOfPlay playerSessionType = TypeOfPlay::GOLF_AND_BATTLE;

    // Scene references.
    engine::Ref<engine::GameObject> continueUI;
    engine::Ref<engine::Text> holeUI;
    engine::Ref<engine::Text> parUI;
    engine::Ref<BallScript> bs;
    engine::Ref<engine::GameObject> winnerPanel;
    engine::Ref<engine::GameObject> lookAtHoleButton;
    engine::Ref<engine::GameObject> blockClickPanel;
    engine::Ref<ScorecardUIScript> scoreCardUI;
    engine::Ref<engine::Image> fadePanel;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<BattleManager> bm;
    engine::Ref<engine::ParticleSystem> inHolePS;
    engine::Ref<engine::ParticleSystem> inHoleUnderPS;
    engine::Ref<engine::ParticleSystem> inHoleOverPS;
    engine::Ref<engine::ParticleSystem> inHoleHoleInOnePS;
    engine::Ref<engine::GameObject> finalShotWarningText;
    engine::Ref<engine::GameObject> blockEveryInput;
    engine::Ref<engine::GameObject> MulliganButton;
    engine::Ref<engine::GameObject> finalShotConfirmationText;

    // Preview and camera moves.
    engine::Vector3 cameraNormal;
    engine::Vector3 holeCamPos;
    engine::Vector3 startMarker;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    int currentHoleIntroPos = 0;
    bool stopLookAtHole = false;
    bool lerpingCamera = false;
    engine::CoroutineHandle lookAtHoleRoutine;
    engine::CoroutineHandle fadeCoroutine;
    engine::CoroutineHandle moveCoroutine;

    // Run records.
    void LoadCourseTempData(const CourseTEMPData& data);
    CourseTEMPData SaveTempCourseData() const;
    CourseSave SaveCourseStuff() const;
    void LoadCourseStuff(const CourseSave& courseSave);

    void LoadHoleObstacles();
    void InitializeCourseScript();
    void SetNextHole();
    void UpdateComplete() override;
    int GetUnderPar() const override;
    float GetMiscBonus(MiscAlterationTypes type) const override;
    void IncreaseMiscBonus(int type, float amount);
    void ResetMiscBonuses();
    int GetNumberOfFrozenObstacles() const override;
    void SetPlayType(TypeOfPlay type) { playerSessionType = type; }
    TypeOfPlay GetPlayeSessionType() const { return playerSessionType; }
    bool GetBMBossFight() const;
    void DisableWarningTexts();
    void ToggleFrontBackNine();
    void SetHoleText();
    void ResetCourse();

    // Presentation.
    engine::CoroutineHandle MoveTowardsPoint();
    engine::CoroutineHandle FadeToBlack();
    engine::CoroutineHandle FadeToClear();
    engine::CoroutineHandle LerpToHole();
    engine::CoroutineHandle WarningShot();
    void SkipPreview();
    void LookAtHole();
    void WatchAdForMuligan();
    void UseMulligan();
    /// The mulligan is unused and the ball waits on the tee or for its next putt.
    bool MulliganOffered() const;
    void SetBallColors();
    /// Fly-over speed for a hole with `points` preview points.
    static float PreviewSpeed(size_t points) { return static_cast<float>(points) / 3.0f * PREVIEW_SPEED_PER_THREE_POINTS; }

    // Bus handlers.
    void PlayEnterHoleParticles(const EventPayload& payload);
    void UpdateHoleUI(const EventPayload& payload);
    void StartBattle(const EventPayload& payload);
    void DisableLerp(const EventPayload& payload);
    void SetUI(const EventPayload& payload);
    void UpdateScoreUI(const EventPayload& payload);

    // What the ball, the putt controller, the obstacles and the abilities read.
    int CurrentHole() const override { return currentHole; }
    bool TimeCrunchActive() const override { return timeCrunchActive; }
    bool IsHardcore() const override { return isHardcore; }
    bool IsJustGolf() const override { return playerSessionType == TypeOfPlay::JUST_GOLF; }
    int CurrentHolePar() const override;
    HoleScript* CurrentHoleScript() const override;
    void ShowFinalShotConfirmation() override;
    bool PreviewingHole() const override { return previewingHole; }
    bool ObstacleMoveCamera() const override { return obstacleMoveCamera; }
    void SetObstacleMoveCamera(bool moving) override { obstacleMoveCamera = moving; }
    void SetHasTakenShot() override { hasTakenShot = true; }
    bool LerpingCamera() const override { return lerpingCamera; }
    void StopLookAtHole() override { stopLookAtHole = true; }
    void ActivateLookAtHole() override;
    int HoleActivated(int i) const override;
    void SetHoleActivated(int i, int holes) override;
    engine::Bounds GetCurrentHoleBounds() const override;
    std::string AmbientParticleTemplate() const override { return courseScriptable ? courseScriptable->sceneParticleSystem : std::string(); }
    void SetTimeCrunchActive(bool active) override { timeCrunchActive = active; }
    void IncreaseMiscBonus(MiscAlterationTypes type, float amount) override { IncreaseMiscBonus(static_cast<int>(type), amount); }
    int DebugStartHole() const override { return debugStartHole; }

    /// `holePar` of hole `index` in the played hole list; 0 without course data.
    int HolePar(int index) const;
    /// Whether the handlers of the bus are registered.
    bool Listening() const { return listening_; }

    /// After the save manager's loads and the golf-scene manager's course build.
    int ExecutionOrder() const override { return 50; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void CreationStep();
    void RestoreHoleResults();
    void CreditFrontNine(bool addToRunSums);
    void RestoreByBallPhase();
    void BecameActive();
    void Listen(bool on);
    /// The golf interface as a restart leaves it: course-complete panel's parent shown, click
    /// blocker hidden, continue button as told, hole texts refreshed.
    void SharedSaveLoadSettings(bool continueShown);
    void ShowGolfInterfaceGroup();
    void ShowHoleReview(int score);
    void StartFlyOver();
    void StopLookAtHoleMove();
    /// Ball on the current hole's spawn, facing along it, at rest; a new hole also frees its
    /// body and takes the spot as the shot's start.
    void ResetBallToSpawn(bool clearMotion);
    /// A copy of `effect`'s object at `at`, removed after the plain cup effect's duration.
    void PlayCupEffect(engine::ParticleSystem* effect, engine::Vector3 at);
    /// Share of the course's holes that hold a score: 1 exactly once all of them do.
    float ScoredShare() const;
    HoleScript* Hole(int index) const;
    const CourseDetails* PlayedCourse() const;
    CourseDetails* PlayedCourseMutable() const;

    engine::Routine MoveTowardsPointRoutine();
    engine::Routine FadeToBlackRoutine();
    engine::Routine FadeToClearRoutine();
    engine::Routine LerpToHoleRoutine();
    engine::Routine WarningShotRoutine();
    engine::Routine JustBattleSequence();

    bool created_ = false;
    bool listening_ = false;
};

}  // namespace game
