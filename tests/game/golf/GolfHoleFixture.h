#pragma once
// A small straight hole built from engine colliders: a track, side walls, the cup with its
// near-cup and slow-motion zones, a tee, and the ball with its body. The course-run runner is a
// small stand-in that answers what the ball asks.
#include <string>
#include <vector>
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/golf/BallScript.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/HoleScript.h"
#include "tests/support/EngineTest.h"

namespace golf_test {

using engine::GameObject;
using engine::Vector3;

class TestCourse : public game::GolfCourseView {
public:
    bool justGolf = false;
    int par = 3;
    game::HoleScript* hole = nullptr;
    int finalShotShown = 0;
    bool IsJustGolf() const override { return justGolf; }
    int currentHole = 0;
    int CurrentHole() const override { return currentHole; }
    bool TimeCrunchActive() const override { return false; }
    int CurrentHolePar() const override { return par; }
    game::HoleScript* CurrentHoleScript() const override { return hole; }
    void ShowFinalShotConfirmation() override { ++finalShotShown; }
    bool previewing = false;
    bool obstacleCamera = false;
    bool hasTakenShot = false;
    std::vector<int> holeActivated = std::vector<int>(3, 0);
    bool PreviewingHole() const override { return previewing; }
    bool ObstacleMoveCamera() const override { return obstacleCamera; }
    void SetHasTakenShot() override { hasTakenShot = true; }
    bool LerpingCamera() const override { return false; }
    void StopLookAtHole() override {}
    void ActivateLookAtHole() override {}
    int HoleActivated(int i) const override { return holeActivated.at(static_cast<size_t>(i)); }
    void SetHoleActivated(int i, int holes) override { holeActivated.at(static_cast<size_t>(i)) = holes; }
    engine::Bounds bounds{{0, 0, 0}, {2, 2, 20}};
    engine::Bounds GetCurrentHoleBounds() const override { return bounds; }
};

/// Counts what the bus carries.
class EventLog : public engine::Component {
public:
    std::vector<std::string> names;
    std::vector<std::string> payloads;
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& s : names) n += s == name;
        return n;
    }
    void Listen(const char* name) {
        heard_.push_back(name);
        game::EventManager::StartListening(name, game::EventHandler::Of(this, &EventLog::OnEvent));
    }
    // The handler cannot tell names apart, so one log listens to one name.
    void OnEvent(const game::EventPayload& p) {
        names.push_back(heard_.front());
        payloads.push_back(p.value_or(""));
    }

private:
    std::vector<std::string> heard_;
};

inline GameObject* Box(const std::string& name, Vector3 at, Vector3 size, const std::string& tag, int layer,
                       bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

/// The track runs along +z from the tee at z = -8 to the cup at z = 8; its surface is y = 0.
class GolfHole : public testing_support::EngineTest {
protected:
    static constexpr float TEE_Z = -8.0f;
    static constexpr float CUP_Z = 8.0f;

    game::BallScript* ball = nullptr;
    TestCourse* course = nullptr;
    game::HoleScript* hole = nullptr;
    std::vector<EventLog*> logs;

    void SetUp() override {
        EngineTest::SetUp();
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
        Box("Track", {0, -0.1f, 0}, {2.0f, 0.2f, 20.0f}, "Track", game::CourseLayers::TRACK);
        Box("Wall L", {-1.1f, 0.25f, 0}, {0.2f, 0.5f, 20.0f}, "Barrier", game::CourseLayers::BARRIER);
        Box("Wall R", {1.1f, 0.25f, 0}, {0.2f, 0.5f, 20.0f}, "Barrier", game::CourseLayers::BARRIER);

        GameObject* holeObj = GameObject::Create("Hole 1");
        holeObj->transform()->SetPosition({0, 0, CUP_Z});
        hole = holeObj->AddComponent<game::HoleScript>();
        GameObject* spawn = GameObject::Create(game::HoleScript::BALL_SPAWN_NAME, holeObj);
        spawn->transform()->SetPosition({0, 0.2f, TEE_Z});
        hole->ballSpawn = spawn->transform();

        course = testing_support::MakeObjectWith<TestCourse>("Course");
        course->hole = hole;
        ball = MakeBall({0, 0.17f, TEE_Z});
        StepFrames(2);  // the ball settles on the track and runs its creation steps
        ball->SetStartingPosition();  // as the runner does when the hole starts
    }

    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        EngineTest::TearDown();
    }

    game::BallScript* MakeBall(Vector3 at) {
        GameObject* go = GameObject::Create("Ball");
        go->SetTag("Ball");
        go->SetLayer(game::CourseLayers::BALL);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.17f);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        auto* b = go->AddComponent<game::BallScript>();
        b->course = course;
        b->ballTrail = GameObject::Create("Trail", go);
        return b;
    }

    /// The cup, its near zone and its slow-motion zone at the end of the track.
    void AddCup() {
        Box("Cup", {0, 0.1f, CUP_Z}, {0.3f, 0.2f, 0.3f}, "Hole", 0, true);
        Box("Near", {0, 0.2f, CUP_Z}, {1.5f, 0.4f, 3.0f}, "NearHole", 0, true);
        Box("Slow", {0, 0.2f, CUP_Z}, {1.8f, 0.4f, 1.6f}, "OiJosuke", 0, true);
    }

    EventLog* Listen(const char* name) {
        auto* log = testing_support::MakeObjectWith<EventLog>(std::string("Log ") + name);
        log->Listen(name);
        logs.push_back(log);
        return log;
    }

    /// What the putt controller does at a shot.
    void Shoot(Vector3 impulse) {
        ball->golfStatusFlag = game::BallScript::GolfBallStatus::MID_SHOT;
        ball->shotCount = game::HiddenInt::Increment(ball->shotCount, 1);
        ball->moved = true;
        ball->dir = impulse.normalized();
        ball->lastValidPos = ball->transform()->position();
        ball->rb->SetConstraints(engine::RB_NONE);
        ball->rb->AddForce(impulse, engine::ForceMode::Impulse);
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SHOT);
    }

    /// Frames until `done` holds or `seconds` of unscaled time pass; the unscaled time taken.
    template <class F> float RunUntil(F done, float seconds) {
        float t = 0.0f;
        while (t < seconds && !done()) {
            Step();
            t += 1.0f / 60.0f;
        }
        return t;
    }
};

}  // namespace golf_test
