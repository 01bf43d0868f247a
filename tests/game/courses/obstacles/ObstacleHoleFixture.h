#pragma once
// A course run on the real first course with its obstacles live: the runner is moved to the hole
// that holds the obstacle under test, the ball waits on that hole, and helpers find the obstacle
// and move the ball into its volumes.
#include <string>

#include "game/courses/obstacles/HoleObstacleManager.h"
#include "game/golf/HoleScript.h"
#include "tests/game/courses/CourseRunFixture.h"

namespace course_test {

class ObstacleHole : public CourseRun {
protected:
    /// Begins the run and makes `holeNumber` (one-based) the hole being played.
    void PlayOn(int holeNumber, Status phase = Status::PRE_SHOT, bool hardcore = false) {
        cs->isHardcore = hardcore;
        Begin(phase);
        cs->currentHole = holeNumber - 1;
        // As the runner sets a hole up: its nine shown, and only its track solid.
        cs->frontNine->SetActive(holeNumber <= 9);
        cs->backNine->SetActive(holeNumber > 9);
        for (int i = 0; i < 18; ++i) HoleAt(i)->SetTrackInteractability(i == holeNumber - 1);
        ball->golfStatusFlag = phase;
        if (phase == Status::MID_SHOT) InFlight();
    }

    /// The ball as a shot leaves it: in play, free to move, and not judged at rest meanwhile.
    void InFlight() {
        ball->golfStatusFlag = Status::MID_SHOT;
        ball->rb->SetConstraints(engine::RB_NONE);
        ball->rb->WakeUp();
        if (!rolling_) {
            rolling_ = GameObject::Create("Rolling");
            ball->AddBallStopPrevention(rolling_);
        }
    }

    /// The component T of the obstacle placed on `holeNumber` (normal list, or the hardcore one).
    template <class T> T* ObstacleOn(int holeNumber, bool hardcore = false) const {
        GameObject* container = HoleAt(holeNumber - 1)->gameObject()->parent()->parent();
        GameObject* holder = container->transform()->Find(hardcore ? "Hardcore Objects" : "Obstacles")->gameObject();
        return holder->GetComponentInChildren<T>(true);
    }

    /// Puts the ball at rest at `p` (its trigger contacts are reported at the next step).
    void PutBall(Vector3 p) {
        ball->transform()->SetPosition(p);
        ball->rb->SetVelocity({});
        ball->rb->SetAngularVelocity({});
    }

    bool HeldBy(GameObject* obj) const {
        for (const auto& o : ball->ObjectsPreventingStop)
            if (o.get() == obj) return true;
        return false;
    }

    /// A second build of the course's model, as a resumed run builds it: its hole's obstacle
    /// manager, before any of its obstacles has had its first frame.
    game::HoleObstacleManager* FreshHole(int holeNumber) {
        GameObject* again = game::CourseModelBuilder::Build(*game::CourseModelBuilder::FindModel(FIRST_COURSE), courseObj);
        return again->GetComponent<game::HoleReferenceHolderScript>()->holes.at(static_cast<size_t>(holeNumber - 1))->obstacleManager.get();
    }

    /// The current state of the obstacles on `holeNumber`, as the run record stores it.
    game::HoleObstacleSaveLoad SaveHole(int holeNumber) const {
        return HoleAt(holeNumber - 1)->obstacleManager->GetObstacleSaveData(holeNumber - 1, cs->isHardcore);
    }

    GameObject* rolling_ = nullptr;

    /// Frames until `seconds` of game time have passed at the current time scale.
    void StepGame(float seconds) { world().StepSeconds(seconds / engine::Time::timeScale()); }
};

}  // namespace course_test
