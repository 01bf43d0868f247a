// Setting up a hole, scoring it, and the battles-only sequence of a run.
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/BattleManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/Shown.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/progression/PlayerProgressData.h"
#include "game/golf/ScorecardUIScript.h"
#include "game/core/IsTutorial.h"
#include "game/settings/SettingsManager.h"

namespace game {

namespace {

/// The hole-preview setting; on when the scene has no settings.
bool HolePreviewSetting() {
    // The result is used as "play the fly-over": true from HidePreview() lets SetNextHole() start
    // it, whatever the method's name suggests.
    SettingsManager* settings = SettingsManager::Existing();
    return settings ? settings->HidePreview() : true;
}

}  // namespace

// While `inited` is false the call sets up the current hole without advancing, which is how a run
// opens on its first hole; later calls move to the next index first. Track interactability goes
// off before the index changes, because afterwards CurrentHoleScript() returns the new hole.
void CourseScript::SetNextHole() {
    if (HoleScript* hole = CurrentHoleScript()) hole->SetTrackInteractability(false);
    if (inited) {
        if (currentHole + 1 >= static_cast<int>(holes.size())) {
            // Past the last hole there is nothing to set up; the course-complete panel takes over.
            engine::Debug::LogWarning("Warning: no hole after hole " + std::to_string(currentHole + 1));
        } else {
            // The index moves before the par is added, so the par counted below belongs to the new
            // hole.
            currentHole = HiddenInt::Increment(currentHole, 1);
            if (bs) bs->isInHole = false;
            currentActualParValue = HiddenInt::Increment(currentActualParValue, CurrentHolePar());
        }
    }
    HoleScript* hole = CurrentHoleScript();
    if (hole) hole->SetTrackInteractability(true);
    if (bs && bs->golfStatusFlag == BallScript::GolfBallStatus::POST_HOLE_REVIEW)
        bs->golfStatusFlag = BallScript::GolfBallStatus::HOLE_PREVIEW;

    SetShown(continueUI, false);
    SetShown(blockClickPanel, false);
    ToggleFrontBackNine();
    if (bs) bs->shotCount = 0;
    SetShown(finalShotWarningText, false);
    if (scoreCardUI) scoreCardUI->gameObject()->SetActive(false);
    parStatusHole = 1;
    currentParScore += CurrentHolePar();
    StopLookAtHoleMove();

    ResetBallToSpawn(true);
    SetHoleText();
    if (bs) bs->finishedHole = false;

    // Without a tutorial, with preview points and with the setting on, the hole opens with the
    // fly-over, and the fade at its end hands the ball to the player. Otherwise the else branch
    // does that hand-over at once.
    if (!TutorialRunning() && hole && !hole->introPositions.empty() && HolePreviewSetting()) {
        StartFlyOver();
        // The payload tells the two states apart: "true" is sent as a preview starts, "false" when
        // there is none or when FadeToClearRoutine() has finished.
        EventManager::TriggerEvent(AllGameEvents::GOLF_PREVIEW_COMPLETE, "true");
        EventManager::TriggerEvent(AllGameEvents::GOLF_NEXT_HOLE);
        if (bs) bs->FreeYMovement();
    } else {
        previewingHole = false;
        if (bs) bs->golfStatusFlag = BallScript::GolfBallStatus::PRE_SHOT;
        SetShown(skipButton, false);
        EventManager::TriggerEvent(AllGameEvents::GOLF_PREVIEW_COMPLETE, "false");
        EventManager::TriggerEvent(AllGameEvents::GOLF_SET_PLAYER_POS);
        firstHole = false;
        EventManager::TriggerEvent(AllGameEvents::GOLF_NEXT_HOLE);
        if (bs) bs->FreeYMovement();
    }
}

// Both velocities are zeroed whatever `clearMotion` says. The flag adds the new-hole work:
// constraints lifted, collider enabled and the shot's start recorded. UseMulligan() passes false
// and skips those.
void CourseScript::ResetBallToSpawn(bool clearMotion) {
    HoleScript* hole = CurrentHoleScript();
    if (!bs || !hole || !hole->ballSpawn) return;
    engine::Rigidbody* rb = bs->rb ? bs->rb.get() : bs->GetComponent<engine::Rigidbody>();
    if (clearMotion) {
        if (rb) rb->SetConstraints(engine::RB_NONE);
        if (auto* collider = bs->GetComponent<engine::Collider>()) collider->SetEnabled(true);
    }
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
    const engine::Vector3 spawn = hole->ballSpawn->position();
    const engine::Quaternion facing = engine::Quaternion::LookRotation(hole->ballSpawn->forward());
    bs->transform()->SetPositionAndRotation(spawn, facing);
    if (rb) {
        // The body gets the same pose as the transform, so physics and scene agree on where the
        // ball is.
        rb->SetPosition(spawn);
        rb->SetRotation(facing);
    }
    // Runs after the move, so the recorded start is the spawn and not the last resting place.
    if (clearMotion) bs->SetStartingPosition();
}

void CourseScript::UpdateComplete() {
    HoleScript* hole = CurrentHoleScript();
    if (!hole || !bs) {
        engine::Debug::LogError("Error: a hole was scored with no hole or ball");
        return;
    }
    const int score = bs->shotCount;
    // Stored before the hole-trick check below, which reads the current hole's score back.
    hole->actualScore = score;
    const bool tutorial = TutorialRunning();
    if (tutorial) {
        percentComplete = 1.0f;
        EventManager::TriggerEvent(AllGameEvents::GOLF_FINISH_COURSE);
    }
    hole->completed = true;
    // For each ability, `holeActivated` goes up by one on a hole where it was not active. The
    // active flag is then cleared for the next hole, and both lists grow on demand to match the
    // ability count.
    for (size_t i = 0; i < bs->ballAbility.size(); ++i) {
        if (holeActivated.size() <= i) holeActivated.resize(i + 1, 0);
        if (bs->abilityActiveHole.size() <= i) bs->abilityActiveHole.resize(i + 1, false);
        if (!bs->abilityActiveHole[i]) ++holeActivated[i];
        bs->abilityActiveHole[i] = false;
    }
    if (!tutorial) {
        if (CourseDetails* played = PlayedCourseMutable()) played->totalScore += score;
        hole->holeParStatusFlag = parStatusHole;
        PlayerProgressData* progress = PlayerProgressData::Instance();
        if (playerSessionType != TypeOfPlay::JUST_BATTLE)
            progress->UpdateIndividualValue(PlayerProgressDataTypes::COMPLETED_HOLES, 1, true);
        if (parStatusHole == 1) progress->UpdateIndividualValue(PlayerProgressDataTypes::COMPLETED_HOLES_UNDER_PAR, 1, true);
        if (score <= 1) progress->UpdateIndividualValue(PlayerProgressDataTypes::HOLE_IN_ONES, 1, true);
        // Needs three holes in a row, each scored 1. With `currentHole` at 4 it checks indexes 2,
        // 3 and 4; below index 2 there are not enough holes behind.
        if (currentHole >= 2) {
            bool trick = true;
            for (int i = currentHole - 2; i <= currentHole; ++i)
                trick = trick && Hole(i) && Hole(i)->actualScore == 1;
            if (trick) AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::HOLE_TRICK, 0);
        }
    }
    // Clamped at zero: 36 against 33 gives 3, while 33 against 36 gives 0 and not -3.
    underParValue = std::max(0, currentActualParValue - currentParScore);
    if (percentComplete < 1.0f) percentComplete += 1.0f / static_cast<float>(HOLE_COUNT);
    if (currentHole + 1 == static_cast<int>(holes.size())) {
        // Set outright, since adding 1/18 repeatedly in floating point need not land on exactly 1.
        percentComplete = 1.0f;
        EventManager::TriggerEvent(AllGameEvents::GOLF_FINISH_COURSE);
    }
    // With combat on the review shows once the runner is back from the hole battle.
    if (!bs->combatEnabled || bs->abilityCombatDisable) ShowHoleReview(score);
}

// Each run of this coroutine prepares one battle. On a par 3 opening the run, the first call
// starts a battle at shot count 0, the second at 1, and the third reaches 2, sees 2 + 1 >= 3,
// marks the boss fight and starts it at 3. The call after that win takes the branch below and
// moves on.
engine::Routine CourseScript::JustBattleSequence() {
    SetShown(blockClickPanel, true);
    SetShown(blockEveryInput, true);
    if (bs) bs->golfStatusFlag = BallScript::GolfBallStatus::PRE_SHOT;
    co_await engine::NextFrame{};

    if (bm && bm->isBossFight && inited) {
        // The hole battle was won and the battle scored the hole.
        bm->isBossFight = false;
        if (HoleScript* hole = CurrentHoleScript()) hole->holeParStatusFlag = 2;
        // Index 17 is the last hole, so 17 + 1 > 17 ends the run; index 16 still goes on to the
        // next hole.
        if (currentHole + 1 > LAST_HOLE_INDEX) {
            EventManager::TriggerEvent(AllGameEvents::GOLF_FINISH_COURSE);
            EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
            ResetCourse();
        } else {
            // `inited` is true in this branch, so this call advances the hole. The transition sent
            // after it starts the new hole's first battle, with the shot count at 0.
            SetNextHole();
            if (bs) bs->shotCount = 0;
            EventManager::TriggerEvent(AllGameEvents::GAME_TRANSITION);
            inited = true;
        }
        co_return;
    }
    if (currentHole <= LAST_HOLE_INDEX && bs) {
        if (inited) {
            bs->shotCount = HiddenInt::Increment(bs->shotCount, 1);
            // At or past the par's last battle (a par-1 hole would never reach "equal").
            if (bs->shotCount + 1 >= CurrentHolePar()) {
                if (bm) bm->isBossFight = true;
                bs->shotCount = HiddenInt::Increment(bs->shotCount, 1);
            }
        }
        EventManager::TriggerEvent(AllGameEvents::GAME_TRANSITION);
    }
    // With the status at 2, UpdateComplete() does not count the hole as under par, which it does
    // for status 1.
    parStatusHole = 2;
    inited = true;
}

}  // namespace game
