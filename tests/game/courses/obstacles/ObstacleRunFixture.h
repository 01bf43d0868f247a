#pragma once
// A course run on a real course with its obstacles live, the health canvas in the scene and the
// run started on the hole that holds the obstacle under test.
#include <functional>
#include <string>
#include <vector>

#include "game/courses/obstacles/HoleObstacleManager.h"
#include "game/courses/obstacles/ObstaclePlacement.h"
#include "game/scenes/CannonBarBuilder.h"
#include "game/scenes/HealthCanvasBuilder.h"
#include "tests/game/courses/CourseRunFixture.h"

namespace obstacle_test {

using engine::GameObject;
using engine::Vector3;
using Status = game::BallScript::GolfBallStatus;
using golf_test::EventLog;

class ObstacleRun : public course_test::CourseRun {
protected:
    void BeforeCourse() override {
        game::health_canvas::Build(nullptr);
        game::cannon_bar::Build(nullptr);
    }

    /// The hole container of zero-based hole i.
    GameObject* Container(int i) const { return HoleAt(i)->gameObject()->parent()->parent(); }

    /// The first normal placement of T on the course; `hole` is set to its zero-based hole.
    template <class T> T* Find(int& hole) const {
        for (int i = 0; i < 18; ++i)
            for (T* o : Container(i)->GetComponentsInChildren<T>(true)) {
                auto* placement = o->gameObject()->template GetComponentInParent<game::ObstaclePlacement>(true);
                if (placement && !placement->hardcore) {
                    hole = i;
                    return o;
                }
            }
        return nullptr;
    }

    /// Starts the run on the hole of the first T, the holes before it played at par, the ball on
    /// its tee in `phase`; a hardcore run when `hardcore`. `beforeStart` runs once the run is set up
    /// and before the obstacles' start step, where the game restores a saved run.
    template <class T> T* StartOnHoleOf(Status phase = Status::PRE_SHOT, bool hardcore = false, const std::function<void()>& beforeStart = nullptr) {
        T* o = Find<T>(hole);
        if (!o) return nullptr;
        std::vector<int> scores;
        int pars = 0;
        for (int i = 0; i < hole; ++i) {
            scores.push_back(Par(i));
            pars += Par(i);
        }
        cs->LoadCourseTempData(Record(scores));
        cs->isHardcore = hardcore;
        game::CourseSave save;
        save.currentHole = hole;
        save.currentParScore = pars + Par(hole);
        save.currentActualParValue = pars + Par(hole);
        save.firstHole = false;
        cs->LoadCourseStuff(save);
        if (beforeStart) beforeStart();
        Begin(phase);
        return o;
    }

    game::HoleObstacleManager* Manager() const { return HoleAt(hole)->obstacleManager.get(); }

    /// Puts the ball at `p` at rest and runs one frame.
    void PlaceBall(Vector3 p) {
        ball->rb->SetPosition(p);
        ball->transform()->SetPosition(p);
        ball->rb->SetVelocity({});
        Step();
    }

    /// Rolls the ball from `from` toward `to` at `speed` for up to `seconds`, until `done`.
    template <class F> bool Roll(Vector3 from, Vector3 to, float speed, F done, float seconds = 2.0f) {
        PlaceBall(from);
        ball->golfStatusFlag = Status::MID_SHOT;
        ball->rb->SetConstraints(engine::RB_NONE);
        ball->rb->SetVelocity((to - from).normalized() * speed);
        return RunUntil(done, seconds);
    }

    int hole = -1;
};

}  // namespace obstacle_test
