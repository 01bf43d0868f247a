// One frame of a hole with the ball rolling, in the headless engine: the first hole of Rolling
// Greens built from content/ and merged as the game builds it, the putt controller, the ball's
// per-step upkeep and contacts against the merged track, the bus and the physics. Reports the
// median CPU time per frame and its share of a 60 Hz frame (goal: under 1 ms).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/CourseLayers.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/courses/HoleScript.h"
#include "game/golf/AimArrow.h"
#include "game/golf/BallScript.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/PuttingScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFrameBudgetMs = 16.7f;
constexpr int kCourse = 4;  // Rolling Greens
constexpr int kHole = 1;
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../content";

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

/// What the ball and the putt controller ask of the course-run runner: one hole, a stroke play
/// where each rest re-arms the putt (no battles).
class BenchCourse : public game::GolfCourseView {
public:
    game::HoleScript* hole = nullptr;
    int par = 3;
    bool IsJustGolf() const override { return false; }
    int CurrentHole() const override { return 0; }
    bool TimeCrunchActive() const override { return false; }
    int CurrentHolePar() const override { return par; }
    game::HoleScript* CurrentHoleScript() const override { return hole; }
    void ShowFinalShotConfirmation() override {}
    bool PreviewingHole() const override { return false; }
    bool ObstacleMoveCamera() const override { return false; }
    void SetHasTakenShot() override {}
    bool LerpingCamera() const override { return false; }
    void StopLookAtHole() override {}
    void ActivateLookAtHole() override {}
    int HoleActivated(int) const override { return 0; }
    void SetHoleActivated(int, int) override {}
    engine::Bounds GetCurrentHoleBounds() const override { return hole ? hole->GetFloorAverageMaxBounds() : engine::Bounds{}; }
};

struct GolfFrameHarness {
    std::unique_ptr<engine::Engine> engine;
    game::BallScript* ball = nullptr;
    game::PuttingScript* putt = nullptr;
    engine::Slider* slider = nullptr;
    GameObject* aim = nullptr;
    BenchCourse* course = nullptr;
    bool built = false;

    GolfFrameHarness() {
        engine::Debug::SetEcho(false);
        engine::Application::SetHeadless(true);
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        engine = std::make_unique<engine::Engine>();
        engine->scenes().Register("GolfBench", [this](engine::Scene&) { Build(); });
        engine->scenes().LoadSceneNow("GolfBench");
        engine->Tick(kFrame);  // the cup sinks into the floor
        for (int i = 0; i < 30; ++i) engine->Tick(kFrame);  // the ball settles on the tee
        ball->SetStartingPosition();
        ball->golfStatusFlag = game::BallScript::GolfBallStatus::PRE_SHOT;
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SET_PLAYER_POS);
    }
    ~GolfFrameHarness() {
        engine.reset();
        engine::DataStore::Shared().Clear();
        engine::Debug::SetEcho(true);
    }

    void Build() {
        GameObject::Create("EventManager")->AddComponent<game::EventManager>();
        if (!game::CourseModelBuilder::LoadCourseContent()) return;
        const game::CourseModelData* full = game::CourseModelBuilder::FindModel(kCourse);
        if (!full) return;
        game::CourseModelData one = *full;
        one.holes = {full->holes.at(kHole - 1)};
        GameObject* model = game::CourseModelBuilder::Build(one);
        course = GameObject::Create("Course")->AddComponent<BenchCourse>();
        course->hole = model->GetComponent<game::HoleReferenceHolderScript>()->holes.at(0).get();
        course->par = full->course->CourseDifficultyInfo.at(0).CourseHoles.at(kHole - 1).holePar;

        GameObject* b = GameObject::Create("Ball");
        b->SetTag("Ball");
        b->SetLayer(game::CourseLayers::BALL);
        // The hole finds its spawn when the scene wakes, after this builder.
        b->transform()->SetPosition(course->hole->transform()->Find(game::HoleScript::BALL_SPAWN_NAME)->position());
        b->AddComponent<engine::SphereCollider>()->SetRadius(game::BallScript::BALL_RADIUS);
        b->AddComponent<engine::Rigidbody>()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        ball = b->AddComponent<game::BallScript>();
        ball->course = course;
        ball->combatEnabled = false;
        aim = GameObject::Create("Aim");
        for (int i = 0; i < 20; ++i) {
            GameObject* a = GameObject::Create("Arrow", aim);
            a->AddComponent<game::AimArrow>();
            ball->allAimArrows.emplace_back(a);
        }
        GameObject* panel = GameObject::CreateWith<engine::RectTransform>("Power Panel");
        slider = GameObject::CreateWith<engine::RectTransform>("Power", panel)->AddComponent<engine::Slider>();
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(8.0f);
        putt = GameObject::Create("Putt")->AddComponent<game::PuttingScript>();
        putt->bs = ball;
        putt->cs = course;
        putt->powerSlider = slider;
        putt->powerSliderPanel = panel;
        putt->forceMod = 200.0f;
        built = true;
    }

    /// Keeps the ball rolling: a putt toward the cup, slightly off its line so the ball runs
    /// along the walls, at every rest; back to the tee from the cup or near it.
    void KeepRolling() {
        if (ball->finishedHole || (putt->canShoot && ball->transform()->position().z > 5.0f)) Replay();
        if (!putt->canShoot) return;
        const Vector3 from = ball->transform()->position();
        const Vector3 to = course->hole->GetHolePosition() + Vector3{1.5f, 0.0f, 0.0f};
        aim->transform()->SetPosition(from);
        aim->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{to.x - from.x, 0.0f, to.z - from.z}.normalized()));
        slider->SetValue(2.5f);
        putt->Shoot();
    }

    /// The ball back on the tee for a fresh hole, as the runner starts one.
    void Replay() {
        const Vector3 spawn = course->hole->ballSpawn->position();
        ball->IncreaseBallPosition(spawn - ball->transform()->position());
        ball->ZeroOutVelocity();
        ball->isInHole = false;
        ball->finishedHole = false;
        ball->shotCount = 0;
        if (auto* c = ball->GetComponent<engine::SphereCollider>()) c->SetEnabled(true);
        ball->rb->SetConstraints(engine::RB_NONE);
        ball->golfStatusFlag = game::BallScript::GolfBallStatus::PRE_SHOT;
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SET_PLAYER_POS);
    }
};

void BM_GolfFrameBallRolling(benchmark::State& state) {
    GolfFrameHarness h;
    if (!h.built) {
        state.SkipWithError("the hole could not be built from content/");
        return;
    }
    std::vector<double> rollingMs;
    for (auto _ : state) {
        h.KeepRolling();
        const double start = ThreadCpuSeconds();
        h.engine->Tick(kFrame);
        const double spent = ThreadCpuSeconds() - start;
        if (h.ball->golfStatusFlag == game::BallScript::GolfBallStatus::MID_SHOT && h.ball->rb->velocity().sqrMagnitude() > 0.01f)
            rollingMs.push_back(spent * 1e3);
    }
    if (rollingMs.empty()) return;
    std::sort(rollingMs.begin(), rollingMs.end());
    const double median = rollingMs[rollingMs.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["frame_share"] = median / kFrameBudgetMs;
    state.counters["rolling_frames"] = static_cast<double>(rollingMs.size());
    std::printf("golf frame, ball rolling: median %.4f ms CPU, %.4f of a %.1f ms frame\n", median,
                median / kFrameBudgetMs, kFrameBudgetMs);
}

}  // namespace

BENCHMARK(BM_GolfFrameBallRolling)->Iterations(3000);
