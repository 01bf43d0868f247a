// The ball coming to rest: the arming delay, the rest tests, the lift out of walls, the rest
// report and the par + 4 mercy rule.
#include <cmath>
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/IsTutorial.h"
#include "game/golf/BallScript.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/HoleScript.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

using engine::Vector3;

void BallScript::ToggleAttemptStop(const EventPayload& /*jsonPassed*/) {
    if (ballTrail && !ballTrail->activeSelf()) ballTrail->SetActive(true);
    StartCoroutine(StopBallDelay());
}

engine::Routine BallScript::StopBallDelay() {
    // Right after the shot the ball may still be almost motionless; without this wait it could be
    // judged at rest before it gets going.
    co_await engine::WaitForSeconds{STOP_ARM_DELAY};
    tryToStop = true;
}

engine::Routine BallScript::TestBallStop() {
    co_await engine::WaitForSeconds{STOP_TEST_DELAY};
    // Everything is checked again because the ball may have been hit, held or already stopped
    // during the wait. The limit is stricter than the one that started the test: 0.05 squared,
    // about 0.22 units per second.
    if (vel.sqrMagnitude() > STOP_SQR_SPEED || !tryToStop || StopPrevented()) co_return;
    // This exact drag value marks a floating ball. It gets gravity and normal drag back instead of
    // stopping, and since tryToStop stays set, a later test can finish the job.
    if (rb && rb->drag() == FLOAT_MARKER_DRAG) {
        rb->SetUseGravity(true);
        rb->SetDrag(CONTACT_DRAG);
        co_return;
    }
    StopBallStuff();
}

void BallScript::LiftOutOfWalls() {
    const int mask = (1 << CourseLayers::NameToLayer("Barrier")) | (1 << CourseLayers::NameToLayer("Obstacle"));
    Vector3 candidate = transform()->position();
    // The first query is smaller than the ball, so merely touching a wall from the side does not
    // lift it.
    float radius = LIFT_FIRST_QUERY_RADIUS;
    // Bounded: each pass puts the ball just above the top of what it sits in, so a stack of
    // colliders cannot keep it rising for ever.
    for (int pass = 0; pass < MAX_LIFT_PASSES; ++pass) {
        auto hits = engine::Physics::OverlapSphere(candidate, radius, mask, engine::QueryTriggerInteraction::Ignore);
        if (hits.empty()) break;
        const float top = hits.front()->bounds().max().y + BALL_RADIUS;
        // If the collider's top is at 2.0, the centre goes to 2.17. The second term guarantees a
        // rise of at least 0.017 per pass, even when the top is lower than the ball.
        candidate.y = std::fmax(top, candidate.y + BALL_RADIUS * 0.1f);
        radius = BALL_RADIUS;
    }
    if (candidate.y != transform()->position().y) {
        transform()->SetPosition(candidate);
        if (rb) rb->SetPosition(candidate);
    }
}

void BallScript::StopBallStuff() {
    LiftOutOfWalls();
    ZeroOutVelocity();
    SetTrailShown(false);

    // A holed ball takes this branch even at the stroke cap, so the mercy rule applies only to
    // balls still outside the cup.
    if (isInHole || shotCount < MaxShotCount()) {
        // Straight-line distance from the last resting place, cut to whole units. It must be taken
        // before SetStartingPosition overwrites previousPosition.
        const float rolled = Vector3::Distance(previousPosition, transform()->position());
        PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::GOLFING_DISTANCE,
                                                              static_cast<int64_t>(rolled), true);
        SetStartingPosition();
        // Listeners run before golfStatusFlag changes and before the ball is frozen.
        EventManager::TriggerEvent(AllGameEvents::GOLF_BALL_STOP);
        if (golfStatusFlag != GolfBallStatus::POST_SHOT_BOSS && !JustGolf())
            golfStatusFlag = GolfBallStatus::POST_SHOT_BATTLE;
        if (rb) rb->SetConstraints(engine::RB_FREEZE_ALL);
    } else {
        if (!TutorialRunning())
            AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::MERCY_RULE, 0);
        EventManager::TriggerEvent(AllGameEvents::MAX_SHOT_COUNT);
        if (HoleScript* hole = course ? course->CurrentHoleScript() : nullptr) {
            const Vector3 drop = hole->transform()->position() + Vector3{0.0f, MERCY_DROP_HEIGHT, 0.0f};
            transform()->SetPosition(drop);
            if (rb) {
                rb->SetPosition(drop);
                // Constraints are lifted so the ball can fall from above the hole.
                rb->SetConstraints(engine::RB_NONE);
            }
        } else {
            engine::Debug::LogError("Mercy rule without a hole to drop the ball into");
        }
        if (course) course->ShowFinalShotConfirmation();
    }

    // Ends any rest tests still waiting; the next shot arms stopping again.
    tryToStop = false;
    jumping = false;
    floating = false;
    if (auto* cam = engine::Camera::main()) cam->fieldOfView = NORMAL_FOV;
    EndSlowMotion();
    // Stops a zoom-in still running, which would otherwise narrow the view just restored.
    StartZoom(false);

    if (collisionCount <= 0) pos = lastValidPos;
    else abilityCombatDisable = false;
}

}  // namespace game
